// The input groups of the main window: the option look, the modified mark, the small change handlers,
// the hint hooks and the key filters of the number fields.
#include <optional>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/option_look.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "platform/text.h"

namespace {

// Minus signs and decimal points fail this test, so the filtered fields take only non-negative
// whole numbers.
bool IsDigitOrBackspace(char16_t key) { return (key >= u'0' && key <= u'9') || key == u'\b'; }

// The number in a field, or nothing while it is empty or not a number (the calculate command refuses
// such a field; the handlers skip the work that needs it).
std::optional<int> FieldNumber(const TEdit* edit) {
  // Callers test the optional for presence. A field holding "0" gives a value and counts as a
  // number; only empty text does not.
  const std::string text = edit->Text();
  if (text.empty()) return std::nullopt;
  try {
    return StrToInt(text);
  } catch (const std::exception&) {
    // Text that StrToInt rejects by throwing, such as "12a", gives nothing instead of an error.
    return std::nullopt;
  }
}

// The span hint is used by Label3MouseMove and Label13MouseMove.
const std::string kSpanHint = "小梁間スパン|計算可能な範囲は『500～50000mm』です。";

}  // namespace

// Every member gets a look, and only the one equal to chosen gets the chosen look. If chosen is
// not in the group, all members get the plain look.
void TForm1::ShowChosenOption(TControl* chosen, std::initializer_list<TControl*> group) {
  for (TControl* option : group) look::SetOptionLook(option, option == chosen);
}

void TForm1::ShowOptionsInForce() {
  // A control that is neither a radio button nor a speed button never counts as in force.
  auto in_force = [](TControl* option) {
    if (auto* radio = dynamic_cast<TRadioButton*>(option)) return radio->Checked();
    if (auto* button = dynamic_cast<TSpeedButton*>(option)) return button->Down();
    return false;
  };
  // These lists must match the groups passed by the click handlers below; a new option must be
  // added in both places.
  const std::initializer_list<TControl*> groups[] = {
      {RadioButton1, RadioButton3},
      {RadioButton5, RadioButton6},
      {RadioButton7, RadioButton8},
      {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13},
      {RadioButton14, RadioButton15},
      {RadioButton16, RadioButton17},
      {SpeedButton1, SpeedButton2, SpeedButton3},
      {SpeedButton4, SpeedButton5, SpeedButton6},
      {RadioButton18, RadioButton19},
  };
  for (const auto& group : groups) {
    for (TControl* option : group) {
      // A group with no member in force keeps its looks. With two members in force, each call
      // resets the others, so the one later in the list ends with the chosen look.
      if (in_force(option)) ShowChosenOption(option, group);
    }
  }
}

