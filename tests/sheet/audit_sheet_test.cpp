// Second look at the result window, the page elements and the closing block: the start-page text the
// two ways into the print settings hand over, the output state the calculation starts the screen sheet
// from, the room the remarks ask for, and the closing block of a first printed page in every
// combination of page-number position and fire appendix.
#include <gtest/gtest.h>

#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "sheet/calculation_view.h"
#include "sheet/closing.h"
#include "sheet/form3.h"
#include "sheet/form7.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/sheet/window_fixture.h"

namespace {

const CanvasRecord* FindRecord(const std::vector<CanvasRecord>& records, CanvasRecord::Kind kind,
                               const std::string& prefix = {}) {
  for (const auto& r : records)
    if (r.kind == kind && r.text.rfind(prefix, 0) == 0) return &r;
  return nullptr;
}

class SheetAuditWindow : public testing::Test {
 protected:
  void SetUp() override {
    EnsureSheetWindows();
    ResetPrintSettings();
  }
  void TearDown() override {
    Form7->Hide();
    Form3->SetEnabled(true);
    Form3->Hide();
    ResetPrintSettings();
  }
};

// The toolbar's "印刷の設定" remembers the start number the settings had; the menu's "印刷設定" opens
// them with whatever was remembered before.
TEST_F(SheetAuditWindow, ToolbarSettingsRememberTheStartNumberAndTheMenuDoesNot) {
  ScriptedUi ui;
  Form7->RadioButton2->SetChecked(true);  // a top number: the number controls are on
  ASSERT_TRUE(Form7->Edit2->Enabled());
  Form7->Edit2->SetText("7");
  SavedStartPageText = "3";

  Form3->Show();
  ASSERT_TRUE(Form3->N4->UserClick());
  EXPECT_TRUE(Form7->Visible());
  EXPECT_FALSE(Form3->Enabled());
  EXPECT_EQ(SavedStartPageText, "3");
  EXPECT_EQ(Form7->Edit2->Text(), "3");
  ASSERT_TRUE(Form7->BitBtn1->UserClick());

  Form7->Edit2->SetText("7");
  ASSERT_TRUE(Form3->SpeedButton1->UserClick());
  EXPECT_TRUE(Form7->Visible());
  EXPECT_EQ(SavedStartPageText, "7");
  EXPECT_EQ(Form7->Edit2->Text(), "7");
  ASSERT_TRUE(Form7->BitBtn1->UserClick());
  EXPECT_TRUE(Form3->Enabled());
}

// The calculation draws the screen sheet from a clean print state, whatever an earlier print left.
TEST_F(SheetAuditWindow, CalculationClearsWhatAnEarlierPrintLeft) {
  ScriptedUi ui;
  Form1->Edit7->SetText("0");
  PageCounter = 3;
  PrintLayoutStuds = PrintLayoutShoring = PrintLayoutThickSlab = PrintLayoutHeavyLoad = 1;
  PrintLayoutFireAppendix = 1;
  RemarkLineCount = 4;
  RemarksDrawn = 1;
  int modeWhileEngineRuns = -1;
  DrawCalculationSheets([&] {
    modeWhileEngineRuns = SheetOutputMode;
    RunEngineOnMainWindow();
  });
  EXPECT_EQ(modeWhileEngineRuns, 0);
  EXPECT_EQ(SheetOutputMode, 0);
  EXPECT_EQ(PageCounter, 0);
  EXPECT_EQ(PrintLayoutStuds, 0);
  EXPECT_EQ(PrintLayoutShoring, 0);
  EXPECT_EQ(PrintLayoutThickSlab, 0);
  EXPECT_EQ(PrintLayoutHeavyLoad, 0);
  EXPECT_EQ(PrintLayoutFireAppendix, 0);
  EXPECT_EQ(RemarkLineCount, 0);
  EXPECT_EQ(RemarksDrawn, 0);
  EXPECT_EQ(Form3->Image1->Height(), 1150);
}

TEST(SheetAuditPages, RemarksBelowTheLastBlockAskForTwelveMillimetresMoreWithTheFireAppendix) {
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
  RemarkLineCount = 0;
  PrintLayoutFireAppendix = 0;
}

class SheetAuditClosing : public testing::Test {
 protected:
  void SetUp() override {
    EnsureSheetWindows();
    ResetPrintSettings();
    ConstructionStageNG = DesignStageNG = CrackRebarNG = 0;
    DataFileShortName = "事務所.kd10";
    LastFormulaY = 0;
  }
  void TearDown() override {
    PrintWithFireAppendix = 0;
    PageNumberPosition = 0;
    CantileverSpan = 0;
    DataFileShortName.clear();
  }
};

// First printed page: the block stands at 265, 268 (top number) or 261 mm (bottom number) from the top
// of the page, 12 mm higher with the fire appendix, and 8 mm lower in every case.
TEST_F(SheetAuditClosing, FirstPrintedPageFollowsPositionAndFireAppendix) {
  struct Case {
    int position;
    int fire;
    double cantilever;
    double topMm;
  } cases[] = {
      {0, 0, 0, 265},   {11, 0, 0, 268},   {22, 0, 300, 261},
      {0, 1, 0, 265},   {10, 1, 0, 268},   {21, 1, 0, 261},
  };
  for (const auto& c : cases) {
    PaperSheet paper(600);
    PageNumberPosition = c.position;
    PrintWithFireAppendix = c.fire;
    CantileverSpan = c.cantilever;
    SheetCanvas->TextOut(MmToPx(13), MmToPx(150), "最後の行");
    DrawClosingBlock(1);
    const auto& r = paper.PageRecords(0);
    const int originY = MmToPx(c.topMm) - (c.fire ? MmToPx(12) : 0) + MmToPx(8);
    SCOPED_TRACE(testing::Message() << "position " << c.position << " fire " << c.fire);
    const CanvasRecord* note = FindRecord(r, CanvasRecord::Text, kSignificantFiguresNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->fontSize, 8);
    if (c.fire == 0) {
      const CanvasRecord* box = FindRecord(r, CanvasRecord::Rectangle);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->y1, originY);
      EXPECT_EQ(box->x1, MmToPx(13));
      EXPECT_EQ(note->x1, MmToPx(13) + MmToPx(41));
      EXPECT_EQ(note->y1, originY - MmToPx(c.cantilever > 0 ? 4.1 : 3.25));
      const CanvasRecord* heading = FindRecord(r, CanvasRecord::Text, kJudgementHeading);
      ASSERT_NE(heading, nullptr);
      EXPECT_EQ(heading->x1, MmToPx(13) + MmToPx(3));
      EXPECT_EQ(heading->y1, originY + MmToPx(1));
      EXPECT_EQ(heading->fontSize, 9);
      const CanvasRecord* message = FindRecord(r, CanvasRecord::Text, std::string(24, ' ') + "全てクリアしています。");
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->y1, originY + MmToPx(2.5));
      EXPECT_EQ(message->fontSize, 10);
      const CanvasRecord* file = FindRecord(r, CanvasRecord::Text, "事務所.kd10");
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(file->x1, MmToPx(13));
      EXPECT_EQ(file->y1, originY + MmToPx(9.5));
      EXPECT_EQ(file->fontSize, 9);
    } else {
      EXPECT_EQ(FindRecord(r, CanvasRecord::Rectangle), nullptr);
      const CanvasRecord* caution = FindRecord(r, CanvasRecord::Text, kFireCaution);
      ASSERT_NE(caution, nullptr);
      EXPECT_EQ(caution->y1, originY - MmToPx(6.5));
      EXPECT_EQ(caution->fontSize, 9);
      EXPECT_EQ(note->x1, MmToPx(13) + MmToPx(41));
      EXPECT_EQ(note->y1, originY - MmToPx(3.1));
      const CanvasRecord* rule = FindRecord(r, CanvasRecord::Line);
      ASSERT_NE(rule, nullptr);
      EXPECT_EQ(rule->y1, originY);
      EXPECT_EQ(rule->x1, MmToPx(13));
      EXPECT_EQ(rule->penWidth, 4);
    }
  }
}

}  // namespace
