// The rigid-floor slab-to-beam connection block: the admissible spacing of plug welds and shot pins,
// the required number and spacing of headed studs, and the spacing verdicts with their flag.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/horizontal_values.h"
#include "engine/rounding.h"
#include "horizontal/blocks.h"
#include "horizontal/sheet_flags.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/horizontal/blocks_fixture.h"
#include "tests/support/ink_layout.h"

namespace {

using hblocks::BarY;
using hblocks::Connection;
using hblocks::FloorCase;
using hblocks::Px;
using hblocks::RecordedBlock;
using hblocks::Row;
using hblocks::TextRun;
using Strings = std::vector<std::string>;

std::string F(double v) { return FloatToStr(v); }


// x of a denominator centred under the bar from left to right, k millimetres left of the middle.
int CentredX(int left, int right, double k) {
  return static_cast<int>(std::trunc((left + right) * 0.5 - std::floor(k * PixelsPerMm)));
}

// The superscript "3" after a text record, at size 6.
void ExpectCubed(const CanvasRecord& base, const CanvasRecord& sup) {
  EXPECT_EQ(sup.text, "3");
  EXPECT_EQ(sup.fontSize, 6);
  const bool screen = SheetOutputMode == 1;
  EXPECT_EQ(sup.x1, base.x2 + Px(screen ? 1.0 : 0.0));
  EXPECT_EQ(sup.y1, base.y1 - Px(screen ? 0.8 : 0.28));
}

// The bar of a fraction as long as its numerator: at its place (fixedY), or lower where the
// numerator's descenders ("y", "ｑ") reach that place, just clear below them; above the denominator's
// ink in either case.
void ExpectBarUnder(const std::vector<CanvasRecord>& lines, const CanvasRecord& numerator,
                    const CanvasRecord& denominator, int fixedY) {
  const int ppi = SheetOutputMode == 1 ? 96 : 600;
  double numeratorBottom = 0, denominatorTop = 1e9;
  for (const kztest::InkBox& b : kztest::TextInk(numerator, ppi)) numeratorBottom = std::max(numeratorBottom, b.bottom);
  for (const kztest::InkBox& b : kztest::TextInk(denominator, ppi)) denominatorTop = std::min(denominatorTop, b.top);
  const auto bar = std::find_if(lines.begin(), lines.end(), [&](const CanvasRecord& r) {
    return r.x1 == numerator.x1 && r.x2 == numerator.x2 && r.y1 == r.y2 && r.y1 > numerator.y1 &&
           r.y1 < denominator.y1 + denominator.textHeight;
  });
  ASSERT_NE(bar, lines.end()) << "no bar under \"" << numerator.text << "\"";
  // The rows the line takes: one pixel from its y down on screen, half the pen either side on paper.
  const double above = bar->penWidth <= 1 ? 0 : bar->penWidth / 2.0;
  const double below = bar->penWidth <= 1 ? 1 : bar->penWidth / 2.0;
  EXPECT_GE(bar->y1, fixedY);
  if (bar->y1 > fixedY) {
    EXPECT_GT(numeratorBottom, fixedY - above) << "moved though clear";
  }
  EXPECT_GE(bar->y1 - above, numeratorBottom);
  EXPECT_LE(bar->y1 + below, denominatorTop);
}

// Plug welds and shot pins with the start-up values: Q = 28920 N, so Gx = 7500 × q × 1000 / 28920 and
// Gy = 8000 × q × 1000 / 28920, far above the pitches of 300 mm.
TEST(HorizontalConnection, WeldAndPinSpacingRows) {
  struct Case {
    Connection connection;
    const char* title;
    const char* label_x;
  } cases[] = {
      {Connection::PlugWeld, "3)スラブと梁の接合(焼抜き栓溶接 接合間隔の検討)", " Ｘ方向間隔[Gx]  "},
      {Connection::ShotPin, "2)スラブと梁の接合(打込み鋲 接合間隔の検討)", " Ｘ方向間隔[Gx]  "},
  };
  for (const Case& c : cases) {
    FloorCase floor;
    floor.connection = c.connection;
    hblocks::EnterAndCalculate(floor);
    // Hand check for the plug weld of a 1.2-mm plate: q = 7.35 kN, Gx = 7500 × 7350 / 28920 = 1906.2.
    if (c.connection == Connection::PlugWeld) {
      ASSERT_EQ(ConnectorStrength, 7.35);
      EXPECT_EQ(MaxConnectorSpacingX, 1906);
    }
    for (int mode : {1, 2}) {
      SCOPED_TRACE(std::string(c.title) + " " + std::to_string(mode));
      RecordedBlock sheet(mode);
      const int start = LineCursor;
      DrawSlabBeamConnectionCheck();
      const auto texts = sheet.Texts();
      const auto lines = sheet.Lines();
      const int p = mode == 1 ? 6 : 4;
      const int half = Px(p / 2);

      EXPECT_EQ(texts[0].text, c.title);
      EXPECT_EQ(texts[0].x1, ColumnX(10));
      EXPECT_EQ(texts[0].y1, Row(start + p));
      const int x_cursor = start + p + (mode == 1 ? p / 3 : 2 * p / 3) + p;

      for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const bool x = d == 0;
        const size_t t = 1 + 11 * static_cast<size_t>(d);
        const double span = x ? GirderSpanX : GirderSpanY;
        const double spacing = x ? MaxConnectorSpacingX : MaxConnectorSpacingY;
        const double pitch = x ? LimitSpacingX : LimitSpacingY;
        EXPECT_EQ(TextRun(texts, t, 11),
                  (Strings{x ? " Ｘ方向間隔[Gx]  " : " Ｙ方向間隔[Gy]  ", x ? "   Ｌx･ｑ   " : "   Ｌy･ｑ   ", "     Ｑ", "＝",
                           " " + F(span) + "×" + F(ConnectorStrength) + "×10", "3",
                           " " + F(InPlaneShearForce / 1000) + "×10", "3", "＝" + F(spacing),
                           (x ? " ≧Px＝" : " ≧Py＝") + F(pitch) + "mm", kVerdictOk}));
        const int row = Row(x_cursor + 2 * p * d);
        EXPECT_EQ(texts[t].x1, ColumnX(15));
        EXPECT_EQ(texts[t].y1, row);
        // Symbols: numerator half a pitch up, the bar as long as it, "＝" after it on the baseline.
        const CanvasRecord& sn = texts[t + 1];
        EXPECT_EQ(sn.x1, texts[t].x2);
        EXPECT_EQ(sn.y1, row - half);
        EXPECT_EQ(texts[t + 2].x1, sn.x1);
        EXPECT_EQ(texts[t + 2].y1, row - half + Px(p));
        ExpectBarUnder(lines, sn, texts[t + 2], BarY(row, sn));
        EXPECT_EQ(texts[t + 3].x1, sn.x2);
        EXPECT_EQ(texts[t + 3].y1, row);
        // Numbers: the bar runs to the end of the numerator's exponent; the denominator is centred
        // under it (one millimetre per byte left of the middle) and has its exponent too.
        const CanvasRecord& nn = texts[t + 4];
        const CanvasRecord& nsup = texts[t + 5];
        const CanvasRecord& nd = texts[t + 6];
        EXPECT_EQ(nn.x1, texts[t + 3].x2);
        EXPECT_EQ(nn.y1, row - half);
        ExpectCubed(nn, nsup);
        EXPECT_EQ(nd.x1, CentredX(nn.x1, nsup.x2, ByteLength(nd.text)));
        EXPECT_EQ(nd.y1, row - half + Px(p));
        ExpectCubed(nd, texts[t + 7]);
        // The bar covers the denominator where it is the wider; what follows goes on after the bar.
        const int barEnd = std::max(nsup.x2, texts[t + 7].x2);
        EXPECT_TRUE(hblocks::HasLine(lines, std::min(nn.x1, nd.x1), barEnd, BarY(row, nn)));
        EXPECT_EQ(texts[t + 8].x1, barEnd);
        EXPECT_EQ(texts[t + 8].y1, row);
        EXPECT_EQ(texts[t + 9].x1, texts[t + 8].x2);
        EXPECT_EQ(texts[t + 10].x1, ColumnX(mode == 1 ? 175 : 160));
        EXPECT_EQ(texts[t + 10].y1, row);
      }
      EXPECT_EQ(texts.size(), 23u);
      EXPECT_EQ(LineCursor, x_cursor + 2 * p);
      EXPECT_EQ(SectionEndCursor, static_cast<int>(std::trunc(p * 0.5 + LineCursor)));
      EXPECT_EQ(ConnectionSpacingNG, 0);
    }
  }
}

