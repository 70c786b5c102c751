// Room checks, page breaks, page numbers and the remarks of a printed sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/shown_design.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/sheet/window_fixture.h"

namespace {

// The layout flags and the advice, creep and remarks switches are globals that persist across
// tests and change how much room a block needs. Each test therefore starts with all of them at
// zero and with default print settings.
class SheetPages : public testing::Test {
 protected:
  void SetUp() override {
    EnsureDrawingWindows();
    ResetPrintSettings();
    PrintLayoutStuds = PrintLayoutShoring = PrintLayoutThickSlab = PrintLayoutHeavyLoad = 0;
    PrintLayoutFireAppendix = 0;
    RebarAdviceDrawn = 0;
    CreepCheckOn = 0;
    RemarksDrawn = 0;
  }
};

// EnsurePageRoom breaks the page when the room left is less than the key's need plus 10 mm. A
// break advances PageCounter and sets PageBreakDone. For example, shoring raises ずれ止め from 22 to
// 31 mm, and 31 + 10 = 41 exceeds the 40 mm left.
TEST_F(SheetPages, RoomCheckBreaksOnlyWhenTheBlockDoesNotFit) {
  struct Case {
    const char* key;
    int studs;
    int shoring;
    bool breaks;
  } cases[] = {
      {"たわみ", 0, 0, false},          // 14 + 10 <= 40
      {"ずれ止め", 0, 0, false},        // 22 + 10 <= 40
      {"ずれ止め", 0, 1, true},         // 31 + 10 > 40
      {"ずれ止め", 1, 1, false},        // never checked with headed studs
      {"注意", 0, 0, true},             // 50 + 10 > 40
      {"はね出したわみ", 0, 0, false},  // 14 without a bottom number
      {"ほかの見出し", 0, 0, false},    // unknown keys need nothing
  };
  for (const auto& c : cases) {
    PaperSheet paper(600);
    PrintLayoutStuds = c.studs;
    PrintLayoutShoring = c.shoring;
    paper.LeaveRoom(40);
    EnsurePageRoom(c.key);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(paper.Pages(), c.breaks ? 2 : 1);
    EXPECT_EQ(PageCounter, c.breaks ? 2 : 1);
    EXPECT_EQ(PageBreakDone, c.breaks ? 1 : 0);
  }
}

// With たわみ needing 14 mm, the threshold is 24 mm: 23 mm left breaks, while exactly 24 mm fits, so
// the comparison is strict.
TEST_F(SheetPages, RoomBoundaryIsNeedPlusTenMillimetres) {
  for (int left : {23, 24}) {
    PaperSheet paper(600);
    paper.LeaveRoom(left);
    EnsurePageRoom("たわみ");
    EXPECT_EQ(paper.Pages(), left < 24 ? 2 : 1) << left << " mm left";
  }
}

// With the page number at the foot the deflection block also keeps the number's row (8 mm) free: its
// formula would otherwise reach into the number.
TEST_F(SheetPages, DeflectionKeepsTheRowOfABottomNumberFree) {
  // Positions in the twenties print the number at the foot, which adds 8 mm and moves the break
  // point from 24 to 32 mm, so 31 mm breaks and 32 mm fits. Positions 11 and 0 keep the 24 mm
  // threshold.
  struct Case {
    int position;
    int left;
    bool breaks;
  } cases[] = {{21, 31, true}, {21, 32, false}, {22, 31, true}, {11, 24, false}, {0, 24, false}};
  for (const auto& c : cases) {
    PageNumberPosition = c.position;
    PaperSheet paper(600);
    paper.LeaveRoom(c.left);
    EnsurePageRoom("たわみ");
    EXPECT_EQ(paper.Pages(), c.breaks ? 2 : 1) << "position " << c.position << ", " << c.left << " mm left";
  }
}

// For はね出したわみ, a number at the foot raises the need from 14 to 25 mm, but only while
// PrintLayoutStuds is clear. With studs set, or with a top number, the need stays at 14.
TEST_F(SheetPages, CantileverDeflectionNeedsMoreRoomAboveABottomNumber) {
  PageNumberPosition = 21;
  EXPECT_EQ(PageRoomNeeded("はね出したわみ"), 25);
  PrintLayoutStuds = 1;
  EXPECT_EQ(PageRoomNeeded("はね出したわみ"), 14);
  PrintLayoutStuds = 0;
  PageNumberPosition = 12;
  EXPECT_EQ(PageRoomNeeded("はね出したわみ"), 14);
}

// After a break, the new page's origin is a fixed 6.35 mm truncated to pixels, for example 75 px
// at 300 dpi. The line cursor returns to 0 and the font to the base size, so drawing resumes at
// the same physical place on any printer.
TEST_F(SheetPages, FirstLineAfterABreakIsTheSameDistanceAtEveryResolution) {
  struct Case {
    int dpi;
    int originY;
  } cases[] = {{300, 75}, {600, 150}, {1200, 300}};
  for (const auto& c : cases) {
    PaperSheet paper(c.dpi);
    LineCursor = 37;
    paper.LeaveRoom(5);
    EnsurePageRoom("注意");
    EXPECT_EQ(OriginY, c.originY) << c.dpi;
    EXPECT_NEAR(OriginY / PixelsPerMm, 6.35, 1 / PixelsPerMm);
    EXPECT_EQ(LineCursor, 0);
    EXPECT_EQ(SheetCanvas->Font().Size(), BaseFontSize);
  }
}

// The row comments spell the seven flags, in the struct's order, as 9 when set and 1 when clear.
// For some codes the need also depends on the title or on the page numbers being enabled: 1991919
// gives 99 with a title and 15 without, while 1111111 gives 15 even with both.
TEST_F(SheetPages, CrackRebarRoomFollowsTheLayoutCode) {
  struct Case {
    int advice, creep, heavy, thick, shoring, studs, fire;
    bool title;
    bool numbersOn;
    int need;
  } cases[] = {
      {0, 1, 1, 1, 1, 0, 1, false, false, 99},  // 1999919
      {1, 1, 1, 1, 1, 0, 1, false, false, 99},  // 9999919
      {0, 1, 1, 0, 1, 0, 1, true, false, 99},   // 1991919 with a title
      {0, 1, 1, 0, 1, 0, 1, false, false, 15},  // 1991919 without
      {0, 1, 1, 0, 1, 0, 0, true, false, 99},   // 1991911
      {1, 1, 1, 1, 1, 0, 0, false, false, 15},  // 9999911 without a title
      {1, 1, 1, 0, 1, 0, 1, false, true, 99},   // 9991919 with page numbers
      {1, 1, 1, 0, 1, 0, 1, false, false, 15},  // 9991919 with neither
      {0, 0, 0, 0, 0, 0, 0, true, true, 15},    // 1111111
  };
  for (const auto& c : cases) {
    RebarAdviceDrawn = c.advice;
    CreepCheckOn = c.creep;
    PrintLayoutHeavyLoad = c.heavy;
    PrintLayoutThickSlab = c.thick;
    PrintLayoutShoring = c.shoring;
    PrintLayoutStuds = c.studs;
    PrintLayoutFireAppendix = c.fire;
    // The title and the page-number switch are set through Form7's controls, and they are the only
    // inputs that differ between some rows with the same code.
    Form7->Edit1->SetText(c.title ? "第二庁舎" : kNoTitle);
    Form7->ComboBox1->SetEnabled(c.numbersOn);
    EXPECT_EQ(PageRoomNeeded("ひび割れ防止筋"), c.need)
        << c.advice << c.creep << c.heavy << c.thick << c.shoring << c.studs << c.fire << " title " << c.title;
  }
}

// With a start page of 5, the page being closed is numbered 5 and the new page 6. Positions in the
// twenties print the old page's number at its foot, positions 10 and 12 print the new page's
// number at its top, and style 1 wraps the number in dashes.
TEST_F(SheetPages, PageNumbersCountFromTheStartPageInTheChosenStyle) {
  struct Case {
    int position;
    int style;
    const char* bottomOfPage1;  // "" when none
    const char* topOfPage2;
  } cases[] = {
      {22, 0, "5", ""},
      {21, 1, "-5-", ""},
      {12, 1, "", "-6-"},
      {10, 0, "", "6"},
  };
  for (const auto& c : cases) {
    PaperSheet paper(600);
    StartPageText = "5";
    PageNumberPosition = c.position;
    Form7->ComboBox1->SetItemIndex(c.style);
    paper.LeaveRoom(5);
    StartNewPrintPage();
    ASSERT_EQ(paper.Pages(), 2);
    SCOPED_TRACE(c.position);
    // A foot number's y is the page height minus 0.8 × 10 mm, rounded up (188.98 px is subtracted
    // at 600 dpi), and it is drawn at size 10.
    if (*c.bottomOfPage1 != '\0') {
      const auto found = paper.TextsOnPage(0, c.bottomOfPage1);
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].y1, static_cast<int>(std::ceil(PageHeightPx - 10 * PixelsPerMm * 0.8)));
      EXPECT_EQ(found[0].fontSize, 10);
      EXPECT_EQ(BottomPageNumber, 5);
    } else {
      EXPECT_TRUE(paper.PageRecords(0).empty());
    }
    // A top number sits 4 mm down the page, and PageHeaderTop is set to that same height.
    if (*c.topOfPage2 != '\0') {
      const auto found = paper.TextsOnPage(1, c.topOfPage2);
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].y1, MmToPx(4));
      EXPECT_EQ(TopPageNumber, 6);
      EXPECT_EQ(PageHeaderTop, MmToPx(4));
    } else {
      EXPECT_TRUE(paper.PageRecords(1).empty());
    }
  }
}

