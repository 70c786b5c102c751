#include "app/apply_input_data.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/screen_snapshot.h"
#include "app/stud_length.h"
#include "app/tables.h"
#include "datafile/data_format.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/frame_reaction_state.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "horizontal/stiffness_table.h"
#include "horizontal/stiffness_window.h"
#include "platform/application.h"
#include "platform/text.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"

namespace {

constexpr int kPlateCodes[] = {10, 12, 16};  // by the item of the plate-thickness box
constexpr int kMinFrameCount = 1;
constexpr int kMaxFrameCount = 11;

using Handler = void (TForm1::*)(TObject*);

// Sets a check box and runs its click handler once: a change of state runs it by itself, an unchanged
// box gets it run directly.
void SetCheckedAndClick(TForm1& form, TCheckBox* box, bool checked, Handler click) {
  if (box->Checked() != checked) {
    box->SetChecked(checked);
  } else {
    (form.*click)(nullptr);
  }
}

// Puts a speed button down and runs its click handler (putting a speed button down runs none).
void PutDownAndClick(TForm1& form, TSpeedButton* button, Handler click) {
  button->SetDown(true);
  (form.*click)(nullptr);
}

// ----- deck ----------------------------------------------------------------------------------------

bool IsCurrentDeckCode(int code) { return (code >= 10 && code <= 12) || (code >= 30 && code <= 32); }

// The plate item and code, set directly (the plate box's handler does not run).
void SetPlate(TForm1& form, int plate_item) {
  form.ComboBox4->SetItemIndex(plate_item);
  PlateThicknessCode = kPlateCodes[plate_item];
}

// The 1.0-mm plate is not made uncoated: the coating list loses its first row with it and gets it back
// with the thicker plates.
void FitCoatingRowsToPlate(TForm1& form, int plate_item) {
  TComboBox* coating = form.ComboBox7;
  TStrings& rows = coating->Items();
  if (plate_item == 0 && rows.Count() == kFullCoatingRows) {
    // The uncoated row cannot stay chosen once it is gone: "Z12" takes its place, as with the plate box.
    if (coating->ItemIndex() == 0) coating->SetItemIndex(1);
    rows.Delete(0);
  } else if (plate_item != 0 && rows.Count() == kFullCoatingRows - 1) {
    rows.Insert(0, kUncoatedRow);
  }
}

// Deck codes 10..12 (rib 50) and 30..32 (rib 75), plate by the last digit. Any other code still picks
// the rib by its size (below 20: 50 mm) but names no plate: false.
bool ApplyCurrentDeckCode(TForm1& form, int code) {
  (code < 20 ? form.RadioButton1 : form.RadioButton3)->SetChecked(true);
  if (!IsCurrentDeckCode(code)) return false;
  const int plate_item = code % 10;
  SetPlate(form, plate_item);
  FitCoatingRowsToPlate(form, plate_item);
  return true;
}

// Deck codes of the older files: 1 and 2 rib 50, 3 and 4 rib 75; odd codes plate 1.2, even 1.6.
bool ApplyOldDeckCode(TForm1& form, int code) {
  if (code < 1 || code > 4) return false;
  (code <= 2 ? form.RadioButton1 : form.RadioButton3)->SetChecked(true);
  SetPlate(form, code % 2 == 1 ? 1 : 2);
  return true;
}

// A deck code that names no deck leaves the deck (or, for the current codes, the plate) on the screen;
// the rib height and plate code then follow the screen, not the defaults the reader fell back on.
void ApplyDeck(TForm1& form, int code, bool old_codes) {
  const bool applied = old_codes ? ApplyOldDeckCode(form, code) : ApplyCurrentDeckCode(form, code);
  if (applied) return;
  DeckHeight = form.RadioButton1->Checked() ? 50 : 75;
  const int plate_item = form.ComboBox4->ItemIndex();
  if (plate_item >= 0 && plate_item <= 2) PlateThicknessCode = kPlateCodes[plate_item];
}

// ----- coating -------------------------------------------------------------------------------------

int CoatingRowFor(int code, int row_count) {
  if (row_count == kFullCoatingRows) return code >= 0 && code <= 7 ? code : 0;
  if (code >= 2 && code <= 7) return code - 1;
  return 0;
}

void ApplyCoating(TForm1& form, int code) {
  form.ComboBox7->SetItemIndex(CoatingRowFor(code, form.ComboBox7->Items().Count()));
}

// The deck weight that goes with the deck, plate and coating now chosen: a row of the weight table
// gives the table's weight, "他[めっき]" the file's own (`file_weight`, when the layout holds one).
void ApplyDeckWeight(TForm1& form, const int* file_weight) {
  if (form.ComboBox7->Text() != kOtherCoatingText) {
    form.ComboBox7Change(nullptr);
  } else if (file_weight != nullptr) {
    form.Edit99->SetText(IntToStr(*file_weight));
  }
}

// ----- option groups -------------------------------------------------------------------------------

void ApplyShoring(TForm1& form, int shoring) {
  (shoring == 5 ? form.RadioButton5 : form.RadioButton6)->SetChecked(true);
}

void ApplyConstructionLoad(TForm1& form, int kind) {
  (kind == 7 ? form.RadioButton7 : form.RadioButton8)->SetChecked(true);
}

void ApplySpans(TForm1& form, const CInputData& data) {
  form.Edit1->SetText(IntToStr(data.DesignSpan));
  form.Edit2->SetText(IntToStr(data.ConstructionSpan));
  form.Edit7->SetText(IntToStr(data.CantileverSpan));
}

void ApplyFc(TForm1& form, int fc_index) {
  form.ComboBox1->SetItemIndex(fc_index == 1 || fc_index == 2 ? fc_index : 0);
}

// Fc, the concrete thickness and the construction loads.
void ApplyConcreteAndConstructionLoads(TForm1& form, const CInputData& data) {
  ApplyFc(form, data.FcIndex);
  form.Edit3->SetText(IntToStr(data.ConcreteThickness));
  ApplyConstructionLoad(form, data.ConstructionLoadKind);
  form.Edit6->SetText(IntToStr(data.OtherConstructionLoad));
}

// The building-use row a code chooses: 0..7, any other code the first row.
int BuildingUseRow(int code) { return code >= 0 && code <= 7 ? code : 0; }

// Creep is chosen only while the creep group is offered.
void ApplyCreep(TForm1& form, int creep) {
  if (!form.GroupBox8->Enabled()) return;
  if (creep == 14) form.RadioButton14->SetChecked(true);
  if (creep == 15) form.RadioButton15->SetChecked(true);
}

// The diameter box of the deck in use is shown and takes the index; the other one is put away. The
// box takes input only with headed studs, as the connection box leaves it.
// `fallback` is the item for an index outside 0..3 (-1: leave the item).
void ApplyStudDiameter(TForm1& form, int index, int fallback) {
  TComboBox* own = DeckHeight == 50 ? form.ComboBox6 : form.ComboBox3;
  TComboBox* other = DeckHeight == 50 ? form.ComboBox3 : form.ComboBox6;
  own->Show();
  own->SetEnabled(form.ComboBox5->ItemIndex() == kHeadedStud);
  if (index >= 0 && index <= 3) {
    own->SetItemIndex(index);
  } else if (fallback >= 0) {
    own->SetItemIndex(fallback);
  }
  other->Hide();
  other->SetEnabled(false);
}

void ApplyStudSettings(TForm1& form, const CInputData& data, int diameter_fallback) {
  form.CheckBox2->SetChecked(data.StudTwoRows != 0);
  ApplyStudDiameter(form, data.StudDiameterIndex, diameter_fallback);
  // Deck, thickness and diameter are the file's now: the range of lengths and the judgement of the
  // concrete follow them before the file's length goes in.
  if (form.ComboBox5->ItemIndex() == kHeadedStud) form.SetStudLength();
  form.Edit8->SetText(IntToStr(data.StudLength));
  (data.StudThroughDeck == 0 ? form.RadioButton17 : form.RadioButton16)->SetChecked(true);
  CalcStudStrength();
}

// Strength of one connection, Ci, and the rigid-floor spans, pitches and seismic live load.
void ApplyRigidFloorFields(TForm1& form, const CInputData& data) {
  form.MaskEdit2->SetText(Format("%.2f", data.ConnectorStrength));
  form.MaskEdit1->SetText(Format("%.3f", data.StoreyShearCoef));
  form.Edit9->SetText(IntToStr(data.SeismicLiveLoad));
  form.Edit10->SetText(IntToStr(data.GirderSpanX));
  form.Edit11->SetText(IntToStr(data.JointSpacingX));
  form.Edit12->SetText(IntToStr(data.GirderSpanY));
  form.Edit13->SetText(IntToStr(data.JointSpacingY));
}

// The connection keeps the window's rules, whatever a file says: plug welds and shot pins sit in the
// deck's troughs (the pitch across the deck is 200 mm); the strength is the table's for the plate, or
// the stud strength of the design loaded, also when the file's horizontal-load check is off or its
// layout holds no strength.
void KeepConnectionRules(TForm1& form) {
  const int connection = form.ComboBox5->ItemIndex();
  if (connection < 0) return;
  if (connection != kHeadedStud) {
    form.Edit13->SetText("200");
    form.Edit18->SetText("200");
  }
  RefreshConnectionStrength(form);
}

// A frame count as the reaction state keeps it: 1..11.
int FrameCount(int count) { return std::clamp(count, kMinFrameCount, kMaxFrameCount); }

// The frame counts go into their fields as the file holds them (the reader takes none above 11; a
// count of 0 or 1 is the calculate command's to refuse, as when typed).
void ApplyShearValueFields(TForm1& form, const CInputData& data) {
  form.MaskEdit4->SetText(Format("%6d", data.SlabTransferShear));
  form.Edit14->SetText(IntToStr(data.FrameCountX));
  form.Edit19->SetText(IntToStr(data.FrameCountY));
  form.Edit15->SetText(IntToStr(data.OuterFrameDistanceX));
  form.Edit17->SetText(IntToStr(data.OuterFrameDistanceY));
  form.Edit16->SetText(IntToStr(data.ShearJointSpacingX));
  form.Edit18->SetText(IntToStr(data.ShearJointSpacingY));
}

// The file's stiffness ratios become the ratios in use and the confirmed ones, from element `first`.
void ApplyStiffnessRatios(const CInputData& data, int first) {
  for (int i = first; i < CInputData::kStiffnessCount; ++i) {
    StiffnessRatioX[i] = ConfirmedStiffnessRatioX[i] = data.StiffnessRatioX[i];
    StiffnessRatioY[i] = ConfirmedStiffnessRatioY[i] = data.StiffnessRatioY[i];
  }
}

// Reactions stored as set are the user's: they are put in force and kept by later calculations.
// Otherwise the reactions are the engine's to work out from the shear and the frame counts.
void ApplyFrameReactions(const CInputData& data) {
  if (Form9 != nullptr) {
    Form9->MaskEdit1->SetText(ReactionFieldText(data.FrameReactionY));
    Form9->MaskEdit2->SetText(ReactionFieldText(data.FrameReactionX));
  }
  // The frame counts and Q the reactions were confirmed for, when the file keeps them; otherwise the
  // reactions belong to the file's own frame counts and Q.
  const bool basis_kept = data.ReactionFrameCountX != 0;
  ReactionFrameCountX = FrameCount(basis_kept ? data.ReactionFrameCountX : data.FrameCountX);
  ReactionFrameCountY = FrameCount(basis_kept ? data.ReactionFrameCountY : data.FrameCountY);
  ReactionTransferShear = basis_kept ? data.ReactionTransferShear : data.SlabTransferShear;
  if (data.FrameReactionsSet == 1) {
    FrameReactionsSet = 1;
    FrameReactionY = ConfirmedReactionY = data.FrameReactionY;
    FrameReactionX = ConfirmedReactionX = data.FrameReactionX;
    MarkFrameReactionsConfirmed();
  } else {
    FrameReactionsSet = 0;
    MarkFrameReactionsDefault();
  }
}

// ----- print settings ------------------------------------------------------------------------------

TRadioButton* PositionButton(int position) {
  switch (position) {
    case 10: return Form7->RadioButton2;
    case 11: return Form7->RadioButton3;
    case 12: return Form7->RadioButton4;
    case 20: return Form7->RadioButton5;
    case 21: return Form7->RadioButton6;
    case 22: return Form7->RadioButton7;
    default: return Form7->RadioButton1;
  }
}

bool IsPagePosition(int position) {
  return position == 0 || (position >= 10 && position <= 12) || (position >= 20 && position <= 22);
}

// The title and the page-number position. A position the window does not offer is "無し" there and
// in the printout alike.
void ApplyTitleAndPosition(const CInputData& data) {
  PrintTitle = data.PrintTitle;
  PageNumberPosition = IsPagePosition(data.PageNumberPosition) ? data.PageNumberPosition : 0;
  if (Form7 == nullptr) return;
  Form7->Edit1->SetText(data.PrintTitle);
  PositionButton(PageNumberPosition)->SetChecked(true);
}

// Number style and first page, then the number controls follow the position.
void ApplyPageNumbers(const CInputData& data) {
  const std::string first_page = IntToStr(data.FirstPageNumber);
  if (Form7 == nullptr) {
    StartPageText = first_page;
    return;
  }
  Form7->ComboBox1->SetItemIndex(data.PageNumberStyle == 1 ? 1 : 0);
  Form7->Edit2->SetText(first_page);
  StartPageText = Form7->Edit2->Text();
  Form7->UpdatePageNumberControls();
}

// The remarks switch; the window takes the layout that belongs to it.
void SetRemarksSwitch(bool on) {
  if (Form7->CheckBox1->Checked() != on) {
    Form7->CheckBox1->SetChecked(on);
  } else {
    Form7->CheckBox1Click(nullptr);
  }
}

// The 15 remark lines; `empty_when_blank`: a memo without any text is left with no lines at all.
void FillRemarks(const CInputData& data, bool empty_when_blank) {
  TRichEdit* memo = Form7->RichEdit1;
  // All the lines at once: the memo's widget is filled once, not once a line.
  memo->Lines().Assign(std::vector<std::string>(data.Remarks.begin(), data.Remarks.end()));
  const bool any_text = std::any_of(data.Remarks.begin(), data.Remarks.end(),
                                    [](const std::string& line) { return !line.empty(); });
  if (empty_when_blank && !any_text) memo->SetText("");
}

// ----- the positional layouts 0, 1, 9 and 10 ------------------------------------------------------

void SetInputDataPositional(TForm1& form, const CInputData& data) {
  const int layout = data.DataVersion;
  const bool with_remarks = layout == kLayoutRemarks430 || layout == kLayoutRemarks;

  ApplyDeck(form, data.DeckType, layout != kLayoutPlainKd10);
  // The coating row stays as the start left it (these layouts hold none, or hold it further on); its
  // table weight follows the file's deck and plate.
  ApplyDeckWeight(form, nullptr);
  ApplyShoring(form, data.Shoring);
  if (data.SupportType == 1) form.SpeedButton1->SetDown(true);
  if (data.SupportType == 2) form.SpeedButton2->SetDown(true);
  if (data.SupportType == 3) form.SpeedButton3->SetDown(true);
  ApplySpans(form, data);
  if (data.ConcreteKind == 4) form.SpeedButton4->SetDown(true);
  if (data.ConcreteKind == 5) form.SpeedButton5->SetDown(true);
  if (data.ConcreteKind == 6) form.SpeedButton6->SetDown(true);
  ApplyConcreteAndConstructionLoads(form, data);

  const int use = BuildingUseRow(data.BuildingUse);
  form.ComboBox2->SetItemIndex(use);
  if (use == kOtherBuildingUse) {
    // Unlocked before the load goes in, so that the field's hint is the one of a typed load.
    form.Edit4->SetReadOnly(false);
    form.UpDown4->SetEnabled(true);
    form.Edit4->SetText(IntToStr(data.LiveLoad));
  } else {
    form.Edit4->SetText(IntToStr(data.LiveLoad));
    form.ComboBox2Change(nullptr);
  }
  form.Edit5->SetText(IntToStr(data.FinishLoad));
  form.CalcTotalLoad(nullptr);

  if (data.CrackRebar == 9) form.RadioButton9->SetChecked(true);
  if (data.CrackRebar == 10) form.RadioButton10->SetChecked(true);
  if (data.CrackRebar == 11) form.RadioButton11->SetChecked(true);
  if (data.CrackRebar == 12) form.RadioButton12->SetChecked(true);
  if (data.CrackRebar == 13) form.RadioButton13->SetChecked(true);

  if (data.UnitWeightMethod == 19) {
    if (data.ConcreteKind >= 4 && data.ConcreteKind <= 6) UnitWeightMode = data.ConcreteKind - 3;
    form.RadioButton19->SetChecked(true);
  } else {
    form.RadioButton18->SetChecked(true);
  }
  // The total load and the creep group follow the unit weight now in force.
  form.CalcTotalLoad(nullptr);

  form.CheckBox1->SetChecked(data.HorizontalCheck != 0);

  ApplyTitleAndPosition(data);
  if (layout == kLayoutPlain || layout == kLayoutPlainKd10) {
    SetPrintSettingsLegacy(form, data);
  } else {
    ApplyPageNumbers(data);
  }

  if (data.HorizontalCheck == 1) {
    form.ComboBox5->SetItemIndex(data.ConnectionType == 1 || data.ConnectionType == 2 ? data.ConnectionType : 0);
    form.ComboBox5Change(nullptr);
    ApplyRigidFloorFields(form, data);
    if (form.ComboBox5->ItemIndex() == kHeadedStud) ApplyStudSettings(form, data, -1);
  }

  ApplyCreep(form, data.CreepCheck);

  if (with_remarks && Form7 != nullptr) {
    Form7->CheckBox1->SetChecked(true);
    FillRemarks(data, false);
    SetRemarksSwitch(data.PrintRemarks == 1);
  }

  if (layout == kLayoutRemarks430) {
    SetCheckedAndClick(form, form.CheckBox3, data.ShearValueMode != 0, &TForm1::CheckBox3Click);
    ApplyShearValueFields(form, data);
    ApplyStiffnessRatios(data, 1);
    ApplyCoating(form, data.Coating);
    ApplyDeckWeight(form, &data.DeckWeight);
    ApplyFrameReactions(data);
  }
  KeepConnectionRules(form);
}

// Holds the display of errors that the handlers raise while fields are filled, and keeps the first.
class HandlerErrors {
 public:
  HandlerErrors() : previous_(std::move(Application->OnException)) {
    Application->OnException = [this](TObject*, const std::exception& e) {
      if (first_) return;
      first_ = std::current_exception();
      if (!first_) first_ = std::make_exception_ptr(std::runtime_error(e.what()));
    };
  }
  ~HandlerErrors() { Application->OnException = std::move(previous_); }
  HandlerErrors(const HandlerErrors&) = delete;
  HandlerErrors& operator=(const HandlerErrors&) = delete;

