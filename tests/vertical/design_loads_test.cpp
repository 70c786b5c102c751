// The design-conditions and loads block: texts, columns, load formats and the placement of the
// connection line, for cases entered in the main window and calculated by the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/design_loads.h"

namespace {

using vsheet::Connection;
using vsheet::Px;
using vsheet::RecordedSheet;
using vsheet::SlabCase;
using vsheet::Support;

// y of the line whose cursor is c.
int Row(int cursor) { return OriginY + Px(cursor); }

struct Placed {
  const char* text;
  double x_mm;
  int cursor;
};

void ExpectPlaced(const RecordedSheet& sheet, const Placed& p) {
  SCOPED_TRACE(p.text);
  const CanvasRecord& r = sheet.Text(p.text);
  EXPECT_EQ(r.x1, ColumnX(p.x_mm));
  EXPECT_EQ(r.y1, Row(p.cursor));
}

// Plug welds, 50-mm deck of 1.2 mm weighing 127 N/m² plus 54.9 N/m² of D10-@200 bars, 100 mm of normal
// concrete: W_DL = ceil((10 + 2.33) × 23 × 10 + 181.92) = 3018, printed rounded up to 3,020; W_LL =
// 2900 + 1000; W_TL = 6918, printed 6,920; τa 173 N/mm/m for the 1.2-mm plate and Fc 21.
TEST(VerticalDesignLoads, ScreenBlockListsConditionsAndLoadsInTheirColumns) {
  vsheet::EnterAndCalculate(SlabCase{});
  RecordedSheet sheet(1);
  sheet.BeginDesignConditionsBlock();
  DrawDesignConditionsAndLoads();

  const Placed placed[] = {
      {"《設計仕様・荷重》", 3, 2},
      {"□デッキプレート", 7, 7},
      {"□コンクリート  普通   Ｆc=21N/mm", 7, 17},
      {"□ずれ止めの許容せん断耐力 τa＝173N/mm/m", 7, 22},
      {"□スパン 設計時 (Ｌd) = 3m、施工時 (Ｌw) = 3m", 7, 27},
      {"□３連梁、支保工無し", 7, 32},
      {"□ひび割れ防止筋 D10-@200(55.0N/㎡)", 7, 37},
      {"□積載荷重", 115, 7},
      {" 2,900 N/㎡", 158, 7},
      {"   仕上げ荷重", 115, 12},
      {" 1,000 N/㎡", 158, 12},
      {"Ｗ", 135, 17},
      {" 3,900 N/㎡", 158, 17},
      {"□合成スラブ自重Ｗ", 115, 22},
      {" 3,020 N/㎡", 158, 22},
      {"  6,920 N/㎡", 157, 28},
      {"□作業荷重  ", 115, 34},  // trunc(28 + 5 × 1.3)
      {" 1,470 N/㎡", 158, 34},
  };
  for (const Placed& p : placed) ExpectPlaced(sheet, p);

  EXPECT_EQ(sheet.Text("《設計仕様・荷重》").color, kScreenHeadingColor);
  EXPECT_EQ(sheet.Text("□デッキプレート").color, clWhite);

  // Continuations: the strength after the deck label, the weight under it, γ and S after the exponent.
  const CanvasRecord& deck = sheet.Text("□デッキプレート");
  const size_t strength = sheet.IndexOf("基準強度 Ｆ=235N/mm");
  EXPECT_EQ(sheet.After(strength, 0).x1, deck.x2);
  EXPECT_EQ(sheet.After(strength).text, "2");
  EXPECT_EQ(sheet.After(strength).fontSize, 6);
  EXPECT_EQ(sheet.Text("単位重量 127N/㎡").x1, deck.x2);
  EXPECT_EQ(sheet.Text("単位重量 127N/㎡").y1, Row(12));
  const size_t concrete = sheet.IndexOf("□コンクリート  普通   Ｆc=21N/mm");
  EXPECT_EQ(sheet.After(concrete).text, "2");
  EXPECT_EQ(sheet.After(concrete, 2).text, "  γ=23  S=100mm");
  EXPECT_EQ(sheet.After(concrete, 2).x1, sheet.After(concrete).x2);
  EXPECT_EQ(sheet.After(concrete, 2).y1, Row(17));
  // Subscripts of the load symbols, and "＝" back on the row.
  const size_t wll = sheet.IndexOf("Ｗ");
  EXPECT_EQ(sheet.After(wll).text, "LL");
  EXPECT_EQ(sheet.After(wll, 2).text, "    ＝ ");
  EXPECT_EQ(sheet.After(wll, 2).y1, Row(17));
  EXPECT_EQ(sheet.After(sheet.IndexOf("□合成スラブ自重Ｗ")).text, "DL");

  // Total load: a small "L" 1 mm low, then Ｗ with TL on the row.
  const CanvasRecord& small_l = sheet.Text("L");
  EXPECT_EQ(small_l.fontSize, 7);
  EXPECT_EQ(small_l.x1, ColumnX(135));
  EXPECT_EQ(small_l.y1, Row(28) + Px(1));
  const size_t total_w = sheet.IndexOf("L") + 1;
  EXPECT_EQ(sheet.After(total_w, 0).text, "Ｗ");
  EXPECT_EQ(sheet.After(total_w, 0).x1, small_l.x2);
  EXPECT_EQ(sheet.After(total_w, 0).y1, Row(28));
  EXPECT_EQ(sheet.After(total_w).text, "TL");

  // Sum rule 5 mm below the W_DL line; the closing rule 1.3 pitch below the left column's sixth line.
  const auto lines = sheet.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1, ColumnX(115));
  EXPECT_EQ(lines[0].x2, ColumnX(183));
  EXPECT_EQ(lines[0].y1, Row(27));
  EXPECT_EQ(lines[1].x1, ColumnX(5));
  EXPECT_EQ(lines[1].x2, ColumnX(184));
  EXPECT_EQ(lines[1].y1, Row(48));  // trunc(42 + 6.5)
  EXPECT_EQ(LineCursor, 48);
}

