// Engineering tables of the input screen: live loads by building use, the total load and the creep
// group, deck unit weights by plate and coating, and the connection type with its panels, pitches and
// strength. Also binds the events of the handlers of tables.cpp, stud_length.cpp and validation.cpp.
#include "app/tables.h"

#include <utility>

#include "app/design_reading.h"
#include "app/globals.h"
#include "app/main_window.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "engine/stud_strength.h"
#include "platform/text.h"

namespace {

// Statutory live loads, and those for the seismic weight, of building uses 0..6 (N/m²). 9999 marks a
// provisional seismic value.
constexpr BuildingUseLoads kBuildingUses[] = {
    {"1800", "600"},   // 住宅居室、病室
    {"2300", "1100"},  // 教室
    {"2900", "800"},   // 事務室
    {"2900", "1300"},  // 店舗／売場
    {"3500", "2100"},  // 劇場、集会場[その他]
    {"3900", "9999"},  // 倉庫業を営む倉庫 等
    {"5400", "2000"},  // 自動車車庫、同通路
};
constexpr const char* kTypedSeismicLiveLoad = "99990";

constexpr const char* kCoatingHint = "KZデッキの表面処理材料を指定して下さい。";
constexpr const char* kYCoatingHint =
    "Y系高耐食めっき選択中|Y系高耐食めっきを選択しています。KZデッキの表面処理材料を指定して下さい。";
constexpr const char* kKCoatingHint =
    "K系高耐食めっき選択中|K系高耐食めっきを選択しています。KZデッキの表面処理材料を指定して下さい。";

// Checks a creep option and runs its click handler once: checking an unchecked button runs the handler
// itself, a button already checked gets it run directly.
void ChooseCreepOption(TForm1& form, TRadioButton* option, void (TForm1::*click)(TObject*)) {
  if (option->Checked()) {
    (form.*click)(option);
  } else {
    option->SetChecked(true);
  }
}

void SetCreepGroupEnabled(TForm1& form, bool enabled) {
  form.GroupBox8->SetEnabled(enabled);
  form.RadioButton14->SetEnabled(enabled);
  form.RadioButton15->SetEnabled(enabled);
}

}  // namespace

BuildingUseLoads BuildingUseLoadsFor(int row) { return kBuildingUses[row]; }

void RefreshConnectionStrength(TForm1& form) {
  form.MaskEdit2->SetText(ConnectionStrengthTextOf(ShownDesignOf(form), PlateThicknessCode));
}

// ---------------------------------------------------------------------------------------------------

void TForm1::BindInputTableHandlers() {
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
  ComboBox4->OnChange = [this](TObject* s) { ComboBox4Change(s); };
  ComboBox5->OnChange = [this](TObject* s) { ComboBox5Change(s); };
  ComboBox7->OnChange = [this](TObject* s) { ComboBox7Change(s); };
  MaskEdit2->OnExit = [this](TObject* s) { MaskEdit2Exit(s); };

  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };

  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
  Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
  const std::pair<TEdit*, void (TForm1::*)(TObject*)> exits[] = {
      {Edit3, &TForm1::Edit3Exit},   {Edit4, &TForm1::Edit4Exit},   {Edit5, &TForm1::Edit5Exit},
      {Edit6, &TForm1::Edit6Exit},   {Edit7, &TForm1::Edit7Exit},   {Edit8, &TForm1::Edit8Exit},
      {Edit9, &TForm1::Edit9Exit},   {Edit10, &TForm1::Edit10Exit}, {Edit11, &TForm1::Edit11Exit},
      {Edit12, &TForm1::Edit12Exit}, {Edit13, &TForm1::Edit13Exit}, {Edit14, &TForm1::Edit14Exit},
      {Edit15, &TForm1::Edit15Exit}, {Edit16, &TForm1::Edit16Exit}, {Edit17, &TForm1::Edit17Exit},
      {Edit18, &TForm1::Edit18Exit}, {Edit19, &TForm1::Edit19Exit}, {MaskEdit1, &TForm1::MaskEdit1Exit},
      {MaskEdit4, &TForm1::MaskEdit4Exit},
  };
  for (const auto& [edit, handler] : exits) {
    edit->OnExit = [this, handler = handler](TObject* s) { (this->*handler)(s); };
  }
}