// The units digit chooses the column, and the tens digit makes no difference. A units digit of 0
// gives 5 mm from the left, 1 gives half of the width less the argument in millimetres, and 2
// gives the right edge less the argument and a further 12 mm.
TEST_F(SheetPages, PageNumberColumns) {
  DotsPerInch = 600;
  PixelsPerMm = 600 / 25.4;
  PageWidthPx = 4800;
  struct Case {
    int position;
    int x;
  } cases[] = {
      {10, 118}, {20, 118},    // 5 mm
      {11, 2364}, {21, 2364},  // (4800 - 3 x 23.622) x 0.5
      {12, 4445}, {22, 4445},  // 4800 - 3 mm - 12 mm
  };
  for (const auto& c : cases) EXPECT_EQ(PageNumberXFor(c.position, 3), c.x) << c.position;
}

// The printed number is the start page plus PageCounter minus 1. " 7" is read as 7 despite its
// leading space and gives 8 on page 2, while "" and "abc" fall back to a start of 1 and give 2.
TEST_F(SheetPages, UnusableStartPageIsReadAsOne) {
  for (const char* text : {"", "abc", " 7"}) {
    StartPageText = text;
    PageCounter = 2;
    EXPECT_EQ(PageNumberText(), std::string(text) == " 7" ? "8" : "2") << '"' << text << '"';
  }
}

