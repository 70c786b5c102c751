// Paths of the input screen that the other input tests leave out: the building use with no row chosen
// (as a data file can leave the list), the hints that follow the building use, the strength field while
// the horizontal-load check is off, the 100-mm boundary of the concrete counted as load, and the
// frame-count reminder of the shear-value mode.
#include <string>
#include <vector>

#include "app/globals.h"
#include "horizontal/frame_reaction_state.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using TablesAudit = InputScreenTest;
using ValidationAudit = InputScreenTest;

constexpr const char* kStatutoryUseHint =
    "法定積載荷重です|該当するものがない場合は、「その他（数値入力）を選択して、右欄に入力します。";
constexpr const char* kSeismicTableHint = "地震時積載荷重|上荷重欄の建物用途による初期値を設定しています。";

TEST_F(TablesAudit, BuildingUseHintsFollowTheRow) {
  Choose(Form1->ComboBox2, 7);
  EXPECT_EQ(Form1->Edit9->Hint(), "地震時の積載荷重値を設定して下さい。");
  Choose(Form1->ComboBox2, 0);
  EXPECT_EQ(Form1->ComboBox2->Hint(), kStatutoryUseHint);
  EXPECT_EQ(Form1->Edit9->Hint(), kSeismicTableHint);
  EXPECT_EQ(Form1->Edit4->Text(), "1800");
}

TEST_F(TablesAudit, NoRowChosenPutsBackTheLiveLoadOfTheLastTableRow) {
  // A typed live load under "その他（数値入力）" is not a table value: the last table row stays remembered.
  Choose(Form1->ComboBox2, 4);  // 3500 N/m²
  Choose(Form1->ComboBox2, 7);
  TypeInto(Form1->Edit4, "4500");
  ASSERT_EQ(TableLiveLoadText, "3500");
  Form1->SetModified(false);

  // The list left without a row, then its handler called as the data-file appliers call it.
  Form1->ComboBox2->SetItemIndex(-1);
  Form1->ComboBox2Change(nullptr);
  EXPECT_EQ(Form1->Edit4->Text(), "3500");
  EXPECT_EQ(Form1->Edit9->Text(), "99990") << "the seismic live load is left as it was";
  EXPECT_TRUE(Form1->Edit4->ReadOnly());
  EXPECT_FALSE(Form1->UpDown4->Enabled());
  EXPECT_EQ(Form1->ComboBox2->Hint(), kStatutoryUseHint);
  EXPECT_EQ(Form1->Edit4->Hint(), "左欄の用途を設定して下さい");
  EXPECT_EQ(TableLiveLoadText, "3500");
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, 3500 + 1000);
  EXPECT_TRUE(Form1->Modified);
}

TEST_F(TablesAudit, PlateChangeRefreshesTheStrengthOnlyWithTheHorizontalCheckOn) {
  Choose(Form1->ComboBox5, 0);  // plug weld, 1.2 mm: 7.35 kN
  ASSERT_EQ(Form1->MaskEdit2->Text(), "  7.35");
  Click(Form1->CheckBox1);
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  Choose(Form1->ComboBox4, 2);  // 1.6 mm
  EXPECT_EQ(Form1->MaskEdit2->Text(), "  7.35");
  // Switching the check on shows the strength of the plate now chosen.
  Click(Form1->CheckBox1);
  EXPECT_EQ(Form1->MaskEdit2->Text(), " 11.03");
  Choose(Form1->ComboBox4, 0);  // 1.0 mm
  EXPECT_EQ(Form1->MaskEdit2->Text(), "  6.00");
}

TEST_F(TablesAudit, OnlyConcreteAbove100mmCountsAsLoad) {
  // Office use (2900) with 1000 finishing load; normal concrete 23 kN/m³, 24 in the approximate method.
  struct Row {
    const char* thickness;
    bool approximate;
    double total;
  };
  const Row rows[] = {{"100", false, 3900}, {"101", false, 3923}, {"100", true, 3900}, {"101", true, 3924}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.thickness) + (r.approximate ? " approximate" : " exact"));
    Click(r.approximate ? Form1->RadioButton19 : Form1->RadioButton18);
    TypeInto(Form1->Edit3, r.thickness);
    EXPECT_DOUBLE_EQ(Form1->TotalLoad, r.total);
  }
}

TEST_F(ValidationAudit, FrameCountReminderFollowsTheShearValueSwitchAlone) {
  // Reactions confirmed for 6 × 4 frames; the X frames changed to 7 in the shear-value mode, then the
  // horizontal-load check switched off with the shear-value switch left on.
  ReactionFrameCountX = 6;
  ReactionFrameCountY = 4;
  Click(Form1->CheckBox3);
  TypeInto(Form1->Edit14, "7");
  Click(Form1->CheckBox1);
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  ASSERT_TRUE(Form1->CheckBox3->Checked());
  script_->Clear();
  Calculate();
  EXPECT_EQ(Messages(), std::vector<std::string>{"「構面数変更」のため、反力値の再設定が必要です。"});
  EXPECT_TRUE(EngineRan());

  // The same counts as confirmed (the field is hidden with the check off, so set as a file sets it): no
  // reminder.
  Form3->Hide();
  Form1->Show();
  Form1->Edit14->SetText("6");
  script_->Clear();
  Calculate();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(EngineRan());
}

}  // namespace
}  // namespace kztest
