// Files of the tagged layout opened through the load button: every control shows the file's values,
// the dependent controls follow, the rib follows the size of a deck code, and the screen gives back the
// file's design conditions.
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
#include "platform/text.h"
#include "sheet/print_settings.h"
#include "tests/datafile/apply_fixture.h"
#include "tests/datafile/record_compare.h"

using datafile_test::ApplyTest;
using datafile_test::Differences;
using datafile_test::Fields;
using datafile_test::FixturePath;
using datafile_test::FromScreen;
using datafile_test::kConcreteRangeNotice;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DatafileApplyTagged = ApplyTest;

TEST_F(DatafileApplyTagged, EveryControlShowsTheFile) {
  Open(FixturePath("tagged_type10.kd10"));
  EXPECT_THAT(LoadMessages(), IsEmpty());
  EXPECT_FALSE(Form1->Loading);
  EXPECT_FALSE(Form1->Modified);

  // Deck 32: rib 75, plate 1.6; coating code 6 of the full list; the file's deck weight.
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(Form1->ComboBox4->ItemIndex(), 2);
  EXPECT_EQ(PlateThicknessCode, 16);
  EXPECT_EQ(Form1->ComboBox7->Items().Count(), 8);
  EXPECT_EQ(Form1->ComboBox7->Text(), "K35[高耐食]");
  EXPECT_EQ(Form1->Edit99->Text(), "163");

  EXPECT_TRUE(Form1->RadioButton6->Checked());
  EXPECT_TRUE(Form1->SpeedButton3->Down());
  EXPECT_FALSE(Form1->SpeedButton1->Down());
  EXPECT_EQ(Form1->Edit1->Text(), "4200");
  EXPECT_EQ(Form1->Edit2->Text(), "2100");
  EXPECT_EQ(Form1->Edit7->Text(), "1200");
  EXPECT_TRUE(Form1->SpeedButton6->Down());
  EXPECT_EQ(Form1->ComboBox1->Text(), "18");
  EXPECT_EQ(Form1->Edit3->Text(), "120");
  EXPECT_TRUE(Form1->RadioButton8->Checked());
  EXPECT_EQ(Form1->Edit6->Text(), "300");

  // Building use "その他（数値入力）": the file's live load, typeable.
  EXPECT_EQ(Form1->ComboBox2->ItemIndex(), 7);
  EXPECT_EQ(Form1->Edit4->Text(), "5000");
  EXPECT_FALSE(Form1->Edit4->ReadOnly());
  EXPECT_TRUE(Form1->UpDown4->Enabled());
  EXPECT_EQ(Form1->Edit5->Text(), "1500");
  // 5000 + 1500 + 20 mm of approximate lightweight class 2 concrete (18 kN/m³): no creep check.
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, 6860);
  EXPECT_FALSE(Form1->GroupBox8->Enabled());

  EXPECT_TRUE(Form1->RadioButton13->Checked());
  EXPECT_TRUE(Form1->RadioButton19->Checked());
  EXPECT_NE(UnitWeightMode, 0);
  EXPECT_EQ(Form1->BitBtn10->Caption(), "耐火補強筋-有 ");

  // Shot pins: no stud panel, the lower window; Ci, spans and pitches from the file. The horizontal
  // check's switch runs last and puts the shot pin's own strength (plate 1.6) and the fixed pitch of
  // 200 mm across the deck back in place of the file's 7.35 and 150.
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  EXPECT_TRUE(Form1->Panel8->Visible());
  EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 2);
  EXPECT_FALSE(Form1->Panel9->Visible());
  EXPECT_EQ(Form1->Panel8->Height(), 126);
  EXPECT_EQ(Form1->Height(), 578);
  EXPECT_EQ(Form1->MaskEdit2->Text(), "  5.30");
  EXPECT_EQ(Form1->MaskEdit1->Text(), "0.125");
  EXPECT_EQ(Form1->Edit9->Text(), "9999");
  EXPECT_EQ(Form1->Edit10->Text(), "12000");
  EXPECT_EQ(Form1->Edit11->Text(), "450");
  EXPECT_EQ(Form1->Edit12->Text(), "9000");
  EXPECT_EQ(Form1->Edit13->Text(), "200");
  EXPECT_TRUE(Form1->Edit13->ReadOnly());

  // The stud settings are applied whatever the connection; the box of the 75-mm deck holds the
  // diameter (disabled again by the switch, as shot pins take no studs).
  EXPECT_TRUE(Form1->CheckBox2->Checked());
  EXPECT_TRUE(Form1->ComboBox3->Visible());
  EXPECT_EQ(Form1->ComboBox3->Text(), "22");
  EXPECT_FALSE(Form1->ComboBox6->Visible());
  EXPECT_EQ(Form1->Edit8->Text(), "130");
  EXPECT_TRUE(Form1->RadioButton16->Checked());

  // Shear-value method with its groups shown.
  EXPECT_TRUE(Form1->CheckBox3->Checked());
  EXPECT_TRUE(Form1->GroupBox10->Visible());
  EXPECT_FALSE(Form1->GroupBox16->Visible());
  EXPECT_EQ(Form1->CheckBox1->Caption(), "水平荷重の検討<鉄骨梁>");
  EXPECT_EQ(Form1->MaskEdit4->Text(), "  2500");
  EXPECT_EQ(Form1->Edit14->Text(), "11");
  EXPECT_EQ(Form1->Edit19->Text(), "2");
  EXPECT_EQ(Form1->Edit15->Text(), "50000");
  EXPECT_EQ(Form1->Edit17->Text(), "6000");
  EXPECT_EQ(Form1->Edit16->Text(), "300");
  // Shot pins fix the pitch across the deck of the shear-value method too: 200, not the file's 100.
  EXPECT_EQ(Form1->Edit18->Text(), "200");

  // Ratios in use and confirmed; the reactions stored as set are the user's and stay in force.
  EXPECT_EQ(StiffnessRatioX[1], 2.0);
  EXPECT_EQ(StiffnessRatioX[2], 1.5);
  EXPECT_EQ(StiffnessRatioX[3], 0.75);
  EXPECT_EQ(StiffnessRatioY[1], 3.0);
  EXPECT_EQ(StiffnessRatioY[11], 1.25);
  EXPECT_EQ(ConfirmedStiffnessRatioX, StiffnessRatioX);
  EXPECT_EQ(ConfirmedStiffnessRatioY, StiffnessRatioY);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(FrameReactionsByEngine, 0);
  EXPECT_EQ(FrameReactionY, 1250);
  EXPECT_EQ(FrameReactionX, 1875);
  EXPECT_EQ(ConfirmedReactionY, 1250);
  EXPECT_EQ(ConfirmedReactionX, 1875);
  EXPECT_EQ(ReactionFrameCountX, 11);
  EXPECT_EQ(ReactionFrameCountY, 2);

  // Print settings: title, "下-右", "-1-" from page 12, remarks on with their 15 lines.
  EXPECT_EQ(PrintTitle, "第２工区　屋上スラブ～検討");
  EXPECT_EQ(Form7->Edit1->Text(), PrintTitle);
  EXPECT_EQ(PageNumberPosition, 22);
  EXPECT_TRUE(Form7->RadioButton7->Checked());
  EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 1);
  EXPECT_TRUE(Form7->ComboBox1->Enabled());
  EXPECT_EQ(Form7->Edit2->Text(), "12");
  EXPECT_EQ(StartPageText, "12");
  EXPECT_TRUE(Form7->CheckBox1->Checked());
  EXPECT_EQ(Form7->ClientHeight(), 375);
  EXPECT_EQ(Form7->BitBtn2->Top(), 338);
  ASSERT_EQ(Form7->RichEdit1->Lines().Count(), 15);
  EXPECT_EQ(Form7->RichEdit1->Lines()[0], "①スパン中央で確認");
  EXPECT_EQ(Form7->RichEdit1->Lines()[2], "ｶﾀｶﾅ半角");
  EXPECT_EQ(Form7->RichEdit1->Lines()[14], "最終行");
}

