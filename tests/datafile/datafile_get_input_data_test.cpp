// The design-condition record taken from the screen: deck code, coating rows, the creep choice, the
// fire-protection caption, stiffness ratios and reactions, and the print settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input_data.h"
#include "engine/shared_state.h"
#include "platform/text.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "tests/datafile/main_window_fixture.h"

using datafile_test::MainWindowTest;

namespace {

using DatafileGetInputData = MainWindowTest;

// Each test changes controls or shared globals first and then calls this helper, so every record
// reflects the screen and globals at that moment and nothing is cached between calls.
CInputData FromScreen() {
  CInputData d;
  d.DataVersion = 0;  // GetInputData starts from the defaults
  Form1->GetInputData(d);
  return d;
}

// No control is touched here. DataVersion comes back 5 even though FromScreen set it to 0, so
// GetInputData writes the version itself.
TEST_F(DatafileGetInputData, StartupScreen) {
  const CInputData d = FromScreen();
  EXPECT_EQ(d.DeckType, 11);
  EXPECT_EQ(d.Coating, 1);
  EXPECT_EQ(d.DeckWeight, 127);
  EXPECT_EQ(d.FormatMarker, "Type_10");
  EXPECT_EQ(d.CreepCheck, 0);
  EXPECT_EQ(d.CrackRebar, 11);
  EXPECT_EQ(d.HorizontalCheck, 1);
  EXPECT_EQ(d.ConnectionType, 1);
  EXPECT_EQ(d.ConnectorStrength, 67.84);
  EXPECT_EQ(d.StoreyShearCoef, 0.5);
  EXPECT_EQ(d.StudDiameterIndex, 1);
  EXPECT_EQ(d.StudLength, 100);
  EXPECT_EQ(d.SlabTransferShear, 1568);
  EXPECT_EQ(d.FrameReactionY, 261);
  EXPECT_EQ(d.FrameReactionX, 392);
  EXPECT_EQ(d.FrameReactionsSet, 0);
  EXPECT_EQ(d.PrintTitle, "件名を入力");
  EXPECT_EQ(d.FirstPageNumber, 1);
  EXPECT_EQ(d.DataVersion, 5);
  EXPECT_EQ(d.DeckHeight, 50);
  EXPECT_EQ(d.PlateThicknessCode, 12);
}

// Choosing rib 75 and plate index 2 changes the deck code from 11 to 32, and ThicknessIndex()
// reads 2 back from it. DeckHeight and PlateThicknessCode keep 50 and 12 although the global
// DeckHeight is now 75, so the screen never sets them.
TEST_F(DatafileGetInputData, DeckCodeAndTheFieldsOnlyTheReaderSets) {
  Form1->RadioButton3->SetChecked(true);  // rib 75
  Form1->ComboBox4->SetItemIndex(2);      // plate 1.6
  ASSERT_EQ(DeckHeight, 75);
  const CInputData d = FromScreen();
  EXPECT_EQ(d.DeckType, 32);
  EXPECT_EQ(d.ThicknessIndex(), 2);
  EXPECT_EQ(d.DataVersion, 5);
  EXPECT_EQ(d.DeckHeight, 50);
  EXPECT_EQ(d.PlateThicknessCode, 12);

  // The stud diameter comes from the box of the deck in use.
  Form1->ComboBox3->SetItemIndex(3);
  // Both stud boxes hold different rows. The global DeckHeight, not the radio button, decides
  // which box is read: at 75 it gives ComboBox3's 3, and at 50 it gives ComboBox6's 0.
  Form1->ComboBox6->SetItemIndex(0);
  EXPECT_EQ(FromScreen().StudDiameterIndex, 3);
  DeckHeight = 50;
  EXPECT_EQ(FromScreen().StudDiameterIndex, 0);
}

// With all 8 rows present, the row index and the coating code agree, for example 0 gives 0 and 7
// gives 7.
TEST_F(DatafileGetInputData, CoatingRows) {
  TComboBox* coating = Form1->ComboBox7;
  ASSERT_EQ(coating->Items().Count(), 8);
  coating->SetItemIndex(0);  // "めっき無し"
  EXPECT_EQ(FromScreen().Coating, 0);
  coating->SetItemIndex(7);
  EXPECT_EQ(FromScreen().Coating, 7);

  // After the first row is removed, each row's code stays with that row. Index 0 now gives 1, and
  // index 6, the former row 7, gives 7.
  coating->Items().Delete(0);  // plate 1.0: the list starts at "Z12"
  coating->SetItemIndex(0);
  EXPECT_EQ(FromScreen().Coating, 1);
  coating->SetItemIndex(6);  // "他[めっき]"
  EXPECT_EQ(coating->Items().Strings(6), "他[めっき]");
  EXPECT_EQ(FromScreen().Coating, 7);
}

// RadioButton14 is already checked, yet the value stays 0 while RadioButton15 is disabled. Once
// the group and both buttons are enabled, the value is the checked button's number, 14 or 15.
TEST_F(DatafileGetInputData, CreepChoiceCountsOnlyWhileOffered) {
  ASSERT_FALSE(Form1->RadioButton15->Enabled());
  ASSERT_TRUE(Form1->RadioButton14->Checked());
  EXPECT_EQ(FromScreen().CreepCheck, 0);
  Form1->GroupBox8->SetEnabled(true);
  Form1->RadioButton14->SetEnabled(true);
  Form1->RadioButton15->SetEnabled(true);
  EXPECT_EQ(FromScreen().CreepCheck, 14);
  Form1->RadioButton15->SetChecked(true);
  EXPECT_EQ(FromScreen().CreepCheck, 15);
}

// The cases run in order with no reset between them, so every reading sees the earlier changes
// too. Where two cases share a field, such as SupportType 2 then 3, the later control must
// override the earlier one.
TEST_F(DatafileGetInputData, OptionGroupsAndCaptions) {
  struct Case {
    const char* what;
    void (*set)();
    int32_t CInputData::*field;
    int32_t expected;
  } cases[] = {
      {"shoring", [] { Form1->RadioButton6->SetChecked(true); }, &CInputData::Shoring, 6},
      {"two-span", [] { Form1->SpeedButton2->SetDown(true); }, &CInputData::SupportType, 2},
      {"simple span", [] { Form1->SpeedButton3->SetDown(true); }, &CInputData::SupportType, 3},
      {"lightweight 1", [] { Form1->SpeedButton5->SetDown(true); }, &CInputData::ConcreteKind, 5},
      {"lightweight 2", [] { Form1->SpeedButton6->SetDown(true); }, &CInputData::ConcreteKind, 6},
      {"Fc 24", [] { Form1->ComboBox1->SetItemIndex(2); }, &CInputData::FcIndex, 2},
      {"1960", [] { Form1->RadioButton8->SetChecked(true); }, &CInputData::ConstructionLoadKind, 8},
      {"use row 7", [] { Form1->ComboBox2->SetItemIndex(7); }, &CInputData::BuildingUse, 7},
      {"automatic rebar", [] { Form1->RadioButton9->SetChecked(true); }, &CInputData::CrackRebar, 9},
      {"D10-@150", [] { Form1->RadioButton13->SetChecked(true); }, &CInputData::CrackRebar, 13},
      {"approximate", [] { Form1->RadioButton19->SetChecked(true); }, &CInputData::UnitWeightMethod, 19},
      {"horizontal off", [] { Form1->CheckBox1->SetChecked(false); }, &CInputData::HorizontalCheck, 0},
      {"two rows", [] { Form1->CheckBox2->SetChecked(true); }, &CInputData::StudTwoRows, 1},
      {"through the deck", [] { Form1->RadioButton16->SetChecked(true); }, &CInputData::StudThroughDeck, 1},
      {"shear-value mode", [] { Form1->CheckBox3->SetChecked(true); }, &CInputData::ShearValueMode, 1},
      {"cantilever", [] { Form1->Edit7->SetText("1200"); }, &CInputData::CantileverSpan, 1200},
      {"transferred shear", [] { Form1->MaskEdit4->SetText("   950"); }, &CInputData::SlabTransferShear, 950},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(FromScreen().*c.field, c.expected) << c.what;
  }

  // The fire-protection state is the caption itself, trailing blank included.
  Form1->BitBtn10->SetCaption("耐火補強筋-有 ");
  EXPECT_EQ(FromScreen().FireRebar, "T");
  Form1->BitBtn10->SetCaption("耐火補強筋-有");
  EXPECT_EQ(FromScreen().FireRebar, "");
}

// Slot 0 of each ratio array reads 1.0 whatever the global holds (5.0 and 6.0 here). Other slots,
// such as X[3] at 2.5 and Y[11] at 0.75, are copied as they stand.
TEST_F(DatafileGetInputData, StiffnessRatiosAndReactionsInForce) {
  StiffnessRatioX[0] = 5.0;
  StiffnessRatioY[0] = 6.0;
  StiffnessRatioX[3] = 2.5;
  StiffnessRatioY[11] = 0.75;
  CInputData d = FromScreen();
  EXPECT_EQ(d.StiffnessRatioX[0], 1.0);
  EXPECT_EQ(d.StiffnessRatioY[0], 1.0);
  EXPECT_EQ(d.StiffnessRatioX[3], 2.5);
  EXPECT_EQ(d.StiffnessRatioY[11], 0.75);

  // Reactions are rounded to whole numbers, so 410.5 becomes 411 and 654.4 becomes 654. When never
  // set, the record carries 261 and 392 rather than the globals' zeros. Reactions from the engine
  // are written with the set flag 0.
  struct Case {
    const char* what;
    int set, byEngine;
    double ry, rx;
    int32_t fileRy, fileRx, fileSet;
  } cases[] = {
      {"never set", 0, 0, 0.0, 0.0, 261, 392, 0},
      {"confirmed by the user", 1, 0, 410.5, 654.4, 411, 654, 1},
      {"the engine's defaults", 1, 1, 261.3, 392.0, 261, 392, 0},
  };
  // Every case assigns all four globals before reading, so no earlier case's values carry over.
  for (const Case& c : cases) {
    FrameReactionsSet = c.set;
    FrameReactionsByEngine = c.byEngine;
    FrameReactionY = c.ry;
    FrameReactionX = c.rx;
    d = FromScreen();
    EXPECT_EQ(d.FrameReactionY, c.fileRy) << c.what;
    EXPECT_EQ(d.FrameReactionX, c.fileRx) << c.what;
    EXPECT_EQ(d.FrameReactionsSet, c.fileSet) << c.what;
  }
}

// The title and the page-number position come from globals, and the other print settings come from
// Form7's controls.
TEST_F(DatafileGetInputData, PrintSettings) {
  PrintTitle = "Ａ棟";
  PageNumberPosition = 21;
  Form7->ComboBox1->SetItemIndex(1);
  Form7->Edit2->SetText("7");
  Form7->CheckBox1->SetChecked(true);
  Form7->RichEdit1->Lines().Add("一行目");
  Form7->RichEdit1->Lines().Add("");
  Form7->RichEdit1->Lines().Add("三行目");
  const CInputData d = FromScreen();

  EXPECT_EQ(d.PrintTitle, "Ａ棟");
  EXPECT_EQ(d.PageNumberPosition, 21);
  EXPECT_EQ(d.PageNumberStyle, 1);
  EXPECT_EQ(d.FirstPageNumber, 7);
  EXPECT_EQ(d.PrintRemarks, 1);
  EXPECT_EQ(d.Remarks[0], "一行目");
  EXPECT_EQ(d.Remarks[1], "");
  EXPECT_EQ(d.Remarks[2], "三行目");
  // Remarks are copied line by line. Slots past the memo's three lines, up to index 14, come back
  // empty rather than failing.
  EXPECT_EQ(d.Remarks[3], "");  // a line the memo does not have
  EXPECT_EQ(d.Remarks[14], "");
}

// The record is not reset to DataVersion 0 here. Empty text in Edit99 throws EConvertError.
TEST_F(DatafileGetInputData, NumberFieldThatIsNoNumber) {
  Form1->Edit99->SetText("");
  CInputData d;
  EXPECT_THROW(Form1->GetInputData(d), EConvertError);
  Form1->Edit99->SetText("127");
  // Edit99 holds "127" again, so this throw comes from MaskEdit1's mask-only text.
  Form1->MaskEdit1->SetText("_.___");
  EXPECT_THROW(Form1->GetInputData(d), EConvertError);
}

}  // namespace
