// The printer: documents printed to PDF and read back, resolutions, aborted and failed jobs, and the
// scripted print dialog.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "tests/support/tools.h"

namespace {

std::string PdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return "<pdftotext failed>";
  return p.readAllStandardOutput().toStdString();
}

// The PDF's first page at `dpi`, cropped to (x, y, w, h) in pixels of that resolution, in grey.
QImage PdfPage(const QString& pdf, int dpi, int x, int y, int w, int h, const QString& dir) {
  QProcess p;
  const QString prefix = dir + "/page";
  p.start("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-singlefile", "-f", "1", "-l", "1", "-x",
                       QString::number(x), "-y", QString::number(y), "-W", QString::number(w), "-H",
                       QString::number(h), pdf, prefix});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
  return QImage(prefix + ".png");
}

QRect DarkBox(const QImage& image) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (left == INT_MAX) return QRect();
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::string ReadFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Nothing but the files a test made itself: no temporary of a print is left in the folder.
std::vector<std::string> HiddenFiles(const QTemporaryDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
    if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().filename().string());
  return names;
}

// Prints a long document while a file-size limit makes every write past 4 KiB fail, as a full disk
// does; true when the print raised.
bool LongPrintFailsOnAFullDisk(TPrinter& printer) {
  struct rlimit saved {};
  if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  bool raised = false;
  if (setrlimit(RLIMIT_FSIZE, &small) == 0) {
    printer.BeginDoc();
    for (int i = 0; i < 200; ++i) printer.Canvas()->TextOut(100, 100 + 40 * i, "合成スラブの検討 " + std::to_string(i));
    try {
      printer.EndDoc();
    } catch (const std::runtime_error&) {
      raised = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
  }
  std::signal(SIGXFSZ, old_handler);
  return raised;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    TPrintDialog::ClearQueuedAnswers();
  }
  void TearDown() override {
    Printer()->Abort();
    TPrintDialog::ClearQueuedAnswers();
  }
  // Chooses "print to this PDF file at dpi" in the print dialog.
  QString ChoosePdf(const QString& name, int dpi) {
    const QString path = dir.filePath(name);
    TPrintDialog::QueuePrintToPdf(path.toStdString(), dpi);
    TPrintDialog dialog;
    EXPECT_TRUE(dialog.Execute());
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(PrinterTest, TwoPageDocumentReadsBackWithItsTexts) {
  KZ_REQUIRE_TOOL("pdftotext");
  const QString pdf = ChoosePdf("sheet.pdf", 600);
  TPrinter& printer = *Printer();
  printer.BeginDoc();
  EXPECT_TRUE(printer.Printing());
  TCanvas& c = *printer.Canvas();
  c.Font().SetName("ＭＳ Ｐゴシック");
  c.Font().SetSize(10);
  c.TextOut(307, 401, "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－");
  c.TextOut(307, 500, "積載荷重 2.9 kN/㎡ ①");
  printer.NewPage();
  EXPECT_EQ(printer.PageNumber(), 2);
  c.TextOut(307, 401, "備考 Remarks page");
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(HiddenFiles(dir).empty());

  const std::string text = PdfText(pdf);
  const size_t form_feed = text.find('\f');
  ASSERT_NE(form_feed, std::string::npos) << text;
  const std::string first = text.substr(0, form_feed);
  const std::string second = text.substr(form_feed + 1);
  EXPECT_NE(first.find("ＫＺデッキ合成スラブ構造計算"), std::string::npos) << first;
  EXPECT_NE(first.find("2.9 kN/㎡"), std::string::npos) << first;
  EXPECT_NE(second.find("Remarks page"), std::string::npos) << second;
  EXPECT_EQ(second.find("ＫＺ"), std::string::npos);
  ASSERT_EQ(printer.Pages().size(), 2u);
  EXPECT_EQ(printer.Pages()[1]->Texts(), std::vector<std::string>{"備考 Remarks page"});
}

// The canvas follows the chosen resolution: font heights, page size in device pixels, and a text
// placed at the same millimetres lands at the same place on paper.
TEST_F(PrinterTest, ResolutionSetsFontHeightsAndPageGeometry) {
  KZ_REQUIRE_TOOL("pdftoppm");
  struct Case {
    int dpi;
    int tenPointHeight;
  };
  const Case cases[] = {{300, -42}, {600, -83}, {1200, -167}};
  QRect placed[3];
  for (int i = 0; i < 3; ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(k.dpi);
    const QString pdf = ChoosePdf(QString("res%1.pdf").arg(k.dpi), k.dpi);
    TPrinter& printer = *Printer();
    EXPECT_EQ(printer.DotsPerInch(), k.dpi);
    // Printable area of an A4 sheet: a little inside 210 x 297 mm.
    const double a4_width = 210.0 / 25.4 * k.dpi;
    const double a4_height = 297.0 / 25.4 * k.dpi;
    EXPECT_LE(printer.PageWidth(), a4_width + 1);
    EXPECT_GE(printer.PageWidth(), 0.9 * a4_width);
    EXPECT_LE(printer.PageHeight(), a4_height + 1);
    EXPECT_GE(printer.PageHeight(), 0.9 * a4_height);

    printer.BeginDoc();
    TCanvas& c = *printer.Canvas();
    c.Font().SetSize(10);
    EXPECT_EQ(c.Font().Height(), k.tenPointHeight);
    EXPECT_EQ(c.FontPixelsPerInch(), k.dpi);
    const double ppm = k.dpi / 25.4;
    c.TextOut(static_cast<int>(30 * ppm), static_cast<int>(40 * ppm), "■");
    printer.EndDoc();
    placed[i] = DarkBox(PdfPage(pdf, 100, 0, 0, 827, 1169, dir.path()));
    ASSERT_FALSE(placed[i].isNull());
  }
  for (int i = 1; i < 3; ++i) {
    EXPECT_NEAR(placed[i].left(), placed[0].left(), 1);
    EXPECT_NEAR(placed[i].top(), placed[0].top(), 1);
    EXPECT_NEAR(placed[i].width(), placed[0].width(), 1);
  }
}

// 10 pt at 600 dpi: a run of four ideographs is about 83 px high and 4 x 83 px long on paper, and
// sits below the (x, y) it was drawn at.
TEST_F(PrinterTest, TenPointTextHasAnEightyThreePixelEmOnPaper) {
  KZ_REQUIRE_TOOL("pdftoppm");
  const QString pdf = ChoosePdf("em.pdf", 600);
  TPrinter& printer = *Printer();
  printer.BeginDoc();
  TCanvas& c = *printer.Canvas();
  c.Font().SetSize(10);
  c.TextOut(600, 600, "日日日日");
  EXPECT_EQ(c.PenPos(), (TPoint{600 + 4 * 83, 600}));
  c.Pen().SetWidth(6);
  c.MoveTo(600, 900);
  c.LineTo(1200, 900);
  printer.EndDoc();

  // Page pixels at 600 dpi: the printable area starts at the page's margin.
  const QPoint origin = printer.QtPrinter().pageLayout().paintRectPixels(600).topLeft();
  const QImage page = PdfPage(pdf, 600, 0, 0, 2000, 1200, dir.path());
  ASSERT_FALSE(page.isNull());
  const QRect ink = DarkBox(page.copy(0, 0, 2000, 850));
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.height(), 0.75 * 83);
  EXPECT_LE(ink.height(), 85);
  EXPECT_GE(ink.width(), 3.6 * 83);
  EXPECT_LE(ink.width(), 4 * 83 + 2);
  EXPECT_GE(ink.left(), origin.x() + 600 - 1);
  EXPECT_GE(ink.top(), origin.y() + 600);  // not above the cell's top
  EXPECT_LE(ink.top(), origin.y() + 600 + 20);
  const QRect rule = DarkBox(page.copy(0, 850, 2000, 350)).translated(0, 850);
  ASSERT_FALSE(rule.isNull());
  EXPECT_NEAR(rule.height(), 6, 1);
  EXPECT_NEAR(rule.center().y(), origin.y() + 900, 1);
}

TEST_F(PrinterTest, AbortLeavesNoFileAndKeepsTheOldOne) {
  KZ_REQUIRE_TOOL("pdftotext");
  const QString pdf = ChoosePdf("kept.pdf", 300);
  {
    std::ofstream old(pdf.toStdString(), std::ios::binary);
    old << "earlier output";
  }
  TPrinter& printer = *Printer();
  printer.Canvas()->TextOut(10, 10, "outside any document");  // goes nowhere
  printer.BeginDoc();
  EXPECT_TRUE(printer.Pages()[0]->records.empty());
  printer.Canvas()->TextOut(100, 100, "half a sheet");
  printer.NewPage();
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(printer.Aborted());
  EXPECT_TRUE(printer.Pages().empty());
  EXPECT_EQ(ReadFile(pdf), "earlier output");
  EXPECT_TRUE(HiddenFiles(dir).empty());
  printer.Abort();  // nothing open: nothing happens

  // The next document prints normally and replaces the file.
  printer.BeginDoc();
  EXPECT_FALSE(printer.Aborted());
  printer.Canvas()->TextOut(100, 100, "whole sheet");
  printer.EndDoc();
  EXPECT_NE(PdfText(pdf).find("whole sheet"), std::string::npos);
}

// A disk that fills up while the PDF is written: the writer itself reports nothing, so the print
// must notice, say so, and leave the earlier file of that name as it was.
TEST_F(PrinterTest, AFullDiskIsReportedAndKeepsTheEarlierFile) {
  const QString pdf = ChoosePdf("full.pdf", 600);
  {
    std::ofstream old(pdf.toStdString(), std::ios::binary);
    old << "earlier output";
  }
  TPrinter& printer = *Printer();
  EXPECT_TRUE(LongPrintFailsOnAFullDisk(printer));
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(ReadFile(pdf), "earlier output");
  EXPECT_TRUE(HiddenFiles(dir).empty());
}

// A print killed half-way leaves its hidden temporary file; the next print to that folder removes it.
TEST_F(PrinterTest, TheNextPrintRemovesTheLeftoverOfAKilledOne) {
  KZ_REQUIRE_TOOL("pdftotext");
  const QString pdf = ChoosePdf("sheet.pdf", 300);
  const std::string leftover = dir.filePath(".sheet.pdf.kzprint-Q1w2E3").toStdString();
  { std::ofstream(leftover) << "%PDF-1.4 half"; }
  TPrinter& printer = *Printer();
  printer.BeginDoc();
  printer.Canvas()->TextOut(100, 100, "whole sheet");
  printer.EndDoc();
  EXPECT_TRUE(HiddenFiles(dir).empty());
  EXPECT_NE(PdfText(pdf).find("whole sheet"), std::string::npos);
}

// A print to a name that is a symbolic link does as a save does: the file the link points to gets the
// printed sheet (its temporary file beside it) and the link stays. A print that cannot be completed
// leaves that file as it was; a link that leads nowhere is refused and creates nothing.
TEST_F(PrinterTest, APrintToASymbolicLinkReplacesTheFileItPointsToAndKeepsTheLink) {
  KZ_REQUIRE_TOOL("pdftotext");
  namespace fs = std::filesystem;
  const std::string real_folder = dir.filePath("real").toStdString();
  fs::create_directory(real_folder);
  const std::string real = real_folder + "/sheet.pdf";
  { std::ofstream(real, std::ios::binary) << "earlier output"; }
  const QString link = dir.filePath("sheet.pdf");
  fs::create_symlink(real, link.toStdString());
  const auto no_temporaries = [&] {
    for (const std::string& folder : {dir.path().toStdString(), real_folder})
      for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  };

  ChoosePdf("sheet.pdf", 300);
  TPrinter& printer = *Printer();
  printer.BeginDoc();
  printer.Canvas()->TextOut(100, 100, "whole sheet");
  printer.EndDoc();
  ASSERT_TRUE(fs::is_symlink(link.toStdString())) << "the link was replaced";
  EXPECT_EQ(fs::read_symlink(link.toStdString()).string(), real);
  EXPECT_NE(PdfText(QString::fromStdString(real)).find("whole sheet"), std::string::npos);
  no_temporaries();

  // A disk that fills up half-way: the printed file stays whole, the link stays.
  const std::string printed = ReadFile(QString::fromStdString(real));
  EXPECT_TRUE(LongPrintFailsOnAFullDisk(printer));
  EXPECT_EQ(ReadFile(QString::fromStdString(real)), printed);
  EXPECT_TRUE(fs::is_symlink(link.toStdString()));
  no_temporaries();

  // A link that leads nowhere.
  const std::string nowhere = real_folder + "/gone.pdf";
  fs::create_symlink(nowhere, dir.filePath("gone.pdf").toStdString());
  ChoosePdf("gone.pdf", 300);
  printer.BeginDoc();
  printer.Canvas()->TextOut(100, 100, "lost");
  EXPECT_THROW(printer.EndDoc(), std::runtime_error);
  EXPECT_FALSE(fs::exists(nowhere));
  EXPECT_TRUE(fs::is_symlink(dir.filePath("gone.pdf").toStdString()));
  no_temporaries();
}

// A file the user may not write is refused as a save refuses it, and left as it was; a file that is
// replaced keeps its permissions.
TEST_F(PrinterTest, APrintNeverReplacesAFileTheUserMayNotWrite) {
  KZ_REQUIRE_TOOL("pdftotext");
  namespace fs = std::filesystem;
  const QString kept = dir.filePath("kept.pdf");
  { std::ofstream(kept.toStdString(), std::ios::binary) << "earlier output"; }
  fs::permissions(kept.toStdString(), fs::perms::owner_read | fs::perms::group_read);
  ChoosePdf("kept.pdf", 300);
  TPrinter& printer = *Printer();
  printer.BeginDoc();
  printer.Canvas()->TextOut(100, 100, "whole sheet");
  EXPECT_THROW(printer.EndDoc(), std::runtime_error);
  EXPECT_EQ(ReadFile(kept), "earlier output");
  EXPECT_TRUE(HiddenFiles(dir).empty());

  const QString shared = dir.filePath("shared.pdf");
  { std::ofstream(shared.toStdString(), std::ios::binary) << "earlier output"; }
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write;
  fs::permissions(shared.toStdString(), mode);
  ChoosePdf("shared.pdf", 300);
  printer.BeginDoc();
  printer.Canvas()->TextOut(100, 100, "whole sheet");
  printer.EndDoc();
  EXPECT_NE(PdfText(shared).find("whole sheet"), std::string::npos);
  EXPECT_EQ(fs::status(shared.toStdString()).permissions(), mode);
}

TEST_F(PrinterTest, MisuseAndOutputErrorsRaise) {
  ChoosePdf("unused.pdf", 300);
  TPrinter& printer = *Printer();
  EXPECT_THROW(printer.NewPage(), std::runtime_error);
  EXPECT_THROW(printer.EndDoc(), std::runtime_error);
  printer.BeginDoc();
  EXPECT_THROW(printer.BeginDoc(), std::runtime_error);
  EXPECT_THROW(printer.SetResolution(600), std::runtime_error);
  printer.Abort();

  const QString missing = dir.filePath("no such folder/out.pdf");
  TPrintDialog::QueuePrintToPdf(missing.toStdString(), 300);
  TPrintDialog dialog;
  ASSERT_TRUE(dialog.Execute());
  printer.BeginDoc();
  printer.Canvas()->TextOut(10, 10, "lost");
  EXPECT_THROW(printer.EndDoc(), std::runtime_error);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_EQ(printer.PdfFileName(), missing.toStdString());  // the chosen target stays
}

TEST_F(PrinterTest, DialogTakesQueuedAnswersInOrder) {
  TPrintDialog dialog;
  EXPECT_EQ(dialog.Options(), 0);
  const int before = TPrintDialog::ExecuteCount();
  TPrintDialog::QueueCancel();
  TPrintDialog::QueuePrintToPdf(dir.filePath("second.pdf").toStdString(), 1200);
  EXPECT_EQ(TPrintDialog::QueuedAnswers(), 2);
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(TPrintDialog::ExecuteCount(), before + 2);
  EXPECT_EQ(TPrintDialog::QueuedAnswers(), 0);
  EXPECT_EQ(Printer()->PdfFileName(), dir.filePath("second.pdf").toStdString());
  EXPECT_EQ(Printer()->DotsPerInch(), 1200);
}

}  // namespace
