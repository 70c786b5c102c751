// The design-stage sections in the whole vertical sheet: drawn by the sheet in their order after the
// construction stage, and their failures reaching the closing judgement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "sheet/closing.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "tests/vertical/calculation_part_fixture.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/vertical_sheet.h"

namespace {

using vsheet::SlabCase;

// The sheet window alone, made once: the sheet is drawn without a main window.
TForm3& SheetWindow() {
  if (Form3 == nullptr) {
    InitApplication();
    ScriptedUi quiet;
    Application->CreateForm(Form3);
  }
  // ctest runs each suite in a process of its own: no suite of these tests makes a main window.
  EXPECT_EQ(Form1, nullptr) << "the sheet is drawn without a main window";
  return *Form3;
}

// The whole sheet on a recorder in place of the screen image; returns its texts in drawing order.
std::vector<std::string> DrawWholeSheetOnScreen() {
  RecorderDevice* recorder = nullptr;
  std::unique_ptr<TCanvas> canvas = MakeRecorderCanvas(72, 96, &recorder);
  SheetOutputMode = 1;
  PageCounter = 0;
  RemarkLineCount = 0;
  DrawVerticalSheet(SheetWindow().VerticalSheetTarget(canvas.get()));
  SheetOutputMode = 0;
  SheetCanvas = nullptr;
  return recorder->Texts();
}

size_t IndexOf(const std::vector<std::string>& texts, const std::string& text) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == text) return i;
  ADD_FAILURE() << "no text \"" << text << "\"";
  return texts.size();
}

// Every case passes the construction stage; the design stage and the bars are varied:
//   2000 mm with D10-@200: all clear;
//   2000 mm with φ6-150 in 100 mm: Pt = 0.1867 % fails the bars only;
//   5000 mm on shoring (the deck spans 2500 mm while the concrete sets): M = 5² × 6918 / 8 = 21619 N·m
//   gives σt = 21619 / 127 = 170.2 > 156.67 N/mm², a design-stage failure.
TEST(VerticalWholeSheet, SectionsInOrderAndTheirFailuresInTheClosingMessage) {
  struct Case {
    int span;
    bool shoring;
    int button;
    int design_ng;
    int bars_ng;
  } cases[] = {
      {2000, false, 12, 0, 0},
      {2000, false, 10, 0, 1},
      {5000, true, 12, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.span) + " " + std::to_string(c.button));
    SlabCase slab;
    slab.design_span = c.span;
    slab.construction_span = c.span;
    slab.shoring = c.shoring;
    slab.rebar_button = c.button;
    vsheet::EnterAndCalculate(slab);
    const auto texts = DrawWholeSheetOnScreen();
    const size_t construction = IndexOf(texts, "***** 施　工　時 *****");
    const size_t design = IndexOf(texts, "***** 設　計　時 *****");
    const size_t negative = IndexOf(texts, "2)負曲げモーメント");
    const size_t shear = IndexOf(texts, "3)ずれ止めのせん断力");
    const size_t deflection = IndexOf(texts, "4)たわみ(変形増大係数κ=1.5)");
    EXPECT_LT(construction, design);
    EXPECT_LT(design, negative);
    EXPECT_LT(negative, shear);
    EXPECT_LT(shear, deflection);
    EXPECT_EQ(ConstructionStageNG, 0);
    EXPECT_EQ(DesignStageNG, c.design_ng);
    EXPECT_EQ(CrackRebarNG, c.bars_ng);
    const std::string message = VerticalClosingMessage(0, c.design_ng, c.bars_ng);
    EXPECT_GT(IndexOf(texts, message), deflection);
  }
}

}  // namespace
