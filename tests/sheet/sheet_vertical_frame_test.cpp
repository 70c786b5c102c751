// The frame of the vertical sheet: device set-up, heading and title box, the frame of the design-conditions block,
// the calculation heading, the closing block, and the tail of a printed sheet (remarks, page numbers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "platform/printer.h"
#include "platform/os.h"
#include "sheet/closing.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/sheet/sheet_fixture.h"
#include "tests/sheet/window_fixture.h"
#include "vertical/vertical_sheet.h"

namespace {

// rfind with a start position of 0 can only match at index 0, so this is true exactly when s
// begins with prefix; an empty prefix matches every string.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Returns the first text record in drawing order whose text begins with prefix, or nullptr. A
// short prefix such as "3" also matches any longer text starting with it, so the tests rely on the
// wanted record being drawn first.
const CanvasRecord* FindText(const std::vector<CanvasRecord>& records, const std::string& prefix) {
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Text && StartsWith(r.text, prefix)) return &r;
  return nullptr;
}

// Keeps drawing order, so front() is the first rectangle drawn (the title box when there is one)
// and back() is the last (the closing box).
std::vector<CanvasRecord> Rectangles(const std::vector<CanvasRecord>& records) {
  std::vector<CanvasRecord> found;
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Rectangle) found.push_back(r);
  return found;
}

// The title up to the deck plate name. The full title is this prefix plus an ending built from the
// deck, the plate and the coating.
const char* const kTitleStart = "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：";

class SheetVerticalFrame : public testing::Test {
 protected:
  // Order matters here. The windows must exist before ResetPrintSettings writes into Form7's
  // controls. The file name is set after RunEngineOn because RunEngineOn replaces ShownDesign as a
  // whole and would drop it.
  void SetUp() override {
    EnsureDrawingWindows();
    ResetPrintSettings();
    RunEngineOn(StartUpCase());
    ShownDesign.FileName = "倉庫棟.kd10";
  }
  // ShownDesign is a global that outlives the test, so it goes back to a default record; each test
  // rebuilds it through SetUp.
  void TearDown() override { ShownDesign = TShownDesign(); }
  // Prints the vertical sheet at dpi into a PDF; the pages stay readable through paper.PageRecords.
  void Print(PaperSheet& paper) {
    (void)paper;
    // Every print starts counting from 1; several tests check that the counter is back at 1 once
    // the sheet is drawn.
    PageCounter = 1;
    PreparePrintLayoutFlags();
    SheetOutputMode = 2;
    // paper is not passed on; the tests read the pages back from it after the call.
    DrawVerticalSheet(Form3->VerticalSheetTarget());
  }
};

// Without a title, the heading moves up by 5 mm (the -5 term), so the title sits at 17 − 5 − 4.5 =
// 7.5 mm. Nothing named 物件名 is drawn, and the printer is no longer printing after the sheet.
TEST_F(SheetVerticalFrame, PaperHeadingWithoutTitleOrTopNumber) {
  PaperSheet paper(600, false);
  Print(paper);
  const auto& page = paper.PageRecords(0);
  const CanvasRecord* title = FindText(page, kTitleStart);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, MmToPx(13));
  EXPECT_EQ(title->y1, MmToPx(17) + MmToPx(-5) - MmToPx(4.5));  // 7.5 mm
  EXPECT_EQ(title->fontSize, 11);
  EXPECT_EQ(FindText(page, "物件名"), nullptr);
  EXPECT_EQ(PageCounter, 1);
  EXPECT_FALSE(Printer()->Printing());
}

TEST_F(SheetVerticalFrame, PaperHeadingWithTitleBoxAndTopNumber) {
  PaperSheet paper(600, false);
  PrintTitle = "倉庫棟";
  PageNumberPosition = 11;
  StartPageText = "3";
  Print(paper);
  const auto& page = paper.PageRecords(0);
  const CanvasRecord* number = FindText(page, "3");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->y1, MmToPx(4));
  EXPECT_EQ(number->fontSize, 10);
  const auto rects = Rectangles(page);
  ASSERT_FALSE(rects.empty());
  const CanvasRecord& box = rects.front();  // the title box comes first
  EXPECT_EQ(box.x1, MmToPx(13));
  EXPECT_EQ(box.y1, MmToPx(5) + MmToPx(4));  // 9 mm
  EXPECT_EQ(box.y2, box.y1 + MmToPx(6));      // 15 mm
  EXPECT_EQ(box.x2 - box.x1, MmToPx(174));
  EXPECT_EQ(box.penWidth, 6);
  const CanvasRecord* label = FindText(page, "物件名： 倉庫棟");
  ASSERT_NE(label, nullptr);
  // The label sits 1.3 mm inside the top of the box, at 10.3 mm.
  EXPECT_EQ(label->y1, box.y1 + MmToPx(1.3));
  const CanvasRecord* title = FindText(page, kTitleStart);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->y1, MmToPx(17) + MmToPx(4) - MmToPx(4.5));  // 16.5 mm
}

