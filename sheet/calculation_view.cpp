#include "sheet/calculation_view.h"

#include "app/form1.h"
#include "engine/calc_input.h"
#include "platform/canvas.h"
#include "platform/screen.h"
#include "sheet/form3.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/sheets.h"

namespace {
constexpr int kSheetHeight = 1150;
constexpr int kSheetHeightWithCantilever = 1530;

void ResetScreenOutputState() {
  SheetOutputMode = 1;
  PageCounter = 0;
  PrintLayoutFlags = TPrintLayoutFlags();
  RemarkLineCount = 0;
  RemarksDrawn = 0;
}
}  // namespace

void DrawCalculationSheets(const std::function<void()>& runEngine) {
  try {
    if (runEngine) runEngine();
    Form3->SetSheetHeight(CantileverSpan > 0 ? kSheetHeightWithCantilever : kSheetHeight);
    ResetScreenOutputState();
    {
      // The whole sheet through one painter on its image.
      const SheetTarget vertical = Form3->VerticalSheetTarget();
      TCanvasBatch batch(vertical.screenCanvas);
      DrawVerticalSheet(vertical);
    }
    SheetOutputMode = 0;
  } catch (...) {
    SheetOutputMode = 0;
    throw;
  }
  Form3->Image1->Invalidate();
}

void ShowCalculationSheets(const std::function<void()>& runEngine) {
  BusyPopup popup(Form1, "　計算中 ・・・");
  DrawCalculationSheets(runEngine);
  if (!Form1->CheckBox1->Checked()) Form3->ShowVerticalView();
  Form3->SetCaption("KZ check [ 計算結果の表示 ]");
  Form1->Hide();
  Screen->SetCursor(crDefault);
  Form3->Show();
}