// Headed studs: Fs of the concrete, the required number from Fs･Ac / q rounded up, and the spacing
// L / N on a line of its own. With Fc 21 and 16-mm studs: Fs = 2.1, q = 67.84 kN, Nx = 2.1 × 750000 /
// 67840 = 23.22 → 24, Gx = 7500 / 24 = 312.5 mm. With two studs per place and Fc 24 the places halve
// and Fs = (0.49 + 0.24) × 3 = 2.19.
TEST(HorizontalConnection, StudCountAndSpacingRows) {
  struct Case {
    bool two_rows;
    int fc_index;
    std::string fs_text;  // after "コンクリートの終局せん断強度 Fs ＝"
  } cases[] = {
      {false, 1, "Fc/10＝2.1N/mm"},
      {true, 2, "(0.49+Fc/100.0)×3＝2.19N/mm"},
  };
  for (const Case& c : cases) {
    FloorCase floor;
    floor.connection = Connection::HeadedStud;
    floor.two_rows = c.two_rows;
    floor.fc_index = c.fc_index;
    hblocks::EnterAndCalculate(floor);
    if (!c.two_rows) {
      ASSERT_EQ(ConnectorStrength, 67.84);
      EXPECT_EQ(StudCountX, 24);
      EXPECT_EQ(MaxConnectorSpacingX, 312.5);
    }
    for (int mode : {1, 2}) {
      SCOPED_TRACE(c.fs_text + " " + std::to_string(mode));
      RecordedBlock sheet(mode);
      const int start = LineCursor;
      DrawSlabBeamConnectionCheck();
      const auto texts = sheet.Texts();
      const auto lines = sheet.Lines();
      const int p = mode == 1 ? 6 : 4;
      const int half = Px(p / 2);

      EXPECT_EQ(TextRun(texts, 0, 4),
                (Strings{"2)スラブと梁の接合(頭付きスタッド 接合間隔の検討)", "コンクリートの終局せん断強度 Fs ＝", c.fs_text, "2"}));
      EXPECT_EQ(c.fs_text, (c.fc_index == 2 ? "(0.49+Fc/100.0)×3＝" : "Fc/10＝") + F(ConcreteUltimateShear) + "N/mm");
      EXPECT_EQ(texts[1].x1, ColumnX(15));
      EXPECT_EQ(texts[1].y1, Row(start + 2 * p));
      EXPECT_EQ(texts[2].x1, texts[1].x2);
      EXPECT_EQ(texts[3].fontSize, 6);
      const int x_cursor = start + 2 * p + (mode == 1 ? p / 3 : 2 * p / 3) + p;
      const int spacing_offset = (mode == 1 ? p : static_cast<int>(std::trunc(p * 1.2))) + p;

      for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const bool x = d == 0;
        const size_t t = 4 + 17 * static_cast<size_t>(d);
        const double area = x ? ShearAreaX : ShearAreaY;
        const double raw = x ? StudCountRawX : StudCountRawY;
        const int count = x ? StudCountX : StudCountY;
        const double span = x ? GirderSpanX : GirderSpanY;
        const double spacing = x ? MaxConnectorSpacingX : MaxConnectorSpacingY;
        const double pitch = x ? LimitSpacingX : LimitSpacingY;
        const std::string q = F(ConnectorStrength);
        EXPECT_EQ(TextRun(texts, t, 8),
                  (Strings{x ? " Ｘ方向 必要本数 [Nx]  " : " Ｙ方向 必要本数 [Ny]  ", x ? "Fs･Ac(x)" : "Fs･Ac(y)",
                           c.two_rows ? "   2･ｑ  " : "    ｑ  ", "＝",
                           "  " + F(ConcreteUltimateShear) + "×" + F(area) + "  ",
                           c.two_rows ? "2×" + q + "×10" : q + "×10", "3",
                           "＝" + F(RoundSig4(raw)) + (c.two_rows ? " → 2×" : " → ") + IntToStr(count) + "本"}));
        const int row = Row(x_cursor + (spacing_offset + 2 * p) * d);
        EXPECT_EQ(texts[t].y1, row);
        const CanvasRecord& nn = texts[t + 4];
        const CanvasRecord& nd = texts[t + 5];
        EXPECT_EQ(nn.x1, texts[t + 3].x2);
        EXPECT_EQ(nn.y1, row - half);
        EXPECT_TRUE(hblocks::HasLine(lines, nn.x1, nn.x2, BarY(row, nn)));
        const int n = ByteLength(nd.text);
        EXPECT_EQ(nd.x1, CentredX(nn.x1, nn.x2, mode == 1 ? n + 2 : n - 1));
        EXPECT_EQ(nd.y1, row - half + Px(p));
        ExpectCubed(nd, texts[t + 6]);
        EXPECT_EQ(texts[t + 7].x1, nn.x2);
        EXPECT_EQ(texts[t + 7].y1, row);

        // The spacing line: the fraction 15 mm right of its label.
        const size_t s = t + 8;
        EXPECT_EQ(TextRun(texts, s, 9),
                  (Strings{x ? " 　　    　間隔 [Gx]  " : " 　　    　間隔 [Gy]  ", x ? "Ｌx" : "Ｌy", x ? "Ｎx" : "Ｎy", "＝",
                           F(span), IntToStr(count), "＝" + F(spacing), (x ? " ≧Px＝" : " ≧Py＝") + F(pitch) + "mm",
                           kVerdictOk}));
        EXPECT_EQ(texts[s].y1, Row(x_cursor + (spacing_offset + 2 * p) * d + spacing_offset));
        EXPECT_EQ(texts[s].x1, ColumnX(15));
        EXPECT_EQ(texts[s + 1].x1, texts[s].x2 + Px(15));
        EXPECT_EQ(texts[s + 1].y1, texts[s].y1 - half);
        EXPECT_EQ(texts[s + 2].x1, texts[s + 1].x1);
        EXPECT_EQ(texts[s + 3].x1, std::max(texts[s + 1].x2, texts[s + 2].x2));
        EXPECT_EQ(texts[s + 5].x1, CentredX(texts[s + 4].x1, texts[s + 4].x2, ByteLength(texts[s + 5].text)));
        EXPECT_EQ(texts[s + 6].x1, std::max(texts[s + 4].x2, texts[s + 5].x2));
        EXPECT_EQ(texts[s + 6].y1, texts[s].y1);
        EXPECT_EQ(texts[s + 8].x1, ColumnX(mode == 1 ? 175 : 160));
        EXPECT_EQ(texts[s + 8].y1, texts[s].y1);
      }
      EXPECT_EQ(texts.size(), 38u);
      EXPECT_EQ(LineCursor, x_cursor + spacing_offset + 2 * p + spacing_offset);
      EXPECT_EQ(SectionEndCursor, static_cast<int>(std::trunc(p * 0.5 + LineCursor)));
      EXPECT_EQ(ConnectionSpacingNG, 0);
    }
  }
}

