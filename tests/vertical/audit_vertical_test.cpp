// Review of the vertical sheet against its rules: the cases the section tests leave open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "sheet/closing.h"
#include "tests/vertical/f2_fixture.h"

namespace {

using f1::RecordedSheet;
using f1::SlabCase;
using f2::Find;

// With shoring the shear flow is printed with five figures, but the verdict reads the stored value:
// 173.0004 prints as 173 and still fails against τa = 173; 172.99996 prints as 173 and passes.
// Without shoring the stored figures are printed as they are.
TEST(VerticalAudit, ShoredShearFlowPrintsFiveFiguresAndJudgesTheStoredValue) {
  struct Case {
    bool shoring;
    double flow;
    int mode;
    const char* text;
    bool fails;
  } cases[] = {
      {true, 173.0004, 1, "＝173 ＞τa=173 N/mm/m", true},
      {true, 173.0004, 2, "＝173 ＞τa=173 N/mm/m", true},
      {true, 172.99996, 1, "＝173 ≦τa=173 N/mm/m", false},
      {true, 172.99996, 2, "＝173 ≦τa=173 N/mm/m", false},
      {false, 173.0004, 1, "＝173.0004 ＞τa=173 N/mm/m", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.mode == 1 ? " screen" : " paper"));
    SlabCase slab;
    slab.shoring = c.shoring;
    f1::EnterAndCalculate(slab);
    ASSERT_EQ(ConnectorAllowableShear, 173);
    InterfaceShearFlow = c.flow;
    RecordedSheet sheet(c.mode);
    const size_t first = f2::DrawUpTo(sheet, f2::Section::ShearFlow);
    DesignStageNG = 0;
    DrawShearFlowAtConnectors();
    const auto texts = f2::TextsFrom(sheet, first);
    const size_t r = Find(texts, c.text);
    const CanvasRecord& mark = texts[r + 1];
    EXPECT_EQ(mark.text, c.fails ? kVerdictNg : kVerdictOk);
    EXPECT_EQ(mark.x1, ColumnX(c.mode == 1 ? 170 : 160));
    if (c.shoring && c.mode == 1) {
      // A row of its own from 105 mm, the mark beside it.
      EXPECT_EQ(texts[r].x1, ColumnX(105));
      EXPECT_EQ(mark.y1, texts[r].y1);
    }
    EXPECT_EQ(mark.color, c.fails && c.mode == 1 ? clRed : TextColor);
    EXPECT_EQ(DesignStageNG, c.fails ? 1 : 0);
    EXPECT_EQ(CheckFailed, c.fails ? 1 : 0);
  }
}

}  // namespace