TEST(VerticalDesignLoads, PaperUsesItsOwnColumnSpacingAndPens) {
  vsheet::EnterAndCalculate(SlabCase{});
  RecordedSheet sheet(2);
  sheet.BeginDesignConditionsBlock();
  DrawDesignConditionsAndLoads();

  const Placed placed[] = {
      {"□スパン   設計時 (Ｌd) = 3m、   施工時 (Ｌw) = 3m", 7, 22},
      {"□積載荷重", 100, 6},
      {" 2,900 N/㎡", 143, 6},
      {"  6,920 N/㎡", 142, 23},  // sum rule at 18 + 4, back 3, next line
      {"□作業荷重  ", 100, 28},   // trunc(23 + 4 × 1.3)
  };
  for (const Placed& p : placed) ExpectPlaced(sheet, p);
  EXPECT_EQ(sheet.Text("《設計仕様・荷重》").color, clBlack);

  const auto lines = sheet.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].y1, Row(22));
  EXPECT_EQ(lines[0].x2, ColumnX(168));
  EXPECT_EQ(lines[0].penWidth, 3);  // trunc(600 / 600 × 3)
  EXPECT_EQ(lines[1].x2, ColumnX(169));
  EXPECT_EQ(lines[1].y1, Row(39));  // sixth line 34, trunc(34 + 5.2)
  EXPECT_EQ(lines[1].penWidth, 3);
}