// Gx equal to Px passes; a smaller Gx fails with " ＜Px＝" and sets the flag, which a passing Y
// direction does not clear.
TEST(HorizontalConnection, SpacingVerdicts) {
  struct Case {
    Connection connection;
    int mode;
    double gx_minus_px;
    double gy_minus_py;
  } cases[] = {
      {Connection::PlugWeld, 1, 0, 0},        {Connection::HeadedStud, 2, 0, 0},
      {Connection::PlugWeld, 2, -0.5, 100},   {Connection::HeadedStud, 1, -0.01, 0},
      {Connection::ShotPin, 1, 100, -1},      {Connection::HeadedStud, 2, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.connection)) + " " + std::to_string(c.mode) + " " +
                 std::to_string(c.gx_minus_px) + " " + std::to_string(c.gy_minus_py));
    FloorCase floor;
    floor.connection = c.connection;
    hblocks::EnterAndCalculate(floor);
    MaxConnectorSpacingX = LimitSpacingX + c.gx_minus_px;
    MaxConnectorSpacingY = LimitSpacingY + c.gy_minus_py;
    RecordedBlock sheet(c.mode);
    DrawSlabBeamConnectionCheck();
    const auto texts = sheet.Texts();
    const bool fails[] = {c.gx_minus_px < 0, c.gy_minus_py < 0};
    const double spacings[] = {MaxConnectorSpacingX, MaxConnectorSpacingY};
    const char* ok[] = {" ≧Px＝", " ≧Py＝"};
    const char* ng[] = {" ＜Px＝", " ＜Py＝"};
    size_t from = 0;
    for (int d = 0; d < 2; ++d) {
      const size_t r = sheet.Find("＝" + F(spacings[d]), from);
      from = r + 1;
      EXPECT_EQ(texts[r + 1].text, (fails[d] ? ng[d] : ok[d]) + F(d == 0 ? LimitSpacingX : LimitSpacingY) + "mm");
      EXPECT_EQ(texts[r + 2].text, fails[d] ? kVerdictNg : kVerdictOk);
      EXPECT_EQ(texts[r + 2].color, fails[d] && c.mode == 1 ? clRed : TextColor);
      EXPECT_EQ(texts[r + 1].color, TextColor);
    }
    EXPECT_EQ(ConnectionSpacingNG, fails[0] || fails[1] ? 1 : 0);
    EXPECT_EQ(CheckFailed, fails[1] ? 1 : 0);
  }
}

