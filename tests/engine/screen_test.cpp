// The engine read from the main window as the program starts it and as a user changes it: conversion of
// the controls, the strength field written and read back, the concrete-range notice, and conversion
// errors of the fields the calculation needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/main_window.h"
#include "engine_fixture.h"
#include "platform/application.h"
#include "platform/text.h"
#include "tests/program_windows.h"

namespace {

const char* const kNotice = "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。";

// A main window started as the program starts it (start-up work and first show), under scripted
// message boxes, with its per-user data folder in a temporary folder.
class EngineScreen : public testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    dir_ = std::filesystem::temp_directory_path() /
           ("kz_engine_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    kztest::UseDataHome(dir_.string());
    InitApplication();
    ui_ = std::make_unique<ScriptedUi>();
    kztest::MakeProgramWindows();
    Form1->Show();
    (*ui_)->Clear();
  }

  void TearDown() override {
    kztest::DeleteProgramWindows();
    ui_.reset();
    std::filesystem::remove_all(dir_);
    ResetEngineState();
  }

  UiScript& Ui() { return **ui_; }
  TForm1* F() { return Form1; }

  std::filesystem::path dir_;
  std::unique_ptr<ScriptedUi> ui_;
};

TEST_F(EngineScreen, StartScreenReadsAsTheConvertedStartConditions) {
  // At start the strength of the 16-mm stud (67.849 kN) was written as "_67.849"; the field keeps
  // "_67.84" and the calculation reads 67.84 back.
  EXPECT_DOUBLE_EQ(StudReducedStrength, 67.849);
  EXPECT_EQ(F()->MaskEdit2->Text(), " 67.84");
  EXPECT_EQ(ReadCalcConditions(ShownDesignOf(*Form1)), StartScreenConditions());
  TakeShownDesign();
  PrepareCalcInput();
  EXPECT_EQ(ConnectorStrength, 67.84);
}

TEST_F(EngineScreen, CalculationFromTheScreenEqualsTheCalculationOnConvertedConditions) {
  TakeShownDesign();
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
  const TCalcInput input = CalcInput;
  const THorizontalInput horizontal = HorizontalInput;
  const TDesignLimits limits = DesignLimits;
  const TCompositeSection section = CompositeSection;
  const TVerticalCheck vertical = VerticalCheck;
  const TRigidFloorCheck rigid = RigidFloorCheck;
  EXPECT_EQ(ConstructionMoment, 2.51);
  EXPECT_EQ(StudCountX, 19);

  ResetEngineState();
  RunCalculation(StartScreenConditions());
  EXPECT_EQ(CalcInput, input);
  EXPECT_EQ(HorizontalInput, horizontal);
  EXPECT_EQ(DesignLimits, limits);
  EXPECT_EQ(CompositeSection, section);
  EXPECT_EQ(VerticalCheck, vertical);
  EXPECT_EQ(RigidFloorCheck, rigid);
}

