// The framed block "《設計仕様・荷重》" of the horizontal sheet, read from the whole sheet drawn on a
// recorder: every value equals the engine's global in the block's format, and the lines that depend
// on the connection, the concrete and the thickness come and go with them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "engine/calc_input.h"
#include "engine/frame_reactions.h"
#include "engine/horizontal_values.h"
#include "engine/rounding.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/horizontal/hframe_fixture.h"
#include "vertical/vertical_sheet.h"

namespace {

using namespace hframe;

std::string PadLeft(const std::string& s, size_t width) {
  return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

class HorizontalDesignConditions : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWindows(); }
};

// Every line of the rigid-floor block, its figures worked out from the design's inputs: Fc 21, spans
// Lx 7500 and Ly 8000 mm, Px 300 mm, design span 3000 mm, Ci 0.5, seismic live load 800 and finishing
// 1000 N/m², the 50-mm deck of 1.2 mm (rib concrete 2.33 cm, deck 170.542 N/m²).
// WDL = ceil((min(S, 100) / 10 + 2.33) × γ × 10 + 170.542), shown rounded up to 3 figures; W is the
// same with the whole S, plus 800 + 1000, rounded up to 3 figures; the excess is the difference of the
// two weights above 100 mm. Fs = min(1.5 × Fc/30, 1.5 × (0.49 + Fc/100)) = 1.05, × 0.9 for
// lightweight concrete.
TEST_F(HorizontalDesignConditions, RigidFloorBlockShowsTheFiguresOfTheInputs) {
  struct Case {
    const char* name;
    int connection;
    int concrete;
    const char* thickness;
    const char* gamma;
    const char* fs;
    const char* wdl;     // shown
    const char* w;
    const char* excess;  // "" below 100 mm
  } cases[] = {
      // γ 23: ceil(12.33 × 230 + 170.542) = 3007 → 3,010; W = 3007 + 1800 = 4807 → 4,810.
      {"plug weld, normal 100 mm", kPlugWeld, 0, "100", "23", "1.05", "3,010", "4,810", ""},
      // γ 19: ceil(12.33 × 190 + 170.542) = 2514 → 2,520; with 101 mm ceil(12.43 × 190 + 170.542) = 2533,
      // W = 2533 + 1800 = 4333 → 4,340; excess 2533 − 2514 = 19, one figure below 100: 20.
      {"studs, lightweight 1, 101 mm", kHeadedStud, 1, "101", "19", "0.945", "2,520", "4,340", "20"},
      // γ 17: ceil(12.33 × 170 + 170.542) = 2267 → 2,270; with 120 mm ceil(14.33 × 170 + 170.542) = 2607,
      // W = 4407 → 4,410; excess 2607 − 2267 = 340 (tens kept).
      {"shot pin, lightweight 2, 120 mm", kShotPin, 2, "120", "17", "0.945", "2,270", "4,410", "340"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.connection = c.connection;
    d.concrete = c.concrete;
    d.thickness = c.thickness;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    const auto records = DrawOnScreen();
    const auto texts = Texts(records);
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };

    const std::string kind = c.concrete == 0 ? "普通  " : c.concrete == 1 ? "軽量１種 " : "軽量２種 ";
    EXPECT_TRUE(has("□コンクリート  " + kind + " Ｆc=21N/mm"));
    EXPECT_TRUE(has(std::string("  γ=") + c.gamma + "  S=" + c.thickness + "mm"));
    EXPECT_EQ(has("(合成スラブコンクリート厚：100mm)"), std::string(c.thickness) != "100");
    EXPECT_TRUE(has("□デッキ長さ方向 柱スパン(Ｌx)   = 7500 mm"));
    EXPECT_TRUE(has("接合間隔(Px)   =  300 mm"));
    EXPECT_EQ(has("小梁スパン(Ld) = 3000 mm"), c.connection == kPlugWeld);
    EXPECT_TRUE(has("□デッキ幅方向　 柱スパン(Ｌy)   = 8000 mm"));
    EXPECT_TRUE(has("□層せん断力係数  Ｃi＝0.5"));
    const std::string light = c.concrete == 0 ? "" : "0.9×";
    EXPECT_TRUE(has("Ｆs：【" + light + "1.5×(Fc/30)】かつ【" + light + "1.5×(0.49+(Fc/100))】以下 → Ｆs= " + c.fs +
                    " N/mm"));
    EXPECT_TRUE(has("   800 N/㎡"));
    EXPECT_TRUE(has(" 1,000 N/㎡"));
    EXPECT_TRUE(has(PadLeft(c.wdl, 6) + " N/㎡"));
    EXPECT_TRUE(has(PadLeft(c.w, 7) + " N/㎡"));
    if (*c.excess != '\0') {
      EXPECT_TRUE(has(PadLeft(c.excess, 6) + " N/㎡)"));
    }
  }
}