// Each assignment replaces any handler the control had before.
void TForm1::BindGroupHandlers() {
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  RadioButton5->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  RadioButton6->OnClick = [this](TObject* s) { RadioButton6Click(s); };
  RadioButton7->OnClick = [this](TObject* s) { RadioButton7Click(s); };
  RadioButton8->OnClick = [this](TObject* s) { RadioButton8Click(s); };
  RadioButton9->OnClick = [this](TObject* s) { RadioButton9Click(s); };
  RadioButton10->OnClick = [this](TObject* s) { RadioButton10Click(s); };
  RadioButton11->OnClick = [this](TObject* s) { RadioButton11Click(s); };
  RadioButton12->OnClick = [this](TObject* s) { RadioButton12Click(s); };
  RadioButton13->OnClick = [this](TObject* s) { RadioButton13Click(s); };
  RadioButton14->OnClick = [this](TObject* s) { RadioButton14Click(s); };
  RadioButton15->OnClick = [this](TObject* s) { RadioButton15Click(s); };
  RadioButton16->OnClick = [this](TObject* s) { RadioButton16Click(s); };
  RadioButton17->OnClick = [this](TObject* s) { RadioButton17Click(s); };
  RadioButton18->OnClick = [this](TObject* s) { RadioButton18Click(s); };
  RadioButton19->OnClick = [this](TObject* s) { RadioButton19Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };

  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
  ComboBox6->OnChange = [this](TObject* s) { ComboBox6Change(s); };
  CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
  Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
  Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };
  Edit5->OnChange = [this](TObject* s) { Edit5Change(s); };
  Edit6->OnChange = [this](TObject* s) { Edit6Change(s); };
  Edit7->OnChange = [this](TObject* s) { Edit7Change(s); };
  Edit8->OnChange = [this](TObject* s) { Edit8Change(s); };
  Edit9->OnChange = [this](TObject* s) { Edit9Change(s); };
  Edit10->OnChange = [this](TObject* s) { Edit10Change(s); };
  Edit11->OnChange = [this](TObject* s) { Edit11Change(s); };
  Edit12->OnChange = [this](TObject* s) { Edit12Change(s); };
  Edit13->OnChange = [this](TObject* s) { Edit13Change(s); };
  Edit14->OnChange = [this](TObject* s) { Edit14Change(s); };
  Edit15->OnChange = [this](TObject* s) { Edit15Change(s); };
  Edit16->OnChange = [this](TObject* s) { Edit16Change(s); };
  Edit17->OnChange = [this](TObject* s) { Edit17Change(s); };
  Edit18->OnChange = [this](TObject* s) { Edit18Change(s); };
  Edit19->OnChange = [this](TObject* s) { Edit19Change(s); };
  Edit99->OnChange = [this](TObject* s) { Edit99Change(s); };
  MaskEdit1->OnChange = [this](TObject* s) { MaskEdit1Change(s); };
  MaskEdit2->OnChange = [this](TObject* s) { MaskEdit2Change(s); };
  MaskEdit4->OnChange = [this](TObject* s) { MaskEdit4Change(s); };
  BitBtn10->OnClick = [this](TObject* s) { BitBtn10Click(s); };

  // All three concrete buttons refresh the thickness hint when pressed.
  auto thickness_hint_on_press = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SpeedButton4MouseDown(s, b, sh, x, y);
  };
  SpeedButton4->OnMouseDown = thickness_hint_on_press;
  SpeedButton5->OnMouseDown = thickness_hint_on_press;
  SpeedButton6->OnMouseDown = thickness_hint_on_press;
  Edit3->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Edit3MouseMove(s, sh, x, y); };
  Edit4->OnClick = [this](TObject* s) { Edit4Click(s); };
  Label3->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label3MouseMove(s, sh, x, y); };
  // Label13, Label17 and Label19 share one handler.
  auto span_label_hint = [this](TObject* s, TShiftState sh, int x, int y) { Label13MouseMove(s, sh, x, y); };
  Label13->OnMouseMove = span_label_hint;
  Label17->OnMouseMove = span_label_hint;
  Label19->OnMouseMove = span_label_hint;
  Edit1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Edit1MouseMove(s, sh, x, y); };

  // Edit3, Edit4, Edit5 and Edit99 are left out of this loop because each gets its own filter
  // below.
  auto digits_only = [this](TObject* s, char16_t& key) { EditKeyPress(s, key); };
  for (TEdit* edit : {Edit1, Edit2, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15,
                      Edit16, Edit17, Edit18, Edit19}) {
    edit->OnKeyPress = digits_only;
  }
  Edit3->OnKeyPress = [this](TObject* s, char16_t& key) { Edit3KeyPress(s, key); };
  Edit4->OnKeyPress = [this](TObject* s, char16_t& key) { Edit4KeyPress(s, key); };
  Edit5->OnKeyPress = [this](TObject* s, char16_t& key) { Edit5KeyPress(s, key); };
  Edit99->OnKeyPress = [this](TObject* s, char16_t& key) { Edit99KeyPress(s, key); };
  Edit99->OnKeyDown = [this](TObject* s, std::uint16_t& key, TShiftState sh) { Edit99KeyDown(s, key, sh); };
}