// Whatever a file holds, the screen gives it back, apart from what the screen works out itself: the
// live load of a listed building use, the strength of the connection, the fixed pitch across the deck
// of plug welds and shot pins, and a creep choice while creep is not offered.
TEST_F(DatafileApplyTagged, ScreenGivesBackTheFile) {
  CInputData studs;  // the defaults: rib 50, plate 1.2, headed studs
  studs.DeckType = 10;
  studs.Coating = 4;
  studs.DeckWeight = 109;
  studs.SupportType = 2;
  studs.ConcreteThickness = 90;
  studs.BuildingUse = 7;
  studs.LiveLoad = 4321;
  studs.StudDiameterIndex = 2;
  studs.StudLength = 100;
  studs.StudTwoRows = 1;
  studs.PageNumberPosition = 11;
  studs.FirstPageNumber = 3;
  studs.PrintTitle = "Ｂ棟";
  studs.PrintRemarks = 0;
  studs.Remarks[4] = "五行目";

  CInputData plug_weld = studs;
  plug_weld.DeckType = 31;
  plug_weld.Coating = 0;
  plug_weld.DeckWeight = 136;
  plug_weld.ConnectionType = 0;
  plug_weld.ConnectorStrength = 7.35;
  plug_weld.JointSpacingY = 200;
  plug_weld.ShearJointSpacingY = 200;
  plug_weld.ShearValueMode = 1;
  plug_weld.SlabTransferShear = 950;
  plug_weld.FrameCountX = 5;
  plug_weld.FrameCountY = 3;
  plug_weld.StiffnessRatioX[2] = 2.5;
  plug_weld.StiffnessRatioY[3] = 0.5;
  plug_weld.FrameReactionY = 300;
  plug_weld.FrameReactionX = 420;
  plug_weld.FrameReactionsSet = 1;
  plug_weld.HorizontalCheck = 0;
  plug_weld.Shoring = 6;
  plug_weld.UnitWeightMethod = 19;
  plug_weld.CrackRebar = 9;
  plug_weld.FireRebar = "T";
  plug_weld.PageNumberPosition = 0;
  plug_weld.PrintRemarks = 1;

  // Creep offered (total over 9800 N/m²) and declined; Fc 24 on lightweight class 1.
  CInputData creep = studs;
  creep.DeckType = 30;
  creep.Coating = 7;
  creep.DeckWeight = 150;
  creep.ConcreteKind = 5;
  creep.FcIndex = 2;
  creep.ConcreteThickness = 150;
  creep.LiveLoad = 8000;
  creep.FinishLoad = 1500;
  creep.CreepCheck = 15;
  creep.StudDiameterIndex = 0;
  creep.StudLength = 130;

  CInputData fixture;
  ASSERT_TRUE(ReadInputData(fixture, ReadDataFileText(FixturePath("tagged_type10.kd10")), "x.kd10"));

  // The strength the screen works out, by hand: a 19-mm stud on the flange in normal concrete of Fc 21,
  // 0.5 × 283.5 × √(21 × 21682.1) / 1000 = 95.650; a plug weld on plate 1.2, 7.35 (also with the
  // horizontal check off); a 13-mm stud in lightweight class 1 of Fc 24 (γ 19, Ec = 33500 × (19/24)² ×
  // (24/60)^(1/3) = 15469.7), 0.5 × 132.7 × √(24 × 15469.7) / 1000 = 40.429, of which the field keeps
  // 40.42; a shot pin on plate 1.6, 5.30.
  struct Case {
    const char* what;
    CInputData data;
    double strength;
  } cases[] = {{"headed studs", studs, 95.65},
               {"plug weld", plug_weld, 7.35},
               {"creep", creep, 40.42},
               {"fixture", fixture, 5.3}};
  for (const Case& c : cases) {
    Open(RecordFile(std::string(c.what) + ".kd10", c.data));
    EXPECT_THAT(LoadMessages(), IsEmpty()) << c.what;
    CInputData expected = c.data;
    expected.ConnectorStrength = c.strength;
    if (expected.ConnectionType != kHeadedStud && expected.HorizontalCheck == 1) {
      expected.JointSpacingY = 200;
      // The pitch across the deck of the shear-value mode is fixed the same way.
      expected.ShearJointSpacingY = 200;
    }
    if (!Form1->GroupBox8->Enabled()) expected.CreepCheck = 0;
    // Reactions set without the frames and Q they were confirmed for belong to the file's own.
    if (expected.FrameReactionsSet == 1 && expected.ReactionFrameCountX == 0) {
      expected.ReactionFrameCountX = expected.FrameCountX;
      expected.ReactionFrameCountY = expected.FrameCountY;
      expected.ReactionTransferShear = expected.SlabTransferShear;
    }
    EXPECT_THAT(Differences(FromScreen(), expected, Fields::kSaved), IsEmpty()) << c.what;
    EXPECT_EQ(DeckHeight, c.data.DeckType >= 30 ? 75 : 50) << c.what;
  }
}


