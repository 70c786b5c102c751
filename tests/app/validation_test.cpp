// Validation of the input screen: the checks of the calculate command in their order, the checks made
// when a field is left, the masked fields, the span coupling, and the calculate command's road to the
// engine and the sheet window, with the frame-count reminder of the shear-value mode.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/calc_input.h"
#include "engine/frame_reaction_state.h"
#include "engine/shared_state.h"
#include "horizontal/stiffness_window.h"
#include "platform/text.h"
#include "sheet/result_window.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using ValidationTest = InputScreenTest;
using T = InputScreenTest;

// ---------------------------------------------------------------------------------------------------
// The checks of the calculate command, one failing at a time. Fields that a data file sets without the
// user's typing are set with SetText, as the file's appliers do.

struct RuleCase {
  const char* name;
  std::function<void()> arrange;
  const char* message;
  std::function<TControl*()> focus;
  std::function<TEdit*()> field;  // the field whose text is checked afterwards (none: nullptr)
  const char* text;               // its text afterwards
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ValidationRuleTest : public InputScreenTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ValidationRuleTest, RefusesWithMessageFocusAndReset) {
  const RuleCase& c = GetParam();
  {
    AllowUnscriptedBoxes arranging;
    c.arrange();
  }
  script_->Clear();
  ExpectBox(c.message);
  Calculate();

  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(Focus(), c.focus());
  if (c.field) {
    EXPECT_EQ(c.field()->Text(), c.text);
  }
  EXPECT_FALSE(EngineRan());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form3->Visible());
}

constexpr const char* kDeckWeight = "デッキの単位重量を正しく設定して下さい。";
constexpr const char* kSpanOrder = "スパンの値を正しく入力して下さい。";
constexpr const char* kCi = "層せん断力係数Ｃiを再設定して下さい。";