// ---------------------------------------------------------------------------------------------------
// Option groups: the clicked option takes the chosen look, the group's other members the plain look;
// then the group's own work; every click marks the design modified, also on the option already chosen.

void TForm1::RadioButton1Click(TObject* Sender) {
  // DeckHeight is set right after the look. ShownDesignOf picks the diameter list by it, so every
  // later step that reads the window sees the new deck.
  ShowChosenOption(RadioButton1, {RadioButton1, RadioButton3});
  DeckHeight = 50;
  // An open fire figure follows the deck; a load refreshes it once when it has applied everything.
  if (!Loading) RefreshFireFigures();
  // The 50-mm choice clears StudCheckState; the 75-mm handler leaves it as it is.
  StudCheckState = 0;
  StudSetByUser = 0;
  // The diameter lists are swapped only while the horizontal check is on with headed studs.
  // Otherwise their visibility stays as it was.
  if (CheckBox1->Checked() && ComboBox5->ItemIndex() == kHeadedStud) {
    ComboBox6->Show();
    ComboBox6->SetEnabled(true);
    ComboBox3->Hide();
    ComboBox3->SetEnabled(false);
  }
  FollowStudLengthOffer();
  // ComboBox4Change runs with the deck button as Sender.
  ComboBox4Change(Sender);
  SetModified(true);
}

void TForm1::RadioButton3Click(TObject* Sender) {
  // Same order as RadioButton1Click, with the 75-mm list shown and the 50-mm one hidden.
  ShowChosenOption(RadioButton3, {RadioButton1, RadioButton3});
  DeckHeight = 75;
  if (!Loading) RefreshFireFigures();
  StudSetByUser = 0;
  if (CheckBox1->Checked() && ComboBox5->ItemIndex() == kHeadedStud) {
    ComboBox3->Show();
    ComboBox3->SetEnabled(true);
    ComboBox6->Hide();
    ComboBox6->SetEnabled(false);
  }
  FollowStudLengthOffer();
  ComboBox4Change(Sender);
  SetModified(true);
}

void TForm1::RadioButton5Click(TObject*) {
  ShowChosenOption(RadioButton5, {RadioButton5, RadioButton6});
  SetModified(true);
}

void TForm1::RadioButton6Click(TObject*) {
  ShowChosenOption(RadioButton6, {RadioButton5, RadioButton6});
  SetModified(true);
}

void TForm1::RadioButton7Click(TObject*) {
  ShowChosenOption(RadioButton7, {RadioButton7, RadioButton8});
  SetModified(true);
}

void TForm1::RadioButton8Click(TObject*) {
  ShowChosenOption(RadioButton8, {RadioButton7, RadioButton8});
  SetModified(true);
}

void TForm1::RadioButton9Click(TObject*) {
  ShowChosenOption(RadioButton9, {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13});
  SetModified(true);
}

void TForm1::RadioButton10Click(TObject*) {
  ShowChosenOption(RadioButton10, {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13});
  SetModified(true);
}

void TForm1::RadioButton11Click(TObject*) {
  ShowChosenOption(RadioButton11, {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13});
  SetModified(true);
}

void TForm1::RadioButton12Click(TObject*) {
  ShowChosenOption(RadioButton12, {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13});
  SetModified(true);
}

void TForm1::RadioButton13Click(TObject*) {
  ShowChosenOption(RadioButton13, {RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13});
  SetModified(true);
}

void TForm1::RadioButton14Click(TObject*) {
  ShowChosenOption(RadioButton14, {RadioButton14, RadioButton15});
  SetModified(true);
}

void TForm1::RadioButton15Click(TObject*) {
  ShowChosenOption(RadioButton15, {RadioButton14, RadioButton15});
  SetModified(true);
}

void TForm1::RadioButton16Click(TObject*) {
  ShowChosenOption(RadioButton16, {RadioButton16, RadioButton17});
  // Where the studs sit changes the stud strength, so it is worked out again.
  CalcStudStrength();
  SetModified(true);
}