// A 50-mm pitch is right-aligned in four characters; a seismic live load of 0 moves 2 mm right of the
// column of the longer values, a three-digit one does not move.
TEST_F(HorizontalDesignConditions, ShortNumbersAreAlignedInTheirColumns) {
  Design d;
  d.px = "50";
  d.seismic = "0";
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  auto records = DrawOnScreen();
  const CanvasRecord* pitch = FindText(records, "接合間隔(Px)   =   50 mm");
  ASSERT_NE(pitch, nullptr);
  const int right = 15 + Px(115, 72);  // OriginX 15 px, right column 115 mm on screen
  const CanvasRecord* zero = FindText(records, "     0 N/㎡");
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->x1, 15 + Px(115 + 2 + 43, 72));
  const CanvasRecord* finish = FindText(records, PadLeft(FormatFloat("##,##0", FinishLoad), 6) + " N/㎡");
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->x1, 15 + Px(115 + 43, 72)) << "four digits with their comma: no shift";
  EXPECT_GT(zero->x1, right);

  d.seismic = "600";
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  records = DrawOnScreen();
  const CanvasRecord* six = FindText(records, "   600 N/㎡");
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(six->x1, 15 + Px(115 + 43, 72));
}

// The excess concrete of a slab above 100 mm is a load of the right column: its value stands in the
// column's own place (measured from the block's origin like every other value there), 0.6 mm (screen)
// or 0.7 mm (paper) further right for every digit short of four.
TEST_F(HorizontalDesignConditions, ExcessConcreteLoadStandsInTheLoadColumn) {
  Design d;
  d.thickness = "120";
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const std::string number = FormatFloat("##,##0", RoundSig(SlabSelfWeightConstruction - SlabSelfWeight));
  const std::string text = PadLeft(number, 6) + " N/㎡)";
  const int n = static_cast<int>(number.size());
  const auto screen = DrawOnScreen();
  const CanvasRecord* s = FindText(screen, text);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x1, 15 + Px((4 - n) * 0.6 + 115 + 43, 72));
  const CanvasRecord* label = FindText(screen, "          （超過分");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->y1, s->y1);

  QTemporaryDir dir;
  const Printed paper = Print(dir);
  const CanvasRecord* p = FindText(paper.pages.at(0), text);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x1, Px(13, 600) + Px((4 - n) * 0.7 + 100 + 43, 600));
}

// The right column (loads, W_F) does not move the line the sheet continues from: the connector line
// follows the left column's last line.
TEST_F(HorizontalDesignConditions, ConnectorLineFollowsTheLeftColumnOnBothDevices) {
  Design d;
  d.thickness = "101";
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const auto screen = DrawOnScreen();
  const CanvasRecord* fs = FindTextStarting(screen, "Ｆs：【");
  const CanvasRecord* connector = FindTextStarting(screen, "□シャーコネクタ [ ");
  ASSERT_NE(fs, nullptr);
  ASSERT_NE(connector, nullptr);
  const CanvasRecord* wf = FindText(screen, "Ｗ");
  ASSERT_NE(wf, nullptr);
  // The Fs line is the tenth line of the left column (LineCursor 2 + 10 × 5); the connector one pitch on.
  EXPECT_EQ(connector->y1 - fs->y1, Px(57, 72) - Px(52, 72));

  QTemporaryDir dir;
  const Printed paper = Print(dir);
  ASSERT_EQ(paper.pages.size(), 1u);
  const CanvasRecord* fsPaper = FindTextStarting(paper.pages[0], "□面内せん断力の許容値Ｆs：【");
  const CanvasRecord* connectorPaper = FindTextStarting(paper.pages[0], "□シャーコネクタ [ ");
  ASSERT_NE(fsPaper, nullptr);
  ASSERT_NE(connectorPaper, nullptr);
  // On paper the Fs line is one line (the screen splits it in two) and the pitch is 4 mm.
  EXPECT_EQ(connectorPaper->y1 - fsPaper->y1, Px(2 + 4 * 9 + 4, 600) - Px(2 + 4 * 9, 600));
}