// The stud refusal for concrete under 60 mm.
constexpr const char* kThinStuds = "コンクリート厚さは60mm以上必要です。";

// The concrete-range notice: held back while the file is applied and shown once at the end, when the
// applied conditions call for it (lightweight class 2 of Fc 18, headed studs, horizontal check on).
TEST_F(DatafileApplyTagged, ConcreteRangeNoticeOnceAtTheEnd) {
  struct Case {
    const char* what;
    std::map<int, std::string> tags;
    bool notice;
    std::vector<std::string> boxes;  // every box the load shows
  } cases[] = {
      {"out of range", {{109, "6"}, {110, "0"}, {152, "1"}}, true, {kConcreteRangeNotice}},
      {"Fc 21", {{109, "6"}, {110, "1"}, {152, "1"}}, false, {}},
      {"lightweight class 1", {{109, "5"}, {110, "0"}, {152, "1"}}, false, {}},
      {"plug weld", {{109, "6"}, {110, "0"}, {152, "0"}}, false, {}},
      {"horizontal check off", {{109, "6"}, {110, "0"}, {151, "0"}, {152, "1"}}, false, {}},
      // The stud refusal once, on the file's own thickness, when the load is done; then the notice.
      {"out of range, thin concrete for studs", {{109, "6"}, {110, "0"}, {111, "50"}, {152, "1"}}, true,
       {kThinStuds, kConcreteRangeNotice}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui().Clear();
    Open(TaggedFile("notice.kd10", "default.kd10", c.tags), c.boxes);
    const std::vector<std::string> messages = LoadMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), kConcreteRangeNotice), c.notice ? 1 : 0) << c.what;
    if (c.notice) {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages.back(), kConcreteRangeNotice) << c.what;
    }
    EXPECT_EQ(Form1->SpeedButton6->Down(), std::string(c.what) != "lightweight class 1") << c.what;
    EXPECT_FALSE(Form1->Loading);
  }
}