// A coating such as Z27 is named in parentheses after the deck. The 他[めっき] row leaves the
// parentheses out altogether.
TEST_F(SheetVerticalFrame, TitleNamesDeckPlateAndCoating) {
  struct Case {
    const char* coating;
    std::string ending;
  } cases[] = {{"Z27", "KZ20 -50 -12 (Z27) ］"}, {"他[めっき]", "KZ20 -50 -12 ］"}};
  for (const auto& c : cases) {
    ShownDesign.CoatingText = c.coating;
    // The texts are recomputed from ShownDesign and DeckHeight only when this is called, so it
    // runs again after each change.
    SetVerticalSheetTexts();
    EXPECT_EQ(VerticalSheetTitle(), kTitleStart + c.ending);
  }
}

// The span buttons and the deck height pick the texts. For example, on three spans the C
// coefficient is 1.0 with a 50-mm deck and 1.2 with a 75-mm deck, while a simple span with a 75-mm
// deck gives 1.0 again. The padded texts are compared with their spaces.
TEST_F(SheetVerticalFrame, SpanDependentTextsFollowTheSupportButtons) {
  struct Case {
    const char* support;
    int deck;
    const char* coefC;
    const char* momentDen;
    const char* deflDen;
    const char* creepNum;
  } cases[] = {
      {"three", 50, "(C=1.0)", "10", "145", "   8  "},
      {"three", 75, "(C=1.2)", "10", "145", "   8  "},
      {"two", 75, "(C=1.2)", " 8", "185", "   9"},
      {"simple", 75, "(C=1.0)", " 8", "384", " 1"},
  };
  for (const auto& c : cases) {
    // Exactly one of the three span flags is set in each case, as the buttons of one group would
    // leave them.
    ShownDesign.ThreeSpan = std::string(c.support) == "three";
    ShownDesign.TwoSpan = std::string(c.support) == "two";
    ShownDesign.SimpleSpan = std::string(c.support) == "simple";
    DeckHeight = c.deck;
    SetVerticalSheetTexts();
    SCOPED_TRACE(std::string(c.support) + " deck " + std::to_string(c.deck));
    EXPECT_EQ(DeflectionCoefCText, c.coefC);
    EXPECT_EQ(ConstructionMomentDenomText, c.momentDen);
    EXPECT_EQ(DeflectionDenomText, c.deflDen);
    EXPECT_EQ(CreepDeadCoefNumText, c.creepNum);
  }
  // The fixed texts are checked on the start-up spans and deck: Fc 21 and its third, 21 / 3 = 7.
  ShownDesign.ThreeSpan = true;
  ShownDesign.TwoSpan = ShownDesign.SimpleSpan = false;
  DeckHeight = 50;
  SetVerticalSheetTexts();
  EXPECT_EQ(FcText, "21");
  EXPECT_EQ(FcThirdText, "7");
  EXPECT_EQ(SteelStrengthLabel, "F=235");
}

