// Stud lengths offered for each deck, diameter and concrete thickness, the refusals of concrete too
// thin for studs, and the two switches that lay out the horizontal-load block.
#include <ostream>
#include <string>

#include "app/globals.h"
#include "engine/shared_state.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using StudsTest = InputScreenTest;

// Diameter index in the boxes: 0 = 13, 1 = 16, 2 = 19, 3 = 22 mm.
int DiameterIndex(int diameter) { return (diameter - 13) / 3; }

// One stud-length case: the deck, the diameter in mm and the concrete thickness typed, then what
// Edit8 and UpDown8 must show afterwards; `locked` is the expected ReadOnly state of Edit8, which
// the cases set when `shortest` equals `longest`.
struct LengthCase {
  const char* name;
  int deck;
  int diameter;
  const char* thickness;
  const char* length;  // shown afterwards
  int shortest;
  int longest;
  bool locked;
};
// gtest prints a parameter through PrintTo when a case fails, so failures show only the case name
// instead of a dump of the struct.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class StudsLengthTest : public InputScreenTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(StudsLengthTest, OffersTheLongestStandardLengthInRange) {
  const LengthCase& c = GetParam();
  // The deck is clicked first because it decides which diameter box is on show: ComboBox6 for the
  // 50-mm deck, ComboBox3 for the 75-mm deck.
  Click(c.deck == 50 ? Form1->RadioButton1 : Form1->RadioButton3);
  TComboBox* box = c.deck == 50 ? Form1->ComboBox6 : Form1->ComboBox3;
  ASSERT_TRUE(box->Visible());
  // The diameter is set before the thickness, so the range is worked out for this diameter. For
  // example, 19 mm gives (19 - 13) / 3 = index 2.
  if (box->ItemIndex() != DiameterIndex(c.diameter)) Choose(box, DiameterIndex(c.diameter));
  // TypeThickness lets the refusal boxes of partly typed values pass. A zero state at the end
  // therefore reflects only the final thickness.
  TypeThickness(c.thickness);

  EXPECT_EQ(Form1->Edit8->Text(), c.length);
  EXPECT_EQ(Form1->UpDown8->Min(), c.shortest);
  EXPECT_EQ(Form1->UpDown8->Max(), c.longest);
  EXPECT_EQ(Form1->Edit8->ReadOnly(), c.locked);
  EXPECT_EQ(Form1->StudCheckState, 0);
  const std::string range = "スタッドの設定可能な長さ：" + std::to_string(c.shortest) + "～" + std::to_string(c.longest) + "mm";
  const std::string hint = Form1->Edit8->Hint();
  // This guard keeps the suffix arithmetic below from wrapping the unsigned size and making substr
  // throw.
  ASSERT_GE(hint.size(), range.size());
  EXPECT_EQ(hint.substr(hint.size() - range.size()), range);
}

