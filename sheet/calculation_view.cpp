#include "sheet/calculation_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/calc_input.h"
#include "engine/shown_design.h"
#include "platform/canvas.h"
#include "platform/screen.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "sheet/window_wiring.h"

namespace {
constexpr int kSheetHeight = 1150;
constexpr int kSheetHeightWithCantilever = 1530;
constexpr int kDesignedSheetWidth = 565;

void ResetScreenOutputState() {
  SheetOutputMode = 1;
  PageCounter = 0;
  PrintLayoutFlags = TPrintLayoutFlags();
  RemarkLineCount = 0;
  RemarksDrawn = 0;
}


// Room left right of the widest text and below the lowest drawing when the image has to grow.
constexpr int kRoomRight = 8;
constexpr int kRoomBelow = 20;

// Right and bottom edges of everything a recorded screen sheet shows, its background aside; texts end
// where their last visible character does (measured on `measure`, the recording's canvas).
TPoint DrawnExtent(const RecorderDevice& recording, TCanvas& measure) {
  TPoint extent;
  for (const CanvasRecord& r : recording.records) {
    int right = 0, bottom = 0;
    switch (r.kind) {
      case CanvasRecord::FillRect:
        continue;  // the background, filled to the image's edges whatever they are
      case CanvasRecord::Text: {
        const size_t shown = ShownLength(r.text);
        if (shown == 0) continue;
        if (shown == r.text.size()) {
          right = r.x2;  // the recording measured this very text
        } else {
          measure.Font().SetName(r.fontName);
          measure.Font().SetSize(r.fontSize);
          measure.Font().SetBold(r.bold);
          measure.Font().SetUnderline(r.underline);
          right = r.x1 + measure.TextWidth(r.text.substr(0, shown));
        }
        bottom = r.y1 + r.textHeight;
        break;
      }
      default:
        right = std::max(r.x1, r.x2);
        bottom = std::max(r.y1, r.y2);
        break;
    }
    extent.x = std::max(extent.x, right);
    extent.y = std::max(extent.y, bottom);
  }
  return extent;
}

// What a canvas holds after drawing: the font, pen, brush and pen position the next drawing starts from.
struct CanvasState {
  TFont font;
  TPen pen;
  TBrush brush;
  TPoint penPos;
};

CanvasState StateOf(TCanvas& c) { return {c.Font(), c.Pen(), c.Brush(), c.PenPos()}; }

void PutState(TCanvas& c, const CanvasState& s) {
  c.Font().Assign(s.font);
  c.Pen() = s.pen;
  c.Brush() = s.brush;
  c.SetPenPos(s.penPos);
}

// The image's height enters a screen sheet only through the background it is filled with first: a
// recording made for one height becomes the drawing for another when that fill is made as high.
// False (the recording left alone) when the recording does not begin with that fill.
bool FitBackgroundTo(RecorderDevice& recording, int recordedHeight, int height) {
  if (recording.records.empty()) return false;
  CanvasRecord& fill = recording.records.front();
  if (fill.kind != CanvasRecord::FillRect || fill.x1 != 0 || fill.y1 != 0 || fill.y2 != recordedHeight) return false;
  fill.y2 = height;
  return true;
}

// A sheet as the screen shows it: drawn once on a recording to learn how far it reaches, its image made
// large enough to hold all of it (its designed size at least), then put on the image. The image
// receives exactly the recorded calls (the background made as high as the image): they are played onto
// it, through one painter, without working the sheet out or measuring its texts again. A recording
// that does not begin with the background is drawn anew instead.
void DrawSheetOnScreen(int designedHeight, void (TForm3::*sizeImage)(int, int),
                       SheetTarget (TForm3::*target)(TCanvas*), void (*draw)(const SheetTarget&)) {
  RecorderDevice* recording = nullptr;
  // Recorded at the image's resolutions, without making its bitmap: the image is sized first.
  const std::unique_ptr<TCanvas> canvas = MakeRecorderCanvas(kImageDotsPerInch, kImageFontPixelsPerInch, &recording);
  ResetScreenOutputState();
  const SheetTarget recorded = (Form3->*target)(canvas.get());
  draw(recorded);
  const CanvasState after = StateOf(*canvas);
  const TPoint extent = DrawnExtent(*recording, *canvas);
  const int width = extent.x > kDesignedSheetWidth ? extent.x + kRoomRight : kDesignedSheetWidth;
  const int height = extent.y > designedHeight ? extent.y + kRoomBelow : designedHeight;
  (Form3->*sizeImage)(width, height);
  const SheetTarget shown = (Form3->*target)(nullptr);
  TCanvasBatch batch(shown.screenCanvas);
  if (FitBackgroundTo(*recording, recorded.screenHeight, shown.screenHeight)) {
    recording->ReplayOnto(shown.screenCanvas->Device());
    PutState(*shown.screenCanvas, after);
    SheetCanvas = shown.screenCanvas;
  } else {
    ResetScreenOutputState();
    draw(shown);
  }
}

}  // namespace

void DrawCalculationSheets(const std::function<void()>& runEngine) {
  try {
    if (runEngine) runEngine();
    const int height = CantileverSpan > 0 ? kSheetHeightWithCantilever : kSheetHeight;
    Form3->SetSheetHeight(height);
    DrawSheetOnScreen(height, &TForm3::SizeVerticalSheetImage, &TForm3::VerticalSheetTarget,
                      SheetEntries.drawVerticalSheet.Get());
    if (ShownDesign.HorizontalCheck)
      DrawSheetOnScreen(height, &TForm3::SizeHorizontalSheetImage, &TForm3::HorizontalSheetTarget,
                        SheetEntries.drawHorizontalSheet.Get());
    SheetOutputMode = 0;
  } catch (...) {
    SheetOutputMode = 0;
    throw;
  }
  Form3->Image1->Invalidate();
  Form3->Image3->Invalidate();
}

std::vector<CanvasRecord> RecordScreenSheet(SheetTarget (TForm3::*target)(TCanvas*), void (*draw)(const SheetTarget&)) {
  RecorderDevice* recorder = nullptr;
  const std::unique_ptr<TCanvas> canvas = MakeRecorderCanvas(kImageDotsPerInch, kImageFontPixelsPerInch, &recorder);
  ResetScreenOutputState();
  try {
    draw((Form3->*target)(canvas.get()));
  } catch (...) {
    SheetOutputMode = 0;
    throw;
  }
  SheetOutputMode = 0;
  return std::move(recorder->records);
}

void ShowCalculationSheets(const std::function<void()>& runEngine) {
  BusyPopup popup(MainWindowLink.window.Get(), "　計算中 ・・・");
  DrawCalculationSheets(runEngine);
  if (!ShownDesign.HorizontalCheck) Form3->ShowVerticalView();
  Form3->SetCaption("KZ check [ 計算結果の表示 ]");
  MainWindowLink.window->Hide();
  Screen->SetCursor(crDefault);
  Form3->Show();
}
