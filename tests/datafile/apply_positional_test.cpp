// Files of the older layouts, which store each value by its line, opened through the load button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/tables.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/frame_reaction_state.h"
#include "sheet/print_settings.h"
#include "tests/datafile/apply_fixture.h"

using datafile_test::ApplyTest;
using datafile_test::FixturePath;
using datafile_test::FromScreen;
using datafile_test::kConcreteRangeNotice;
using testing::IsEmpty;

namespace {

using DatafileApplyPositional = ApplyTest;

// "Remarks430": the layout with remarks, the horizontal check and the shear-value data.
TEST_F(DatafileApplyPositional, LayoutWithShearValueData) {
  Open(FixturePath("remarks430.kdt"));
  EXPECT_THAT(LoadMessages(), IsEmpty());
  EXPECT_EQ(DataFileVersion, 0);
  EXPECT_FALSE(Form1->Modified);
  EXPECT_FALSE(Form1->Loading);

  EXPECT_TRUE(Form1->RadioButton3->Checked());  // old code 4: rib 75, plate 1.6
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.6");
  EXPECT_EQ(PlateThicknessCode, 16);
  EXPECT_TRUE(Form1->RadioButton6->Checked());
  EXPECT_TRUE(Form1->SpeedButton2->Down());
  EXPECT_EQ(Form1->Edit1->Text(), "3600");
  EXPECT_EQ(Form1->Edit2->Text(), "1800");
  EXPECT_EQ(Form1->Edit7->Text(), "900");
  EXPECT_TRUE(Form1->SpeedButton5->Down());
  EXPECT_EQ(Form1->ComboBox1->Text(), "24");
  EXPECT_EQ(Form1->Edit3->Text(), "90");
  EXPECT_TRUE(Form1->RadioButton8->Checked());
  EXPECT_EQ(Form1->Edit6->Text(), "500");
  EXPECT_EQ(Form1->ComboBox2->ItemIndex(), 7);
  EXPECT_EQ(Form1->Edit4->Text(), "4500");
  EXPECT_FALSE(Form1->Edit4->ReadOnly());
  EXPECT_EQ(Form1->Edit5->Text(), "1200");
  EXPECT_TRUE(Form1->RadioButton12->Checked());
  EXPECT_TRUE(Form1->RadioButton19->Checked());  // 20 kN/m³ for lightweight class 1: approximate
  EXPECT_NE(UnitWeightMode, 0);

  // Headed studs on the 75-mm deck; the strength is worked out, not the file's 71.2.
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 1);
  EXPECT_TRUE(Form1->Panel9->Visible());
  EXPECT_EQ(Form1->Height(), 631);
  EXPECT_NE(Form1->MaskEdit2->Text(), " 71.20");
  EXPECT_EQ(Form1->MaskEdit1->Text(), "0.250");
  EXPECT_EQ(Form1->Edit9->Text(), "1300");
  EXPECT_EQ(Form1->Edit10->Text(), "6000");
  EXPECT_EQ(Form1->Edit11->Text(), "450");
  EXPECT_EQ(Form1->Edit12->Text(), "7200");
  EXPECT_EQ(Form1->Edit13->Text(), "250");
  EXPECT_TRUE(Form1->CheckBox2->Checked());
  EXPECT_TRUE(Form1->ComboBox3->Visible());
  EXPECT_EQ(Form1->ComboBox3->Text(), "19");
  EXPECT_FALSE(Form1->ComboBox6->Visible());
  EXPECT_EQ(Form1->Edit8->Text(), "110");
  EXPECT_TRUE(Form1->RadioButton16->Checked());

  EXPECT_TRUE(Form1->CheckBox3->Checked());
  EXPECT_TRUE(Form1->GroupBox17->Visible());
  EXPECT_EQ(Form1->MaskEdit4->Text(), "  2000");
  EXPECT_EQ(Form1->Edit14->Text(), "5");
  EXPECT_EQ(Form1->Edit19->Text(), "3");
  EXPECT_EQ(Form1->Edit15->Text(), "28000");
  EXPECT_EQ(Form1->Edit17->Text(), "14400");
  EXPECT_EQ(Form1->Edit16->Text(), "450");
  EXPECT_EQ(Form1->Edit18->Text(), "150");
  // Whole numbers only in this layout: "1.5" reads as the default 1.
  EXPECT_EQ(StiffnessRatioX[1], 2.0);
  EXPECT_EQ(StiffnessRatioX[2], 1.0);
  EXPECT_EQ(StiffnessRatioX[3], 3.0);
  EXPECT_EQ(StiffnessRatioX[4], 1.0);  // an empty line: the default
  EXPECT_EQ(StiffnessRatioY[2], 4.0);
  EXPECT_EQ(ConfirmedStiffnessRatioX, StiffnessRatioX);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(FrameReactionsByEngine, 0);
  EXPECT_EQ(FrameReactionY, 410);
  EXPECT_EQ(FrameReactionX, 655);
  EXPECT_EQ(ConfirmedReactionY, 410);
  EXPECT_EQ(ConfirmedReactionX, 655);
  EXPECT_EQ(ReactionFrameCountX, 5);
  EXPECT_EQ(ReactionFrameCountY, 3);
  // Coating line 2 is code 3 of the full list.
  EXPECT_EQ(Form1->ComboBox7->Text(), "Y18[高耐食]");

