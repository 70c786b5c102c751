// The printer and the print dialog.
//
// Printer() is the printer chosen in the print dialog (a QPrinter: a real printer, or a PDF file).
// A document is BeginDoc, drawing on Canvas(), NewPage between pages, EndDoc. The pages are kept as
// recordings while the document is open and sent to the printer (or written to the PDF file) at
// EndDoc, so Abort leaves nothing behind: no job reaches the printer and no file is written. A PDF
// is written beside its target under a temporary name and renamed over the target only once it is
// complete. Errors raise std::runtime_error.
//
// Canvas geometry is in device pixels of the printable area, origin at its top-left; the canvas's
// fonts are at the printer's vertical resolution (a 10 pt font is 83 px high at 600 dpi).
//
// TPrintDialog shows the print dialog for Printer(). Answers queued with QueuePrintToPdf/QueueCancel
// are taken in order instead of showing it (scripted runs, tests).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

class QPrinter;

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Ends a begun document without printing anything of it; does nothing when no document is open.
  void Abort();
  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  // 1 on the first page of the open document.
  int PageNumber() const { return static_cast<int>(pages_.size()); }

  // The page canvas. Drawing while no document is open goes nowhere (text widths still measure).
  TCanvas* Canvas();
  // Printable area in device pixels.
  int PageWidth() const;
  int PageHeight() const;
  // Vertical resolution (also the canvas's font resolution).
  int DotsPerInch() const;
  void SetResolution(int dotsPerInch);

  // Sends the output to a PDF file (A4 portrait) in place of the printer.
  void SetPdfOutput(const std::string& path);
  // The PDF file of the output, "" when printing to a printer.
  std::string PdfFileName() const;
  // Name of the print job.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Pages of the open document, or of the last one finished.
  const std::vector<std::unique_ptr<RecorderDevice>>& Pages() const { return pages_; }

  QPrinter& QtPrinter() { return *printer_; }

 private:
  class PageDevice;
  friend class PageDevice;
  CanvasDevice& Target();
  void SendToPrinter();
  // A print engine whose output failed once (a full disk, a file-size limit) writes nothing ever
  // again: the printer gets a fresh one with the same choices.
  void RenewPrinter();

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<TCanvas> canvas_;
  std::vector<std::unique_ptr<RecorderDevice>> pages_;
  std::unique_ptr<RecorderDevice> scratch_;
  std::string title_;
  bool printing_ = false;
  bool aborted_ = false;
};

// The program's printer.
TPrinter* Printer();

class TPrintDialog {
 public:
  // Option flags. With none set the dialog offers the printer, its properties and printing to a
  // PDF file, without page ranges or a selection.
  enum Option { poPageNums = 1, poSelection = 2, poCollate = 4 };
  int Options() const { return options_; }
  void SetOptions(int options) { options_ = options; }

  // Shows the dialog for Printer() (or takes the next queued answer); true when the user chose to
  // print, with Printer() set up as chosen.
  bool Execute();

  static void QueuePrintToPdf(const std::string& path, int dotsPerInch);
  static void QueueCancel();
  static void ClearQueuedAnswers();
  static int QueuedAnswers();
  // How many times a dialog was executed (shown or answered from the queue).
  static int ExecuteCount();

 private:
  struct Answer {
    bool print = false;
    std::string pdfPath;
    int dotsPerInch = 0;
  };
  static std::deque<Answer>& Queue();
  static int executions_;
  int options_ = 0;
};