void TForm1::RadioButton17Click(TObject*) {
  ShowChosenOption(RadioButton17, {RadioButton16, RadioButton17});
  CalcStudStrength();
  SetModified(true);
}

void TForm1::SpeedButton1Click(TObject*) {
  ShowChosenOption(SpeedButton1, {SpeedButton1, SpeedButton2, SpeedButton3});
  SetModified(true);
}

void TForm1::SpeedButton2Click(TObject*) {
  ShowChosenOption(SpeedButton2, {SpeedButton1, SpeedButton2, SpeedButton3});
  SetModified(true);
}

void TForm1::SpeedButton3Click(TObject*) {
  ShowChosenOption(SpeedButton3, {SpeedButton1, SpeedButton2, SpeedButton3});
  SetModified(true);
}

// The concrete kind changes the unit weight: the stud strength and the load of concrete above 100 mm
// follow it.
void TForm1::SpeedButton4Click(TObject* Sender) {
  ShowChosenOption(SpeedButton4, {SpeedButton4, SpeedButton5, SpeedButton6});
  if (ComboBox5->ItemIndex() == kHeadedStud) CalcStudStrength();
  // This tests only that the thickness field holds a number; a thickness of 0 still runs
  // CalcTotalLoad.
  if (FieldNumber(Edit3)) CalcTotalLoad(Sender);
  SetModified(true);
}

void TForm1::SpeedButton5Click(TObject* Sender) {
  ShowChosenOption(SpeedButton5, {SpeedButton4, SpeedButton5, SpeedButton6});
  if (ComboBox5->ItemIndex() == kHeadedStud) CalcStudStrength();
  if (FieldNumber(Edit3)) CalcTotalLoad(Sender);
  SetModified(true);
}

void TForm1::SpeedButton6Click(TObject* Sender) {
  ShowChosenOption(SpeedButton6, {SpeedButton4, SpeedButton5, SpeedButton6});
  if (ComboBox5->ItemIndex() == kHeadedStud) CalcStudStrength();
  // Only this concrete kind checks the range, because the notice concerns this kind alone.
  if (!Loading) WarnConcreteRange();
  if (FieldNumber(Edit3)) CalcTotalLoad(Sender);
  SetModified(true);
}

void TForm1::RadioButton18Click(TObject* Sender) {
  ShowChosenOption(RadioButton18, {RadioButton18, RadioButton19});
  // RadioButton18 sets mode 0 and RadioButton19 sets mode 1. Both clear StudSetByUser and redo the
  // stud strength and the total load.
  UnitWeightMode = 0;
  StudSetByUser = 0;
  if (ComboBox5->ItemIndex() == kHeadedStud) CalcStudStrength();
  if (FieldNumber(Edit3)) CalcTotalLoad(Sender);
  SetModified(true);
}

void TForm1::RadioButton19Click(TObject* Sender) {
  ShowChosenOption(RadioButton19, {RadioButton18, RadioButton19});
  UnitWeightMode = 1;
  StudSetByUser = 0;
  if (ComboBox5->ItemIndex() == kHeadedStud) CalcStudStrength();
  if (FieldNumber(Edit3)) CalcTotalLoad(Sender);
  SetModified(true);
}

// ---------------------------------------------------------------------------------------------------
// Change handlers.

void TForm1::ComboBox1Change(TObject*) {
  // ComboBox1 holds Fc, so the stud strength and the range notice follow it.
  if (ComboBox5->ItemIndex() == kHeadedStud) CalcStudStrength();
  if (!Loading) WarnConcreteRange();
  ShowHelpPage4();
  SetModified(true);
}

void TForm1::ComboBox6Change(TObject*) {
  // The length rule runs before the strength is worked out. StudSetByUser is set afterwards, so a
  // length written by the rule also counts as set.
  SetStudLength();
  CalcStudStrength();
  StudSetByUser = 1;
  SetModified(true);
}

