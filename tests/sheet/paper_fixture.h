// A printed sheet in progress: the program's printer writing a PDF into a temporary folder at a given
// resolution, a document begun, and the output state set for paper as the sheets set it.
#pragma once

#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "sheet/output.h"
#include "sheet/pages.h"

struct PaperSheet {
  QTemporaryDir dir;

  explicit PaperSheet(int dpi, bool begin = true) {
    Printer()->SetResolution(dpi);
    Printer()->SetPdfOutput(PdfPath());
    SheetOutputMode = 2;
    DotsPerInch = dpi;
    PixelsPerMm = dpi / 25.4;
    TextColor = clBlack;
    BaseFontSize = 10;
    LinePitch = 4;
    PageCounter = 1;
    PageBreakDone = 0;
    if (!begin) return;
    Printer()->BeginDoc();
    SheetCanvas = Printer()->Canvas();
    ForgetShownEnd();  // as a printed sheet begins
    SheetCanvas->Font().SetSize(BaseFontSize);
    SheetCanvas->Font().SetColor(clBlack);
    PageWidthPx = Printer()->PageWidth();
    PageHeightPx = Printer()->PageHeight();
    OriginX = MmToPx(13);
    OriginY = MmToPx(20);
    LineCursor = 0;
  }
  ~PaperSheet() {
    Printer()->Abort();
    SheetOutputMode = 0;
    SheetCanvas = nullptr;
  }
  std::string PdfPath() const { return dir.filePath("sheet.pdf").toStdString(); }
  // Moves the pen so that exactly `mm` whole millimetres are left below it.
  void LeaveRoom(int mm) const {
    SheetCanvas->MoveTo(OriginX, PageHeightPx - static_cast<int>(std::ceil(mm * PixelsPerMm)));
  }
  int Pages() const { return Printer()->PageNumber(); }
  const std::vector<CanvasRecord>& PageRecords(int page) const { return Printer()->Pages().at(page)->records; }
  // The text records of a page whose text equals `text`.
  std::vector<CanvasRecord> TextsOnPage(int page, const std::string& text) const {
    std::vector<CanvasRecord> found;
    for (const auto& r : PageRecords(page))
      if (r.kind == CanvasRecord::Text && r.text == text) found.push_back(r);
    return found;
  }
};

// Today as the maker line shows it, worked out here: year/month/day with two-digit month and day in
// the C and the Japanese locale ("2024/05/01"), else the locale's own short date.
inline std::string TodayOnTheSheet() {
  const QDate today = QDate::currentDate();
  const QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C || locale.language() == QLocale::Japanese)
    return QString::asprintf("%04d/%02d/%02d", today.year(), today.month(), today.day()).toStdString();
  return locale.toString(today, QLocale::ShortFormat).toStdString();
}