TEST(VerticalDesignLoads, ShortLoadNumbersArePaddedAndShiftedRight) {
  struct Case {
    double live;
    const char* text;
    int shift_mm;
  } cases[] = {
      {800, "   800 N/㎡", 0},
      {50, "    50 N/㎡", 1},
      {0, "     0 N/㎡", 2},
      {12345, "12,345 N/㎡", 0},
      {1234.5, " 1,235 N/㎡", 0},  // the mask rounds half away from zero
  };
  vsheet::EnterAndCalculate(SlabCase{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LiveLoad = c.live;
    RecordedSheet sheet(1);
    sheet.BeginDesignConditionsBlock();
    DrawDesignConditionsAndLoads();
    const CanvasRecord& r = sheet.Text(c.text);
    EXPECT_EQ(r.x1, ColumnX(158 + c.shift_mm));
    EXPECT_EQ(r.y1, Row(7));
  }
}

// 101 mm of concrete: W = ceil((10.1 + 2.33) × 230 + 181.92) = 3041 for the construction stage, 3018
// for the composite slab; the excess 23 keeps one figure (20).
TEST(VerticalDesignLoads, SlabOver100mmListsTheExcessAndTheConstructionWeight) {
  for (int thickness : {100, 101}) {
    SlabCase c;
    c.thickness = thickness;
    vsheet::EnterAndCalculate(c);
    RecordedSheet sheet(1);
    sheet.BeginDesignConditionsBlock();
    DrawDesignConditionsAndLoads();
    SCOPED_TRACE(thickness);
    if (thickness == 100) {
      EXPECT_FALSE(sheet.HasText("          （超過分"));
      EXPECT_FALSE(sheet.HasText("     〃  （施工時用"));
      continue;
    }
    ASSERT_EQ(SlabSelfWeightConstruction, 3041);
    ASSERT_EQ(SlabSelfWeight, 3018);
    ExpectPlaced(sheet, {"          （超過分", 115, 17});
    ExpectPlaced(sheet, {"    20 N/㎡)", 158 + 2 * 0.6, 17});  // two characters: 1.2 mm right
    ExpectPlaced(sheet, {"□合成スラブ自重Ｗ", 115, 27});
    ExpectPlaced(sheet, {"     〃  （施工時用", 115, 32});
    ExpectPlaced(sheet, {" 3,040 N/㎡)", 158, 32});
  }
}

struct BranchCase {
  const char* name;
  SlabCase slab;
  std::vector<Placed> expected;  // left column lines with their cursors (screen)
  std::vector<const char*> absent;
};

SlabCase With(std::function<void(SlabCase&)> change) {
  SlabCase c;
  change(c);
  return c;
}

TEST(VerticalDesignLoads, LeftColumnFollowsTheDesignConditions) {
  const BranchCase cases[] = {
      {"headed studs drop the τa line",
       With([](SlabCase& c) { c.connection = Connection::HeadedStud; }),
       {{"□スパン 設計時 (Ｌd) = 3m、施工時 (Ｌw) = 3m", 7, 22}, {"□３連梁、支保工無し", 7, 27}},
       {"□ずれ止めの許容せん断耐力 τa＝173N/mm/m"}},
      {"cantilever",
       With([](SlabCase& c) { c.cantilever = 1250; }),
       {{"   はね出し部(Ｌc) = 1.25m ", 7, 32}, {"□３連梁、支保工無し", 7, 37}},
       {}},
      {"two spans with shoring",
       With([](SlabCase& c) {
         c.support = Support::TwoSpan;
         c.shoring = true;
         c.design_span = 3600;
         c.construction_span = 3400;
       }),
       {{"□スパン 設計時 (Ｌd) = 3.6m、施工時 (Ｌw) = 3.4m", 7, 27}, {"□２連梁、支保工使用", 7, 32}},
       {}},
      {"simple span", With([](SlabCase& c) { c.support = Support::Simple; }), {{"□単純梁、支保工無し", 7, 32}}, {}},
      {"φ6-150", With([](SlabCase& c) { c.rebar_button = 10; }),
       {{"□ひび割れ防止筋 6φ-150x150(29.1N/㎡)", 7, 37}}, {}},
      {"φ6-100", With([](SlabCase& c) { c.rebar_button = 11; }),
       {{"□ひび割れ防止筋 6φ-100x100(43.6N/㎡)", 7, 37}}, {}},
      {"D10-@150", With([](SlabCase& c) { c.rebar_button = 13; }),
       {{"□ひび割れ防止筋 D10-@150(73.3N/㎡)", 7, 37}}, {}},
      {"approximate unit weight: no bar weight, fire bars still weighed",
       With([](SlabCase& c) {
         c.approximate_unit_weight = true;
         c.fire = true;
       }),
       {{"□ひび割れ防止筋 D10-@200", 7, 37}, {"□耐火補強筋  D13@300(32.6N/㎡)", 7, 42}},
       {}},
      {"lightweight concrete class 2, Fc 18, approximate γ",
       With([](SlabCase& c) {
         c.concrete = 2;
         c.fc_index = 0;
         c.approximate_unit_weight = true;
       }),
       {{"□コンクリート  軽量２種  Ｆc=18N/mm", 7, 17}},
       {}},
      {"connection on the sixth line", With([](SlabCase& c) { c.horizontal = true; }),
       {{"□鉄骨梁との接合  焼抜き栓溶接", 7, 42}}, {}},
      {"other construction load 0", With([](SlabCase& c) { c.other_construction = "0"; }),
       {{"□作業荷重  ", 115, 34}}, {"□施工時荷重  "}},
      {"other construction load 00", With([](SlabCase& c) { c.other_construction = "00"; }),
       {{"□施工時荷重  ", 115, 34}}, {"□作業荷重  "}},
      {"other construction load 500, 1960",
       With([](SlabCase& c) {
         c.other_construction = "500";
         c.construction_1960 = true;
       }),
       {{"□施工時荷重  ", 115, 34}, {" 2,460 N/㎡", 158, 34}},
       {}},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.name);
    vsheet::EnterAndCalculate(c.slab);
    RecordedSheet sheet(1);
    sheet.BeginDesignConditionsBlock();
    DrawDesignConditionsAndLoads();
    for (const Placed& p : c.expected) ExpectPlaced(sheet, p);
    for (const char* text : c.absent) EXPECT_FALSE(sheet.HasText(text)) << text;
  }
}