// Drawn on screen rather than paper. The pixel values match 72 pixels per inch, rounded down: 4 mm
// × 72 / 25.4 = 11.3 → 11, and 190 mm gives 538.6 → 538.
TEST_F(SheetVerticalFrame, ScreenFrameAndCalculationHeading) {
  RecordingSheet screen(1, 72);
  // The flags are set to 1 before drawing; the all-clear line expected below shows that drawing
  // starts them cleared again.
  ConstructionStageNG = DesignStageNG = CrackRebarNG = 1;
  DrawVerticalSheet(Form3->VerticalSheetTarget(screen.canvas.get()));
  const auto& r = screen.recorder->records;
  ASSERT_FALSE(r.empty());
  // The background fill comes first, 900 wide and as tall as the image, so everything drawn later
  // lies on top of it.
  EXPECT_EQ(r[0].kind, CanvasRecord::FillRect);
  EXPECT_EQ(r[0].x2, 900);
  EXPECT_EQ(r[0].y2, Form3->Image1->Height());
  EXPECT_EQ(r[0].color, RGBColor(42, 48, 88));
  ASSERT_EQ(r[1].kind, CanvasRecord::Text);
  EXPECT_TRUE(StartsWith(r[1].text, kTitleStart));
  EXPECT_EQ(r[1].x1, 11);  // 4 mm
  EXPECT_EQ(r[1].y1, 7);   // 2.5 mm
  EXPECT_TRUE(r[1].opaque);

  const auto rects = Rectangles(r);
  ASSERT_GE(rects.size(), 2u);  // the frame, then the closing box
  EXPECT_EQ(rects[0].x1, 11);
  EXPECT_EQ(rects[0].y1, 22);         // 8 mm
  EXPECT_EQ(rects[0].x2, 11 + 538);   // 190 mm
  EXPECT_EQ(rects[0].penWidth, 0);
  // The frame's bottom is published in SpecFrameBottom, and the calculation heading is placed 8 px
  // (3 mm) below it.
  EXPECT_EQ(SpecFrameBottom, rects[0].y2);
  const CanvasRecord* heading = FindText(r, "《 計　　算 》");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 15 + 8);
  EXPECT_EQ(heading->y1, SpecFrameBottom + 8);  // 3 mm
  EXPECT_EQ(heading->fontSize, 10);
  EXPECT_EQ(heading->color, RGBColor(187, 221, 255));
  // The closing box of the screen: 190 mm wide, no file or maker line.
  EXPECT_EQ(rects.back().x2 - rects.back().x1, 538);
  EXPECT_EQ(FindText(r, "ＺＥＬＭＯ建材株式会社"), nullptr);
  EXPECT_EQ(FindText(r, "倉庫棟.kd10"), nullptr);
  // The flags start cleared: the default design passes every check.
  EXPECT_NE(FindText(r, std::string(24, ' ') + "全てクリアしています。"), nullptr);
  // The output mode is a global, so it is left at 0 for the tests that follow.
  SheetOutputMode = 0;
}

// The paper frame is drawn as four pen-6 lines rather than a rectangle: up the left side from
// bottom to top, across to the right edge, down to the bottom, and back to the left. Without a
// title the top lies at 17 − 5 = 12 mm.
TEST_F(SheetVerticalFrame, PaperFrameIsAClosedLine174MillimetresWide) {
  PaperSheet paper(600, false);
  Print(paper);
  const auto& page = paper.PageRecords(0);
  std::vector<CanvasRecord> frame;
  for (const auto& r : page)
    if (r.kind == CanvasRecord::Line && r.penWidth == 6) frame.push_back(r);
  ASSERT_GE(frame.size(), 4u);
  const int left = MmToPx(13);
  const int right = left + MmToPx(174);
  EXPECT_EQ(frame[0].x1, left);
  EXPECT_EQ(frame[0].y1, SpecFrameBottom);
  EXPECT_EQ(frame[0].y2, SpecFrameTop);
  EXPECT_EQ(frame[1].x2, right);
  EXPECT_EQ(frame[2].y2, SpecFrameBottom);
  EXPECT_EQ(frame[3].x2, left);
  EXPECT_EQ(SpecFrameTop, MmToPx(17) + MmToPx(-5));
}

