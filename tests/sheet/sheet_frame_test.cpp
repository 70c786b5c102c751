// The pieces of the sheet frame that both sheets use: the sheet title with its coating suffix for
// either load case, and the concrete texts from the concrete buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/shared_state.h"
#include "sheet/sheet_frame.h"
#include "tests/sheet/window_fixture.h"

namespace {

TEST(SheetFrame, TitleNamesLoadCaseDeckPlateAndCoating) {
  EnsureSheetWindows();
  const int savedDeck = DeckHeight;
  const int savedPlate = PlateThicknessCode;
  const int savedCoating = Form1->ComboBox7->ItemIndex();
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
    const int item = Form1->ComboBox7->Items().IndexOf(c.coating);
    ASSERT_GE(item, 0) << c.coating;
    Form1->ComboBox7->SetItemIndex(item);
    EXPECT_EQ(SheetTitle(c.loadCase, CoatingSuffix()), c.title);
  }
  DeckHeight = savedDeck;
  PlateThicknessCode = savedPlate;
  Form1->ComboBox7->SetItemIndex(savedCoating);
}

TEST(SheetFrame, ConcreteTextsFollowTheConcreteButtons) {
  EnsureSheetWindows();
  struct Case {
    TSpeedButton* button;
    const char* kind;
    const char* cls;
  } cases[] = {{Form1->SpeedButton5, "軽量", "１種 "}, {Form1->SpeedButton6, "軽量", "２種 "},
               {Form1->SpeedButton4, "普通", "  "}};
  for (const auto& c : cases) {
    c.button->SetDown(true);
    SetConcreteKindTexts();
    SCOPED_TRACE(c.button->Name());
    EXPECT_EQ(ConcreteKindText, c.kind);
    EXPECT_EQ(ConcreteClassText, c.cls);
  }
}

}  // namespace
