// Engineering tables of the input screen, driven through the main window as a user drives it: live loads
// by building use (also with no row chosen, and the hints that follow the row), the total load with its
// 100-mm concrete boundary and the creep group, deck weights by deck, plate and coating, the coating rows
// of the 1.0-mm plate, and the connection type with its layout, pitches and strength (also while the
// horizontal-load check is off).
#include <ostream>
#include <string>

#include "app/globals.h"
#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "platform/text.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using TablesTest = InputScreenTest;

constexpr const char* kStatutoryUseHint =
    "法定積載荷重です|該当するものがない場合は、「その他（数値入力）を選択して、右欄に入力します。";
constexpr const char* kSeismicTableHint = "地震時積載荷重|上荷重欄の建物用途による初期値を設定しています。";

// ---------------------------------------------------------------------------------------------------
// Building use.

struct UseRow {
  int row;
  const char* live;
  const char* seismic;
};

TEST_F(TablesTest, BuildingUseSetsBothLiveLoadsAndLocksTheLiveLoad) {
  const UseRow rows[] = {{0, "1800", "600"},  {1, "2300", "1100"}, {3, "2900", "1300"}, {4, "3500", "2100"},
                         {5, "3900", "9999"}, {6, "5400", "2000"}, {2, "2900", "800"}};
  for (const UseRow& r : rows) {
    SCOPED_TRACE(r.row);
    Choose(Form1->ComboBox2, r.row);
    EXPECT_EQ(Form1->Edit4->Text(), r.live);
    EXPECT_EQ(Form1->Edit9->Text(), r.seismic);
    EXPECT_TRUE(Form1->Edit4->ReadOnly());
    EXPECT_FALSE(Form1->UpDown4->Enabled());
    EXPECT_EQ(TableLiveLoadText, r.live);
    // The live load feeds the total at once (1000 N/m² finishing load, 80 mm of concrete).
    EXPECT_DOUBLE_EQ(Form1->TotalLoad, StrToInt(r.live) + 1000);
    EXPECT_EQ(Form1->Edit4->Hint(), "左欄の用途を設定して下さい");
  }
  EXPECT_TRUE(Form1->Modified);
}

TEST_F(TablesTest, OtherUseUnlocksTheLiveLoadAndAnOfficeRelocksIt) {
  Choose(Form1->ComboBox2, 7);
  EXPECT_FALSE(Form1->Edit4->ReadOnly());
  EXPECT_TRUE(Form1->UpDown4->Enabled());
  EXPECT_EQ(Focus(), Form1->Edit4);
  EXPECT_EQ(Form1->Edit4->Text(), "2900");  // unchanged until typed
  EXPECT_EQ(Form1->Edit9->Text(), "99990");
  EXPECT_EQ(Form1->Edit4->Hint(), "荷重値を設定|法定積載荷重を用いない場合は、余裕を持った設計をして下さい。");
  EXPECT_EQ(Form1->ComboBox2->Hint(), "右欄で積載荷重値を設定");

  TypeInto(Form1->Edit4, "4500");
  EXPECT_EQ(Form1->Edit4->Text(), "4500");
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, 5500);

  Choose(Form1->ComboBox2, 2);
  EXPECT_EQ(Form1->Edit4->Text(), "2900");
  EXPECT_EQ(Form1->Edit9->Text(), "800");
  EXPECT_TRUE(Form1->Edit4->ReadOnly());
  EXPECT_FALSE(Form1->UpDown4->Enabled());
}

// ---------------------------------------------------------------------------------------------------
// Total load and creep group.

enum Concrete { kNormal, kLight1, kLight2 };

