// The screen sheet never hides what was drawn: the image grows to hold the whole vertical sheet (the
// judgement box included) and every text, positions unchanged, and the scroll range follows it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/calc_input.h"
#include "engine/input_defaults.h"
#include "engine/shown_design.h"
#include "platform/canvas.h"
#include "sheet/calculation_view.h"
#include "sheet/closing.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "tests/sheet/window_fixture.h"
#include "vertical/vertical_sheet.h"

namespace {

// What the calculate command draws on the vertical sheet's image, recorded.
std::unique_ptr<RecorderDevice> RecordVerticalScreenSheet() {
  auto recorder = std::make_unique<RecorderDevice>(72, 96);
  recorder->records = RecordScreenSheet(&TForm3::VerticalSheetTarget, &DrawVerticalSheet);
  return recorder;
}

class SheetScreenImage : public testing::Test {
 protected:
  void SetUp() override {
    EnsureDrawingWindows();
    ResetPrintSettings();
  }
  void TearDown() override { StartUpDesign(); }
  // The design the sheet is calculated for.
  static vsheet::SlabCase& Design() {
    static vsheet::SlabCase design = StartUpCase();
    return design;
  }
  static void StartUpDesign() { Design() = StartUpCase(); }
  // The start-up design joined by plug welds: the shear flow at the connectors is checked too, its
  // mark on its own line (no shoring).
  static void PlugWeldDesign() {
    StartUpDesign();
    Design().connection = vsheet::Connection::PlugWeld;
  }
  // A long design that fails: 75-mm deck (with its table weight), shoring, 1000-mm cantilever, creep
  // (a heavy finishing load takes the total over 9800 N/m²), plug weld, 130 mm of concrete,
  // fire-protection bars; the 3000-mm span gives the deflection limit Ld/250 = 12 mm.
  static void LongFailingDesign() {
    vsheet::SlabCase& c = Design();
    c = StartUpCase();
    c.deck = 75;
    c.deck_weight = "138";
    c.shoring = true;
    c.design_span = 3000;
    c.construction_span = 3000;
    c.cantilever = 1000;
    c.thickness = 130;
    c.finish = "12000";
    TShownDesign offer = vsheet::DesignOf(c);
    OfferCreepCheck(offer);
    ASSERT_TRUE(offer.CreepOffered);
    c.creep = true;
    c.connection = vsheet::Connection::PlugWeld;
    c.fire = true;
  }
  static void Calculate() { RunEngineOn(Design()); }
};

// Light pixels (text or lines on the dark background) of the image in a rectangle.
int LightPixels(const QImage& image, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < image.height(); ++y)
    for (int x = left; x < right && x < image.width(); ++x) n += image.pixelColor(x, y).lightness() > 120;
  return n;
}

const CanvasRecord* FindText(const RecorderDevice& rec, const std::string& part) {
  for (const CanvasRecord& r : rec.records)
    if (r.kind == CanvasRecord::Text && r.text.find(part) != std::string::npos) return &r;
  return nullptr;
}

// x advance of a record's text up to and including `upTo`, in the record's font.
int TextWidthAsDrawn(const CanvasRecord& r, const std::string& upTo) {
  auto canvas = MakeRecorderCanvas(72, 96, nullptr);
  canvas->Font().SetName(r.fontName);
  canvas->Font().SetSize(r.fontSize);
  canvas->Font().SetBold(r.bold);
  return canvas->TextWidth(r.text.substr(0, r.text.find(upTo) + upTo.size()));
}

