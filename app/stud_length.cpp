// Stud lengths of headed studs, and the two switches that lay out the horizontal-load block.
#include "app/stud_length.h"

#include "app/globals.h"
#include "app/main_window.h"
#include "app/tables.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "platform/application.h"
#include "platform/text.h"

namespace {

constexpr const char* kThinConcreteMessage =
    "[水平荷重時]頭付きスタッド使用の場合、コンクリート厚さは60mm以上必要です。";
constexpr const char* kThinConcrete22Message =
    "[水平荷重時]KZ20-50デッキで頭付きスタッド 径22mm使用の場合、コンクリート厚さは70mm以上必要です。";

// The standard lengths named in the hint: the three of the choice, and 150 above 16 mm.
std::string StandardLengthsText(int diameter) {
  std::string s = "規格での呼び径" + IntToStr(diameter) + "の標準長さは";
  const std::vector<int> lengths = StandardStudLengths(diameter);
  for (size_t i = 0; i < lengths.size(); ++i) s += (i == 0 ? "" : " ") + IntToStr(lengths[i]);
  if (diameter > 16) s += " 150";
  return s;
}

}  // namespace

void ShowThinConcreteRefusal(TForm1& form) {
  if (form.StudCheckState == 1) ShowMessage(kThinConcreteMessage);
  if (form.StudCheckState == 22) ShowMessage(kThinConcrete22Message);
  if (form.StudCheckState == 1 || form.StudCheckState == 22) form.Edit3->SetFocus();
}

// ---------------------------------------------------------------------------------------------------
// The stud length offered for the deck, the diameter and the concrete thickness. Concrete too thin for
// studs is refused at once: the length is locked and the focus goes to the thickness.

void TForm1::SetStudLength() {
  StudCheckState = 0;

  TComboBox* diameter_box = DeckHeight == 50 ? ComboBox6 : ComboBox3;
  const int diameter = StrToInt(diameter_box->Text());
  int thickness = 0;
  // A thickness that is not a number leaves the stud settings as they are; the calculate command
  // refuses the thickness itself.
  if (!ReadInt(Edit3->Text(), thickness)) return;

  // While a file is applied the deck, the diameter and the thickness arrive one by one: the refusal is
  // judged each time but told once, on the file's own values, when the load is done.
  const TStudLengthOffer offer = OfferStudLength(DeckHeight, diameter, thickness, Edit8->Text());
  if (offer.refusal != 0) {
    if (!Loading) ShowMessage(offer.refusal == 1 ? kThinConcreteMessage : kThinConcrete22Message);
    StudCheckState = offer.refusal;
    Edit8->SetReadOnly(true);
    Edit3->SetFocus();
    return;
  }

  ShowStudLengthOffer(diameter, offer);
}

// The offer in the stud length field: the hint with the standard lengths and the range, the spinner's
// range, the lengths shown in turn, and the field locked when only one length fits.
void TForm1::ShowStudLengthOffer(int diameter, const TStudLengthOffer& offer) {
  Edit8->SetReadOnly(false);
  const StudLengthRange& range = offer.range;
  const std::string standard_text = StandardLengthsText(diameter);
  Edit8->SetHint("JIS" + standard_text + "|スタッド長さを設定 － JIS B1198" + standard_text + " mmです。");
  UpDown8->SetMin(range.shortest);
  UpDown8->SetMax(range.longest);
  for (const std::string& length : offer.shown) Edit8->SetText(length);

  Edit8->SetHint(Edit8->Hint() + "スタッドの設定可能な長さ：" + IntToStr(range.shortest) + "～" +
                 IntToStr(range.longest) + "mm");
  if (range.shortest == range.longest) Edit8->SetReadOnly(true);
}

// With the horizontal-load check off the stud panel is put away, but the length it offers still
// follows the deck, the diameter and the thickness, so that what the panel holds (and a save keeps)
// is what the window gives for them in any order. Concrete too thin for studs is not told here and
// changes nothing: switching the check on judges it (StudSetByUser stays 0 for that).
void TForm1::FollowStudLengthOffer() {
  if (ComboBox5->ItemIndex() != kHeadedStud) return;
  if (CheckBox1->Checked()) {
    SetStudLength();
    return;
  }
  const TComboBox* diameter_box = DeckHeight == 50 ? ComboBox6 : ComboBox3;
  int diameter = 0;
  int thickness = 0;
  if (!ReadInt(diameter_box->Text(), diameter) || !ReadInt(Edit3->Text(), thickness)) return;
  const TStudLengthOffer offer = OfferStudLength(DeckHeight, diameter, thickness, Edit8->Text());
  if (offer.refusal == 0) ShowStudLengthOffer(diameter, offer);
}