// ---------------------------------------------------------------------------------------------------
// Building use: the statutory live load and the seismic live load; "その他（数値入力）" unlocks the live
// load for typing.

void TForm1::ComboBox2Change(TObject* /*Sender*/) {
  Edit4->SetReadOnly(false);
  UpDown4->SetEnabled(true);

  const int row = ComboBox2->ItemIndex();
  if (row >= 0 && row < kOtherBuildingUse) {
    const BuildingUseLoads loads = BuildingUseLoadsFor(row);
    Edit4->SetText(loads.live_load);
    Edit9->SetText(loads.seismic_live_load);
  } else if (row == kOtherBuildingUse) {
    Edit4->SetFocus();
    Edit9->SetText(kTypedSeismicLiveLoad);
  } else {
    Edit4->SetText(TableLiveLoadText);
  }

  if (row == kOtherBuildingUse) {
    ComboBox2->SetHint("右欄で積載荷重値を設定");
    Edit4->SetHint("荷重値を設定|法定積載荷重を用いない場合は、余裕を持った設計をして下さい。");
    Edit9->SetHint("地震時の積載荷重値を設定して下さい。");
  } else {
    ComboBox2->SetHint(
        "法定積載荷重です|該当するものがない場合は、「その他（数値入力）を選択して、右欄に入力します。");
    Edit4->SetHint("左欄の用途を設定して下さい");
    Edit9->SetHint("地震時積載荷重|上荷重欄の建物用途による初期値を設定しています。");
    TableLiveLoadText = IntToStr(StrToInt(Edit4->Text()));
    Edit4->SetReadOnly(true);
    UpDown4->SetEnabled(false);
  }
  ShowHelpPage5();
  SetModified(true);
}

// ---------------------------------------------------------------------------------------------------
// Total load: live and finishing load, plus the concrete above 100 mm, which the composite slab of
// 100 mm carries as load. Above 9800 N/m² the creep check is offered.

void TForm1::CalcTotalLoad(TObject* /*Sender*/) {
  // A thickness that is not a number (still being typed, or from a damaged file) adds no concrete;
  // the calculate command refuses it anyway.
  ReadInt(Edit3->Text(), ConcreteThickness);

  const TShownDesign shown = ShownDesignOf(*this);
  const double total = TotalLoadOf(shown);
  const TCreepOffer offer = CreepOfferFor(total, shown.HeadedStuds(), GroupBox8->Enabled());
  if (offer.offered) {
    if (!GroupBox8->Enabled()) SetCreepGroupEnabled(*this, true);
    if (offer.choose == CreepChoice::Without) ChooseCreepOption(*this, RadioButton15, &TForm1::RadioButton15Click);
    if (offer.choose == CreepChoice::With) ChooseCreepOption(*this, RadioButton14, &TForm1::RadioButton14Click);
  } else {
    SetCreepGroupEnabled(*this, false);
  }
  TotalLoad = total;
}

// ---------------------------------------------------------------------------------------------------
// Plate thickness: the uncoated row exists for the 1.2 and 1.6-mm plates only.

void TForm1::ComboBox4Change(TObject* Sender) {
  PlateThicknessCode = PlateThicknessCodeOf(ComboBox4->Text());

  TStrings& coatings = ComboBox7->Items();
  if (PlateThicknessCode == 10 && coatings.Count() == kFullCoatingRows) {
    if (ComboBox7->ItemIndex() == 0) ComboBox7->SetItemIndex(1);
    coatings.Delete(0);
  } else if (PlateThicknessCode != 10 && coatings.Count() == kFullCoatingRows - 1) {
    coatings.Insert(0, kUncoatedRow);
  }

  ComboBox7Change(Sender);
  // The strength follows the plate also while the horizontal-load check is off, so that the field
  // never holds a strength the connection and the plate do not give (a save keeps it).
  RefreshConnectionStrength(*this);
  SetModified(true);
}

// ---------------------------------------------------------------------------------------------------
// Coating: the deck unit weight of the deck, plate and coating; "他[めっき]" asks for it.