  std::exception_ptr First() const { return first_; }

 private:
  std::function<void(TObject*, const std::exception&)> previous_;
  std::exception_ptr first_;
};

}  // namespace

void SetInputDataTagged(TForm1& form, TObject* /*Sender*/, CInputData data) {
  ApplyDeck(form, data.DeckType, DataFileExtension(DataFilePath) == ".kdt");
  ApplyCoating(form, data.Coating);
  form.Edit99->SetText(IntToStr(data.DeckWeight));
  // The file's weight stays; the hints follow the coating as its list's own handler makes them.
  const int coating_row = form.ComboBox7->ItemIndex();
  if (coating_row >= 0) form.ShowCoatingHints(CoatingCode(coating_row, form.ComboBox7->Items().Count()));
  ApplyShoring(form, data.Shoring);

  // Support 1..3 and concrete 4..6 each put one button of their group down, with its handler; another
  // code counts as the first of the group.
  const std::pair<TSpeedButton*, Handler> supports[] = {{form.SpeedButton1, &TForm1::SpeedButton1Click},
                                                        {form.SpeedButton2, &TForm1::SpeedButton2Click},
                                                        {form.SpeedButton3, &TForm1::SpeedButton3Click}};
  const std::pair<TSpeedButton*, Handler> concretes[] = {{form.SpeedButton4, &TForm1::SpeedButton4Click},
                                                         {form.SpeedButton5, &TForm1::SpeedButton5Click},
                                                         {form.SpeedButton6, &TForm1::SpeedButton6Click}};
  const auto& support = supports[data.SupportType >= 1 && data.SupportType <= 3 ? data.SupportType - 1 : 0];
  PutDownAndClick(form, support.first, support.second);
  ApplySpans(form, data);
  const auto& concrete = concretes[data.ConcreteKind >= 4 && data.ConcreteKind <= 6 ? data.ConcreteKind - 4 : 0];
  PutDownAndClick(form, concrete.first, concrete.second);
  ApplyConcreteAndConstructionLoads(form, data);

  // The live load of a listed building use is the table's; only a typed one comes from the file.
  const int use = BuildingUseRow(data.BuildingUse);
  form.ComboBox2->SetItemIndex(use);
  if (use == kOtherBuildingUse) {
    form.Edit4->SetReadOnly(false);
    form.UpDown4->SetEnabled(true);
    form.Edit4->SetText(IntToStr(data.LiveLoad));
  } else {
    form.ComboBox2Change(nullptr);
  }
  form.Edit5->SetText(IntToStr(data.FinishLoad));
  form.CalcTotalLoad(nullptr);

  switch (data.CrackRebar) {
    case 10: form.RadioButton10->SetChecked(true); break;
    case 11: form.RadioButton11->SetChecked(true); break;
    case 12: form.RadioButton12->SetChecked(true); break;
    case 13: form.RadioButton13->SetChecked(true); break;
    default: form.RadioButton9->SetChecked(true); break;
  }
  (data.UnitWeightMethod == 18 ? form.RadioButton18 : form.RadioButton19)->SetChecked(true);
  // The total load and the creep group follow the unit weight now in force.
  form.CalcTotalLoad(nullptr);

  if (data.FireRebar == "T") {
    form.BitBtn10->SetCaption(kFireRebarOnCaption);
    form.BitBtn10->SetHint("耐火補強筋有り|耐火補強筋の使用を切替えます");
  } else {
    form.BitBtn10->SetCaption(kFireRebarOffCaption);
    form.BitBtn10->SetHint("耐火補強筋無し|耐火補強筋の使用を切替えます");
  }

  if (data.ConnectionType >= 0 && data.ConnectionType <= 2) form.ComboBox5->SetItemIndex(data.ConnectionType);
  form.ComboBox5Change(nullptr);
  ApplyCreep(form, data.CreepCheck);
  ApplyRigidFloorFields(form, data);
  ApplyStudSettings(form, data, 0);

  SetCheckedAndClick(form, form.CheckBox3, data.ShearValueMode != 0, &TForm1::CheckBox3Click);
  ApplyShearValueFields(form, data);
  ApplyFrameReactions(data);

  ApplyTitleAndPosition(data);
  ApplyPageNumbers(data);
  if (Form7 != nullptr) SetRemarksSwitch(data.PrintRemarks == 1);
  ApplyStiffnessRatios(data, 0);
  if (Form7 != nullptr) {
    FillRemarks(data, true);
    SetRemarksSwitch(data.PrintRemarks != 0);
  }
  KeepConnectionRules(form);
}

