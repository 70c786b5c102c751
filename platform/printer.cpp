/*
 * Records each document's drawing and replays it onto a Qt printer, or into a PDF file, only when
 * the document ends. Drawing on Canvas() goes through a PageDevice, which asks TPrinter::Target()
 * for the recording of the last page while a document is open, or for a scratch recording that is
 * emptied after each call. EndDoc hands the recorded pages to SendToPrinter, which paints them
 * through a QPainter and, for a PDF, writes a hidden temporary file first and renames it over the
 * target. TPrintDialog either takes the next queued scripted answer or shows a QPrintDialog on the
 * same printer.
 */
#include "platform/printer.h"

#include "platform/os.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <filesystem>
#include <stdexcept>
#include <system_error>

// The canvas device of the printer: forwards every call to the recording of the current page, or to
// a scratch recording (emptied after each call) while no document is open.
class TPrinter::PageDevice : public CanvasDevice {
 public:
  explicit PageDevice(TPrinter& printer) : printer_(printer) {}
  int DotsPerInch() const override { return printer_.DotsPerInch(); }
  int FontPixelsPerInch() const override { return printer_.DotsPerInch(); }
  // The device is re-fetched from Target() on every call, so drawing follows NewPage without the
  // canvas being rebuilt; the text advance is returned from the recording before the scratch is
  // cleared.
  int Text(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush) override {
    const int advance = printer_.Target().Text(x, y, utf8, font, brush);
    Done();
    return advance;
  }
  // Measuring records nothing, so it does not call Done.
  int MeasureText(const std::string& utf8, const TFont& font) override {
    return printer_.Target().MeasureText(utf8, font);
  }
  void Line(int x1, int y1, int x2, int y2, const TPen& pen) override {
    printer_.Target().Line(x1, y1, x2, y2, pen);
    Done();
  }
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) override {
    printer_.Target().Rectangle(x1, y1, x2, y2, pen, brush);
    Done();
  }
  void FillRect(const TRect& r, const TBrush& brush) override {
    printer_.Target().FillRect(r, brush);
    Done();
  }
  void DrawTextCentred(const TRect& r, const std::string& utf8, const TFont& font) override {
    printer_.Target().DrawTextCentred(r, utf8, font);
    Done();
  }
  void Draw(int x, int y, const std::shared_ptr<const TGraphic>& graphic) override {
    printer_.Target().Draw(x, y, graphic);
    Done();
  }

 private:
  // Emptying the scratch after each call keeps drawing done outside a document from piling up in
  // memory; pages of an open document are never cleared here.
  void Done() {
    if (!printer_.printing_ && printer_.scratch_) printer_.scratch_->records.clear();
  }
  TPrinter& printer_;
};

// Every recording, the canvas's font resolution and the page size come from this QPrinter, which
// RenewPrinter may later replace.
TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  canvas_ = std::make_unique<TCanvas>(std::make_unique<PageDevice>(*this));
}

TPrinter::~TPrinter() = default;

// The scratch is rebuilt when its resolution no longer matches the printer's, for example after
// SetResolution or a choice in the dialog, so measurements use the current dpi.
CanvasDevice& TPrinter::Target() {
  if (printing_ && !pages_.empty()) return *pages_.back();
  const int dpi = DotsPerInch();
  if (!scratch_ || scratch_->DotsPerInch() != dpi) scratch_ = std::make_unique<RecorderDevice>(dpi, dpi);
  return *scratch_;
}

// The font resolution is set again on every call because the print dialog can change the printer's
// resolution without going through SetResolution.
TCanvas* TPrinter::Canvas() {
  canvas_->Font().SetPixelsPerInch(DotsPerInch());
  return canvas_.get();
}

int TPrinter::PageWidth() const { return printer_->width(); }

int TPrinter::PageHeight() const { return printer_->height(); }

int TPrinter::DotsPerInch() const { return printer_->logicalDpiY(); }

// This is refused while printing because the open pages were recorded at the old resolution.
void TPrinter::SetResolution(int dotsPerInch) {
  if (printing_) throw std::runtime_error("印刷中はプリンタの解像度を変えられません。");
  printer_->setResolution(dotsPerInch);
  canvas_->Font().SetPixelsPerInch(DotsPerInch());
}

// Choosing PDF output also sets A4 portrait, replacing any page size picked earlier in the dialog.
void TPrinter::SetPdfOutput(const std::string& path) {
  if (printing_) throw std::runtime_error("印刷中は出力先を変えられません。");
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setPageOrientation(QPageLayout::Portrait);
  printer_->setOutputFileName(QString::fromStdString(path));
}

std::string TPrinter::PdfFileName() const {
  if (printer_->outputFormat() != QPrinter::PdfFormat) return "";
  return printer_->outputFileName().toStdString();
}

