// The ink checker the sheet layout tests rely on: small drawings that show each kind of fault, next to
// the same drawing set right, which must pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "tests/support/ink_layout.h"

namespace {

// One case for the checker: what to draw, on which surface, and the fault kind it must raise.
struct Drawing {
  const char* name;
  bool paper;                               // 600 dpi printed page, else a 72-dpi screen image
  std::function<void(TCanvas&)> draw;
  const char* fault;                        // the kind expected, nullptr for none
};

// Records the drawing on a recorder canvas and hands the records to the checker as a 600-dpi page
// of 4800 × 6800 px or as a 565 × 400 screen image. The "-1-" text is passed with the page, and
// the page-number drawing below is expected to pass outside the frame while the maker line is not.
std::vector<kztest::InkFault> Check(const Drawing& d) {
  RecorderDevice* recorder = nullptr;
  const std::unique_ptr<TCanvas> canvas =
      d.paper ? MakeRecorderCanvas(600, 600, &recorder) : MakeRecorderCanvas(72, 96, &recorder);
  canvas->Font().SetName("ＭＳ Ｐゴシック");
  canvas->Font().SetSize(10);
  canvas->Brush().SetStyle(TBrushStyle::Clear);
  d.draw(*canvas);
  const std::vector<CanvasRecord> records = recorder->records;
  const kztest::InkSurface surface =
      d.paper ? kztest::PrintedPageSurface("page 1", records, 600, 4800, 6800, {"-1-"})
              : kztest::ScreenImageSurface("screen", records, 565, 400);
  return kztest::CheckInkLayout(surface);
}

// Millimetres to device pixels, truncated: 50 mm is 1181 px on paper (1181.1) and 141 px on screen
// (141.7).
int Mm(bool paper, double mm) { return static_cast<int>(mm * (paper ? 600 : 72) / 25.4); }

const std::vector<Drawing>& Drawings() {
  static const std::vector<Drawing> drawings = {
      {"mark over comparison", false,
       [](TCanvas& c) {
         c.TextOut(40, 100, "＝123.45 ≦ 235 N/mm");
         // After TextOut the pen stands at the end of the text, so stepping back 20 px starts the
         // mark inside the comparison.
         c.TextOut(c.PenPos().x - 20, 100, "【 O.K.】");
       },
       "text over text"},
      {"mark after comparison", false,
       [](TCanvas& c) {
         c.TextOut(40, 100, "＝123.45 ≦ 235 N/mm");
         // The same pair with a 3 px gap, which must pass.
         c.TextOut(c.PenPos().x + 3, 100, "【 O.K.】");
       },
       nullptr},
      {"white cell over a glyph", true,
       [](TCanvas& c) {
         c.TextOut(Mm(true, 30), Mm(true, 50), "δc");
         // A solid white brush paints the small text's cell, and at 31.5 mm that cell lies over
         // the ink of "δc" drawn at 30 mm.
         c.Brush().SetStyle(TBrushStyle::Solid);
         c.Brush().SetColor(clWhite);
         c.Font().SetSize(7);
         c.TextOut(Mm(true, 31.5), Mm(true, 52), "κ");
       },
       "background over ink"},
      {"cell without background", true,
       [](TCanvas& c) {
         c.TextOut(Mm(true, 30), Mm(true, 50), "δ");
         c.Font().SetSize(7);
         // The brush is still clear from Check, so this cell paints no background.
         c.TextOut(c.PenPos().x, Mm(true, 52), "κ");
       },
       nullptr},
      {"box edge through a note", false,
       [](TCanvas& c) {
         c.Font().SetSize(8);
         c.TextOut(80, 200, "全ての計算は、入力値も含め上記記載通り");
         c.Pen().SetWidth(0);
         // At y 200 the 8-point note reaches past the box's top edge at 209. The passing twin
         // starts it at 196 instead.
         c.Rectangle(11, 209, 540, 233);
       },
       "text across line"},
      {"note above the box", false,
       [](TCanvas& c) {
         c.Font().SetSize(8);
         c.TextOut(80, 196, "全ての計算は、入力値も含め上記記載通り");
         c.Pen().SetWidth(0);
         c.Rectangle(11, 209, 540, 233);
       },
       nullptr},
      {"bar shorter than its denominator", true,
       [](TCanvas& c) {
         const int x = Mm(true, 40), y = Mm(true, 100);
         c.TextOut(x, y - Mm(true, 2), " Ｑ ");
         // The bar's end is taken after the numerator only, so it falls short of the wider
         // denominator.
         const int barEnd = c.PenPos().x;
         c.TextOut(x, y + Mm(true, 2), "Ａc(x)");
         c.Pen().SetWidth(3);
         c.MoveTo(x, y + 41);
         c.LineTo(barEnd, y + 41);
       },
       "bar short of text"},
      {"bar over the wider denominator", true,
       [](TCanvas& c) {
         const int x = Mm(true, 40), y = Mm(true, 100);
         c.TextOut(x, y - Mm(true, 2), " Ｑ ");
         c.TextOut(x, y + Mm(true, 2), "Ａc(x)");
         // Here the end is taken after the denominator, so the bar spans both texts.
         const int barEnd = c.PenPos().x;
         c.Pen().SetWidth(3);
         c.MoveTo(x, y + 41);
         c.LineTo(barEnd, y + 41);
         c.TextOut(barEnd, y, "＝");
       },
       nullptr},
      {"maker line past the frame", true,
       [](TCanvas& c) { c.TextOut(Mm(true, 142), Mm(true, 280), "ＺＥＬＭＯ建材株式会社 [2026/12/17]"); },
       "text past frame"},
      {"page number outside the frame", true, [](TCanvas& c) { c.TextOut(Mm(true, 190), Mm(true, 280), "-1-"); },
       nullptr},
      {"remark past the page", true,
       [](TCanvas& c) { c.TextOut(Mm(true, 20), Mm(true, 200), std::string(60 * 3, 'x').replace(0, 3, "備")); },
       "text past edge"},
      {"screen text past the image", false, [](TCanvas& c) { c.TextOut(540, 100, "【不 可】"); }, "text past edge"},
  };
  return drawings;
}

TEST(InkLayoutChecker, FindsEachKindOfFaultAndPassesTheDrawingSetRight) {
  for (const Drawing& d : Drawings()) {
    SCOPED_TRACE(d.name);
    const std::vector<kztest::InkFault> faults = Check(d);
    if (d.fault == nullptr) {
      EXPECT_TRUE(faults.empty()) << kztest::Describe(faults);
    } else {
      bool found = false;
      // Only the expected kind must appear; other faults raised by the same drawing do not fail
      // the case.
      for (const kztest::InkFault& f : faults) found |= f.kind == d.fault;
      EXPECT_TRUE(found) << "no \"" << d.fault << "\" among:\n" << kztest::Describe(faults);
    }
  }
}

// A report names the surface, both texts and where they stand.
TEST(InkLayoutChecker, ReportNamesTheTextsPositionsAndPage) {
  // The first drawing has one fault, the mark overlapping the comparison.
  const std::vector<kztest::InkFault> faults = Check(Drawings().front());
  ASSERT_EQ(faults.size(), 1u) << kztest::Describe(faults);
  EXPECT_NE(faults[0].message.find("screen: "), std::string::npos) << faults[0].message;
  EXPECT_NE(faults[0].message.find("of \"【 O.K.】\" at ("), std::string::npos) << faults[0].message;
  // The screen is 72 dpi, so the comparison's origin of (40, 100) px reads as 40 × 25.4 / 72 =
  // 14.1 mm and 100 × 25.4 / 72 = 35.3 mm.
  EXPECT_NE(faults[0].message.find("of \"＝123.45 ≦ 235 N/mm\" at (14.1, 35.3) mm"), std::string::npos)
      << faults[0].message;
}

}  // namespace
