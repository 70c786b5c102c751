#include "vertical/section_listing.h"

#include <cmath>
#include <string>

#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/vertical_values.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "vertical/vertical_sheet.h"

namespace {

// Entry columns of a row, mm right of the block's origin.
constexpr double kColumn1 = 5;
constexpr double kColumn2 = 65;
constexpr double kColumn3 = 125;

// One listed property: the symbol (up to "="), its value in the listing's unit, the mask, the powers
// of ten and of mm, and the bracket after the unit ("" for none). A symbol with a lowered "3"
// (the n = 45 properties) is split around that digit.
struct Entry {
  const char* symbol;
  const char* after_lowered_three;  // nullptr unless the symbol carries the lowered "3"
  double value;
  const char* mask;
  const char* times_ten;  // "x10" or " x10"
  const char* power;      // "3" or "4", used for ten and for mm alike
  std::string bracket;
};

void DrawEntry(double column_mm, const Entry& e) {
  const int row_y = LineY();
  // An entry starts at its column, or after the entry before it on the row where that one is longer.
  const int x = XAfterShown(ColumnX(column_mm), row_y);
  const std::string value_text = FormatFloat(e.mask, e.value) + e.times_ten;
  if (e.after_lowered_three == nullptr) {
    DrawTextAt(x, row_y, e.symbol + value_text);
  } else {
    DrawTextAt(x, row_y, e.symbol);
    TrackPen();
    SetFontSize(8);
    InlineDyMm = 0.5;
    DrawTextAt(CurX, CurY + MmToPx(InlineDyMm), "3");
    CurX = SheetCanvas->PenPos().x;
    SetFontSize(BaseFontSize);
    DrawTextAt(CurX, row_y, e.after_lowered_three + value_text);
  }
  DrawSuperscriptText(e.power, 7, BaseFontSize);
  DrawTextAt(CurX, row_y, "mm");
  DrawSuperscriptText(e.power, 7, BaseFontSize);
  if (!e.bracket.empty()) DrawTextAt(CurX, row_y, e.bracket);
}

bool HeadedStuds() { return Form1->HeadedStudsChosen(); }

Entry CZc() { return {"□cＺc=", nullptr, CompositeZc, "##,##0", "x10", "3", "(n=15)"}; }
Entry CIn() { return {"□cＩn=", nullptr, CompositeIn, "##,##0", " x10", "4", "(n=15)"}; }
Entry SZe() { return {"□sＺe=", nullptr, DeckModulus, "##0.#", " x10", "3", ""}; }
Entry CZt(bool creep) {
  // In the creep case plug welds and shot pins take the n = 45 modulus; headed studs keep n = 15.
  return {"□cＺt=", nullptr, creep ? CompositeZtCreep : CompositeZt, "##,##0.#", " x10", "3",
          creep && !HeadedStuds() ? "(n=45)" : "(n=15)"};
}
Entry EZt() { return {"□eＺt=", nullptr, CompositeEZt, "##,##0", " x10", "3", "(n=15)"}; }
Entry SI() { return {"□sＩ =", nullptr, DeckInertia, "##0.#", " x10", "4", DeflectionCoefCText}; }
Entry CSn() { return {"□cＳn=", nullptr, CompositeSn, "##,##0", " x10", "3", "(n=15)"}; }
Entry Zte() { return {"□Ｚte=", nullptr, DeckModulusBottom, "##0.#", " x10", "3", ""}; }
Entry CI3n() { return {"□cＩ", "n=", CompositeIn45, "##,##0", " x10", "4", "(n=45)"}; }
Entry CS3n() { return {"□cＳ", "n=", CompositeSn45, "##,##0", " x10", "3", "(n=45)"}; }

void NextRow() { LineCursor += LinePitch; }

}  // namespace

bool CreepCaseApplies() { return SuperimposedLoad > 9800 && CreepCheckOn != 0; }

void DrawSectionPropertiesListing() {
  const bool creep = CreepCaseApplies();
  TFont& font = SheetCanvas->Font();

  if (OnScreen()) font.SetColor(kScreenHeadingColor);
  LineCursor = static_cast<int>(std::trunc(LineCursor + LinePitch * 0.5));
  DrawTextAt(ColumnX(3), LineY(), creep ? "《断面性能》（クリープに対する検討有り）" : "《断面性能》");
  if (OnScreen()) font.SetColor(TextColor);

  NextRow();
  DrawEntry(kColumn1, CZc());
  DrawEntry(kColumn2, CIn());
  DrawEntry(kColumn3, SZe());

  NextRow();
  DrawEntry(kColumn1, CZt(creep));
  DrawEntry(kColumn2, EZt());
  DrawEntry(kColumn3, SI());

  NextRow();
  DrawEntry(kColumn1, CSn());

  // The n = 45 properties serve the shear flow with shoring when the connection is not the headed stud;
  // Zte serves the creep check of the deck's bottom edge.
  const bool shoring = Form1->RadioButton6->Checked();
  const bool studs = HeadedStuds();
  if (creep && Form1->RadioButton5->Checked()) {
    DrawEntry(kColumn2, Zte());
  } else if (!creep) {
    if (shoring && !studs) {
      NextRow();
      DrawEntry(kColumn1, CI3n());
      DrawEntry(kColumn2, CS3n());
    }
  } else if (shoring && studs) {
    DrawEntry(kColumn2, Zte());
  } else if (shoring) {
    NextRow();
    DrawEntry(kColumn1, CI3n());
    DrawEntry(kColumn2, CS3n());
    DrawEntry(kColumn3, Zte());
  }
}