void TForm1::ComboBox7Change(TObject* /*Sender*/) {
  const int row = ComboBox7->ItemIndex();
  const int code = row < 0 ? -1 : CoatingCode(row, ComboBox7->Items().Count());
  Edit99->SetEnabled(true);

  const int deck_height = RadioButton1->Checked() ? 50 : 75;
  const int weight = DeckUnitWeightFor(deck_height, PlateThicknessCode, code);
  if (code >= 0 && code < kOtherCoating && weight > 0) {
    Edit99->SetText(IntToStr(weight));
    ShowCoatingHints(code);
  } else if (code == kOtherCoating) {
    Edit99->SetFocus();
    Edit99->SetText("");
    ShowCoatingHints(code);
  }
  ShowHelpPage1();
  SetModified(true);
}

void TForm1::ShowCoatingHints(int code) {
  if (code == kOtherCoating) {
    ComboBox7->SetHint(kCoatingHint);
    Edit99->SetHint("デッキの単位重量を設定して下さい。");
  } else {
    ComboBox7->SetHint(code >= 5 ? kKCoatingHint : code >= 3 ? kYCoatingHint : kCoatingHint);
    Edit99->SetHint("選択されたデッキの単位重量です。");
  }
}

// ---------------------------------------------------------------------------------------------------
// Connection type: the stud panel, the window height, the default pitches and the strength.

void TForm1::ComboBox5Change(TObject* Sender) {
  const int connection = ComboBox5->ItemIndex();
  const bool no_file_read = DataFileVersion == -1;

  if (connection == kHeadedStud) {
    ShowStudInputs();
    Edit8->SetText(IntToStr(UpDown8->Min()));
    const TJointPitches pitches = DefaultJointPitches(connection);
    if (no_file_read) {
      Edit11->SetText(pitches.along);
      Edit16->SetText(pitches.along);
    }

    const char* pitch_hint = "接合間隔|デッキプレートと直交する梁上の接合を設定";
    Edit13->SetReadOnly(false);
    UpDown13->SetEnabled(true);
    Edit18->SetReadOnly(false);
    UpDown18->SetEnabled(true);
    Edit13->SetHint(pitch_hint);
    Edit18->SetHint(pitch_hint);
    if (no_file_read) {
      Edit13->SetText(pitches.across);
      Edit18->SetText(pitches.across);
    }

    MaskEdit2->SetHint("接合箇所当たりの耐力|接合方法等入力値により、自動設定されます。（入力不可）");

    SetStudLength();
    CalcStudStrength();
    if (!Loading) WarnConcreteRange();
    CalcTotalLoad(Sender);
  } else {
    PutStudInputsAway();
    const TJointPitches pitches = DefaultJointPitches(connection);
    if (no_file_read) {
      Edit11->SetText(pitches.along);
      Edit16->SetText(pitches.along);
      Edit13->SetText(pitches.across);
      Edit18->SetText(pitches.across);
    }

    // Plug welds and shot pins sit in the deck's troughs: the pitch across the deck is 200 mm.
    const char* pitch_hint =
        connection == kShotPin
            ? "接合間隔200固定です|「焼抜き栓溶接・打込み鋲」の場合は、デッキ谷部での接合になり200mm（固定）です。"
            : "接合間隔200固定|「焼抜き栓溶接・打込み鋲」の場合は、デッキ谷部での接合となり200mm固定です。";
    Edit13->SetHint(pitch_hint);
    Edit18->SetHint(pitch_hint);
    Edit13->SetReadOnly(true);
    Edit13->SetText(pitches.across);
    UpDown13->SetEnabled(false);
    Edit18->SetReadOnly(true);
    Edit18->SetText(pitches.across);
    UpDown18->SetEnabled(false);

    MaskEdit2->SetHint("接合箇所当たりの短期耐力|長期耐力を1.5倍した短期の値を表示しています。（入力不可）");
    MaskEdit2->SetText(ConnectionStrengthText(connection, PlateThicknessCode));
    StudCheckState = 0;
  }
  SetModified(true);
}

// The strength field is shown only: leaving it puts the strength of the connection back.
void TForm1::MaskEdit2Exit(TObject* /*Sender*/) { RefreshConnectionStrength(*this); }