// The first page exists from the start, so PageNumber() is 1 right after BeginDoc; the pages of
// the last finished document are dropped only here.
void TPrinter::BeginDoc() {
  if (printing_) throw std::runtime_error("既に印刷中です。");
  pages_.clear();
  pages_.push_back(std::make_unique<RecorderDevice>(DotsPerInch(), DotsPerInch()));
  printing_ = true;
  aborted_ = false;
  canvas_->Font().SetPixelsPerInch(DotsPerInch());
  // Each document starts drawing at the top-left of the printable area.
  canvas_->SetPenPos(TPoint{});
}

void TPrinter::NewPage() {
  if (!printing_) throw std::runtime_error("印刷が開始されていません。");
  pages_.push_back(std::make_unique<RecorderDevice>(DotsPerInch(), DotsPerInch()));
}

// printing_ is cleared before sending, so an exception from SendToPrinter leaves no document open
// and the recorded pages stay readable through Pages().
void TPrinter::EndDoc() {
  if (!printing_) throw std::runtime_error("印刷が開始されていません。");
  printing_ = false;
  SendToPrinter();
}

// Only the recordings are discarded; nothing has reached the printer or the file yet.
void TPrinter::Abort() {
  if (!printing_) return;
  printing_ = false;
  aborted_ = true;
  pages_.clear();
}

namespace {

// Temporary files of a PDF print: "." + target name + kPrintTempMarker + six random characters, in
// the target's folder.
constexpr const char* kPrintTempMarker = ".kzprint-";

// The PDF writer does not report failed writes (a full disk, a quota): the file is whole only when it
// reaches the disk and ends with the end-of-file marker that closes every PDF.
bool IsWholePdf(const std::string& path) {
  // The file is opened again by name after the painter has finished, so the check sees what
  // actually reached the file system.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // fsync forces buffered data to disk, and a write the disk cannot hold shows up as a failure
  // here.
  bool whole = ::fsync(fd) == 0;
  struct stat info;
  // A file shorter than the 32-byte tail cannot be judged and is treated as incomplete.
  if (whole && (::fstat(fd, &info) != 0 || info.st_size < 32)) whole = false;
  if (whole) {
    char tail[32];
    // The last 32 bytes are read, and the end marker only has to appear somewhere in them, so
    // trailing line ends after it are tolerated.
    const off_t from = info.st_size - static_cast<off_t>(sizeof tail);
    const ssize_t got = ::pread(fd, tail, sizeof tail, from);
    whole = got == static_cast<ssize_t>(sizeof tail) &&
            std::string(tail, sizeof tail).find("%%EOF") != std::string::npos;
  }
  ::close(fd);
  return whole;
}

}  // namespace

// Plays the recorded pages onto the printer. A PDF goes to a temporary file beside the file it
// replaces first (for a symbolic link, the file the link points to, as a save does) and replaces that
// file only when it was written completely; a file the user may not write is refused, as a save
// refuses it.
void TPrinter::SendToPrinter() {
  const std::string target = PdfFileName();
  std::string replaced;
  std::string temporary;
  if (!target.empty()) {
    // A target whose link cannot be resolved, or whose file the user may not replace, is refused
    // before anything is drawn.
    replaced = FileBehindLink(target);
    if (replaced.empty() || !MayReplaceFile(replaced))
      throw std::runtime_error("印刷結果のファイルを書き込めませんでした: " + target);
    // When the replaced path has no folder part, the current directory is passed as the folder.
    RemoveAbandonedTemporaries(ExtractFileDir(replaced).empty() ? "." : ExtractFileDir(replaced), kPrintTempMarker);
    temporary = MakeHiddenTemporary(replaced, kPrintTempMarker);
    if (temporary.empty()) throw std::runtime_error("印刷結果のファイルを書き込めませんでした: " + target);
    // While the pages are played, the printer writes to the temporary file; restore_target later
    // puts the user's name back.
    printer_->setOutputFileName(QString::fromStdString(temporary));
  }
  auto restore_target = [&] {
    if (!target.empty()) printer_->setOutputFileName(QString::fromStdString(target));
  };
  // Restoring the name before RenewPrinter makes the fresh printer copy the user's target rather
  // than the temporary path; the partial temporary file is removed, then the error is raised again
  // as a runtime_error.
  auto fail = [&](const std::string& message) -> void {
    restore_target();
    RenewPrinter();
    if (!temporary.empty()) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
    }
    throw std::runtime_error(message);
  };
  // Error messages name the PDF target, or the printer when printing to a device.
  const std::string where = target.empty() ? printer_->printerName().toStdString() : target;

  printer_->setDocName(QString::fromStdString(title_));
  QPainter painter;
  try {
    if (!painter.begin(printer_.get())) throw std::runtime_error("印刷を開始できませんでした: " + where);
    // Each recorded page is replayed onto this canvas, which draws through the painter.
    auto canvas = MakePainterCanvas(&painter, printer_.get());
    for (size_t i = 0; i < pages_.size(); ++i) {
      // The first page needs no newPage call, since beginning the painter already opens it; every
      // later page first asks the printer for a new sheet.
      if (i > 0 && !printer_->newPage()) throw std::runtime_error("印刷中に改ページできませんでした: " + where);
      pages_[i]->ReplayOnto(canvas->Device());
    }
    // A painter that ended cleanly can still leave the printer in its error state, and both count
    // as failure.
    if (!painter.end() || printer_->printerState() == QPrinter::Error) {
      throw std::runtime_error("印刷を完了できませんでした: " + where);
    }
    // This check runs only for PDF output; a real printer has no file to check.
    if (!temporary.empty() && !IsWholePdf(temporary)) {
      throw std::runtime_error("印刷結果のファイルを書き込めませんでした（ディスクの空きが足りない可能性があります）: " + where);
    }
  } catch (const std::exception& e) {
    // The painter is ended before fail runs, so RenewPrinter never replaces a printer that an
    // active painter is still using.
    if (painter.isActive()) painter.end();
    fail(e.what());
  }
  // On success the user's target name is restored before the rename, so PdfFileName() keeps
  // reporting the target and not the temporary file.
  restore_target();
  if (!temporary.empty()) {
    // mkstemp made the file private; a printed sheet keeps the permissions of the file it replaces, or
    // gets the usual ones of a new file.
    ::chmod(temporary.c_str(), ReplacementFileMode(replaced));
    std::error_code error;
    // The rename replaces the resolved file rather than the link, so a symbolic link at the target
    // stays in place.
    std::filesystem::rename(temporary, replaced, error);
    if (error) {
      // The same error_code is reused; a failed removal of the temporary file is not reported
      // separately.
      std::filesystem::remove(temporary, error);
      throw std::runtime_error("印刷結果のファイルを書き込めませんでした: " + target);
    }
  }
}