TEST(VerticalDesignLoads, ApproximateUnitWeightShowsTheRoundedGamma) {
  SlabCase c;
  c.concrete = 2;
  c.approximate_unit_weight = true;
  vsheet::EnterAndCalculate(c);
  RecordedSheet sheet(1);
  sheet.BeginDesignConditionsBlock();
  DrawDesignConditionsAndLoads();
  EXPECT_TRUE(sheet.HasText("  γ=18  S=100mm"));
}

// With the fire-protection bars on the sixth left line and the horizontal check on, the connection line
// goes to the right column when that column ends above the sixth line, else below the fire bars.
TEST(VerticalDesignLoads, ConnectionLineMakesRoomBesideOrBelowTheFireBars) {
  struct Case {
    const char* name;
    SlabCase slab;
    const char* text;
    double x_mm;
    int fire_cursor;  // the fire bars' line
    bool below;       // on the line below the fire bars rather than beside them
    int closing_cursor;
  } cases[] = {
      // Left column: τa, cantilever: sixth line at 47; right column ends at 34, next line 39.
      {"long left column",
       With([](SlabCase& s) {
         s.fire = true;
         s.horizontal = true;
         s.cantilever = 1000;
       }),
       "□鉄骨梁との接合  焼抜き栓溶接", 115, 47, false, 53},
      // Headed studs: sixth line at 37; the right column's next line 39 lies below it.
      {"short left column",
       With([](SlabCase& s) {
         s.fire = true;
         s.horizontal = true;
         s.connection = Connection::HeadedStud;
       }),
       "□鉄骨梁との接合  頭付きスタッド", 7, 37, true, 48},
      // Thick slab with studs: the connection below the fire bars, the closing rule 1.8 pitch down.
      {"thick slab with studs",
       With([](SlabCase& s) {
         s.fire = true;
         s.horizontal = true;
         s.connection = Connection::HeadedStud;
         s.thickness = 120;
       }),
       "□鉄骨梁との接合  頭付きスタッド", 7, 37, true, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vsheet::EnterAndCalculate(c.slab);
    RecordedSheet sheet(1);
    sheet.BeginDesignConditionsBlock();
    DrawDesignConditionsAndLoads();
    ExpectPlaced(sheet, {"□耐火補強筋  D13@300(32.6N/㎡)", 7, c.fire_cursor});
    const CanvasRecord& connection = sheet.Text(c.text);
    EXPECT_EQ(connection.x1, ColumnX(c.x_mm));
    EXPECT_EQ(connection.y1, Row(c.fire_cursor) + (c.below ? Px(5) : 0));
    EXPECT_EQ(LineCursor, c.closing_cursor);
    EXPECT_EQ(sheet.Lines().back().y1, Row(c.closing_cursor));
  }
}

}  // namespace