TEST_F(EngineScreen, UserChoicesReachTheEngine) {
  TForm1* f = F();
  ASSERT_TRUE(f->RadioButton3->UserClick());  // KZ20-75
  ASSERT_TRUE(f->ComboBox4->UserSelect(2));   // plate 1.6
  ASSERT_TRUE(f->SpeedButton3->UserClick());  // simple span
  ASSERT_TRUE(f->RadioButton6->UserClick());  // shoring
  ASSERT_TRUE(f->SpeedButton5->UserClick());  // lightweight class 1
  ASSERT_TRUE(f->RadioButton19->UserClick()); // approximate unit weights
  ASSERT_TRUE(f->ComboBox1->UserSelect(2));   // Fc 24
  ASSERT_TRUE(f->RadioButton8->UserClick());  // 1960 N/m²
  ASSERT_TRUE(f->RadioButton9->UserClick());  // automatic crack-control bar
  ASSERT_TRUE(f->BitBtn10->UserClick());      // with fire-protection bars
  f->Edit7->SetText("1000");
  f->Edit6->SetText("500");

  const TCalcConditions c = ReadCalcConditions(ShownDesignOf(*Form1));
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(PlateThicknessCode, 16);
  EXPECT_EQ(c.Limits.ThicknessIndex, 2);
  EXPECT_TRUE(c.SimpleSpan);
  EXPECT_FALSE(c.TwoSpan);
  EXPECT_TRUE(c.Shoring);
  EXPECT_FALSE(c.NoShoring);
  EXPECT_FALSE(c.NormalConcrete);
  EXPECT_TRUE(c.LightConcrete1);
  EXPECT_FALSE(c.Limits.NormalConcrete);
  EXPECT_FALSE(c.ExactUnitWeight);
  EXPECT_EQ(c.Fc, 24);
  EXPECT_EQ(c.FcIndex, 2);
  EXPECT_FALSE(c.ConstructionLoad1470);
  EXPECT_EQ(c.OtherConstructionLoad, 500);
  EXPECT_EQ(c.CantileverSpanMm, 1000);
  EXPECT_EQ(c.CrackRebarChoice, 9);
  EXPECT_TRUE(c.FireRebarWith);
  EXPECT_FALSE(c.FireRebarWithout);

  TakeShownDesign();

  PrepareCalcInput();
  EXPECT_EQ(ConstructionLoad, 1960 + 500);
  EXPECT_EQ(ConcreteUnitWeight, 20);
  EXPECT_EQ(UnitWeightMode, 2);
  EXPECT_EQ(DeflectionCoefC, 1.0);   // simple span
  EXPECT_EQ(DeflectionCoefCw, 1.2);  // 75-mm deck
  EXPECT_EQ(CantileverSpan, 100);
  EXPECT_EQ(DeckSectionRow, (TDeckSectionRow{3.63, 22.30, 3.84, 216, 52.7, 52.7}));
  // Fire bars: the ladder starts at φ6-100 (0.28 / 10 / 80 × 1000 = 0.35 ≥ 0.2); approximate method,
  // so the deck weight stays as entered.
  EXPECT_EQ(CrackRebarPitch, 10);
  EXPECT_EQ(DeckUnitWeight, StrToFloat(f->Edit99->Text()));
}

TEST_F(EngineScreen, PlateIndexAndCoatingCodeComeFromTheTwoLists) {
  TForm1* f = F();
  struct Case {
    int plate_index;
    int coating_index;
    int thickness_index, coating;
    double steel_f;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 205},  // 1.2 mm, "めっき無し"
      {1, 1, 1, 1, 235},  // 1.2 mm, "Z12"
      {2, 0, 2, 0, 235},  // 1.6 mm, "めっき無し"
      {0, 0, 0, 1, 235},  // 1.0 mm: seven rows, the first is "Z12"
      {0, 5, 0, 6, 235},  // 1.0 mm, "K35[高耐食]"
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(f->ComboBox4->UserSelect(k.plate_index));
    f->ComboBox7->UserSelect(k.coating_index);
    ASSERT_EQ(f->ComboBox7->ItemIndex(), k.coating_index);
    const TLimitConditions limits = ReadLimitConditions(ShownDesignOf(*Form1));
    EXPECT_EQ(limits.ThicknessIndex, k.thickness_index) << k.plate_index << "/" << k.coating_index;
    EXPECT_EQ(limits.Coating, k.coating) << k.plate_index << "/" << k.coating_index;
    TakeShownDesign();
    PrepareCalcInput();
    EXPECT_EQ(DeckSteelF, k.steel_f) << k.plate_index << "/" << k.coating_index;
  }
  // The last row of the seven-row list is "他[めっき]", code 7: only the limits are read (the deck
  // weight field is empty until the user types one).
  f->ComboBox7->UserSelect(6);
  EXPECT_EQ(ReadLimitConditions(ShownDesignOf(*Form1)).Coating, 7);
}