// Every setting the user can choose is copied from the old printer before the fresh one replaces
// it.
void TPrinter::RenewPrinter() {
  auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
  fresh->setOutputFormat(printer_->outputFormat());
  // The device name is copied only for native output; for PDF the output file name copied below is
  // what matters.
  if (printer_->outputFormat() == QPrinter::NativeFormat) fresh->setPrinterName(printer_->printerName());
  fresh->setOutputFileName(printer_->outputFileName());
  fresh->setResolution(printer_->resolution());
  fresh->setPageLayout(printer_->pageLayout());
  fresh->setFullPage(printer_->fullPage());
  fresh->setColorMode(printer_->colorMode());
  fresh->setCopyCount(printer_->copyCount());
  fresh->setDuplex(printer_->duplex());
  fresh->setDocName(printer_->docName());
  printer_ = std::move(fresh);
}

TPrinter* Printer() {
  // Never destroyed: the QPrinter must not outlive the application object's teardown order.
  static TPrinter* printer = new TPrinter;
  return printer;
}

// ---------------------------------------------------------------------------------------------

int TPrintDialog::executions_ = 0;

// A function-local static queue is shared by every dialog object and is created on first use.
std::deque<TPrintDialog::Answer>& TPrintDialog::Queue() {
  static std::deque<Answer> queue;
  return queue;
}

void TPrintDialog::QueuePrintToPdf(const std::string& path, int dotsPerInch) {
  Queue().push_back(Answer{true, path, dotsPerInch});
}

void TPrintDialog::QueueCancel() { Queue().push_back(Answer{}); }

void TPrintDialog::ClearQueuedAnswers() { Queue().clear(); }

int TPrintDialog::QueuedAnswers() { return static_cast<int>(Queue().size()); }

int TPrintDialog::ExecuteCount() { return executions_; }

// The count goes up on every call, whether the answer comes from the queue or from the dialog
// shown.
bool TPrintDialog::Execute() {
  ++executions_;
  TPrinter* printer = Printer();
  if (!Queue().empty()) {
    const Answer answer = Queue().front();
    Queue().pop_front();
    // A queued cancel, Answer{} with print false, is consumed and changes nothing on the printer.
    if (!answer.print) return false;
    // Both setters throw while a document is open, so a queued print answer must not be taken
    // during printing.
    printer->SetPdfOutput(answer.pdfPath);
    printer->SetResolution(answer.dotsPerInch);
    return true;
  }
  // The dialog edits the shared QPrinter directly, so an accepted dialog leaves Printer() set up
  // as chosen.
  QPrintDialog dialog(&printer->QtPrinter(), QApplication::activeWindow());
  // Printing to a file and choosing the page size are always offered; the option flags only add
  // page ranges, selection and collation.
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
  if ((options_ & poPageNums) != 0) options |= QAbstractPrintDialog::PrintPageRange;
  if ((options_ & poSelection) != 0) options |= QAbstractPrintDialog::PrintSelection;
  if ((options_ & poCollate) != 0) options |= QAbstractPrintDialog::PrintCollateCopies;
  dialog.setOptions(options);
  return dialog.exec() == QDialog::Accepted;
}