void SetPrintSettingsLegacy(TForm1& /*form*/, CInputData data) {
  ApplyPageNumbers(data);
  if (Form7 == nullptr) return;
  FillRemarks(data, true);
  SetRemarksSwitch(data.PrintRemarks != 0);
}

namespace {

// A file holds only part of what the screen shows (an older layout much less; the current one not the
// diameter box of the other deck, nor a creep choice that is not offered): the rest is as a fresh
// start has it, never what the screen showed before the load, so a file gives the same design
// whatever was on the screen. The layout, rib height and plate of the file stay.
void StartFromStartUpScreen(TForm1& form) {
  if (!form.StartUpScreen) return;
  const int layout = DataFileVersion;
  const int deck = DeckHeight;
  const int plate = PlateThicknessCode;
  const int first_show = form.FirstShowDone;
  form.StartUpScreen->Restore();
  DataFileVersion = layout;
  DeckHeight = deck;
  PlateThicknessCode = plate;
  form.FirstShowDone = first_show;
}

}  // namespace

void ApplyInputData(TForm1& form, CInputData data) {
  std::exception_ptr error;
  StartFromStartUpScreen(form);
  {
    HandlerErrors handler_errors;
    form.Loading = true;
    try {
      if (data.DataVersion == kLayoutTagged) {
        SetCheckedAndClick(form, form.CheckBox1, true, &TForm1::CheckBox1Click);
        SetInputDataTagged(form, nullptr, data);
        SetCheckedAndClick(form, form.CheckBox1, data.HorizontalCheck != 0, &TForm1::CheckBox1Click);
      } else {
        SetInputDataPositional(form, data);
      }
      error = handler_errors.First();
    } catch (...) {
      error = std::current_exception();
    }
    form.Loading = false;
  }
  // The chosen look marks the options in force, also those put down without their handlers.
  form.ShowOptionsInForce();
  if (error) std::rethrow_exception(error);
  // The stud panel judged the file's concrete while the horizontal-load check was on for the apply;
  // with the file's check off there are no studs to refuse, as when its design is typed.
  if (!form.CheckBox1->Checked()) form.StudCheckState = 0;
  ShowThinConcreteRefusal(form);
  // The deck and the fire-protection reinforcement are both in place now: an open fire figure follows
  // them once.
  form.RefreshFireFigures();
  WarnConcreteRange();
}