struct LoadCase {
  const char* name;
  int connection;
  int use;
  const char* finish;
  const char* thickness;
  Concrete concrete;
  bool approximate;
  double total;
  bool creep_offered;
  bool creep_checked_yes;  // RadioButton14 ("有り") rather than RadioButton15 ("無し")
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class TablesTotalLoadTest : public InputScreenTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TablesTotalLoadTest, CountsConcreteAbove100mmAndOffersTheCreepCheck) {
  const LoadCase& c = GetParam();
  Choose(Form1->ComboBox5, c.connection);
  Click(c.concrete == kNormal ? static_cast<TControl*>(Form1->SpeedButton4)
                              : c.concrete == kLight1 ? Form1->SpeedButton5 : Form1->SpeedButton6);
  Click(c.approximate ? Form1->RadioButton19 : Form1->RadioButton18);
  Choose(Form1->ComboBox2, c.use);
  TypeInto(Form1->Edit5, c.finish);
  TypeThickness(c.thickness);
  EXPECT_DOUBLE_EQ(Form1->TotalLoad, c.total);
  EXPECT_EQ(Form1->GroupBox8->Enabled(), c.creep_offered);
  EXPECT_EQ(Form1->RadioButton14->Enabled(), c.creep_offered);
  EXPECT_EQ(Form1->RadioButton15->Enabled(), c.creep_offered);
  EXPECT_EQ(Form1->RadioButton14->Checked(), c.creep_checked_yes);
  EXPECT_EQ(Form1->RadioButton15->Checked(), !c.creep_checked_yes);
}