TEST_F(EngineScreen, StudStrengthIsWrittenToTheStrengthFieldAndReadBack) {
  TForm1* f = F();
  // 50-mm deck, Fc 21, 16-mm stud 80 mm long through the deck: α = 1.428 → 1.0, 67.849 kN.
  f->Edit8->SetText("80");
  ASSERT_TRUE(f->RadioButton16->UserClick());
  EXPECT_EQ(StudLength, 80);
  EXPECT_EQ(StudRibFactor, 1.0);
  EXPECT_DOUBLE_EQ(ConnectorStrength, 67.849);
  EXPECT_EQ(f->MaskEdit2->Text(), " 67.84");

  // 75-mm deck, Fc 24, 19-mm stud 110 mm long through the deck: 80.178 kN, shown "_80.17".
  ASSERT_TRUE(f->RadioButton3->UserClick());
  ASSERT_TRUE(f->ComboBox1->UserSelect(2));
  ASSERT_TRUE(f->ComboBox3->UserSelect(2));
  f->Edit8->SetText("110");
  ASSERT_TRUE(f->RadioButton16->Checked());
  CalcStudStrength();
  EXPECT_DOUBLE_EQ(StudBaseStrength, 104.55);
  EXPECT_NEAR(StudRibFactor, 0.7669, 1e-4);
  EXPECT_DOUBLE_EQ(ConnectorStrength, 80.178);
  EXPECT_EQ(f->MaskEdit2->Text(), " 80.17");
  TakeShownDesign();
  PrepareCalcInput();
  EXPECT_EQ(ConnectorStrength, 80.17);
}

TEST_F(EngineScreen, StudStrengthLeavesTheFieldOfOtherConnections) {
  TForm1* f = F();
  ASSERT_TRUE(f->ComboBox5->UserSelect(0));  // plug weld: the field shows the table strength
  const std::string plug_weld_text = f->MaskEdit2->Text();
  const double before = ConnectorStrength;
  f->Edit8->SetText("120");
  CalcStudStrength();
  EXPECT_EQ(StudLength, 120);
  EXPECT_EQ(f->MaskEdit2->Text(), plug_weld_text);
  EXPECT_EQ(ConnectorStrength, before);
}

TEST_F(EngineScreen, ConcreteRangeNoticeNeedsAllFourConditions) {
  TForm1* f = F();
  struct Case {
    const char* what;
    int fc_index;
    TSpeedButton* concrete;
    bool horizontal;
    int connection;
    bool loading;
    bool shown;
  };
  const Case cases[] = {
      {"all four", 0, f->SpeedButton6, true, 1, false, true},
      {"Fc 21", 1, f->SpeedButton6, true, 1, false, false},
      {"lightweight 1", 0, f->SpeedButton5, true, 1, false, false},
      {"horizontal check off", 0, f->SpeedButton6, false, 1, false, false},
      {"shot pins", 0, f->SpeedButton6, true, 2, false, false},
      {"while a file is applied", 0, f->SpeedButton6, true, 1, true, false},
  };
  for (const Case& k : cases) {
    // Set the state without running the handlers (they would warn themselves).
    f->ComboBox1->SetItemIndex(k.fc_index);
    k.concrete->SetDown(true);
    f->ComboBox5->SetItemIndex(k.connection);
    f->CheckBox1->SetChecked(k.horizontal);
    ConcreteFc = StrToInt(f->ComboBox1->Text());
    f->Loading = k.loading;
    Ui().Clear();
    if (k.shown) Ui().Answer(kNotice, IDOK);
    WarnConcreteRange();
    f->Loading = false;
    const std::vector<std::string> shown = Ui().MessageTexts();
    if (k.shown) {
      ASSERT_EQ(shown.size(), 1u) << k.what;
      EXPECT_EQ(shown[0], kNotice);
    } else {
      EXPECT_TRUE(shown.empty()) << k.what;
    }
  }
}

TEST_F(EngineScreen, FieldsTheCalculationNeedsRaiseAndTheOthersFallBackToZero) {
  TForm1* f = F();
  f->Edit7->SetText("");
  f->Edit6->SetText("");
  TakeShownDesign();
  PrepareCalcInput();
  EXPECT_EQ(CantileverSpan, 0);
  EXPECT_EQ(ConstructionLoad, 1470);

  f->Edit10->SetText("");
  TakeShownDesign();
  EXPECT_THROW(PrepareCalcInput(), EConvertError);
  // With the horizontal check off the girder span is not read.
  f->CheckBox1->SetChecked(false);
  TakeShownDesign();
  EXPECT_NO_THROW(PrepareCalcInput());

  f->Edit1->SetText("");
  TakeShownDesign();
  EXPECT_THROW(PrepareCalcInput(), EConvertError);
}

}  // namespace
