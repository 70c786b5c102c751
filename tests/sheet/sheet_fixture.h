// Shared set-up of the sheet tests: the output state pointed at a recording canvas for the screen
// (72 dpi, fonts at 96 ppi) or a printer of a given resolution.
#pragma once

#include <memory>

#include "platform/canvas.h"
#include "sheet/output.h"

struct RecordingSheet {
  std::unique_ptr<TCanvas> canvas;
  RecorderDevice* recorder = nullptr;

  // mode 1: screen; mode 2: paper at dpi.
  RecordingSheet(int mode, int dpi) {
    const bool screen = mode == 1;
    canvas = MakeRecorderCanvas(screen ? 72 : dpi, screen ? 96 : dpi, &recorder);
    SheetOutputMode = mode;
    SheetCanvas = canvas.get();
    ForgetShownEnd();
    DotsPerInch = screen ? 72 : dpi;
    PixelsPerMm = DotsPerInch / 25.4;
    TextColor = screen ? clWhite : clBlack;
    BaseFontSize = screen ? 9 : 10;
    canvas->Font().SetColor(TextColor);
    canvas->Font().SetSize(BaseFontSize);
    OriginX = 0;
    OriginY = 0;
    LineCursor = 0;
    LinePitch = screen ? 5 : 4;
  }
  ~RecordingSheet() {
    SheetOutputMode = 0;
    SheetCanvas = nullptr;
  }
  const CanvasRecord& Last() const { return recorder->records.back(); }
};