TEST_F(SheetScreenImage, TheImageHoldsTheWholeLongSheetWithItsJudgementBox) {
  LongFailingDesign();
  DrawCalculationSheets(Calculate);
  const auto rec = RecordVerticalScreenSheet();
  const TImage& image = *Form3->Image1;
  const QImage* bitmap = image.Bitmap();
  ASSERT_NE(bitmap, nullptr);

  // The judgement box lies below the height the design gives a sheet with a cantilever (1530 px) ...
  const CanvasRecord* heading = FindText(*rec, kJudgementHeading);
  ASSERT_NE(heading, nullptr);
  const CanvasRecord* box = nullptr;
  for (const CanvasRecord& r : rec->records)
    if (r.kind == CanvasRecord::Rectangle && r.y1 <= heading->y1 && heading->y1 < r.y2) box = &r;
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->y2, 1530);
  EXPECT_NE(FindText(*rec, "アウトになります"), nullptr) << "the design fails";
  // ... and the image, its bitmap and the scroll range reach past it, so it is drawn and can be seen.
  EXPECT_GE(image.Height(), box->y2);
  EXPECT_GE(bitmap->height(), image.Height());
  EXPECT_GE(bitmap->width(), image.Width());
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Range(), image.Height());
  EXPECT_EQ(Form3->ScrollBox1->HorzScrollBar().Range(), image.Width());
  EXPECT_GT(LightPixels(*bitmap, heading->x1, heading->y1, heading->x2, heading->y1 + heading->textHeight), 30)
      << "the heading is on the image";
  EXPECT_GT(LightPixels(*bitmap, box->x1, box->y2 - 1, box->x2, box->y2), (box->x2 - box->x1) / 2)
      << "the box's bottom edge is on the image";

  // The deflection limit runs past the designed 565-px width: the image is wider and holds all of it.
  const CanvasRecord* limit = FindText(*rec, "Ｌd/250=12 mm");
  ASSERT_NE(limit, nullptr);
  const int limit_end = limit->x1 + TextWidthAsDrawn(*limit, "Ｌd/250=12 mm");
  ASSERT_GT(limit_end, 565);
  EXPECT_GE(image.Width(), limit_end);
  EXPECT_GT(LightPixels(*bitmap, 565, limit->y1, limit_end, limit->y1 + limit->textHeight), 0)
      << "the end of \"12 mm\" is drawn beyond the designed edge";
  for (const CanvasRecord& r : rec->records) {
    if (r.kind == CanvasRecord::Text) {
      EXPECT_LE(r.y1 + r.textHeight, image.Height()) << r.text;
    }
  }
  const QString snapshots = qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR");
  if (!snapshots.isEmpty()) {
    QDir().mkpath(snapshots);  // this test may run before any other that keeps pictures there
    bitmap->copy(0, 0, image.Width(), image.Height()).save(QDir(snapshots).filePath("screen_long_failing.png"));
    // The window scrolled to the end of the sheet, as a user sees it.
    Form3->Show();
    Form3->ScrollBox1->VertScrollBar().SetPosition(image.Height());
    Form3->Widget()->grab().save(QDir(snapshots).filePath("sheet_window_end.png"));
    Form3->Hide();
    Form3->ScrollBox1->VertScrollBar().SetPosition(0);
  }
}

