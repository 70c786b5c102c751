// Millimetre rule, pen widths and the typesetting helpers on both devices.
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/output.h"
#include "tests/sheet/sheet_fixture.h"

namespace {

// The rows show that millimetres are truncated toward zero rather than rounded or floored. For
// example, 4.5 mm at 600 dpi becomes 106, and -1.0 mm becomes -23 rather than -24.
TEST(SheetOutputUnits, MillimetresTruncateTowardZeroOnEachDevice) {
  struct Case {
    int dpi;
    double mm;
    int px;
  } cases[] = {
      {600, 4.5, 106},   // 106.299
      {72, 4.5, 12},     // 12.755
      {600, -1.0, -23},  // -23.62 truncates toward zero
      {72, -0.8, -2},    // -2.27
      {300, 6.35, 75},
      {600, 6.35, 150},
      {1200, 6.35, 300},
  };
  // MmToPx reads both globals, so they are set by hand, with PixelsPerMm derived the same way the
  // recording fixture derives it.
  for (const auto& c : cases) {
    DotsPerInch = c.dpi;
    PixelsPerMm = c.dpi / 25.4;
    EXPECT_EQ(MmToPx(c.mm), c.px) << c.mm << " mm at " << c.dpi << " dpi";
  }
}

// Every screen row gives 0 whatever n is. Every paper row equals n × dpi / 600 truncated: for
// example, 3 at 300 dpi is 1.5, which becomes 1, and 3 at 1200 dpi is 6.
TEST(SheetOutputUnits, PenWidthsScaleWithResolutionAndAreZeroOnScreen) {
  struct Case {
    int dpi;
    int n;
    int width;
  } cases[] = {{72, 1, 0}, {72, 6, 0}, {300, 3, 1}, {300, 4, 2}, {600, 4, 4}, {600, 6, 6}, {1200, 3, 6}};
  for (const auto& c : cases) {
    DotsPerInch = c.dpi;
    EXPECT_EQ(PenWidthFor(c.n), c.width) << c.n << " at " << c.dpi;
  }
}

// At 600 dpi one millimetre is 23.622 px. Both the column argument and LineCursor are read as
// millimetres, truncated to pixels and added to the origin.
TEST(SheetOutputUnits, ColumnsAndLinesAreOffsetsFromTheOrigin) {
  RecordingSheet sheet(2, 600);
  OriginX = 307;
  OriginY = 401;
  LineCursor = 9;
  EXPECT_EQ(ColumnX(7), 307 + 165);    // 7 mm = 165.35 px
  EXPECT_EQ(LineY(), 401 + 212);       // 9 mm = 212.6 px
}

// Places a base text, then runs one small-text helper; returns the helper's record.
struct SmallTextCase {
  // Selects which helper the row runs: "super", "lowered" or "raised".
  const char* name;
  int mode;
  // Horizontal offset from the pen in millimetres, where a negative value is to the left.
  double dxMm;
  double downMm;  // positive: below the pen
  int size;
};

// Each row draws a base character, reads the pen position, runs one helper and checks that the
// helper's record sits at the pen plus the row's offsets. Superscript and raised text use
// different offsets on screen and on paper, while lowered text uses the same offsets on both.
TEST(SheetOutputHelpers, SmallTextsSitAtTheirOffsetsFromThePen) {
  const SmallTextCase cases[] = {
      {"super", 1, 1.0, -0.8, 6}, {"super", 2, 0.0, -0.28, 6}, {"lowered", 1, -1.0, 2.0, 7},
      {"lowered", 2, -1.0, 2.0, 7}, {"raised", 1, 0.0, -1.5, 8}, {"raised", 2, 0.0, -1.0, 8},
  };
  for (const auto& c : cases) {
    // A fresh RecordingSheet for each row resets the mode, canvas, font and origin, so one row's
    // drawing cannot shift the next.
    RecordingSheet sheet(c.mode, 600);
    SheetCanvas->TextOut(100, 500, "Ｗ");
    const TPoint pen = SheetCanvas->PenPos();
    const std::string name = c.name;
    if (name == "super") DrawSuperscriptText("2", c.size, BaseFontSize);
    if (name == "lowered") DrawLoweredText("c", c.size, BaseFontSize);
    if (name == "raised") DrawRaisedText("a", c.size, BaseFontSize);
    const CanvasRecord& r = sheet.Last();
    // The expected offsets are truncated the same way as MmToPx, so the pixel positions match on
    // both devices.
    const int dx = static_cast<int>(std::trunc(c.dxMm * PixelsPerMm));
    const int dy = static_cast<int>(std::trunc(c.downMm * PixelsPerMm));
    SCOPED_TRACE(name + (c.mode == 1 ? " screen" : " paper"));
    EXPECT_EQ(r.x1, pen.x + dx);
    EXPECT_EQ(r.y1, pen.y + dy);
    EXPECT_EQ(r.fontSize, c.size);
    // The next piece of the base line continues from the small text's right edge, but at the pen's
    // y rather than the raised or lowered y, and with the font back at the base size.
    EXPECT_EQ(CurX, r.x2);  // the next piece continues after the small text
    EXPECT_EQ(CurY, pen.y);
    EXPECT_EQ(SheetCanvas->Font().Size(), BaseFontSize);
  }
}

// On paper the superscript starts exactly at the pen's x, unlike the 1 mm shift to the right that
// the screen uses in the table above.
TEST(SheetOutputHelpers, SuperscriptOnPaperIsDirectlyAtThePenAndSlightlyRaised) {
  RecordingSheet sheet(2, 600);
  SheetCanvas->TextOut(1000, 2000, "N/mm");
  const TPoint pen = SheetCanvas->PenPos();
  DrawSuperscriptText("2", 6, 10);
  EXPECT_EQ(sheet.Last().x1, pen.x);
  EXPECT_EQ(sheet.Last().y1, 2000 - 6);  // 0.28 mm = 6.6 px
}

// The subscript ignores the pen left by the earlier TextOut and starts from CurX and CurY. It is
// drawn at size 7, and afterwards the font is left at the size passed in, 10, even on screen where
// the base size is 9.
TEST(SheetOutputHelpers, SubscriptUsesCurXCurYAsLeftNotThePen) {
  for (int mode : {1, 2}) {
    RecordingSheet sheet(mode, 600);
    SheetCanvas->TextOut(50, 50, "Ｍ");  // pen somewhere else
    CurX = 400;
    CurY = 300;
    DrawSubscriptText("max", 10);
    const CanvasRecord& r = sheet.Last();
    EXPECT_EQ(r.x1, 400);
    EXPECT_EQ(r.y1, 300 + (mode == 1 ? 3 : 23));  // 1.1 mm at 72 dpi, 1.0 mm at 600 dpi
    EXPECT_EQ(r.fontSize, 7);
    EXPECT_EQ(CurX, r.x2);
    EXPECT_GT(CurX, 400);
    EXPECT_EQ(SheetCanvas->Font().Size(), 10);
  }
}

// PrepareFraction only computes positions and draws nothing. It compares lengths with a full-width
// character counted as two, and ties stay with the numerator. FractionLengthDiff is the difference
// in that count, used as millimetres of indent: for example, "ＥＩ" counts 4 against 1 for "w",
// giving 3.
TEST(SheetOutputFraction, LongerTextByBytesTakesTheLongCell) {
  struct Case {
    const char* num;
    const char* den;
    int pitch;
    bool numeratorLong;
    double diff;
  } cases[] = {
      {"12.5", "3", 4, true, 3},     // numerator longer: above, the 3 indented 3 mm
      {"1", "384", 4, false, 2},     // denominator longer: below, the 1 indented 2 mm
      {"45", "12", 6, true, 0},      // a tie keeps the numerator in the long cell
      {"ａ", "12", 5, true, 0},       // a full-width character counts two bytes
      {"w", "ＥＩ", 5, false, 3},
  };
  for (const auto& c : cases) {
    RecordingSheet sheet(2, 600);
    LinePitch = c.pitch;
    BaselineY = 1000;
    PrepareFraction(c.num, c.den);
    // Half the pitch is taken with integer division before scaling. A 5 mm pitch therefore gives a
    // 2 mm offset, which is 47 px at 600 dpi, not 2.5 mm.
    const int o = static_cast<int>(std::trunc((c.pitch / 2) * PixelsPerMm));
    SCOPED_TRACE(std::string(c.num) + "/" + c.den);
    EXPECT_EQ(FractionLongText, c.numeratorLong ? c.num : c.den);
    EXPECT_EQ(FractionShortText, c.numeratorLong ? c.den : c.num);
    EXPECT_EQ(FractionLengthDiff, c.diff);
    // The numerator is always above the baseline, the denominator below.
    const int numY = c.numeratorLong ? FractionLongY : FractionShortY;
    const int denY = c.numeratorLong ? FractionShortY : FractionLongY;
    EXPECT_EQ(numY, 1000 - o);
    EXPECT_EQ(denY, 1000 + o);
    FractionLeftX = 200;
    // The shorter text is indented from FractionLeftX by the difference in millimetres. For
    // example, 3 mm at 600 dpi is 70.87 px, which truncates to 70.
    EXPECT_EQ(FractionShortX(), 200 + static_cast<int>(std::trunc(c.diff * PixelsPerMm)));
    EXPECT_TRUE(sheet.recorder->records.empty());
  }
}

// "1" and "8" tie, so the numerator takes the long cell above the baseline and the denominator the
// short cell below. Checking FractionLongY and then FractionShortY therefore covers both
// directions.
TEST(SheetOutputFraction, HalfPitchIsIntegerDivision) {
  RecordingSheet sheet(1, 72);
  BaselineY = 500;
  LinePitch = 5;  // half 2 mm = 5 px on screen
  PrepareFraction("1", "8");
  EXPECT_EQ(FractionLongY, 495);
  LinePitch = 6;  // half 3 mm = 8 px
  PrepareFraction("1", "8");
  EXPECT_EQ(FractionShortY, 508);
}

// The bar runs from FractionLeftX to FractionRightX. It sits below the baseline by the absolute
// value of the font height times FractionBarFactor, truncated, so the same size and factor give
// different offsets on the two devices.
TEST(SheetOutputFraction, BarSitsBelowTheBaselineByTheFontHeightFactor) {
  struct Case {
    int mode;
    int points;
    double factor;
    int offset;
  } cases[] = {
      {1, 10, 0.45, 5},  // |-13 x 0.45| = 5.85
      {1, 10, 0.4, 5},   // 5.2
      {2, 10, 0.48, 39}, // |-83 x 0.48| = 39.84
      {2, 10, 0.5, 41},  // 41.5
  };
  for (const auto& c : cases) {
    RecordingSheet sheet(c.mode, 600);
    // SetFontSize is called after the fixture so that the height used for the bar belongs to this
    // size on this device.
    SetFontSize(c.points);
    FractionBarFactor = c.factor;
    BaselineY = 700;
    FractionLeftX = 100;
    FractionRightX = 260;
    DrawFractionBar();
    const CanvasRecord& r = sheet.Last();
    EXPECT_EQ(r.kind, CanvasRecord::Line);
    EXPECT_EQ(r.x1, 100);
    EXPECT_EQ(r.x2, 260);
    EXPECT_EQ(r.y1, 700 + c.offset);
    EXPECT_EQ(r.y2, 700 + c.offset);
  }
}

// Highlighting needs both a failed check and screen mode. EndNgHighlight must undo it, so the text
// that follows is back in TextColor and not bold.
TEST(SheetOutputHighlight, FailedChecksAreRedAndBoldOnScreenOnly) {
  struct Case {
    int mode;
    int isNg;
    bool highlighted;
  } cases[] = {{1, 1, true}, {1, 0, false}, {2, 1, false}, {2, 0, false}};
  for (const auto& c : cases) {
    RecordingSheet sheet(c.mode, 600);
    BeginNgHighlight(c.isNg);
    DrawTextAt(10, 10, kVerdictNg);
    EndNgHighlight(c.isNg);
    DrawTextAt(10, 40, "next");
    // records[0] is read as the verdict drawn between the two highlight calls, and records[1] as
    // the text drawn after them.
    const auto& marked = sheet.recorder->records[0];
    const auto& after = sheet.recorder->records[1];
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " ng " << c.isNg);
    EXPECT_EQ(marked.color, c.highlighted ? clRed : TextColor);
    EXPECT_EQ(marked.bold, c.highlighted);
    EXPECT_EQ(after.color, TextColor);
    EXPECT_FALSE(after.bold);
  }
}

// The first argument chooses the text, with false giving O.K. and true giving 不 可. The x position
// is OriginX plus JudgeColumn in millimetres, and y is the value passed in.
TEST(SheetOutputHelpers, VerdictIsDrawnAtTheJudgeColumn) {
  RecordingSheet sheet(1, 72);
  OriginX = 0;
  JudgeColumn = 170;
  DrawVerdict(false, 300);
  DrawVerdict(true, 320);
  EXPECT_EQ(sheet.recorder->records[0].text, "【 O.K.】");
  EXPECT_EQ(sheet.recorder->records[0].x1, 481);  // 170 mm = 481.9 px
  EXPECT_EQ(sheet.recorder->records[1].text, "【不 可】");
  EXPECT_EQ(sheet.recorder->records[1].y1, 320);
}

}  // namespace