// Studs at a pitch of 400 mm across the beam in X: Gx = 312.5 mm is too small, Gy = 320 mm passes the
// 300-mm pitch; the whole in-plane call carries the flag.
TEST(HorizontalConnection, WidePitchOfStudsFails) {
  FloorCase floor;
  floor.connection = Connection::HeadedStud;
  floor.pitch_x = "400";
  hblocks::EnterAndCalculate(floor);
  ASSERT_EQ(LimitSpacingX, 400);
  ASSERT_LT(MaxConnectorSpacingX, LimitSpacingX);
  ASSERT_GE(MaxConnectorSpacingY, LimitSpacingY);
  for (int mode : {1, 2}) {
    RecordedBlock sheet(mode);
    DrawInPlaneShearCheck();
    const auto verdicts = sheet.Verdicts();
    ASSERT_EQ(verdicts.size(), 4u);
    EXPECT_EQ(verdicts[2].text, kVerdictNg);
    EXPECT_EQ(verdicts[3].text, kVerdictOk);
    EXPECT_TRUE(sheet.Has(" ＜Px＝400mm"));
    EXPECT_TRUE(sheet.Has("＝312.5"));
    EXPECT_EQ(ConnectionSpacingNG, 1);
    EXPECT_EQ(InPlaneShearNG, 0);
  }
}

}  // namespace