// On a one-page sheet the closing box sits at a fixed height chosen by the page-number position: 0
// → 265 mm, 12 → 268 mm, 20 → 261 mm. The box top is 8 mm lower, for example 265 + 8 = 273 mm, and
// the box is 8.5 mm tall.
TEST_F(SheetVerticalFrame, ClosingBoxSitsAtItsAbsolutePlaceOnAOnePageSheet) {
  struct Case {
    int position;
    double mm;
  } cases[] = {{0, 265}, {12, 268}, {20, 261}};
  for (const auto& c : cases) {
    PaperSheet paper(600, false);
    PageNumberPosition = c.position;
    Print(paper);
    ASSERT_EQ(paper.Pages(), 1);
    const auto rects = Rectangles(paper.PageRecords(0));
    ASSERT_FALSE(rects.empty());
    const CanvasRecord& box = rects.back();
    SCOPED_TRACE(c.position);
    EXPECT_EQ(box.y1, MmToPx(c.mm) + MmToPx(8));
    EXPECT_EQ(box.y2 - box.y1, MmToPx(8.5));
    EXPECT_EQ(box.x2 - box.x1, MmToPx(174));
    EXPECT_EQ(box.penWidth, 4);
    const CanvasRecord* message = FindText(paper.PageRecords(0), std::string(24, ' ') + "全てクリア");
    ASSERT_NE(message, nullptr);
    // The message starts 45 mm into the frame: 13 + 45 = 58 mm.
    EXPECT_EQ(message->x1, MmToPx(13) + MmToPx(45));
    const CanvasRecord* file = FindText(paper.PageRecords(0), "倉庫棟.kd10");
    ASSERT_NE(file, nullptr);
    // The file line sits at 9.5 mm, 1 mm below the box's 8.5-mm bottom.
    EXPECT_EQ(file->y1, box.y1 + MmToPx(9.5));
    const CanvasRecord* maker = FindText(paper.PageRecords(0), "ＺＥＬＭＯ建材株式会社 [");
    ASSERT_NE(maker, nullptr);
    // At 129 mm, or ending at the 174-mm frame's right edge where it would pass it.
    EXPECT_EQ(maker->x1, std::min(MmToPx(13) + MmToPx(129), MmToPx(13) + MmToPx(174) - (maker->x2 - maker->x1)));
    EXPECT_LE(maker->x2, MmToPx(13) + MmToPx(174));
    EXPECT_EQ(maker->text, "ＺＥＬＭＯ建材株式会社 [" + TodayOnTheSheet() + "]");
    const CanvasRecord* note = FindText(paper.PageRecords(0), kSignificantFiguresNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x1, MmToPx(13) + MmToPx(41));
    EXPECT_EQ(note->fontSize, 8);
  }
}

// With the fire appendix, the 判定 heading is not drawn and the caution line starts 10 mm into the
// frame. The file line comes below the caution, exactly once.
TEST_F(SheetVerticalFrame, FireAppendixPrintReplacesTheBoxWithTheCautionLine) {
  PaperSheet paper(600, false);
  PrintWithFireAppendix = 1;
  Print(paper);
  const auto& page = paper.PageRecords(0);
  EXPECT_EQ(FindText(page, "《 判　　定 》"), nullptr);
  const CanvasRecord* caution = FindText(page, kFireCaution);
  ASSERT_NE(caution, nullptr);
  EXPECT_EQ(caution->x1, MmToPx(13) + MmToPx(10));
  const CanvasRecord* file = FindText(page, "倉庫棟.kd10");
  ASSERT_NE(file, nullptr);
  EXPECT_GT(file->y1, caution->y1);
  // The file line is drawn once, below the second rule.
  int files = 0;
  // Only exact matches are counted, so a longer text that merely starts with the file name is not
  // taken.
  for (const auto& r : page) files += r.kind == CanvasRecord::Text && r.text == "倉庫棟.kd10";
  EXPECT_EQ(files, 1);
}

// The sheet is printed twice with the same settings to show that nothing carries over between
// prints. Each print gives one page, draws the remarks, and leaves the counter at 1.
TEST_F(SheetVerticalFrame, RemarksFollowTheSheetOnItsOnlyPageInEveryPrint) {
  PaperSheet paper(600, false);
  Form7->RichEdit1->Lines().Assign({"一行目の備考", "二行目の備考"});
  Form7->CheckBox1->SetChecked(true);
  PageNumberPosition = 20;
  StartPageText = "2";
  for (int print = 0; print < 2; ++print) {
    Print(paper);
    SCOPED_TRACE(print);
    EXPECT_EQ(paper.Pages(), 1);
    EXPECT_NE(RemarksDrawn, 0);
    EXPECT_NE(FindText(paper.PageRecords(0), "一行目の備考"), nullptr);
    EXPECT_NE(FindText(paper.PageRecords(0), "     ----"), nullptr);
    // Numbered from the start page again: the page number "2" in the left margin at the foot of the
    // page (the formulas' superscript 2s stand further in). The foot is drawn twice on the same spot.
    std::set<std::string> numbers;
    // Page numbers are told apart as texts at the 5-mm margin made only of digits and '-'. The set
    // merges the foot that is drawn twice into a single entry.
    for (const CanvasRecord& r : paper.PageRecords(0))
      if (r.kind == CanvasRecord::Text && r.x1 == MmToPx(5) && !r.text.empty() &&
          r.text.find_first_not_of("0123456789-") == std::string::npos) {
        numbers.insert(r.text);
        // The foot lies below 280 mm; the superscript 2s of the formulas are excluded by their x
        // position, not by this check.
        EXPECT_GT(r.y1, MmToPx(280)) << r.text;
      }
    EXPECT_EQ(numbers, std::set<std::string>{"2"});
    EXPECT_EQ(PageCounter, 1);
  }
}

