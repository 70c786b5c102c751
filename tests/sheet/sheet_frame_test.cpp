// The pieces of the sheet frame that both sheets use: the sheet title with its coating suffix for
// either load case, and the concrete texts from the concrete buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "sheet/sheet_frame.h"
#include "tests/sheet/window_fixture.h"

namespace {

// Covers the coating suffix for both load cases. Z12 and K35[高耐食] are appended in parentheses,
// while the row with 他[めっき] expects no suffix at all.
TEST(SheetFrame, TitleNamesLoadCaseDeckPlateAndCoating) {
  EnsureDrawingWindows();
  // DeckHeight and PlateThicknessCode are globals shared with the other tests, so they are saved
  // here and put back after the loop. ShownDesign is simply reset to a fresh TShownDesign.
  const int savedDeck = DeckHeight;
  const int savedPlate = PlateThicknessCode;
  struct Case {
    const char* loadCase;
    int deck;
    int plate;
    const char* coating;
    std::string title;
  } cases[] = {
      {"－水平荷重時－", 75, 12, "Z12",
       "ＫＺデッキ合成スラブ構造計算 －水平荷重時－   ［ デッキプレート：KZ20 -75 -12 (Z12) ］"},
      {"－水平荷重時－", 50, 16, "他[めっき]",
       "ＫＺデッキ合成スラブ構造計算 －水平荷重時－   ［ デッキプレート：KZ20 -50 -16 ］"},
      {"－鉛直荷重時－", 50, 10, "K35[高耐食]",
       "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：KZ20 -50 -10 (K35[高耐食]) ］"},
  };
  for (const auto& c : cases) {
    DeckHeight = c.deck;
    PlateThicknessCode = c.plate;
    ShownDesign.CoatingText = c.coating;
    EXPECT_EQ(SheetTitle(c.loadCase, CoatingSuffix()), c.title);
  }
  DeckHeight = savedDeck;
  PlateThicknessCode = savedPlate;
  ShownDesign = TShownDesign();
}

// Each row sets at most one light-concrete button. A light button gives 軽量 with its class number,
// and normal concrete gives 普通 with a two-space class.
TEST(SheetFrame, ConcreteTextsFollowTheConcreteButtons) {
  EnsureDrawingWindows();
  struct Case {
    bool light1, light2;
    const char* kind;
    const char* cls;
  } cases[] = {{true, false, "軽量", "１種 "}, {false, true, "軽量", "２種 "}, {false, false, "普通", "  "}};
  for (const auto& c : cases) {
    // Resetting first stops fields left by the previous row, or by the title test, from leaking
    // into this row.
    ShownDesign = TShownDesign();
    ShownDesign.NormalConcrete = !c.light1 && !c.light2;
    ShownDesign.LightConcrete1 = c.light1;
    ShownDesign.LightConcrete2 = c.light2;
    SetConcreteKindTexts();
    SCOPED_TRACE(c.kind + std::string(c.cls));
    EXPECT_EQ(ConcreteKindText, c.kind);
    EXPECT_EQ(ConcreteClassText, c.cls);
  }
}

}  // namespace