// A listed building use takes its table's live load, a typed one the file's.
TEST_F(DatafileApplyTagged, CodesAndTheLiveLoad) {
  Form1->SpeedButton2->SetDown(true);
  Form1->SpeedButton5->SetDown(true);
  Form1->RadioButton12->SetChecked(true);
  Open(TaggedFile("codes.kd10", "default.kd10",
                  {{105, "3"}, {109, "6"}, {114, "2"}, {115, "5000"}, {118, "9"}, {119, "19"}, {112, "8"}}));
  EXPECT_TRUE(Form1->SpeedButton3->Down());
  EXPECT_FALSE(Form1->SpeedButton2->Down());
  EXPECT_TRUE(Form1->SpeedButton6->Down());
  EXPECT_FALSE(Form1->SpeedButton5->Down());
  EXPECT_TRUE(Form1->RadioButton9->Checked());
  EXPECT_TRUE(Form1->RadioButton19->Checked());
  EXPECT_TRUE(Form1->RadioButton8->Checked());
  EXPECT_EQ(Form1->ComboBox2->ItemIndex(), 2);
  EXPECT_EQ(Form1->Edit4->Text(), "2900");
  EXPECT_TRUE(Form1->Edit4->ReadOnly());
  EXPECT_FALSE(Form1->UpDown4->Enabled());

  Open(TaggedFile("typed.kd10", "default.kd10", {{114, "7"}, {115, "5000"}}));
  EXPECT_EQ(Form1->ComboBox2->ItemIndex(), 7);
  EXPECT_EQ(Form1->Edit4->Text(), "5000");
  EXPECT_FALSE(Form1->Edit4->ReadOnly());
  EXPECT_TRUE(Form1->UpDown4->Enabled());
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, 6000);
}