INSTANTIATE_TEST_SUITE_P(
    Rules, ValidationRuleTest,
    ::testing::Values(
        RuleCase{"deckWeightMissing", [] { T::Choose(Form1->ComboBox7, 7); }, kDeckWeight,
                 [] { return Form1->Edit99; }, [] { return Form1->Edit99; }, ""},
        RuleCase{"deckWeightZero",
                 [] {
                   T::Choose(Form1->ComboBox7, 7);
                   T::TypeInto(Form1->Edit99, "0");
                 },
                 kDeckWeight, [] { return Form1->Edit99; }, [] { return Form1->Edit99; }, "0"},
        RuleCase{"deckWeightMissingThinPlate",
                 [] {
                   T::Choose(Form1->ComboBox4, 0);
                   T::Choose(Form1->ComboBox7, 6);
                 },
                 kDeckWeight, [] { return Form1->Edit99; }, nullptr, ""},
        // A weight outside 1..9999 set from a file, with a coating row of the weight table.
        RuleCase{"deckWeightNegativeOnTableRow", [] { Form1->Edit99->SetText("-100000"); }, kDeckWeight,
                 [] { return Form1->Edit99; }, nullptr, ""},
        RuleCase{"deckWeightHugeOnTableRow", [] { Form1->Edit99->SetText("2147483647"); }, kDeckWeight,
                 [] { return Form1->Edit99; }, nullptr, ""},
        RuleCase{"deckWeightZeroOnTableRow", [] { Form1->Edit99->SetText("0"); }, kDeckWeight,
                 [] { return Form1->Edit99; }, nullptr, ""},
        // A weight that can be typed over must be there, whatever the coating row.
        RuleCase{"deckWeightEmptiedOnTypeableRow",
                 [] {
                   T::Choose(Form1->ComboBox7, 5);
                   T::Empty(Form1->Edit99);
                 },
                 kDeckWeight, [] { return Form1->Edit99; }, nullptr, ""},
        RuleCase{"studs22InThinConcrete",
                 [] {
                   T::Choose(Form1->ComboBox6, 3);
                   T::TypeInto(Form1->Edit3, "65");
                 },
                 "KZ20-50デッキで頭付きスタッド 径22mm使用の場合、\nコンクリート厚さは70mm以上必要です。",
                 [] { return Form1->Edit3; }, [] { return Form1->Edit3; }, "65"},
        RuleCase{"studsInThinConcrete", [] { T::TypeInto(Form1->Edit3, "55"); },
                 "[水平荷重時] 頭付きスタッド接合の場合は、コンクリート厚は60ｍｍ以上必要です。",
                 [] { return Form1->Edit3; }, [] { return Form1->Edit3; }, "55"},
        // Typed digit by digit, a shorter design span leaves the construction span alone.
        RuleCase{"constructionLongerThanDesign", [] { T::TypeInto(Form1->Edit1, "900"); }, kSpanOrder,
                 [] { return Form1->Edit2; }, [] { return Form1->Edit2; }, "2500"},
        RuleCase{"concreteTooThin",
                 [] {
                   T::Click(Form1->CheckBox1);
                   T::TypeInto(Form1->Edit3, "59");
                 },
                 "計算できるコンクリート厚さは、60 mm以上です。", [] { return Form1->Edit3; },
                 [] { return Form1->Edit3; }, "60"},
        RuleCase{"concreteTooThick", [] { Form1->Edit3->SetText("601"); },
                 "計算できるコンクリート厚さは、600 mm以下です。", [] { return Form1->Edit3; },
                 [] { return Form1->Edit3; }, "600"},
        RuleCase{"designSpanTooShort",
                 [] {
                   T::TypeInto(Form1->Edit2, "400");
                   T::TypeInto(Form1->Edit1, "400");
                 },
                 "計算できるスパンは、500 mm以上です。", [] { return Form1->Edit1; }, [] { return Form1->Edit1; },
                 "500"},
        RuleCase{"constructionSpanTooShort", [] { T::TypeInto(Form1->Edit2, "400"); },
                 "計算できるスパンは、500 mm以上です。", [] { return Form1->Edit2; }, [] { return Form1->Edit2; },
                 "500"},
        RuleCase{"designSpanTooLong", [] { T::TypeInto(Form1->Edit1, "60000"); },
                 "計算できるスパンは、50000 mm以下です。", [] { return Form1->Edit1; }, [] { return Form1->Edit1; },
                 "50000"},
        // 3900 + 16200 = 20100 N/m².
        RuleCase{"totalLoadTooHigh",
                 [] {
                   T::Choose(Form1->ComboBox2, 5);
                   T::TypeInto(Form1->Edit5, "16200");
                 },
                 "積載荷重(仕上げ荷重含む)の最大値は、20 kN/㎡ 以下です。", [] { return Form1->Edit5; },
                 [] { return Form1->Edit5; }, "16200"},
        RuleCase{"storeyShearZero", [] { Form1->MaskEdit1->SetText("0.000"); }, kCi,
                 [] { return Form1->MaskEdit1; }, [] { return Form1->MaskEdit1; }, "0.500"},
        RuleCase{"slabShearZero",
                 [] {
                   T::Click(Form1->CheckBox3);
                   Form1->MaskEdit4->SetText("0");
                 },
                 "スラブ伝達水平せん断力を再設定して下さい。", [] { return Form1->MaskEdit4; },
                 [] { return Form1->MaskEdit4; }, "111111"},
        RuleCase{"slabShearMissing",
                 [] {
                   T::Click(Form1->CheckBox3);
                   Form1->MaskEdit4->SetText("");
                 },
                 "スラブ伝達水平せん断力を入力して下さい。", [] { return Form1->MaskEdit4; },
                 [] { return Form1->MaskEdit4; }, "      "},
        // Every other number in use within its spinner's range.
        RuleCase{"cantileverTooLong", [] { Form1->Edit7->SetText("2000"); },
                 "計算できる『はね出しスパン』は、1500 mm以下です。", [] { return Form1->Edit7; },
                 [] { return Form1->Edit7; }, "1500"},
        RuleCase{"negativeOtherConstructionLoad", [] { Form1->Edit6->SetText("-100"); },
                 "計算できる『施工時/その他荷重』は、0 N/㎡以上です。", [] { return Form1->Edit6; },
                 [] { return Form1->Edit6; }, "0"},
        RuleCase{"girderSpanTooShort", [] { T::TypeInto(Form1->Edit10, "400"); },
                 "計算できる『大梁スパン』は、500 mm以上です。", [] { return Form1->Edit10; },
                 [] { return Form1->Edit10; }, "500"},
        RuleCase{"pitchTooShort", [] { T::TypeInto(Form1->Edit11, "40"); },
                 "計算できる『デッキ長さ方向接合間隔』は、50 mm以上です。", [] { return Form1->Edit11; },
                 [] { return Form1->Edit11; }, "50"},
        RuleCase{"seismicLiveLoadTooHigh", [] { Form1->Edit9->SetText("100000"); },
                 "計算できる『地震時積載荷重』は、99999 N/㎡以下です。", [] { return Form1->Edit9; },
                 [] { return Form1->Edit9; }, "99999"},
        RuleCase{"tooFewFrames",
                 [] {
                   T::Click(Form1->CheckBox3);
                   T::TypeInto(Form1->Edit14, "1");
                 },
                 "計算できる『構面数』は、2以上です。", [] { return Form1->Edit14; }, [] { return Form1->Edit14; },
                 "2"},
        RuleCase{"outerDistanceTooShort",
                 [] {
                   T::Click(Form1->CheckBox3);
                   T::TypeInto(Form1->Edit17, "300");
                 },
                 "計算できる『デッキ幅方向の外端構面距離』は、500 mm以上です。", [] { return Form1->Edit17; },
                 [] { return Form1->Edit17; }, "500"},
        // 16-mm studs in 80 mm of concrete on the 50-mm deck: 80..100 mm.
        RuleCase{"studTooLong", [] { T::TypeInto(Form1->Edit8, "130"); },
                 "計算できる『スタッド長さ』は、100 mm以下です。", [] { return Form1->Edit8; },
                 [] { return Form1->Edit8; }, "100"},
        RuleCase{"studTooShort", [] { T::TypeInto(Form1->Edit8, "70"); },
                 "計算できる『スタッド長さ』は、80 mm以上です。", [] { return Form1->Edit8; },
                 [] { return Form1->Edit8; }, "80"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(ValidationTest, RulesAreTakenInOrder) {
  T::Choose(Form1->ComboBox7, 7);                     // deck weight missing
  T::Choose(Form1->ComboBox6, 3);                     // 22-mm studs ...
  ExpectBox("70mm以上必要です");                     // the refusal of 22-mm studs in 65 mm
  T::TypeInto(Form1->Edit3, "65");                    // ... in 65 mm of concrete
  T::TypeInto(Form1->Edit1, "900");                   // construction span longer than the design span
  T::Choose(Form1->ComboBox2, 5);
  T::TypeInto(Form1->Edit5, "16200");                 // total load 20100
  Form1->MaskEdit1->SetText("0.000");                 // Ci zero
  Form1->Edit7->SetText("2000");                      // cantilever out of range
  script_->Clear();

  // Each click shows the first check that fails; the user mends that field and clicks again.
  const std::vector<std::function<void()>> mend = {
      [] { T::TypeInto(Form1->Edit99, "150"); },
      [] { T::TypeInto(Form1->Edit3, "80"); },
      [] { T::TypeInto(Form1->Edit1, "2500"); },
      [] { T::TypeInto(Form1->Edit5, "1000"); },
      [] {},  // Ci was reset
      [] {},  // the cantilever was reset
  };
  const std::vector<std::string> expected = {
      kDeckWeight,
      "KZ20-50デッキで頭付きスタッド 径22mm使用の場合、\nコンクリート厚さは70mm以上必要です。",
      kSpanOrder,
      "積載荷重(仕上げ荷重含む)の最大値は、20 kN/㎡ 以下です。",
      kCi,
      "計算できる『はね出しスパン』は、1500 mm以下です。",
  };
  ASSERT_EQ(mend.size(), expected.size());
  for (size_t i = 0; i < mend.size(); ++i) {
    ExpectBox(expected[i]);
    Calculate();
    ASSERT_FALSE(EngineRan());
    mend[i]();
  }
  EXPECT_EQ(Messages(), expected);

  Calculate();
  EXPECT_TRUE(EngineRan());
  EXPECT_EQ(Messages().size(), expected.size());
}

TEST_F(ValidationTest, AnEmptySpanIsAConversionErrorAndNothingIsCalculated) {
  // The spans have no check of their own on leaving: the calculate command's conversion raises, the
  // error is shown and the calculation does not start.
  T::Empty(Form1->Edit1);
  script_->Clear();
  ExpectBox("'' は有効な");  // the conversion error of the empty text
  Calculate();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(EngineRan());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form3->Visible());
}

TEST_F(ValidationTest, ExactlyTheLoadLimitPasses) {
  T::Choose(Form1->ComboBox2, 5);
  T::TypeInto(Form1->Edit5, "16101");  // 20001 N/m²
  ExpectBox("積載荷重(仕上げ荷重含む)の最大値は、20 kN/㎡ 以下です。");
  Calculate();
  EXPECT_FALSE(EngineRan());
  EXPECT_EQ(Messages().size(), 1u);
  T::TypeInto(Form1->Edit5, "16100");  // 20000 N/m²
  Calculate();
  EXPECT_TRUE(EngineRan());
}

TEST_F(ValidationTest, FieldsOfTheOtherModeAreNotChecked) {
  // Rigid-floor fields out of range do not matter in the shear-value mode, nor Ci.
  Form1->Edit10->SetText("400");
  Form1->MaskEdit1->SetText("0.000");
  T::Click(Form1->CheckBox3);
  Calculate();
  EXPECT_TRUE(EngineRan());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ValidationTest, StudRefusalOfThe50mmDeckPassesOnThe75mmDeck) {
  T::Choose(Form1->ComboBox6, 3);
  ExpectBox("70mm以上必要です");
  T::TypeInto(Form1->Edit3, "65");
  ASSERT_EQ(Form1->StudCheckState, 22);
  T::Click(Form1->CheckBox1);      // horizontal check off: the deck change leaves the state as it is
  T::Click(Form1->RadioButton3);
  ASSERT_EQ(Form1->StudCheckState, 22);
  script_->Clear();
  Calculate();
  EXPECT_TRUE(EngineRan());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->StudCheckState, 0);
}

constexpr const char* kStaleReactions = "「構面数変更」のため、反力値の再設定が必要です。";
constexpr const char* kStaleShear = "「水平せん断力Ｑ変更」のため、反力値の再設定が必要です。";

// Reactions confirmed in the stiffness-ratio window for 6 × 4 frames and Q = 1568 kN no longer describe
// the floor once a frame count or Q changes: the calculation stops there, with the focus on the
// window's button, until they are confirmed again or the shear-value mode is left. The refusal names
// what changed: the frame counts (also when Q changed with them), or Q alone.
TEST_F(ValidationTest, ChangedFrameCountsOrShearStopTheCalculation) {
  T::Click(Form1->CheckBox3);
  auto confirm_reactions = [] {
    T::Click(Form1->BitBtn9);
    ASSERT_TRUE(Form9->Visible());
    T::Click(Form9->Button1);
    ASSERT_TRUE(Form1->Visible());
  };
  confirm_reactions();
  ASSERT_EQ(ReactionFrameCountX, 6);

  struct Case {
    const char* what;
    std::function<void()> change;
    const char* refusal;
  } cases[] = {
      {"X frames 6 -> 5", [] { T::TypeInto(Form1->Edit14, "5"); }, kStaleReactions},
      {"Y frames 4 -> 3", [] { T::TypeInto(Form1->Edit19, "3"); }, kStaleReactions},
      {"Q 1568 -> 2000", [] { T::TypeInto(Form1->MaskEdit4, "2000"); }, kStaleShear},
      {"Q 2000 -> 2500 and Y frames 4 -> 5",
       [] {
         T::TypeInto(Form1->MaskEdit4, "2500");
         T::TypeInto(Form1->Edit19, "5");
       },
       kStaleReactions},
  };
  for (const Case& c : cases) {
    c.change();
    script_->Clear();
    ExpectBox(c.refusal);
    Calculate();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal}) << c.what;
    EXPECT_EQ(Focus(), Form1->BitBtn9) << c.what;
    EXPECT_FALSE(EngineRan()) << c.what;
    EXPECT_FALSE(Form3->Visible()) << c.what;

    // Confirmed again for the floor as it now is: the calculation goes on.
    confirm_reactions();
    script_->Clear();
    Calculate();
    EXPECT_TRUE(Messages().empty()) << c.what;
    EXPECT_TRUE(EngineRan()) << c.what;
    Form3->Hide();
    Form1->Show();
  }

  // Leaving the shear-value mode lifts the refusal: the reactions are not used there.
  T::TypeInto(Form1->Edit14, "7");
  T::Click(Form1->CheckBox3);
  script_->Clear();
  Calculate();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(EngineRan());
}