  EXPECT_EQ(PrintTitle, "東棟　２階　床版");
  EXPECT_EQ(Form7->Edit1->Text(), PrintTitle);
  EXPECT_TRUE(Form7->RadioButton6->Checked());
  EXPECT_EQ(PageNumberPosition, 21);
  EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 1);
  EXPECT_TRUE(Form7->ComboBox1->Enabled());
  EXPECT_EQ(StartPageText, "5");
  EXPECT_TRUE(Form7->CheckBox1->Checked());
  EXPECT_EQ(Form7->ClientHeight(), 375);
  ASSERT_EQ(Form7->RichEdit1->Lines().Count(), 15);
  EXPECT_EQ(Form7->RichEdit1->Lines()[0], "一行目の備考");
  EXPECT_EQ(Form7->RichEdit1->Lines()[1], "二行目");
  EXPECT_EQ(Form7->RichEdit1->Lines()[2], "xyz remarks[");
  EXPECT_EQ(Form7->RichEdit1->Lines()[3], "");
}

// The deck weight of this layout is taken only for the coating typed by hand.
TEST_F(DatafileApplyPositional, DeckWeightOnlyForTheHandTypedCoating) {
  Open(PositionalFile("typed.kdt", "remarks430.kdt", {{85, "6"}, {86, "175"}}));
  EXPECT_EQ(Form1->ComboBox7->Text(), "他[めっき]");
  EXPECT_EQ(Form1->Edit99->Text(), "175");

  Form1->Edit99->SetText("150");
  Open(PositionalFile("listed.kdt", "remarks430.kdt", {{85, "0"}, {86, "175"}}));
  // A row of the weight table: the table's weight for the file's deck and plate (old code 4: 75 mm,
  // 1.6 mm; Z12: 183), not the file's.
  EXPECT_EQ(Form1->ComboBox7->Text(), "Z12");
  EXPECT_EQ(Form1->Edit99->Text(), "183");
}

// Layouts 9 and 10 keep the page number as text and have no remarks.
TEST_F(DatafileApplyPositional, LayoutsWithPageNumberText) {
  Form7->CheckBox1->SetChecked(true);
  Form7->RichEdit1->Lines().Add("前の備考");

  Open(FixturePath("plain.kd10"));
  EXPECT_EQ(DataFileVersion, 10);
  EXPECT_TRUE(Form1->RadioButton3->Checked());  // code 31: rib 75, plate 1.2
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(PlateThicknessCode, 12);
  EXPECT_TRUE(Form1->RadioButton19->Checked());  // 24 kN/m³ for normal concrete
  EXPECT_TRUE(Form1->RadioButton10->Checked());
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 1);
  EXPECT_EQ(Form1->Edit8->Text(), "100");
  EXPECT_TRUE(Form7->RadioButton5->Checked());
  EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 1);
  EXPECT_EQ(Form7->Edit2->Text(), "3");
  EXPECT_EQ(StartPageText, "3");
  EXPECT_TRUE(Form7->Edit2->Enabled());
  EXPECT_EQ(Form7->RichEdit1->Lines().Count(), 0);
  EXPECT_FALSE(Form7->CheckBox1->Checked());
  EXPECT_EQ(Form7->ClientHeight(), 219);

  // Layout 9 with the horizontal check off holds no connection: it is the start's (headed studs),
  // whatever the screen showed.
  Form1->ComboBox5->SetItemIndex(0);
  Form1->ComboBox5Change(nullptr);
  Open(FixturePath("plain.dat"));
  EXPECT_EQ(DataFileVersion, 9);
  EXPECT_TRUE(Form1->RadioButton3->Checked());  // old code 3: rib 75, plate 1.2
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_TRUE(Form1->SpeedButton1->Down());
  EXPECT_EQ(Form1->Edit1->Text(), "2000");
  EXPECT_TRUE(Form1->RadioButton18->Checked());
  EXPECT_EQ(UnitWeightMode, 0);
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  EXPECT_FALSE(Form1->Panel8->Visible());
  EXPECT_EQ(Form1->Height(), 448);
  EXPECT_EQ(Form1->ComboBox5->ItemIndex(), kHeadedStud);
  EXPECT_EQ(PrintTitle, "旧い物件");
  EXPECT_TRUE(Form7->RadioButton1->Checked());
  EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 0);
  EXPECT_FALSE(Form7->Edit2->Enabled());
  EXPECT_EQ(StartPageText, "7");
}