// The shear-value block: Sa for welds and pins, S with the 100-mm note for studs, the outer frame
// distances in metres and the frame shears as whole kN.
TEST_F(HorizontalDesignConditions, ShearValueBlockShowsFramesAndReactions) {
  struct Case {
    const char* name;
    int connection;
    const char* thickness;
  } cases[] = {
      {"plug weld 120 mm", kPlugWeld, "120"},
      {"studs 101 mm", kHeadedStud, "101"},
      {"studs 100 mm", kHeadedStud, "100"},
      {"shot pin 100 mm", kShotPin, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.connection = c.connection;
    d.thickness = c.thickness;
    d.shear_value = true;
    d.ltx = "35500";
    d.sx = "50";
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    const auto records = DrawOnScreen();
    const auto texts = Texts(records);
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };

    // Normal concrete: γ 23, and for welds and pins the interface depth Sa = min(63.5, S) = 63.5.
    const std::string gamma = "  γ=23";
    if (c.connection == kHeadedStud) {
      EXPECT_TRUE(has(gamma + "  S=" + c.thickness + "mm" +
                      (std::string(c.thickness) == "101" ? " (合成スラブコンクリート厚：100mm)" : "")));
    } else {
      EXPECT_TRUE(has(gamma + "  Sa=63.5mm (S=" + c.thickness + "mm)"));
    }
    // Nx 6, Ltx 35.5 m, Px 50 mm; Ny 4, Lty 22400 mm = 22.4 m, Py 200 mm.
    EXPECT_TRUE(has("□デッキ長手方向 構面数(Nx) = 6,  外端構面距離(Ltx) = 35.5 m,  接合間隔(Px) = 50 mm"));
    EXPECT_TRUE(has("□デッキ幅方向 　構面数(Ny) = 4,  外端構面距離(Lty) = 22.4 m,  接合間隔(Py) = 200 mm"));
    EXPECT_TRUE(has("□スラブ伝達水平せん断力[kN] = 1568 kN"));
    // Qx = Q / Ny = 1568 / 4 = 392, Qy = Q / Nx = 1568 / 6 = 261.3, shown in whole kN.
    EXPECT_TRUE(has("[デッキ長手方向] Ｑx＝392 kN   [デッキ幅方向] Ｑy＝261 kN"));
    EXPECT_FALSE(has("(合成スラブコンクリート厚：100mm)")) << "never on a line of its own here";
    EXPECT_EQ(FindTextStarting(records, "□デッキ長さ方向"), nullptr) << "no rigid-floor line";
  }
}

// The default reactions of 1568 kN: Qx over the 4 frames across the deck (392 kN), Qy over the 6
// frames along it (261.33 kN), print as whole kN; reactions of 100.4 and 99.5 kN print as 100.
TEST_F(HorizontalDesignConditions, FrameShearsPrintAsWholeKilonewtons) {
  Design d;
  d.shear_value = true;
  d.connection = kShotPin;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  auto records = DrawOnScreen();
  EXPECT_NE(FindText(records, "[デッキ長手方向] Ｑx＝392 kN   [デッキ幅方向] Ｑy＝261 kN"), nullptr);

  FrameReactionX = 100.4;
  FrameReactionY = 99.5;
  records = DrawOnScreen();
  EXPECT_NE(FindText(records, "[デッキ長手方向] Ｑx＝100 kN   [デッキ幅方向] Ｑy＝100 kN"), nullptr);
}

}  // namespace