// The diameter on the 75-mm deck marks the design modified like the one on the 50-mm deck.
void TForm1::ComboBox3Change(TObject*) {
  SetStudLength();
  CalcStudStrength();
  StudSetByUser = 1;
  SetModified(true);
}

void TForm1::CheckBox2Click(TObject*) {
  CalcStudStrength();
  SetModified(true);
}

void TForm1::Edit3Change(TObject* Sender) {
  // The design is marked modified first, so even an empty or too-small thickness counts as a
  // change.
  SetModified(true);
  const std::optional<int> thickness = FieldNumber(Edit3);
  // Typing 150 digit by digit gives "1" (below 10, so the rest is skipped), then "15", which
  // clears StudSetByUser and recomputes but keeps StudCheckState. Only "150" clears StudCheckState
  // as well.
  if (!thickness || *thickness < 10) return;
  if (*thickness >= 60) StudCheckState = 0;
  StudSetByUser = 0;
  CalcTotalLoad(Sender);
  FollowStudLengthOffer();
}

void TForm1::Edit4Change(TObject* Sender) {
  SetModified(true);
  // This hint is set only while UpDown4 is enabled, which Edit4Click does when it unlocks the
  // field.
  if (UpDown4->Enabled()) Edit4->SetHint("法定積載荷重を用いない場合は、余裕を持った設計をして下さい。");
  // The total load is recomputed only when this field is filled and the thickness is a number.
  if (!Edit4->Text().empty() && FieldNumber(Edit3)) CalcTotalLoad(Sender);
}

void TForm1::Edit5Change(TObject* Sender) {
  SetModified(true);
  if (!Edit5->Text().empty() && FieldNumber(Edit3)) CalcTotalLoad(Sender);
}

void TForm1::Edit8Change(TObject*) {
  SetModified(true);
  // Emptying the stud length marks a change but leaves the strength and StudSetByUser as they
  // were.
  if (!Edit8->Text().empty()) {
    CalcStudStrength();
    StudSetByUser = 1;
  }
}

// Emptying the seismic live load does not count as a change; typing a number does.
void TForm1::Edit9Change(TObject*) {
  if (!Edit9->Text().empty()) SetModified(true);
}

// These fields only mark the design modified; the values are read when a command uses them.
void TForm1::Edit6Change(TObject*) { SetModified(true); }
void TForm1::Edit7Change(TObject*) { SetModified(true); }
void TForm1::Edit10Change(TObject*) { SetModified(true); }
void TForm1::Edit11Change(TObject*) { SetModified(true); }
void TForm1::Edit12Change(TObject*) { SetModified(true); }
void TForm1::Edit13Change(TObject*) { SetModified(true); }
void TForm1::Edit14Change(TObject*) { SetModified(true); }
void TForm1::Edit15Change(TObject*) { SetModified(true); }
void TForm1::Edit16Change(TObject*) { SetModified(true); }
void TForm1::Edit17Change(TObject*) { SetModified(true); }
void TForm1::Edit18Change(TObject*) { SetModified(true); }
void TForm1::Edit19Change(TObject*) { SetModified(true); }
void TForm1::Edit99Change(TObject*) { SetModified(true); }
void TForm1::MaskEdit1Change(TObject*) { SetModified(true); }
void TForm1::MaskEdit2Change(TObject*) { SetModified(true); }
void TForm1::MaskEdit4Change(TObject*) { SetModified(true); }

// The fire-protection reinforcement: the button's caption is the state.
void TForm1::BitBtn10Click(TObject*) {
  // Any caption other than kFireRebarOnCaption counts as off, so the next click turns it on.
  if (BitBtn10->Caption() == kFireRebarOnCaption) {
    BitBtn10->SetCaption(kFireRebarOffCaption);
    BitBtn10->SetHint("耐火補強筋無し|耐火補強筋の使用を切替えます");
  } else {
    BitBtn10->SetCaption(kFireRebarOnCaption);
    BitBtn10->SetHint("耐火補強筋有り|耐火補強筋の使用を切替えます");
  }
  // Unlike the deck handlers, this refresh runs even while a file is loading.
  RefreshFireFigures();
  SetModified(true);
}