// Whatever was drawn before (a longer or wider sheet, the same one, a shorter one) or is left on the
// bitmap, the image shows exactly the sheet of the design just calculated: the same pixels as its recording played on a new
// image of the image's size.
TEST_F(SheetScreenImage, TheImageShowsExactlyTheSheetWhateverWasDrawnBefore) {
  const struct {
    const char* name;
    void (*enter)();
    bool scribbled;  // the whole bitmap red beforehand, the image at its smallest height
  } steps[] = {{"long", LongFailingDesign, false},
               {"long again", LongFailingDesign, false},
               {"start-up", StartUpDesign, false},
               {"long after a short one", LongFailingDesign, false},
               {"start-up after a long one", StartUpDesign, false},
               {"start-up again", StartUpDesign, false},
               {"long on a scribbled bitmap", LongFailingDesign, true},
               {"start-up on a scribbled bitmap", StartUpDesign, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.enter();
    if (step.scribbled) {
      Form3->Image1->Bitmap()->fill(Qt::red);
      Form3->SetSheetHeight(1150);
    }
    DrawCalculationSheets(Calculate);
    const TImage& image = *Form3->Image1;
    ASSERT_NE(image.Bitmap(), nullptr);
    ASSERT_GE(image.Bitmap()->width(), image.Width());
    ASSERT_GE(image.Bitmap()->height(), image.Height());
    const QImage shown = image.Bitmap()->copy(0, 0, image.Width(), image.Height());

    const auto rec = RecordVerticalScreenSheet();
    QImage fresh(image.Width(), image.Height(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    rec->ReplayOnto(MakeImageCanvas(&fresh)->Device());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x) differing += fresh.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differing, 0) << "image " << image.Width() << " x " << image.Height();
  }
}

// The screen sheet's fixed layout, in pixels at 72 dpi: a millimetre is 72 / 25.4 px, truncated.
constexpr int Mm(double mm) { return static_cast<int>(mm * 72 / 25.4); }
constexpr QRgb kSheetBackground = qRgb(42, 48, 88);
constexpr TColor kHeadingBlue = RGBColor(187, 221, 255);

// A text as the test itself renders it on the sheet's background: the pixels of its ink box.
constexpr int kMargin = 20;  // room around the text: ink may stand out of the text cell
struct Glyphs {
  QImage image;
  TRect ink;  // relative to the text's top-left
};
Glyphs RenderText(const std::string& text, int points, bool bold, TColor colour) {
  Glyphs g;
  g.image = QImage(900, 80, QImage::Format_RGB32);
  g.image.fill(kSheetBackground);
  auto canvas = MakeImageCanvas(&g.image);
  canvas->Font().SetName("ＭＳ Ｐゴシック");
  canvas->Font().SetSize(points);
  canvas->Font().SetBold(bold);
  canvas->Font().SetColor(colour);
  canvas->Brush().SetStyle(TBrushStyle::Clear);
  canvas->TextOut(kMargin, kMargin, text);
  g.ink = canvas->TextInk(text);
  return g;
}

// The image shows exactly those glyphs with the text's top-left at (x, y).
bool ShowsTextAt(const QImage& shown, const Glyphs& g, int x, int y) {
  if (g.ink.Right <= g.ink.Left) return false;
  for (int dy = g.ink.Top; dy < g.ink.Bottom; ++dy)
    for (int dx = g.ink.Left; dx < g.ink.Right; ++dx) {
      if (!shown.valid(x + dx, y + dy) || shown.pixel(x + dx, y + dy) != g.image.pixel(kMargin + dx, kMargin + dy)) return false;
    }
  return true;
}

// Rows at which the image shows the text with its left edge at x.
std::vector<int> RowsShowingText(const QImage& shown, const Glyphs& g, int x) {
  std::vector<int> rows;
  for (int y = 0; y < shown.height(); ++y)
    if (ShowsTextAt(shown, g, x, y)) rows.push_back(y);
  return rows;
}

// Where the image shows the text with its left edge at or right of x (a mark follows a text that
// reaches the judge column): one place per row, the leftmost.
std::vector<std::pair<int, int>> RowsShowingTextFrom(const QImage& shown, const Glyphs& g, int x) {
  std::vector<std::pair<int, int>> places;
  for (int y = 0; y < shown.height(); ++y)
    for (int left = x; left < shown.width(); ++left)
      if (ShowsTextAt(shown, g, left, y)) {
        places.push_back({y, left});
        break;
      }
  return places;
}

// The verdict marks the calculation part of the screen sheet should show, worked out from the lines
// they judge: a line holding a comparison (its pass sign ≦ or ≧, or its fail sign ＞ or ＜; "Ｍc≦Ｍe"
// or "Ｍc>Ｍe" in the cantilever's note) is judged by a mark whose row follows from the layout's
// rows, OriginY + trunc(n mm) for whole millimetres n from the calculation heading's OriginY, 6 mm apart:
// - the construction stage's deflection limits stand on a row of their own, the mark one pitch lower
//   (the limit's row + trunc(6 mm));
// - a design deflection's result puts the mark half a pitch lower (trunc(3 mm)) while the result ends
//   left of 160 mm, else on the next row;
// - the shear flow puts the mark on its row, or on the next when the text reaches the judge column
//   (170 mm); with shoring its text and mark stand on a row of their own;
// - every other check puts the mark on the line's own row.
struct ExpectedMark {
  int row;
  bool failed;
  std::string line;
};
std::vector<ExpectedMark> VerdictRowsByTheLayout(const RecorderDevice& rec, int originY, bool shoring) {
  const auto has = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
  // The layout row n mm below OriginY that holds y, or -1.
  const auto rowMm = [&](int y) {
    for (int n = 0; originY + Mm(n) <= y; ++n)
      if (originY + Mm(n) == y) return n;
    return -1;
  };
  std::vector<ExpectedMark> marks;
  for (const CanvasRecord& r : rec.records) {
    if (r.kind != CanvasRecord::Text || r.y1 <= originY) continue;
    const bool passed = has(r.text, "≦") || has(r.text, "≧");
    const bool failed = has(r.text, "＞") || has(r.text, "＜") || has(r.text, "Ｍc>Ｍe");
    if (!passed && !failed) continue;
    int row = r.y1;
    const bool nextRow = (has(r.text, "Ｌd/250") || has(r.text, "Ｌc/250")) ? r.x2 >= Mm(160)
                         : has(r.text, "τa")                          ? !shoring && r.x2 >= Mm(170)
                                                                      : false;
    if (has(r.text, "/180=")) {
      row = r.y1 + Mm(6);
    } else if (has(r.text, "/250=") && !nextRow) {
      row = r.y1 + Mm(3);
    } else if (nextRow) {
      const int n = rowMm(r.y1);
      EXPECT_GE(n, 0) << "the line stands on no row of the layout: " << r.text;
      row = originY + Mm(n + 6);
    }
    marks.push_back({row, failed, r.text});
  }
  return marks;
}

// What the sheet draws at places fixed by its layout, against pixels worked out here: the background,
// the title at (4 mm, 2.5 mm) in white, the 190-mm frame from (4 mm, 8 mm) in a one-pixel white line, the
// calculation heading 3 mm right of 15 px and 3 mm below the frame in the heading blue, the verdict marks
// at 170 mm (white when passed, red and bold when failed).
TEST_F(SheetScreenImage, TextsAndFrameStandWhereTheLayoutPutsThemInTheirColours) {
  const QRgb white = qRgb(255, 255, 255);
  const int left = Mm(4), top = Mm(8), right = Mm(4) + Mm(190) - 1;  // the rectangle's last column
  ASSERT_EQ(left, 11);
  ASSERT_EQ(right, 548);
  const Glyphs ok = RenderText("【 O.K.】", 10, false, clWhite);
  const Glyphs ng = RenderText("【不 可】", 10, true, clRed);
  const Glyphs calcHeading = RenderText("《 計　　算 》", 10, false, kHeadingBlue);
  const struct {
    const char* name;
    void (*enter)();
    const char* title;
    int passed, failed;  // verdict marks at 170 mm: the start-up design passes its seven checks, and
                         // with plug welds the shear flow's too
    bool shoring;
    size_t checks;  // comparison lines, each judged by one mark
  } designs[] = {
      {"start-up", StartUpDesign, "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：KZ20 -50 -12 (Z12) ］", 7, 0,
       false, 7},
      {"plug weld", PlugWeldDesign, "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：KZ20 -50 -12 (Z12) ］", 8, 0,
       false, 8},
      {"long failing", LongFailingDesign, "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：KZ20 -75 -12 (Z12) ］", 8, 4,
       true, 14},
  };
  for (const auto& d : designs) {
    SCOPED_TRACE(d.name);
    d.enter();
    DrawCalculationSheets(Calculate);
    const QImage shown = Form3->Image1->Bitmap()->copy(0, 0, Form3->Image1->Width(), Form3->Image1->Height());

    EXPECT_EQ(shown.pixel(2, 2), kSheetBackground);
    EXPECT_EQ(shown.pixel(left - 1, 300), kSheetBackground);
    EXPECT_EQ(shown.pixel(right + 1, 300), kSheetBackground);
    EXPECT_TRUE(ShowsTextAt(shown, RenderText(d.title, 9, false, clWhite), left, Mm(2.5))) << "title";

    // The frame: its top row, its left side down to where it ends, the bottom row there and the right side.
    for (int x = left; x <= right; ++x) ASSERT_EQ(shown.pixel(x, top), white) << "top edge at x " << x;
    EXPECT_EQ(shown.pixel(left, top - 1), kSheetBackground);
    int bottom = top;
    while (bottom + 1 < shown.height() && shown.pixel(left, bottom + 1) == white) ++bottom;
    ASSERT_GT(bottom, top + 150) << "the frame holds the design-conditions block";
    EXPECT_EQ(shown.pixel(left, bottom + 1), kSheetBackground);
    for (int x = left; x <= right; ++x) ASSERT_EQ(shown.pixel(x, bottom), white) << "bottom edge at x " << x;
    for (int y = top; y <= bottom; ++y) ASSERT_EQ(shown.pixel(right, y), white) << "right edge at y " << y;
    EXPECT_EQ(shown.pixel(right + 1, top + 100), kSheetBackground);

    // The calculation heading hangs from the frame's bottom (the rectangle's edge is its last row).
    EXPECT_TRUE(ShowsTextAt(shown, calcHeading, 15 + Mm(3), bottom + 1 + Mm(3))) << "calculation heading";

    EXPECT_EQ(RowsShowingText(shown, ok, Mm(170)).size(), static_cast<size_t>(d.passed)) << "passed marks";
    EXPECT_EQ(RowsShowingText(shown, ng, Mm(170)).size(), static_cast<size_t>(d.failed)) << "failed marks";

    // Every mark on the row of the line it judges, none missing, none elsewhere: the rows of the marks
    // shown from 170 mm on are exactly those the layout gives the comparison lines.
    const auto rec = RecordVerticalScreenSheet();
    const std::vector<ExpectedMark> expected = VerdictRowsByTheLayout(*rec, bottom + 1, d.shoring);
    EXPECT_EQ(expected.size(), d.checks);
    std::vector<int> okRows, ngRows;
    for (const ExpectedMark& m : expected) (m.failed ? ngRows : okRows).push_back(m.row);
    std::sort(okRows.begin(), okRows.end());
    std::sort(ngRows.begin(), ngRows.end());
    std::vector<int> shownOk, shownNg;
    for (const auto& [row, x] : RowsShowingTextFrom(shown, ok, Mm(170))) shownOk.push_back(row);
    for (const auto& [row, x] : RowsShowingTextFrom(shown, ng, Mm(170))) shownNg.push_back(row);
    EXPECT_EQ(shownOk, okRows) << "rows of 【 O.K.】";
    EXPECT_EQ(shownNg, ngRows) << "rows of 【不 可】";
  }
}

TEST_F(SheetScreenImage, ASheetThatFitsKeepsTheDesignedImage) {
  DrawCalculationSheets(Calculate);
  EXPECT_EQ(Form3->Image1->Width(), 565);
  EXPECT_EQ(Form3->Image1->Height(), 1150);
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Range(), 1150);
  EXPECT_EQ(Form3->ScrollBox1->HorzScrollBar().Range(), 565);
}

}  // namespace