// Connection 0 plug weld, 1 headed stud, 2 shot pin; use 2 office, 5 warehouse (3900 N/m²).
INSTANTIATE_TEST_SUITE_P(
    Cases, TablesTotalLoadTest,
    ::testing::Values(
        LoadCase{"office80", 1, 2, "1000", "80", kNormal, false, 3900, false, true},
        LoadCase{"warehouse150", 1, 5, "1000", "150", kNormal, false, 3900 + 1000 + 50 * 23, false, true},
        LoadCase{"warehouse200studs", 1, 5, "4000", "200", kNormal, false, 10200, true, false},
        LoadCase{"warehouse200plugwelds", 0, 5, "4000", "200", kNormal, false, 10200, true, true},
        LoadCase{"warehouse200shotpins", 2, 5, "4000", "200", kNormal, false, 10200, true, true},
        LoadCase{"light2approximate", 1, 5, "4000", "200", kLight2, true, 3900 + 4000 + 100 * 18, false, true},
        LoadCase{"light1exact", 1, 5, "4000", "200", kLight1, false, 3900 + 4000 + 100 * 19, false, true},
        LoadCase{"light1approximate", 1, 5, "4000", "200", kLight1, true, 3900 + 4000 + 100 * 20, true, false},
        LoadCase{"normalapproximate", 1, 5, "3900", "200", kNormal, true, 3900 + 3900 + 100 * 24, true, false},
        LoadCase{"exactly9800", 0, 5, "3600", "200", kNormal, false, 9800, false, true}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(TablesTest, CreepChoiceWhileOffered) {
  // Studs: every change of the load puts the choice back to "無し".
  Choose(Form1->ComboBox2, 5);
  TypeInto(Form1->Edit5, "4000");
  TypeThickness("200");
  ASSERT_TRUE(Form1->GroupBox8->Enabled());
  Click(Form1->RadioButton14);
  ASSERT_TRUE(Form1->RadioButton14->Checked());
  TypeInto(Form1->Edit5, "4050");
  EXPECT_TRUE(Form1->RadioButton15->Checked());
  EXPECT_FALSE(Form1->RadioButton14->Checked());
  EXPECT_EQ(Form1->RadioButton15->Font().Color(), RGBColor(0, 128, 255));  // the click handler ran

  // Plug welds: the user's choice stays while the group stays offered.
  Choose(Form1->ComboBox5, 0);
  Click(Form1->RadioButton14);
  TypeInto(Form1->Edit5, "4100");
  EXPECT_TRUE(Form1->RadioButton14->Checked());

  // Back under the threshold the group is disabled with its choice kept.
  TypeInto(Form1->Edit5, "1000");
  EXPECT_FALSE(Form1->GroupBox8->Enabled());
  EXPECT_FALSE(Form1->RadioButton14->Enabled());
  EXPECT_TRUE(Form1->RadioButton14->Checked());
}

// ---------------------------------------------------------------------------------------------------
// Deck weights, plate and coating rows.

struct WeightRow {
  int coating;  // code 0..6
  int w50[3];   // plates 1.0, 1.2, 1.6 on the 50-mm deck (0: the row does not exist)
  int w75[3];
};

TEST_F(TablesTest, DeckWeightFollowsDeckPlateAndCoating) {
  const WeightRow table[] = {
      {0, {0, 126, 167}, {0, 136, 181}},       {1, {107, 127, 169}, {116, 138, 183}},
      {2, {109, 131, 172}, {119, 142, 188}},   {3, {107, 129, 170}, {117, 140, 186}},
      {4, {109, 131, 172}, {119, 142, 188}},   {5, {109, 131, 172}, {119, 142, 188}},
      {6, {111, 132, 173}, {120, 143, 188}},
  };
  const char* plates[] = {"1.0", "1.2", "1.6"};
  for (int deck : {50, 75}) {
    Click(deck == 50 ? Form1->RadioButton1 : Form1->RadioButton3);
    for (int plate = 0; plate < 3; ++plate) {
      Choose(Form1->ComboBox4, plate);
      ASSERT_EQ(Form1->ComboBox7->Items().Count(), plate == 0 ? 7 : 8);
      for (const WeightRow& row : table) {
        const int weight = deck == 50 ? row.w50[plate] : row.w75[plate];
        if (weight == 0) continue;
        SCOPED_TRACE(std::to_string(deck) + " mm, plate " + plates[plate] + ", coating " +
                     std::to_string(row.coating));
        Choose(Form1->ComboBox7, plate == 0 ? row.coating - 1 : row.coating);
        EXPECT_EQ(Form1->Edit99->Text(), IntToStr(weight));
        EXPECT_EQ(PlateThicknessCode, plate == 0 ? 10 : plate == 1 ? 12 : 16);
        // What the calculation reads.
        EXPECT_DOUBLE_EQ(ReadCalcConditions(ShownDesignOf(*Form1)).DeckWeightEntered, weight);
        EXPECT_EQ(ReadLimitConditions(ShownDesignOf(*Form1)).Coating, row.coating);
        const std::string hint = Form1->ComboBox7->Hint();
        if (row.coating >= 5) {
          EXPECT_EQ(hint.rfind("K系高耐食めっき選択中|", 0), 0u);
        } else if (row.coating >= 3) {
          EXPECT_EQ(hint.rfind("Y系高耐食めっき選択中|", 0), 0u);
        } else {
          EXPECT_EQ(hint, "KZデッキの表面処理材料を指定して下さい。");
        }
        EXPECT_EQ(Form1->Edit99->Hint(), "選択されたデッキの単位重量です。");
      }
    }
  }
}

TEST_F(TablesTest, ThinPlateDropsTheUncoatedRowAndKeepsTheChosenCoating) {
  Choose(Form1->ComboBox7, 0);  // めっき無し, plate 1.2
  EXPECT_EQ(Form1->Edit99->Text(), "126");

  Choose(Form1->ComboBox4, 0);  // 1.0 mm
  EXPECT_EQ(Form1->ComboBox7->Items().Count(), 7);
  EXPECT_EQ(Form1->ComboBox7->Items()[0], "Z12");
  EXPECT_EQ(Form1->ComboBox7->Text(), "Z12");
  EXPECT_EQ(Form1->Edit99->Text(), "107");

  Choose(Form1->ComboBox4, 1);  // back to 1.2 mm
  EXPECT_EQ(Form1->ComboBox7->Items().Count(), 8);
  EXPECT_EQ(Form1->ComboBox7->Items()[0], "めっき無し");
  EXPECT_EQ(Form1->ComboBox7->Text(), "Z12");
  EXPECT_EQ(Form1->Edit99->Text(), "127");

  // Another coating survives the round trip through the thin plate.
  Choose(Form1->ComboBox7, 6);  // K35[高耐食]
  Choose(Form1->ComboBox4, 0);
  EXPECT_EQ(Form1->ComboBox7->Text(), "K35[高耐食]");
  EXPECT_EQ(Form1->Edit99->Text(), "111");
  Choose(Form1->ComboBox4, 2);
  EXPECT_EQ(Form1->ComboBox7->Text(), "K35[高耐食]");
  EXPECT_EQ(Form1->Edit99->Text(), "173");
}

TEST_F(TablesTest, OtherCoatingAsksForTheWeight) {
  for (int plate : {1, 0}) {
    SCOPED_TRACE(plate);
    Choose(Form1->ComboBox4, plate);
    Choose(Form1->ComboBox7, 0);
    const int other = Form1->ComboBox7->Items().Count() - 1;
    ASSERT_EQ(Form1->ComboBox7->Items()[other], "他[めっき]");
    Choose(Form1->ComboBox7, other);
    EXPECT_EQ(Form1->Edit99->Text(), "");
    EXPECT_EQ(Focus(), Form1->Edit99);
    EXPECT_EQ(Form1->Edit99->Hint(), "デッキの単位重量を設定して下さい。");
    EXPECT_EQ(Form1->ComboBox7->Hint(), "KZデッキの表面処理材料を指定して下さい。");
    EXPECT_EQ(ReadLimitConditions(ShownDesignOf(*Form1)).Coating, 7);
    TypeInto(Form1->Edit99, "150");
    EXPECT_EQ(Form1->Edit99->Text(), "150");
  }
}

// ---------------------------------------------------------------------------------------------------
// Connection type.

struct StrengthRow {
  int connection;
  int plate;
  const char* shown;
};

TEST_F(TablesTest, PlugWeldsAndShotPinsShowTheTableStrength) {
  const StrengthRow rows[] = {{0, 0, "  6.00"}, {0, 1, "  7.35"}, {0, 2, " 11.03"},
                              {2, 0, "  3.30"}, {2, 1, "  4.00"}, {2, 2, "  5.30"}};
  for (const StrengthRow& r : rows) {
    SCOPED_TRACE(std::to_string(r.connection) + "/" + std::to_string(r.plate));
    Choose(Form1->ComboBox5, r.connection);
    Choose(Form1->ComboBox4, r.plate);
    EXPECT_EQ(Form1->MaskEdit2->Text(), r.shown);
    EXPECT_DOUBLE_EQ(ReadCalcConditions(ShownDesignOf(*Form1)).ConnectorStrength, StrToFloat(r.shown));
    // The field is shown only: typing over it is undone when it is left.
    TypeInto(Form1->MaskEdit2, "99");
    LeaveField();
    EXPECT_EQ(Form1->MaskEdit2->Text(), r.shown);
  }
}

TEST_F(TablesTest, PlugWeldLayoutAndDefaultPitches) {
  Choose(Form1->ComboBox5, 0);
  EXPECT_FALSE(Form1->Panel9->Visible());
  EXPECT_EQ(Form1->Panel8->Height(), 126);
  EXPECT_EQ(Form1->Height(), 578);
  for (TControl* c : {static_cast<TControl*>(Form1->ComboBox3), static_cast<TControl*>(Form1->ComboBox6),
                      static_cast<TControl*>(Form1->CheckBox2), static_cast<TControl*>(Form1->RadioButton16),
                      static_cast<TControl*>(Form1->RadioButton17), static_cast<TControl*>(Form1->UpDown13),
                      static_cast<TControl*>(Form1->UpDown18)}) {
    EXPECT_FALSE(c->Enabled()) << c->Name();
  }
  EXPECT_EQ(Form1->Edit11->Text(), "600");
  EXPECT_EQ(Form1->Edit16->Text(), "600");
  EXPECT_EQ(Form1->Edit13->Text(), "200");
  EXPECT_EQ(Form1->Edit18->Text(), "200");
  EXPECT_TRUE(Form1->Edit13->ReadOnly());
  EXPECT_TRUE(Form1->Edit18->ReadOnly());
  EXPECT_EQ(Form1->Edit13->Hint(),
            "接合間隔200固定|「焼抜き栓溶接・打込み鋲」の場合は、デッキ谷部での接合となり200mm固定です。");
  EXPECT_EQ(Form1->MaskEdit2->Hint(),
            "接合箇所当たりの短期耐力|長期耐力を1.5倍した短期の値を表示しています。（入力不可）");
  EXPECT_EQ(Form1->StudCheckState, 0);

  Choose(Form1->ComboBox5, 2);
  EXPECT_EQ(Form1->Edit18->Hint(),
            "接合間隔200固定です|「焼抜き栓溶接・打込み鋲」の場合は、デッキ谷部での接合になり200mm（固定）です。");

  // Back to headed studs: the stud panel, the taller window and editable 300-mm pitches.
  Choose(Form1->ComboBox5, 1);
  EXPECT_TRUE(Form1->Panel9->Visible());
  EXPECT_EQ(Form1->Panel8->Height(), 181);
  EXPECT_EQ(Form1->Height(), 631);
  EXPECT_TRUE(Form1->ComboBox6->Visible());
  EXPECT_TRUE(Form1->ComboBox6->Enabled());
  EXPECT_FALSE(Form1->ComboBox3->Visible());
  for (TEdit* e : {Form1->Edit11, Form1->Edit13, Form1->Edit16, Form1->Edit18}) EXPECT_EQ(e->Text(), "300") << e->Name();
  EXPECT_FALSE(Form1->Edit13->ReadOnly());
  EXPECT_TRUE(Form1->UpDown13->Enabled());
  EXPECT_TRUE(Form1->UpDown18->Enabled());
  EXPECT_TRUE(Form1->RadioButton16->Enabled());
  EXPECT_TRUE(Form1->CheckBox2->Enabled());
  EXPECT_EQ(Form1->Edit13->Hint(), "接合間隔|デッキプレートと直交する梁上の接合を設定");
  // 16-mm studs of 100 mm on the flange of the 50-mm deck, Fc 21: 67.849 kN shown in the 3-digit mask.
  EXPECT_EQ(Trim(Form1->MaskEdit2->Text()), "67.84");
  EXPECT_EQ(Form1->Edit8->Text(), "100");
}

TEST_F(TablesTest, PitchesStayAsLoadedOnceADataFileWasRead) {
  // As a tagged data file leaves the screen: its pitches, and the layout it was read in.
  Form1->Edit11->SetText("450");
  Form1->Edit13->SetText("250");
  Form1->Edit16->SetText("350");
  DataFileVersion = 5;

  Choose(Form1->ComboBox5, 0);
  EXPECT_EQ(Form1->Edit11->Text(), "450");
  EXPECT_EQ(Form1->Edit16->Text(), "350");
  EXPECT_EQ(Form1->Edit13->Text(), "200");  // the pitch across the deck is always 200 for plug welds
  EXPECT_EQ(Form1->Edit18->Text(), "200");

  Choose(Form1->ComboBox5, 1);
  EXPECT_EQ(Form1->Edit11->Text(), "450");
  EXPECT_EQ(Form1->Edit13->Text(), "200");
}

// ---------------------------------------------------------------------------------------------------
// Building use without a row, plate changes with the horizontal check off, the 100-mm boundary.


TEST_F(TablesTest, BuildingUseHintsFollowTheRow) {
  Choose(Form1->ComboBox2, 7);
  EXPECT_EQ(Form1->Edit9->Hint(), "地震時の積載荷重値を設定して下さい。");
  Choose(Form1->ComboBox2, 0);
  EXPECT_EQ(Form1->ComboBox2->Hint(), kStatutoryUseHint);
  EXPECT_EQ(Form1->Edit9->Hint(), kSeismicTableHint);
  EXPECT_EQ(Form1->Edit4->Text(), "1800");
}

TEST_F(TablesTest, NoRowChosenPutsBackTheLiveLoadOfTheLastTableRow) {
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

// The strength follows the plate whether the horizontal-load check is on or off: the field never
// holds a strength that the connection and the plate do not give.
TEST_F(TablesTest, PlateChangeRefreshesTheStrengthWithTheHorizontalCheckOnOrOff) {
  Choose(Form1->ComboBox5, 0);  // plug weld, 1.2 mm: 7.35 kN
  ASSERT_EQ(Form1->MaskEdit2->Text(), "  7.35");
  Click(Form1->CheckBox1);
  ASSERT_FALSE(Form1->CheckBox1->Checked());
  Choose(Form1->ComboBox4, 2);  // 1.6 mm
  EXPECT_EQ(Form1->MaskEdit2->Text(), " 11.03");
  Click(Form1->CheckBox1);
  EXPECT_EQ(Form1->MaskEdit2->Text(), " 11.03");
  Choose(Form1->ComboBox4, 0);  // 1.0 mm
  EXPECT_EQ(Form1->MaskEdit2->Text(), "  6.00");
}

TEST_F(TablesTest, OnlyConcreteAbove100mmCountsAsLoad) {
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
    TypeThickness(r.thickness);
    EXPECT_DOUBLE_EQ(Form1->TotalLoad, r.total);
  }
}

}  // namespace
}  // namespace kztest