TEST_F(DatafileApplyTagged, CoatingRowsFollowThePlate) {
  Form1->ComboBox7->SetItemIndex(0);  // "めっき無し"
  Open(TaggedFile("thin.kd10", "default.kd10", {{101, "10"}, {102, "2"}, {103, "109"}}));
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.0");
  EXPECT_EQ(PlateThicknessCode, 10);
  ASSERT_EQ(Form1->ComboBox7->Items().Count(), 7);
  EXPECT_EQ(Form1->ComboBox7->Items()[0], "Z12");
  EXPECT_EQ(Form1->ComboBox7->Text(), "Z27");
  EXPECT_EQ(Form1->Edit99->Text(), "109");

  Open(TaggedFile("thick.kd10", "default.kd10", {{101, "31"}, {102, "0"}, {103, "136"}}));
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  ASSERT_EQ(Form1->ComboBox7->Items().Count(), 8);
  EXPECT_EQ(Form1->ComboBox7->Items()[0], "めっき無し");
  EXPECT_EQ(Form1->ComboBox7->ItemIndex(), 0);
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(Form1->Edit99->Text(), "136");
}

// Files named *.kdt keep the older deck codes; a code that names no deck changes nothing: the deck of
// a fresh start stays, never the screen's, and the rib height and plate code agree with it.
TEST_F(DatafileApplyTagged, DeckCodesOfOlderFiles) {
  Open(FixturePath("tagged_type600.kdt"));
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(PlateThicknessCode, 12);
  EXPECT_EQ(PrintTitle, "旧形式の物件");
  EXPECT_TRUE(Form7->RadioButton3->Checked());

  Open(FixturePath("tagged_type500.kdt"));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.6");
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_EQ(PlateThicknessCode, 16);
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  EXPECT_FALSE(Form1->Panel8->Visible());
  EXPECT_EQ(Form1->Height(), 448);

  // Code 32 in a *.kdt file names no deck there: not the 50-mm deck of plate 1.6 on the screen, the
  // start's 50-mm deck of plate 1.2.
  const std::string kdt = TaggedFile("new_code.kdt", "default.kd10", {{101, "32"}});
  Open(kdt);
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_EQ(PlateThicknessCode, 12);
}

// Reactions stored as set become the user's; without the mark the reactions are the engine's to work
// out again, and those of the screen before the load are gone.
TEST_F(DatafileApplyTagged, FrameReactionsAndTheirMark) {
  FrameReactionsSet = 1;
  FrameReactionY = ConfirmedReactionY = 111;
  FrameReactionX = ConfirmedReactionX = 222;
  Open(TaggedFile("unset.kd10", "tagged_type10.kd10", {{223, "0"}}));
  EXPECT_EQ(FrameReactionsSet, 0);
  EXPECT_EQ(FrameReactionsByEngine, 1);
  EXPECT_EQ(FrameReactionY, 0);
  EXPECT_EQ(FrameReactionX, 0);
  EXPECT_EQ(ReactionFrameCountX, 11);
  EXPECT_EQ(ReactionFrameCountY, 2);
  EXPECT_EQ(FromScreen().FrameReactionsSet, 0);

  Open(TaggedFile("set.kd10", "tagged_type10.kd10", {{221, "640"}, {222, "720"}}));
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(FrameReactionsByEngine, 0);
  EXPECT_EQ(FrameReactionY, 640);
  EXPECT_EQ(FrameReactionX, 720);
  EXPECT_EQ(ConfirmedReactionY, 640);
  EXPECT_EQ(ConfirmedReactionX, 720);
  const CInputData saved = FromScreen();
  EXPECT_EQ(saved.FrameReactionsSet, 1);
  EXPECT_EQ(saved.FrameReactionY, 640);
  EXPECT_EQ(saved.FrameReactionX, 720);
}