TEST_F(SheetVerticalFrame, RemarksThatDoNotFitGetAPageHeadedLikeTheFirst) {
  {
    // Plug welds add the shear-flow section: fifteen remark lines no longer fit.
    vsheet::SlabCase c = StartUpCase();
    c.connection = vsheet::Connection::PlugWeld;
    RunEngineOn(c);
  }
  PaperSheet paper(600, false);
  std::vector<std::string> lines(15, "備考の行");
  lines[0] = "一行目の備考";
  Form7->RichEdit1->Lines().Assign(lines);
  Form7->CheckBox1->SetChecked(true);
  PrintTitle = "倉庫棟";
  PageNumberPosition = 12;
  StartPageText = "7";
  Print(paper);
  ASSERT_EQ(paper.Pages(), 2);
  // PageBreakDone stays 0 because the sheet itself did not break; only the remarks went on to the
  // second page.
  EXPECT_EQ(PageBreakDone, 0);
  EXPECT_EQ(FindText(paper.PageRecords(0), "一行目の備考"), nullptr);
  const auto& page2 = paper.PageRecords(1);
  // Numbered one after the start page: 7 + 1 = 8.
  const CanvasRecord* number = FindText(page2, "8");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->y1, MmToPx(4));
  const CanvasRecord* label = FindText(page2, "物件名： 倉庫棟");
  ASSERT_NE(label, nullptr);
  // The same place as on a first page with a title: 5 + 4 + 1.3 = 10.3 mm.
  EXPECT_EQ(label->y1, MmToPx(5) + MmToPx(4) + MmToPx(1.3));
  const CanvasRecord* heading = FindText(page2, "《 備   考 》");
  ASSERT_NE(heading, nullptr);
  // The remarks heading takes the title's place, 1 mm lower: 17 + 4 − 3.5 = 17.5 mm.
  EXPECT_EQ(heading->y1, MmToPx(17) + MmToPx(4) - MmToPx(3.5));
  EXPECT_NE(FindText(page2, "一行目の備考"), nullptr);
  EXPECT_EQ(PageCounter, 1);  // ready for the next print
}

TEST_F(SheetVerticalFrame, WhenTheSheetRunsOntoASecondPageTheRemarksFollowItThere) {
  {
    vsheet::SlabCase c = StartUpCase();
    // A 600-mm cantilever makes the sheet itself run onto a second page, which sets PageBreakDone
    // to 1.
    c.cantilever = 600;
    RunEngineOn(c);
  }
  // Checks the premise that the engine took the cantilever.
  ASSERT_GT(CantileverSpan, 0);
  PaperSheet paper(600, false);
  Form7->RichEdit1->Lines().Assign({"一行目の備考"});
  Form7->CheckBox1->SetChecked(true);
  Print(paper);
  ASSERT_EQ(paper.Pages(), 2);
  EXPECT_EQ(PageBreakDone, 1);
  const auto& page2 = paper.PageRecords(1);
  const CanvasRecord* maker = FindText(page2, "ＺＥＬＭＯ建材株式会社");
  const CanvasRecord* heading = FindText(page2, "《 備   考 》");
  ASSERT_NE(maker, nullptr);
  ASSERT_NE(heading, nullptr);
  // The remarks follow the maker line on the same page, 25 − 3.5 = 21.5 mm below it. No title was
  // set, so no 物件名 line is drawn.
  EXPECT_EQ(heading->y1, maker->y1 + MmToPx(25) - MmToPx(3.5));
  EXPECT_NE(FindText(page2, "一行目の備考"), nullptr);
  EXPECT_EQ(FindText(page2, "物件名"), nullptr);
}

}  // namespace