// The thick-slab and heavy-load layouts start just past their limits: 100 mm and 9800 N/m² keep the
// ordinary layout.
TEST_F(SheetPages, LayoutFlagsTurnOnOnlyPastTheirLimits) {
  ScriptedUi ui;
  struct Row {
    const char* thickness;
    double load;
    int thick;
    int heavy;
  } rows[] = {{"100", 9800, 0, 0}, {"101", 9800, 1, 0}, {"100", 9801, 0, 1}, {"99", 9799.9, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.thickness) + " mm, " + std::to_string(r.load) + " N/m2");
    // Both flags are cleared for each row, because PreparePrintLayoutFlags only ever sets them.
    // Without this, a row that turned a flag on would carry it into the following rows.
    PrintLayoutThickSlab = PrintLayoutHeavyLoad = 0;
    ShownDesign.ThicknessText = r.thickness;
    SuperimposedLoad = r.load;
    PreparePrintLayoutFlags();
    EXPECT_EQ(PrintLayoutThickSlab, r.thick);
    EXPECT_EQ(PrintLayoutHeavyLoad, r.heavy);
  }
  // These globals are shared with other tests, so they go back to their defaults after the loop.
  PrintLayoutThickSlab = PrintLayoutHeavyLoad = 0;
  ShownDesign = TShownDesign();
  SuperimposedLoad = 0;
}

// A single PreparePrintLayoutFlags call sets all five layout flags from the design, the load and
// PrintWithFireAppendix. It counts remark lines only while the remarks check box is on.
TEST_F(SheetPages, LayoutFlagsAndRemarkCountAreTakenBeforePrinting) {
  ScriptedUi ui;
  ShownDesign.ConnectionIndex = 1;
  ShownDesign.Shoring = true;
  ShownDesign.NoShoring = false;
  ShownDesign.ThicknessText = "120";
  SuperimposedLoad = 9801;
  PrintWithFireAppendix = 1;
  // Five lines ending in an empty one give a count of 4: the trailing empty line is not counted,
  // but the two inner empty lines are.
  Form7->RichEdit1->Lines().Assign({"一行目", "", "", "四行目", ""});
  Form7->CheckBox1->SetChecked(true);
  PreparePrintLayoutFlags();
  EXPECT_EQ(PrintLayoutStuds, 1);
  EXPECT_EQ(PrintLayoutShoring, 1);
  EXPECT_EQ(PrintLayoutThickSlab, 1);
  EXPECT_EQ(PrintLayoutHeavyLoad, 1);
  EXPECT_EQ(PrintLayoutFireAppendix, 1);
  EXPECT_EQ(RemarkLineCount, 4);

  // Flags only ever turn on; the remark count follows the switch.
  PrintWithFireAppendix = 0;
  ShownDesign.ThicknessText = "100";
  Form7->CheckBox1->SetChecked(false);
  PreparePrintLayoutFlags();
  EXPECT_EQ(PrintLayoutFireAppendix, 1);
  EXPECT_EQ(PrintLayoutThickSlab, 1);
  EXPECT_EQ(RemarkLineCount, 0);

  ShownDesign = TShownDesign();
  SuperimposedLoad = 0;
}