TEST_F(DatafileApplyTagged, PrintSettings) {
  struct Case {
    const char* position;
    TRadioButton* TForm7::*button;
    bool numbers;
  } cases[] = {{"21", &TForm7::RadioButton6, true}, {"10", &TForm7::RadioButton2, true},
               {"0", &TForm7::RadioButton1, false}};
  for (const Case& c : cases) {
    Open(TaggedFile("page.kd10", "tagged_type10.kd10", {{232, c.position}, {233, "0"}, {234, "4"}}));
    EXPECT_TRUE((Form7->*c.button)->Checked()) << c.position;
    EXPECT_EQ(PageNumberPosition, std::stoi(c.position));
    EXPECT_EQ(Form7->ComboBox1->Enabled(), c.numbers) << c.position;
    EXPECT_EQ(Form7->Edit2->Enabled(), c.numbers) << c.position;
    EXPECT_EQ(Form7->UpDown2->Enabled(), c.numbers) << c.position;
    EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(StartPageText, "4");
  }

  // Remarks off and all empty: the memo holds no text at all, and the window is the short one.
  std::map<int, std::string> blank = {{241, "0"}};
  for (int tag = 242; tag <= 256; ++tag) blank[tag] = "remarks[";
  Open(TaggedFile("blank.kd10", "tagged_type10.kd10", blank));
  EXPECT_EQ(Form7->RichEdit1->Lines().Count(), 0);
  EXPECT_EQ(Form7->RichEdit1->Text(), "");
  EXPECT_FALSE(Form7->CheckBox1->Checked());
  EXPECT_EQ(Form7->ClientHeight(), 219);
  EXPECT_EQ(Form7->Label2->Top(), 180);
  EXPECT_EQ(Form7->BitBtn1->Top(), 181);
}

// With the approximate unit weight the concrete above 100 mm weighs 1 kN/m³ more: here that lifts the
// total load over 9800 N/m², so creep is offered and the file's choice is taken.
TEST_F(DatafileApplyTagged, TotalLoadWithTheUnitWeightOfTheFile) {
  // 2900 + 1000 + 250 mm × 24 kN/m³ = 9900 N/m²; exact (23) it would be 9650.
  Open(TaggedFile("creep.kd10", "default.kd10", {{111, "350"}, {117, "14"}, {119, "19"}}));
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, 9900);
  EXPECT_TRUE(Form1->GroupBox8->Enabled());
  EXPECT_TRUE(Form1->RadioButton14->Checked());

  Open(TaggedFile("exact.kd10", "default.kd10", {{111, "350"}, {117, "14"}, {119, "18"}}));
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, 9650);
  EXPECT_FALSE(Form1->GroupBox8->Enabled());
}

// In files of the current codes the rib follows the size of the code (below 20: 50 mm, from 20: 75 mm)
// even when the code names no plate; the plate then stays as a fresh start has it, and the rib height
// and plate code agree with the screen.
TEST_F(DatafileApplyTagged, RibBySizeOfAnUnlistedCurrentCode) {
  ASSERT_TRUE(Form1->RadioButton1->Checked());
  ASSERT_EQ(Form1->ComboBox4->Text(), "1.2");

  Open(TaggedFile("code25.kd10", "default.kd10", {{101, "25"}}));
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_FALSE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(PlateThicknessCode, 12);

  Open(TaggedFile("code5.kd10", "default.kd10", {{101, "5"}}));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_EQ(PlateThicknessCode, 12);

  // The unmarked *.kd10 layout uses the same rule.
  Open(PositionalFile("code40.kd10", "plain.kd10", {{0, "40"}}));
  ASSERT_EQ(DataFileVersion, 10);
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");

  Open(PositionalFile("code13.kd10", "plain.kd10", {{0, "13"}}));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 50);

  // The older codes of a *.kdt file choose nothing outside 1 to 4: the start's deck, not the screen's.
  Form1->RadioButton3->SetChecked(true);
  Open(TaggedFile("code25.kdt", "default.kd10", {{101, "25"}}));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 50);
}

}  // namespace