// ---------------------------------------------------------------------------------------------------
// Hints that follow the state, and the live-load unlock.

void TForm1::SetThicknessHint() {
  // An empty or non-number thickness leaves the hint as it was.
  const std::optional<int> t = FieldNumber(Edit3);
  if (!t) return;
  // For example: 150 or more gives the "too large" hint, 101 to 149 the "computed as 100" hint,
  // and 100 or less, 0 included, the default hint.
  if (*t >= 150) {
    Edit3->SetHint("コンクリート厚|注意! 合成スラブのコンクリ－ト厚としては、数値が大きすぎます。");
  } else if (*t > 100) {
    Edit3->SetHint(
        "コンクリート厚|注意! この場合は、コンクリ－ト厚１００の合成スラブとして算定し，残りが積載荷重として計算されます。");
  } else {
    Edit3->SetHint("コンクリート厚|デッキ山上のスラブ厚さを設定します。６０mm以上。");
  }
}

void TForm1::SpeedButton4MouseDown(TObject*, TMouseButton, TShiftState, int, int) { SetThicknessHint(); }

void TForm1::Edit3MouseMove(TObject*, TShiftState, int, int) { SetThicknessHint(); }

void TForm1::Edit4Click(TObject*) {
  // Only this building-use row unlocks the field and its up-down. Any other row makes the field
  // read-only again.
  if (ComboBox2->ItemIndex() == 7) {
    Edit4->SetReadOnly(false);
    UpDown4->SetEnabled(true);
    Edit4->SetFocus();
  } else {
    Edit4->SetReadOnly(true);
  }
}

void TForm1::Label3MouseMove(TObject*, TShiftState, int, int) { Label3->SetHint(kSpanHint); }

void TForm1::Label13MouseMove(TObject*, TShiftState, int, int) { Label13->SetHint(kSpanHint); }

void TForm1::Edit1MouseMove(TObject*, TShiftState, int, int) {
  Edit1->SetHint("小梁間スパン|小梁間スパン。計算可能な範囲は『500～50000mm』です。");
}

// ---------------------------------------------------------------------------------------------------
// Key filters: number fields take the digits and backspace only.

void TForm1::EditKeyPress(TObject*, char16_t& Key) {
  // Setting Key to 0 drops the keystroke, so the field never receives it.
  if (!IsDigitOrBackspace(Key)) Key = 0;
}

void TForm1::Edit3KeyPress(TObject*, char16_t& Key) {
  if (!IsDigitOrBackspace(Key)) Key = 0;
}

void TForm1::Edit4KeyPress(TObject*, char16_t& Key) {
  if (!IsDigitOrBackspace(Key)) Key = 0;
}

void TForm1::Edit5KeyPress(TObject*, char16_t& Key) {
  if (!IsDigitOrBackspace(Key)) Key = 0;
}

// The deck weight of the first three coating rows comes from the table and cannot be typed over; from
// the fourth row on it can be typed, digits only.
void TForm1::Edit99KeyPress(TObject*, char16_t& Key) {
  // For rows 0 to 2, and for no row chosen (-1), every key is dropped, backspace included. From
  // row 3 on, only digits and backspace pass.
  if (ComboBox7->ItemIndex() < 3 || !IsDigitOrBackspace(Key)) Key = 0;
}

void TForm1::Edit99KeyDown(TObject*, std::uint16_t& Key, TShiftState) {
  // Keys are dropped at key-down too, so keys that never reach the key-press filter are also
  // stopped for these rows.
  if (ComboBox7->ItemIndex() < 3) Key = 0;
}
