// The section-properties listing: entry layout, masks, and which entries each case lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/section_listing.h"

namespace {

using vsheet::Connection;
using vsheet::Px;
using vsheet::RecordedSheet;
using vsheet::SlabCase;
using vsheet::Support;

// The design-conditions block leaves its closing rule at 48 on screen; the heading follows half a pitch
// lower (50) and the rows at 55, 60, 65 and 70.
constexpr int kStart = 48;
// Rows are 5 units apart from the heading at 50: Row(0) is OriginY + Px(50), and Row(1) is OriginY
// + Px(55).
int Row(int n) { return OriginY + Px(50 + 5 * n); }

// The cursor is set after the block begins, so the listing always starts from 48 whatever the
// block leaves in LineCursor.
void DrawListing(RecordedSheet& sheet) {
  sheet.BeginDesignConditionsBlock();
  LineCursor = kStart;
  DrawSectionPropertiesListing();
}

// An entry starts at its column, or 1 mm after the entry before it on the same row where that one
// reaches further (a long value with its bracket).
int ExpectedEntryX(const vsheet::RecordedSheet& sheet, size_t index, double column_mm) {
  const int x = ColumnX(column_mm);
  if (index == 0) return x;
  // The record drawn just before the entry, which for a later entry is the previous entry's last
  // piece (its bracket or power). Tops more than 1.5 mm apart mean that piece is on another row,
  // so only the column counts.
  const CanvasRecord& before = sheet.After(index - 1, 0);
  if (std::abs(before.y1 - sheet.After(index, 0).y1) > MmToPx(1.5)) return x;
  return std::max(x, before.x2 + MmToPx(1));
}

// The values are overwritten after calculating and before drawing, so the listing shows them.
// 12345.4 becomes "12,345", 987.5 rounds to "988", 1234.56 to "1,234.6", and 0.4 to "0".
TEST(VerticalSectionListing, EntriesShowValueExponentUnitAndBracketInARow) {
  vsheet::EnterAndCalculate(SlabCase{});
  // Values chosen to show each mask's rounding and grouping.
  CompositeZc = 12345.4;
  CompositeIn = 987.5;
  DeckModulus = 26.3;
  CompositeZt = 1234.56;
  CompositeEZt = 0.4;
  DeckInertia = 137;
  CompositeSn = 2500;
  RecordedSheet sheet(1);
  DrawListing(sheet);

  // The heading sits at the 3 mm column on row 0 in the screen heading colour.
  const CanvasRecord& heading = sheet.Text("《断面性能》");
  EXPECT_EQ(heading.x1, ColumnX(3));
  EXPECT_EQ(heading.y1, Row(0));
  EXPECT_EQ(heading.color, kScreenHeadingColor);

  struct Expected {
    const char* first;
    double x_mm;
    int row;
    const char* power;
    const char* bracket;  // "" for none
  } entries[] = {
      {"□cＺc=12,345x10", 5, 1, "3", "(n=15)"},
      {"□cＩn=988 x10", 65, 1, "4", "(n=15)"},
      {"□sＺe=26.3 x10", 125, 1, "3", ""},
      {"□cＺt=1,234.6 x10", 5, 2, "3", "(n=15)"},
      {"□eＺt=0 x10", 65, 2, "3", "(n=15)"},
      {"□sＩ =137 x10", 125, 2, "4", "(C=1.0)"},
      {"□cＳn=2,500 x10", 5, 3, "3", "(n=15)"},
  };
  // Each entry draws value, ten's power, "mm", mm's power and an optional bracket. These are read
  // as the records at offsets 0 to 4 from the entry's first text.
  for (const Expected& e : entries) {
    SCOPED_TRACE(e.first);
    const size_t i = sheet.IndexOf(e.first);
    const CanvasRecord& value = sheet.After(i, 0);
    EXPECT_EQ(value.x1, ExpectedEntryX(sheet, i, e.x_mm));
    EXPECT_EQ(value.y1, Row(e.row));
    EXPECT_EQ(value.color, clWhite);
    const CanvasRecord& ten_power = sheet.After(i, 1);
    const CanvasRecord& mm = sheet.After(i, 2);
    const CanvasRecord& mm_power = sheet.After(i, 3);
    EXPECT_EQ(ten_power.text, e.power);
    EXPECT_EQ(ten_power.fontSize, 7);
    EXPECT_EQ(ten_power.x1, value.x2 + Px(1.0));  // screen superscript: 1 mm right, 0.8 mm up
    EXPECT_EQ(ten_power.y1, value.y1 - Px(0.8));
    EXPECT_EQ(mm.text, "mm");
    EXPECT_EQ(mm.x1, ten_power.x2);
    EXPECT_EQ(mm.y1, Row(e.row));
    EXPECT_EQ(mm.fontSize, 9);
    EXPECT_EQ(mm_power.text, e.power);
    if (*e.bracket != '\0') {
      const CanvasRecord& bracket = sheet.After(i, 4);
      EXPECT_EQ(bracket.text, e.bracket);
      EXPECT_EQ(bracket.x1, mm_power.x2);
      EXPECT_EQ(bracket.y1, Row(e.row));
    } else {
      // sＺe has no bracket, so offset 4 is already the next entry's symbol.
      EXPECT_EQ(sheet.After(i, 4).text.rfind("□", 0), 0u);  // the next entry follows at once
    }
  }
  // Three rows end the listing at 48 + 2 + 5 × 3 = 65, the same formula as the next test.
  EXPECT_EQ(LineCursor, 65);
  // With no creep and no shoring there is neither a Zte entry nor an n = 45 inertia entry.
  EXPECT_FALSE(sheet.HasTextStarting("□Ｚte="));
  EXPECT_FALSE(sheet.HasText("□cＩ"));
}

// Which entries close the listing: the n = 45 pair serves the shear flow with shoring unless the
// connection is the headed stud; Zte serves the creep check of the deck's bottom edge.
TEST(VerticalSectionListing, CreepShoringAndConnectionChooseTheLastRows) {
  struct Case {
    const char* name;
    bool creep;
    bool shoring;
    Connection connection;
    const char* zt_bracket;
    int zte_row;          // 0: no Zte entry
    double zte_x_mm;
    bool n45_row;         // row 4 with cI3n and cS3n
  } cases[] = {
      {"plain", false, false, Connection::PlugWeld, "(n=15)", 0, 0, false},
      {"shored plug welds", false, true, Connection::PlugWeld, "(n=15)", 0, 0, true},
      {"shored studs", false, true, Connection::HeadedStud, "(n=15)", 0, 0, false},
      {"creep, plug welds", true, false, Connection::PlugWeld, "(n=45)", 3, 65, false},
      {"creep, shot pins", true, false, Connection::ShotPin, "(n=45)", 3, 65, false},
      {"creep, studs", true, false, Connection::HeadedStud, "(n=15)", 3, 65, false},
      {"creep, shored studs", true, true, Connection::HeadedStud, "(n=15)", 3, 65, false},
      {"creep, shored plug welds", true, true, Connection::PlugWeld, "(n=45)", 4, 125, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlabCase slab;
    // 8000 + 2000 = 10000 in superimposed load is above the 9800 that the last-but-one test shows
    // is not yet a creep case. The creep choice alone then decides CreepCaseApplies.
    slab.live = "8000";
    slab.finish = "2000";
    slab.creep = c.creep;
    slab.shoring = c.shoring;
    slab.connection = c.connection;
    vsheet::EnterAndCalculate(slab);
    ASSERT_EQ(CreepCaseApplies(), c.creep);
    RecordedSheet sheet(1);
    DrawListing(sheet);

    EXPECT_TRUE(sheet.HasText(c.creep ? "《断面性能》（クリープに対する検討有り）" : "《断面性能》"));
    // The creep case lists the creep modulus, so the expected text is built from whichever global
    // the listing reads.
    const double zt = c.creep ? CompositeZtCreep : CompositeZt;
    const size_t zt_entry = sheet.IndexOf("□cＺt=" + FormatFloat("##,##0.#", zt) + " x10");
    EXPECT_EQ(sheet.After(zt_entry, 4).text, c.zt_bracket);

    if (c.zte_row == 0) {
      EXPECT_FALSE(sheet.HasTextStarting("□Ｚte="));
    } else {
      // Zte takes row 3 at 65 mm, or row 4 at 125 mm when the n = 45 pair fills row 4's first two
      // columns.
      const CanvasRecord& zte = sheet.Text("□Ｚte=" + FormatFloat("##0.#", DeckModulusBottom) + " x10");
      EXPECT_EQ(zte.x1, ExpectedEntryX(sheet, sheet.IndexOf(zte.text), c.zte_x_mm));
      EXPECT_EQ(zte.y1, Row(c.zte_row));
    }
    EXPECT_EQ(sheet.HasText("□cＩ"), c.n45_row);
    EXPECT_EQ(sheet.HasText("□cＳ"), c.n45_row);
    if (c.n45_row) {
      EXPECT_EQ(sheet.Text("□cＩ").x1, ColumnX(5));
      EXPECT_EQ(sheet.Text("□cＩ").y1, Row(4));
      EXPECT_EQ(sheet.Text("□cＳ").x1, ExpectedEntryX(sheet, sheet.IndexOf("□cＳ"), 65));
      EXPECT_EQ(sheet.TextStarting("n=" + FormatFloat("##,##0", CompositeIn45) + " x10").y1, Row(4));
      EXPECT_EQ(sheet.TextStarting("n=" + FormatFloat("##,##0", CompositeSn45) + " x10").y1, Row(4));
    }
    // For example, a shored plug-weld case ends at 48 + 2 + 20 = 70, and the others at 65.
    EXPECT_EQ(LineCursor, kStart + 2 + 5 * (c.n45_row ? 4 : 3));
  }
}

// 8800 + 1000 is exactly 9800 and the creep check is on, yet the listing keeps the plain heading.
// Distinct values 111 and 222 show that the ordinary Zt is the one listed.
TEST(VerticalSectionListing, ExactlyNineThousandEightHundredIsNotTheCreepCase) {
  SlabCase slab;
  slab.live = "8800";
  slab.finish = "1000";
  slab.creep = true;
  vsheet::EnterAndCalculate(slab);
  ASSERT_EQ(SuperimposedLoad, 9800);
  ASSERT_EQ(CreepCheckOn, 1);
  CompositeZtCreep = 111;
  CompositeZt = 222;
  RecordedSheet sheet(1);
  DrawListing(sheet);
  EXPECT_TRUE(sheet.HasText("《断面性能》"));
  EXPECT_TRUE(sheet.HasText("□cＺt=222 x10"));
  EXPECT_FALSE(sheet.HasTextStarting("□Ｚte="));
}

TEST(VerticalSectionListing, LoweredThreeOfTheCreepInertiaSitsHalfAMillimetreDown) {
  SlabCase slab;
  slab.shoring = true;
  vsheet::EnterAndCalculate(slab);
  // Mode 1 and mode 2 draw the same listing; mode 2 is checked below for paper superscripts and a
  // black heading.
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    RecordedSheet sheet(mode);
    sheet.BeginDesignConditionsBlock();
    LineCursor = kStart;
    DrawSectionPropertiesListing();
    const int row_y = OriginY + Px(kStart + LinePitch / 2 + 4 * LinePitch);
    const size_t i = sheet.IndexOf("□cＩ");
    const CanvasRecord& symbol = sheet.After(i, 0);
    const CanvasRecord& three = sheet.After(i, 1);
    const CanvasRecord& rest = sheet.After(i, 2);
    EXPECT_EQ(symbol.y1, row_y);
    EXPECT_EQ(three.text, "3");
    EXPECT_EQ(three.fontSize, 8);
    EXPECT_EQ(three.x1, symbol.x2);
    // The "3" is drawn at font size 8 and lowered 0.5 mm, and the rest of the symbol continues
    // from its right edge.
    EXPECT_EQ(three.y1, row_y + Px(0.5));
    EXPECT_EQ(rest.text, "n=" + FormatFloat("##,##0", CompositeIn45) + " x10");
    EXPECT_EQ(rest.x1, three.x2);
    EXPECT_EQ(rest.y1, row_y);
    EXPECT_EQ(rest.fontSize, BaseFontSize);
    // Paper superscripts sit 0.28 mm up, directly at the pen.
    if (mode == 2) {
      // The record after the rest is its power, at the pen with no gap.
      EXPECT_EQ(sheet.After(i, 3).x1, rest.x2);
      EXPECT_EQ(sheet.After(i, 3).y1, row_y - Px(0.28));
      EXPECT_EQ(sheet.Text("《断面性能》").color, clBlack);
    }
  }
}

TEST(VerticalSectionListing, DeflectionFactorFollowsDeckAndSupport) {
  struct Case {
    int deck;
    Support support;
    const char* bracket;
  } cases[] = {
      {50, Support::ThreeSpan, "(C=1.0)"},
      {75, Support::ThreeSpan, "(C=1.2)"},
      {75, Support::TwoSpan, "(C=1.2)"},
      {75, Support::Simple, "(C=1.0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bracket);
    SlabCase slab;
    slab.deck = c.deck;
    slab.support = c.support;
    vsheet::EnterAndCalculate(slab);
    RecordedSheet sheet(1);
    DrawListing(sheet);
    // The bracket holds the factor C: 1.2 for the 75 deck unless simply supported, and 1.0 for the
    // 50 deck and for simple support.
    const size_t i = sheet.IndexOf("□sＩ =" + FormatFloat("##0.#", DeckInertia) + " x10");
    EXPECT_EQ(sheet.After(i, 4).text, c.bracket);
  }
}

}  // namespace