// Lengths offered: 50-mm deck Lmin (80, 90 for 22 mm) .. min(t + 20, 125); 75-mm deck 110 .. min(t + 45,
// 150) with Lmin 105. Standard lengths 80, 100, 120 (130 above 16 mm).
INSTANTIATE_TEST_SUITE_P(
    Cases, StudsLengthTest,
    ::testing::Values(
        // 80, 90, 100 offered; 100 is the longest standard one.
        LengthCase{"deck50d16t80", 50, 16, "80", "100", 80, 100, false},
        // Only 80: minimum = maximum, locked.
        LengthCase{"deck50d16t60", 50, 16, "60", "80", 80, 80, true},
        // 80..120 offered, 130 is above 125: 100.
        LengthCase{"deck50d19t120", 50, 19, "120", "100", 80, 125, false},
        LengthCase{"deck50d13t100", 50, 13, "100", "120", 80, 120, false},
        // 90..95: only 90 offered, not standard; the length kept (100) is brought into range.
        LengthCase{"deck50d22t75", 50, 22, "75", "95", 90, 95, false},
        LengthCase{"deck50d22t100", 50, 22, "100", "100", 90, 120, false},
        LengthCase{"deck75d16t80", 75, 16, "80", "120", 105, 125, false},
        // 130 above 125 and thin concrete: 110.
        LengthCase{"deck75d19t80", 75, 19, "80", "110", 105, 125, false},
        // Lmin = Lmax = 105, nothing offered: the kept length is brought to 105 and locked.
        LengthCase{"deck75d16t60", 75, 16, "60", "105", 105, 105, true},
        LengthCase{"deck75d19t100", 75, 19, "100", "130", 105, 145, false},
        LengthCase{"deck75d22t150", 75, 22, "150", "130", 105, 150, false},
        // The proposed 110 would stand out of 62-mm concrete (Lmax 107): the longest allowed instead.
        LengthCase{"deck75d16t62", 75, 16, "62", "107", 105, 107, false}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

// At start-up the 50-mm deck, 16-mm studs and 80-mm concrete give the range 80 to 100.
TEST_F(StudsTest, LengthHintNamesTheStandardLengths) {
  EXPECT_EQ(Form1->Edit8->Hint(),
            "JIS規格での呼び径16の標準長さは80 100 120|スタッド長さを設定 － JIS B1198規格での呼び径16の標準長さは80 100 "
            "120 mmです。スタッドの設定可能な長さ：80～100mm");
  // Index 2 is 19 mm, so the hint lists the 19-mm standard lengths. The range is still 80 to 100
  // because the concrete did not change.
  Choose(Form1->ComboBox6, 2);
  EXPECT_EQ(Form1->Edit8->Hint(),
            "JIS規格での呼び径19の標準長さは80 100 130 150|スタッド長さを設定 － JIS B1198規格での呼び径19の標準長さは80 "
            "100 130 150 mmです。スタッドの設定可能な長さ：80～100mm");
}

// One thickness check. `state` is the expected StudCheckState, where 0 means accepted with no
// message. The cases use 1 for the 60-mm refusal and 22 for the 70-mm refusal of 22-mm studs on
// the 50-mm deck.
struct RefusalCase {
  const char* name;
  int deck;
  int diameter;
  const char* thickness;
  const char* message;  // empty: accepted
  int state;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class StudsRefusalTest : public InputScreenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StudsRefusalTest, ThinConcreteIsRefusedAtOnce) {
  const RefusalCase& c = GetParam();
  Click(c.deck == 50 ? Form1->RadioButton1 : Form1->RadioButton3);
  TComboBox* box = c.deck == 50 ? Form1->ComboBox6 : Form1->ComboBox3;
  if (box->ItemIndex() != DiameterIndex(c.diameter)) Choose(box, DiameterIndex(c.diameter));
  // This drops the messages from the deck and diameter changes, so the single message counted
  // below belongs to the thickness.
  script_->Clear();
  // The box is scripted before typing, because it appears during the typing and takes OK.
  if (c.state != 0) ExpectBox(c.message);
  TypeInto(Form1->Edit3, c.thickness);

  EXPECT_EQ(Form1->StudCheckState, c.state);
  if (c.state == 0) {
    EXPECT_TRUE(Messages().empty());
    return;
  }
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(LastMessage(), c.message);
  EXPECT_TRUE(Form1->Edit8->ReadOnly());
  EXPECT_EQ(Focus(), Form1->Edit3);
  // The stud settings stay as they were.
  EXPECT_EQ(Form1->UpDown8->Max(), c.deck == 50 ? 100 : 125);
}

constexpr const char* k60 = "[水平荷重時]頭付きスタッド使用の場合、コンクリート厚さは60mm以上必要です。";
constexpr const char* k70 = "[水平荷重時]KZ20-50デッキで頭付きスタッド 径22mm使用の場合、コンクリート厚さは70mm以上必要です。";

// At 55 mm the 60-mm refusal wins even for 22 mm. The 70-mm rule applies only to the 50-mm deck:
// 75-mm/22/65 passes, and 70 is the accepted boundary.
INSTANTIATE_TEST_SUITE_P(
    Cases, StudsRefusalTest,
    ::testing::Values(RefusalCase{"deck50d22t65", 50, 22, "65", k70, 22},
                      RefusalCase{"deck50d16t55", 50, 16, "55", k60, 1},
                      RefusalCase{"deck50d22t55", 50, 22, "55", k60, 1},
                      RefusalCase{"deck75d16t55", 75, 16, "55", k60, 1},
                      RefusalCase{"deck75d22t65", 75, 22, "65", "", 0},
                      RefusalCase{"deck50d22t70", 50, 22, "70", "", 0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// This runs on the default 50-mm deck with 16-mm studs. After refusing 55, typing 90 clears the
// state and unlocks the length.
TEST_F(StudsTest, ThickerConcreteLiftsTheRefusal) {
  ExpectBox("60mm以上必要です");
  TypeInto(Form1->Edit3, "55");
  ASSERT_EQ(Form1->StudCheckState, 1);
  EXPECT_EQ(Messages().size(), 1u);
  TypeInto(Form1->Edit3, "90");
  EXPECT_EQ(Form1->StudCheckState, 0);
  EXPECT_FALSE(Form1->Edit8->ReadOnly());
  EXPECT_EQ(Form1->Edit8->Text(), "100");
  // The new maximum is 90 + 20 = 110, which is under the 125 cap.
  EXPECT_EQ(Form1->UpDown8->Max(), 110);
}

TEST_F(StudsTest, SwitchingTheCheckOffAndOnKeepsAUserLength) {
  TypeInto(Form1->Edit8, "90");
  // Typing a length marks it as the user's, so toggling the check off and on must not replace 90
  // with the standard 100.
  ASSERT_EQ(StudSetByUser, 1);
  Click(Form1->CheckBox1);
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  Click(Form1->CheckBox1);
  EXPECT_EQ(Form1->Edit8->Text(), "90");

  // After the unit-weight method changed, switching on offers the standard length again.
  Click(Form1->CheckBox1);
  // Changing the unit-weight method clears the user mark. Switching the check back on then offers
  // the longest standard length, 100, again.
  Click(Form1->RadioButton19);
  ASSERT_EQ(StudSetByUser, 0);
  Click(Form1->CheckBox1);
  EXPECT_EQ(Form1->Edit8->Text(), "100");
}

// ---------------------------------------------------------------------------------------------------
// The horizontal-load switches.

TEST_F(StudsTest, HorizontalCheckLayoutFollowsTheConnection) {
  // Headed studs (start-up state).
  EXPECT_TRUE(Form1->Panel8->Visible());
  EXPECT_TRUE(Form1->Panel9->Visible());
  // With headed studs both panels show and the window is 631 high. Turning the horizontal check
  // off hides Panel8 and shrinks the window to 448.
  EXPECT_EQ(Form1->Panel8->Height(), 181);
  EXPECT_EQ(Form1->Height(), 631);

  // Turning the check off also marks the design modified and changes the hint to say the fire
  // check cannot be made.
  Click(Form1->CheckBox1);
  EXPECT_FALSE(Form1->Panel8->Visible());
  EXPECT_EQ(Form1->Height(), 448);
  EXPECT_EQ(Form1->CheckBox1->Hint(), "耐火認定への適合判定『耐火チェック』はできません。");
  EXPECT_TRUE(Form1->Modified);

  Click(Form1->CheckBox1);
  EXPECT_TRUE(Form1->Panel8->Visible());
  EXPECT_EQ(Form1->Height(), 631);
  EXPECT_EQ(Form1->CheckBox1->Hint(),
            "大梁が鉄骨造の場合、追加条件を設定します。『耐火チェック』を行う場合は、下記項目の設定が必要です。");

  // Shot pins: the short block, the strength field refreshed, the focus on the connection list.
  Choose(Form1->ComboBox5, 2);
  Click(Form1->CheckBox1);
  Click(Form1->CheckBox1);
  EXPECT_TRUE(Form1->Panel8->Visible());
  EXPECT_FALSE(Form1->Panel9->Visible());
  EXPECT_EQ(Form1->Panel8->Height(), 126);
  EXPECT_EQ(Form1->Height(), 578);
  EXPECT_FALSE(Form1->CheckBox2->Enabled());
  EXPECT_FALSE(Form1->RadioButton16->Enabled());
  EXPECT_EQ(Form1->Edit13->Text(), "200");
  // Shot pins show a fixed 200-mm pitch and the table strength 4.00 for the default 1.2-mm plate.
  EXPECT_EQ(Form1->MaskEdit2->Text(), "  4.00");
  EXPECT_EQ(Focus(), Form1->ComboBox5);
}

TEST_F(StudsTest, ShearValueModeSwapsTheGroups) {
  // The two lists name the controls that must be exactly opposite in visibility in each mode.
  TControl* shear_groups[] = {Form1->GroupBox10, Form1->GroupBox17, Form1->GroupBox18};
  TControl* rigid_groups[] = {Form1->Label26, Form1->GroupBox12, Form1->GroupBox14, Form1->GroupBox15,
                              Form1->GroupBox16};

  // Checking CheckBox3 switches to the shear-value mode. The caption loses its rigid-floor suffix
  // and only the shear groups show.
  Click(Form1->CheckBox3);
  EXPECT_EQ(Form1->CheckBox1->Caption(), "水平荷重の検討<鉄骨梁>");
  for (TControl* c : shear_groups) EXPECT_TRUE(c->Visible()) << c->Name();
  for (TControl* c : rigid_groups) EXPECT_FALSE(c->Visible()) << c->Name();

  // The horizontal check off and on keeps the mode.
  Click(Form1->CheckBox1);
  // The mode survives the horizontal check being switched off and on again.
  Click(Form1->CheckBox1);
  EXPECT_EQ(Form1->CheckBox1->Caption(), "水平荷重の検討<鉄骨梁>");
  for (TControl* c : shear_groups) EXPECT_TRUE(c->Visible()) << c->Name();

  // Unchecking CheckBox3 restores the rigid-floor caption and groups, and marks the design
  // modified.
  Click(Form1->CheckBox3);
  EXPECT_EQ(Form1->CheckBox1->Caption(), "水平荷重の検討<鉄骨梁> [ 床を剛床と仮定]");
  for (TControl* c : shear_groups) EXPECT_FALSE(c->Visible()) << c->Name();
  for (TControl* c : rigid_groups) EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_TRUE(Form1->Modified);
}

}  // namespace
}  // namespace kztest