// This check compares the block's end with a fixed limit instead of the room left, and it never
// starts a new page. For example, a pen at 222 mm ends at 253 mm, which is within 254, so the
// block is drawn, while a pen at 224 mm reaches 255 mm, so it is skipped.
TEST_F(SheetPages, RemarksBelowTheSheetWhenTheyFit) {
  Form7->RichEdit1->Lines().Assign({"一行目", "", "", "四行目"});
  RemarkLineCount = 4;
  struct Case {
    int fire;
    int penMm;  // pen y in mm from the top
    bool drawn;
  } cases[] = {
      // need 21 mm: drawn when 254 mm (240 with the fire appendix) lies below pen + 10 + 21 mm
      {0, 222, true},
      {0, 224, false},
      {1, 208, true},
      {1, 210, false},
  };
  for (const auto& c : cases) {
    PaperSheet paper(600);
    PrintLayoutFireAppendix = c.fire;
    // RemarksDrawn is cleared for each row, because the row checks whether this call drew the
    // block.
    RemarksDrawn = 0;
    SheetCanvas->MoveTo(0, MmToPx(c.penMm));
    EnsurePageRoom("備考1ページ");
    SCOPED_TRACE(testing::Message() << "fire " << c.fire << " pen " << c.penMm);
    EXPECT_EQ(paper.Pages(), 1);  // never a new page
    EXPECT_EQ(RemarksDrawn != 0, c.drawn);
    const auto& records = paper.PageRecords(0);
    if (!c.drawn) {
      EXPECT_TRUE(records.empty());
      continue;
    }
    ASSERT_EQ(records.size(), 5u);  // heading and four lines, two of them empty
    EXPECT_EQ(records[0].text, "     " + std::string(40, '-') + " 《 備   考 》 " + std::string(40, '-'));
    // The block top is the pen plus 10 mm, truncated. The heading sits 3.5 mm below the top, and
    // the remark lines follow from 5 mm down in 4 mm steps, so line four lands at 5 + 3 × 4 = 17
    // mm.
    const int top = static_cast<int>(std::trunc(MmToPx(c.penMm) + 10 * PixelsPerMm));
    EXPECT_EQ(records[0].y1, top + MmToPx(3.5));
    EXPECT_EQ(records[1].text, "一行目");
    EXPECT_EQ(records[1].x1, OriginX + MmToPx(7));
    EXPECT_EQ(records[1].y1, static_cast<int>(std::trunc(5 * PixelsPerMm + top + MmToPx(3.5))));
    EXPECT_EQ(records[2].text, "");
    EXPECT_EQ(records[4].text, "四行目");
    EXPECT_EQ(records[4].y1, static_cast<int>(std::trunc(17 * PixelsPerMm + top + MmToPx(3.5))));
  }
}

// Drawn from OriginY instead of the pen, the heading sits 3.5 mm above the origin with a 100-dash
// rule on the origin itself. The lines then start 5 mm below in 4 mm steps, which puts the second
// line at 9 mm.
TEST_F(SheetPages, RemarksBlockAtTheOrigin) {
  PaperSheet paper(600);
  Form7->RichEdit1->Lines().Assign({"備考の一行目", "二行目"});
  RemarkLineCount = 2;
  OriginY = 1000;
  DrawRemarksBlock();
  const auto& r = paper.PageRecords(0);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].text, "《 備   考 》");
  EXPECT_EQ(r[0].y1, 1000 - MmToPx(3.5));
  EXPECT_EQ(r[1].text, std::string(100, '-'));
  EXPECT_EQ(r[1].y1, 1000);
  EXPECT_EQ(r[2].y1, static_cast<int>(std::trunc(5 * PixelsPerMm + 1000)));
  EXPECT_EQ(r[3].text, "二行目");
  EXPECT_EQ(r[3].y1, static_cast<int>(std::trunc(9 * PixelsPerMm + 1000)));
}

// The need is 4 mm per remark line plus 5 mm, so 4 lines give 21 and 15 lines give 65, and the
// fire appendix adds a flat 12 mm.
TEST_F(SheetPages, RemarksBelowTheLastBlockAskForTwelveMillimetresMoreWithTheFireAppendix) {
  struct Case {
    int lines;
    int fire;
    int need;
  } cases[] = {{1, 0, 9}, {4, 0, 21}, {15, 0, 65}, {4, 1, 33}, {15, 1, 77}};
  for (const auto& c : cases) {
    RemarkLineCount = c.lines;
    PrintLayoutFireAppendix = c.fire;
    EXPECT_EQ(PageRoomNeeded("備考1ページ"), c.need) << c.lines << " lines, fire " << c.fire;
  }
  // The fixture does not clear RemarkLineCount, so it is reset here for the tests that follow.
  RemarkLineCount = 0;
  PrintLayoutFireAppendix = 0;
}

}  // namespace