// ---------------------------------------------------------------------------------------------------
// The stud panel of the horizontal-load block, shown with headed studs and put away otherwise: the
// panel, the block's and the window's heights, the diameter box of the deck in use and the stud
// inputs' enabled states.

void TForm1::ShowStudInputs() {
  Panel9->Show();
  Panel8->SetHeight(181);
  SetHeight(631);
  TComboBox* own = DeckHeight == 50 ? ComboBox6 : ComboBox3;
  TComboBox* other = DeckHeight == 50 ? ComboBox3 : ComboBox6;
  own->Show();
  own->SetEnabled(true);
  other->Hide();
  CheckBox2->SetEnabled(true);
  RadioButton16->SetEnabled(true);
  RadioButton17->SetEnabled(true);
}

void TForm1::PutStudInputsAway() {
  for (TControl* c : {static_cast<TControl*>(ComboBox3), static_cast<TControl*>(ComboBox6),
                      static_cast<TControl*>(CheckBox2), static_cast<TControl*>(RadioButton16),
                      static_cast<TControl*>(RadioButton17)}) {
    c->SetEnabled(false);
  }
  Panel9->Hide();
  Panel8->SetHeight(126);
  SetHeight(578);
}

// ---------------------------------------------------------------------------------------------------
// Horizontal-load check on steel girders: shows the block for the chosen connection.

void TForm1::CheckBox1Click(TObject* Sender) {
  CheckBox1->SetFocus();
  if (CheckBox1->Checked()) {
    SetHeight(631);
    Panel8->Show();
    if (ComboBox5->ItemIndex() == kHeadedStud) {
      ShowStudInputs();
      if (StudSetByUser == 0) {
        SetStudLength();
        CalcStudStrength();
        if (!Loading) WarnConcreteRange();
      }
    } else {
      PutStudInputsAway();
      Edit13->SetText("200");
      // Leaving the strength field runs its exit handler, which puts the same value back.
      MaskEdit2->SetFocus();
      MaskEdit2->SetText(ConnectionStrengthText(ComboBox5->ItemIndex(), PlateThicknessCode));
      ComboBox5->SetFocus();
    }
    CheckBox1->SetHint(
        "大梁が鉄骨造の場合、追加条件を設定します。『耐火チェック』を行う場合は、下記項目の設定が必要です。");
    CheckBox3Click(Sender);
  } else {
    Panel8->Hide();
    SetHeight(448);
    CheckBox1->SetHint("耐火認定への適合判定『耐火チェック』はできません。");
  }
  SetModified(true);
}

// Shear-value mode (checked) or rigid-floor mode: which groups of the block are shown.
void TForm1::CheckBox3Click(TObject* /*Sender*/) {
  const bool shear_value = CheckBox3->Checked();
  CheckBox1->SetCaption(shear_value ? "水平荷重の検討<鉄骨梁>" : "水平荷重の検討<鉄骨梁> [ 床を剛床と仮定]");
  for (TControl* c : {static_cast<TControl*>(GroupBox10), static_cast<TControl*>(GroupBox17),
                      static_cast<TControl*>(GroupBox18)}) {
    c->SetVisible(shear_value);
  }
  for (TControl* c : {static_cast<TControl*>(Label26), static_cast<TControl*>(GroupBox12),
                      static_cast<TControl*>(GroupBox14), static_cast<TControl*>(GroupBox15),
                      static_cast<TControl*>(GroupBox16)}) {
    c->SetVisible(!shear_value);
  }
  // The rigid-floor page is not painted by the first show's switch to that mode.
  if (shear_value) {
    ShowHelpPage8();
  } else if (FirstShowDone == 1) {
    ShowHelpPage7();
  }
  SetModified(true);
}