TEST_F(ValidationTest, ChangedFrameCountsDoNotMatterInTheRigidFloorMode) {
  ReactionFrameCountX = 6;
  ReactionFrameCountY = 4;
  Form1->Edit14->SetText("5");
  Calculate();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(EngineRan());
}

TEST_F(ValidationTest, CalculateRunsTheEngineAndOpensTheSheetWindow) {
  Form1->StudCheckState = 0;
  Calculate();
  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(EngineRan());
  // The engine read the screen: 2500 mm spans in cm, 80 mm of Fc 21 concrete, 127 N/m² deck.
  EXPECT_DOUBLE_EQ(DesignSpan, 250);
  EXPECT_DOUBLE_EQ(ConstructionSpan, 250);
  EXPECT_EQ(ConcreteThickness, 80);
  EXPECT_EQ(ConcreteFc, 21);
  EXPECT_DOUBLE_EQ(CalcConditions.DeckWeightEntered, 127);
  EXPECT_EQ(Form1->FirstShowDone, 1);
  EXPECT_FALSE(Form1->Visible());
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(Form3->Caption(), "KZ check [ 計算結果の表示 ]");
  EXPECT_EQ(Form3->Image1->Height(), 1150);

  Form3->Hide();
  Form1->Show();
  Form1->Edit7->SetText("1");
  script_->Clear();
  Calculate();
  ASSERT_TRUE(EngineRan());
  EXPECT_EQ(Form3->Image1->Height(), 1530);
  EXPECT_EQ(Form3->Image3->Height(), 1530);
}