// Layout 1 holds no coating, deck weight nor fire-protection reinforcement: they are as a fresh start
// has them for the file's deck and plate, not as the screen had them.
TEST_F(DatafileApplyPositional, LayoutWithRemarksTakesTheStartForWhatItDoesNotHold) {
  Form1->ComboBox7->SetItemIndex(5);
  Form1->Edit99->SetText("131");
  Form1->BitBtn10->UserClick();
  ASSERT_EQ(Form1->BitBtn10->Caption(), "耐火補強筋-有 ");

  Open(FixturePath("remarks.kdt"));
  EXPECT_EQ(DataFileVersion, 1);
  EXPECT_EQ(Form1->ComboBox7->Text(), "Z12");
  EXPECT_EQ(Form1->Edit99->Text(), "169");  // Z12 on the 50-mm deck of 1.6 mm
  EXPECT_EQ(Form1->BitBtn10->Caption(), "耐火補強筋-無 ");

  EXPECT_TRUE(Form1->RadioButton1->Checked());  // old code 2: rib 50, plate 1.6
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.6");
  EXPECT_TRUE(Form1->SpeedButton3->Down());
  EXPECT_TRUE(Form1->SpeedButton6->Down());
  EXPECT_EQ(Form1->ComboBox1->Text(), "18");
  EXPECT_TRUE(Form1->RadioButton9->Checked());
  EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 0);  // plug weld
  EXPECT_EQ(Form1->MaskEdit2->Text(), " 11.03");  // the table's for plug weld on plate 1.6, not the file's 7.35
  EXPECT_EQ(Form1->MaskEdit1->Text(), "0.300");
  EXPECT_EQ(Form1->Edit13->Text(), "200");
  EXPECT_FALSE(Form1->Panel9->Visible());
  EXPECT_TRUE(Form7->RadioButton4->Checked());
  EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(StartPageText, "3");
  EXPECT_FALSE(Form7->CheckBox1->Checked());
  EXPECT_EQ(Form7->ClientHeight(), 219);
  EXPECT_EQ(Form7->RichEdit1->Lines()[0], "只今検討中");
}

// A deck code that names no deck changes nothing: the start's deck stays, never the screen's, and the
// rib height and plate code agree with it. (Other codes outside their lists refuse the file.)
TEST_F(DatafileApplyPositional, UnknownDeckCodeTakesTheStartUpDeck) {
  Form1->RadioButton3->SetChecked(true);
  Form1->ComboBox4->SetItemIndex(2);
  Form1->ComboBox4Change(nullptr);
  Form1->SpeedButton2->SetDown(true);

  Open(PositionalFile("codes.dat", "plain.dat", {{0, "7"}}));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_EQ(PlateThicknessCode, 12);
  EXPECT_TRUE(Form1->SpeedButton1->Down());
  EXPECT_EQ(Form1->Edit1->Text(), "2000");
}

// The 1.0-mm plate of a *.kd10 file takes the uncoated row out of the list; a screen showing that row
// moves to "Z12".
TEST_F(DatafileApplyPositional, ThinPlateWithoutTheUncoatedRow) {
  Form1->ComboBox7->SetItemIndex(0);
  Open(PositionalFile("thin.kd10", "plain.kd10", {{0, "10"}}));
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.0");
  EXPECT_EQ(PlateThicknessCode, 10);
  ASSERT_EQ(Form1->ComboBox7->Items().Count(), 7);
  EXPECT_EQ(Form1->ComboBox7->Text(), "Z12");
  EXPECT_EQ(FromScreen().Coating, 1);
}

TEST_F(DatafileApplyPositional, CantileverInEveryLayout) {
  struct Case {
    const char* fixture;
    int version;
  } cases[] = {{"remarks430.kdt", 0}, {"remarks.kdt", 1}, {"plain.dat", 9}, {"plain.kd10", 10}};
  for (const Case& c : cases) {
    Open(PositionalFile(std::string("cantilever_") + c.fixture, c.fixture, {{5, "1200"}}));
    EXPECT_EQ(DataFileVersion, c.version);
    EXPECT_EQ(Form1->Edit7->Text(), "1200") << c.fixture;
    Form1->Edit7->SetText("0");
  }
  Open(TaggedFile("cantilever.kd10", "default.kd10", {{108, "1200"}}));
  EXPECT_EQ(Form1->Edit7->Text(), "1200");
}

TEST_F(DatafileApplyPositional, ConcreteRangeNoticeOnce) {
  // Lightweight class 2 of Fc 18 with headed studs (connection line 25) and the horizontal check on.
  Open(PositionalFile("studs.kdt", "remarks.kdt", {{25, "1"}}), {kConcreteRangeNotice});
  const std::vector<std::string> messages = LoadMessages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), kConcreteRangeNotice), 1);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), kConcreteRangeNotice);
  EXPECT_TRUE(Form1->Panel9->Visible());
  EXPECT_EQ(Form1->ComboBox6->Text(), "22");
}

}  // namespace