// ---------------------------------------------------------------------------------------------------
// Leaving a field.

struct ExitCase {
  const char* name;
  bool shear_value_mode;
  std::function<TEdit*()> edit;
  const char* typed;  // empty: the field is emptied
  const char* message;
  const char* text;   // afterwards
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ValidationExitTest : public InputScreenTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ValidationExitTest, ReplacesAndKeepsTheFocus) {
  const ExitCase& c = GetParam();
  if (c.shear_value_mode) T::Click(Form1->CheckBox3);
  TEdit* edit = c.edit();
  if (edit == Form1->Edit4) T::Choose(Form1->ComboBox2, 7);
  if (std::string(c.typed).empty()) {
    T::Empty(edit);
  } else {
    T::TypeInto(edit, c.typed);
  }
  script_->Clear();
  ExpectBox(c.message);
  T::LeaveField();

  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(edit->Text(), c.text);
  EXPECT_EQ(Focus(), edit);
}

constexpr const char* kSeismic = "『地震時積載荷重』の値を設定して下さい";

INSTANTIATE_TEST_SUITE_P(
    Fields, ValidationExitTest,
    ::testing::Values(
        ExitCase{"thicknessEmpty", false, [] { return Form1->Edit3; }, "", "『コンクリート厚』を設定して下さい", "1"},
        ExitCase{"thicknessTooBig", false, [] { return Form1->Edit3; }, "601",
                 "計算可能な『コンクリート厚』の最大値は、600 mmです", "600"},
        ExitCase{"liveLoadEmpty", false, [] { return Form1->Edit4; }, "", "『積載荷重』を設定して下さい", "0"},
        ExitCase{"liveLoadTooBig", false, [] { return Form1->Edit4; }, "90001",
                 "計算可能な『積載荷重』の最大値は、90000 N/㎡です", "90000"},
        ExitCase{"finishEmpty", false, [] { return Form1->Edit5; }, "", "『仕上げ荷重』の値を設定して下さい", "0"},
        ExitCase{"finishTooBig", false, [] { return Form1->Edit5; }, "90050",
                 "計算可能な『仕上げ荷重』の最大値は、90000 N/㎡です", "90000"},
        ExitCase{"otherLoadEmpty", false, [] { return Form1->Edit6; }, "",
                 "『施工時/その他荷重』の値を設定して下さい", "0"},
        ExitCase{"otherLoadTooBig", false, [] { return Form1->Edit6; }, "95000",
                 "計算可能な『施工時/その他荷重』の最大値は、90000 N/㎡です", "90000"},
        ExitCase{"cantileverEmpty", false, [] { return Form1->Edit7; }, "", "『はね出しスパン』を設定して下さい", "0"},
        ExitCase{"cantileverTooLong", false, [] { return Form1->Edit7; }, "1550",
                 "計算可能な『はね出しスパン』の最大値は、1500 mmです", "1500"},
        ExitCase{"studLengthEmpty", false, [] { return Form1->Edit8; }, "", "『スタッド長さ』を設定して下さい", "80"},
        ExitCase{"seismicEmpty", false, [] { return Form1->Edit9; }, "", kSeismic, "9999"},
        ExitCase{"seismicTooBig", false, [] { return Form1->Edit9; }, "100000", kSeismic, "9999"},
        ExitCase{"girderXEmpty", false, [] { return Form1->Edit10; }, "", "『大梁スパン』を設定して下さい", "500"},
        ExitCase{"girderXTooLong", false, [] { return Form1->Edit10; }, "60000",
                 "計算可能な『大梁スパン』の最大値は、50000 mmです", "50000"},
        // Eleven digits are no number at all.
        ExitCase{"girderXElevenDigits", false, [] { return Form1->Edit10; }, "99999999999",
                 "『大梁スパン』を設定して下さい", "500"},
        ExitCase{"pitchXEmpty", false, [] { return Form1->Edit11; }, "",
                 "『デッキ長さ方向接合間隔』を設定して下さい", "50"},
        ExitCase{"pitchXTooBig", false, [] { return Form1->Edit11; }, "700",
                 "計算可能な『デッキ長さ方向接合間隔』の最大値は、600 mmです", "600"},
        ExitCase{"girderYTooLong", false, [] { return Form1->Edit12; }, "50001",
                 "計算可能な『大梁スパン』の最大値は、50000 mmです", "50000"},
        ExitCase{"pitchYEmpty", false, [] { return Form1->Edit13; }, "",
                 "『デッキ幅方向接合間隔』を設定して下さい", "50"},
        ExitCase{"pitchYTooBig", false, [] { return Form1->Edit13; }, "610",
                 "計算可能な『デッキ幅方向接合間隔』の最大値は、600mmです", "600"},
        ExitCase{"framesXEmpty", true, [] { return Form1->Edit14; }, "", "『構面数』を設定して下さい", "2"},
        ExitCase{"framesXTooMany", true, [] { return Form1->Edit14; }, "12", "最大『構面数』は「11」です", "11"},
        ExitCase{"outerXTooLong", true, [] { return Form1->Edit15; }, "50050",
                 "計算可能な『デッキ長さ方向の外端構面距離』の最大値は、50000mmです", "50000"},
        ExitCase{"shearPitchXTooBig", true, [] { return Form1->Edit16; }, "700",
                 "計算可能な『デッキ強辺方向接合間隔』の最大値は、600mmです", "600"},
        ExitCase{"outerYEmpty", true, [] { return Form1->Edit17; }, "",
                 "『デッキ幅方向の外端構面距離』を設定して下さい", "500"},
        ExitCase{"outerYTooLong", true, [] { return Form1->Edit17; }, "60000",
                 "計算可能な『デッキ幅方向の外端構面距離』の最大値は、50000mmです", "50000"},
        ExitCase{"shearPitchYTooBig", true, [] { return Form1->Edit18; }, "601",
                 "計算可能な『デッキ幅方向接合間隔』の最大値は、600mmです", "600"},
        ExitCase{"framesYTooMany", true, [] { return Form1->Edit19; }, "99", "最大『構面数』は「11」です", "11"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(ValidationTest, LeavingAFieldInRangeSaysNothing) {
  const std::pair<TEdit*, const char*> fields[] = {{Form1->Edit3, "95"},   {Form1->Edit5, "300"},
                                                   {Form1->Edit7, "300"},  {Form1->Edit9, "300"},
                                                   {Form1->Edit10, "9000"}, {Form1->Edit13, "300"}};
  for (const auto& [edit, text] : fields) {
    T::TypeInto(edit, text);
    T::LeaveField();
    EXPECT_EQ(edit->Text(), text) << edit->Name();
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Focus(), Form1->ComboBox1);
}

TEST_F(ValidationTest, MaximumMessagesUseTheSpinnersCurrentMaximum) {
  T::Click(Form1->CheckBox3);
  Form1->UpDown14->SetMax(9);
  Form1->UpDown16->SetMax(450);
  T::TypeInto(Form1->Edit14, "10");
  ExpectBox("最大『構面数』は「9」です");
  T::LeaveField();
  EXPECT_EQ(Messages(), std::vector<std::string>{"最大『構面数』は「9」です"});
  EXPECT_EQ(Form1->Edit14->Text(), "9");

  script_->Clear();
  T::TypeInto(Form1->Edit16, "500");
  ExpectBox("計算可能な『デッキ強辺方向接合間隔』の最大値は、450mmです");
  T::LeaveField();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算可能な『デッキ強辺方向接合間隔』の最大値は、450mmです"});
  EXPECT_EQ(Form1->Edit16->Text(), "450");
}

TEST_F(ValidationTest, ClickingCalculateFromARefusedFieldDoesNotCalculate) {
  T::TypeInto(Form1->Edit10, "60000");
  script_->Clear();
  ExpectBox("計算可能な『大梁スパン』の最大値は、50000 mmです");
  Calculate();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算可能な『大梁スパン』の最大値は、50000 mmです"});
  EXPECT_FALSE(EngineRan());
  EXPECT_EQ(Focus(), Form1->Edit10);
}

// ---------------------------------------------------------------------------------------------------
// The masked fields: Ci and the slab shear force.

TEST_F(ValidationTest, StoreyShearCoefficientOnExit) {
  T::TypeInto(Form1->MaskEdit1, "0000");
  ASSERT_EQ(Form1->MaskEdit1->Text(), "0.000");
  ExpectBox(kCi);
  T::LeaveField();
  EXPECT_EQ(Messages(), std::vector<std::string>{kCi});
  EXPECT_EQ(Form1->MaskEdit1->Text(), "0.500");

  // No number at all: reported, the text stays.
  script_->Clear();
  T::Empty(Form1->MaskEdit1);
  const std::string emptied = Form1->MaskEdit1->Text();
  ExpectBox(kCi);
  T::LeaveField();
  EXPECT_EQ(Messages(), std::vector<std::string>{kCi});
  EXPECT_EQ(Form1->MaskEdit1->Text(), emptied);

  script_->Clear();
  T::TypeInto(Form1->MaskEdit1, "0250");
  T::LeaveField();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->MaskEdit1->Text(), "0.250");
}

TEST_F(ValidationTest, SlabShearForceOnExit) {
  T::Click(Form1->CheckBox3);
  T::TypeInto(Form1->MaskEdit4, "0");
  ExpectBox("スラブ伝達水平せん断力を再設定して下さい。");
  T::LeaveField();
  EXPECT_EQ(Messages(), std::vector<std::string>{"スラブ伝達水平せん断力を再設定して下さい。"});
  EXPECT_EQ(Form1->MaskEdit4->Text(), "111111");

  script_->Clear();
  T::Empty(Form1->MaskEdit4);
  ExpectBox("スラブ伝達水平せん断力を入力して下さい。");
  T::LeaveField();
  EXPECT_EQ(Messages(), std::vector<std::string>{"スラブ伝達水平せん断力を入力して下さい。"});
  EXPECT_EQ(Trim(Form1->MaskEdit4->Text()), "");
}

// ---------------------------------------------------------------------------------------------------
// Span coupling while typing digit by digit.

// Types `text` into `typed` one key at a time and returns the other field's text after each key.
std::vector<std::string> TypeAndWatch(TEdit* typed, TEdit* other, const std::string& text) {
  std::vector<std::string> seen;
  typed->UserFocus();
  typed->SelectAll();
  for (char ch : text) {
    typed->UserKey(static_cast<char16_t>(ch));
    seen.push_back(other->Text());
  }
  return seen;
}

TEST_F(ValidationTest, SpanCouplingWaitsForTheWholeNumber) {
  using V = std::vector<std::string>;
  // A shorter design span pulls the construction span down once it has as many digits.
  EXPECT_EQ(TypeAndWatch(Form1->Edit1, Form1->Edit2, "2000"), (V{"2500", "2500", "2500", "2000"}));
  // A longer design span leaves it.
  EXPECT_EQ(TypeAndWatch(Form1->Edit1, Form1->Edit2, "3000"), (V{"2000", "2000", "2000", "2000"}));
  // A longer construction span pushes the design span up.
  EXPECT_EQ(TypeAndWatch(Form1->Edit2, Form1->Edit1, "3500"), (V{"3000", "3000", "3000", "3500"}));
  // A shorter one leaves it.
  EXPECT_EQ(TypeAndWatch(Form1->Edit2, Form1->Edit1, "2800"), (V{"3500", "3500", "3500", "3500"}));
  EXPECT_EQ(Form1->Edit1->Text(), "3500");
  EXPECT_EQ(Form1->Edit2->Text(), "2800");
  EXPECT_TRUE(Form1->Modified);

  // An empty or zero partner takes the changed text.
  Form1->Edit2->SetText("0");
  Form1->Edit1->SetText("4000");
  EXPECT_EQ(Form1->Edit2->Text(), "4000");
  Form1->Edit1->SetText("");
  EXPECT_EQ(Form1->Edit2->Text(), "4000");
  Form1->Edit2->SetText("4200");
  EXPECT_EQ(Form1->Edit1->Text(), "4200");
}

// With the horizontal-load check off no reaction is used: changed frame counts stop nothing, even with
// the shear-value switch left on.
TEST_F(ValidationTest, StaleReactionsDoNotStopTheVerticalCheck) {
  ReactionFrameCountX = 6;
  ReactionFrameCountY = 4;
  Click(Form1->CheckBox3);
  TypeInto(Form1->Edit14, "7");
  Click(Form1->CheckBox1);
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  ASSERT_TRUE(Form1->CheckBox3->Checked());
  script_->Clear();
  Calculate();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(EngineRan());
}

}  // namespace
}  // namespace kztest
