// The support files in load_data (help pages, fire figures, sheet figures, overview): each one that
// the build generates loads and draws at the size the program gives it, its Japanese text reaches
// the painter as written in the source, and the generator's records carry the bytes the formats
// define.
//
// Set KZ_SUPPORT_PNG_DIR to a folder to also get every picture rendered there as a PNG.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/metafile.h"
#include "platform/rtf.h"
#include "tools/supportgen/figscript.h"
#include "tools/supportgen/figwriter.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/text_catcher.h"

namespace {

namespace fs = std::filesystem;

// The tests run from build/tests; the program, and load_data beside it, is one folder up.
fs::path LoadDataDir() {
  return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "load_data";
}

fs::path SourceDir() { return fs::path(KZ_TEST_SOURCE_DIR).parent_path() / "tools" / "support_files"; }

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

struct Drawn {
  const char* name;
  int width;   // device pixels the program draws the picture at
  int height;
};

// Help pages and fire figures are drawn on the 96-ppi windows; the paper figures at 600 dpi.
const Drawn kFiles[] = {
    {"KZ_tag0.emf", 437, 229},      {"KZ_tag1.emf", 437, 1028},     {"KZ_tag2.emf", 437, 576},
    {"KZ_tag3.emf", 437, 469},      {"KZ_tag4.emf", 437, 710},      {"KZ_tag5.emf", 437, 695},
    {"KZ_tag6.emf", 437, 389},      {"KZ_tag7.emf", 437, 842},      {"KZ_tag8.emf", 437, 1104},
    {"taika1-50.emf", 438, 2097},   {"taika1-75.emf", 438, 1929},   {"taika1-50T.emf", 438, 952},
    {"taika1-75T.emf", 438, 952},   {"taika2-50.emf", 438, 1304},   {"taika2-75.emf", 438, 3390},
    {"taika2-50T.emf", 438, 966},   {"taika2-75T.emf", 438, 3636},  {"fig-beam.wmf", 1765, 1430},
    {"fig_beam_Dirct.wmf", 1772, 1327}, {"fig-pw.wmf", 1527, 1159}, {"fig-fas.wmf", 1499, 1159},
};

// The help and figure windows paint RGB(42, 48, 88) under the pictures; the paper is white.
QImage Render(const TMetafile& mf, int w, int h, QRgb background) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(background);
  QPainter p(&image);
  mf.Paint(p, TRect{0, 0, w, h});
  return image;
}

TEST(SupportFiles, EveryFileLoadsAndDrawsAtTheSizeTheProgramGivesIt) {
  const char* png_dir = std::getenv("KZ_SUPPORT_PNG_DIR");
  for (const Drawn& f : kFiles) {
    SCOPED_TRACE(f.name);
    const TMetafile loaded = TMetafile::LoadFromFile((LoadDataDir() / f.name).string());
    // The picture's own aspect ratio is that of its drawn size, so nothing is stretched.
    ASSERT_GT(loaded.NaturalHeight(), 0);
    const double natural = static_cast<double>(loaded.NaturalWidth()) / loaded.NaturalHeight();
    EXPECT_NEAR(natural, static_cast<double>(f.width) / f.height, 0.01 * natural);

    TMetafile mf = loaded;
    mf.SetWidth(f.width);
    mf.SetHeight(f.height);
    RecorderDevice* recorder = nullptr;
    auto canvas = MakeRecorderCanvas(96, 96, &recorder);
    canvas->Draw(0, 0, mf.Snapshot());
    ASSERT_EQ(recorder->records.size(), 1u);
    const CanvasRecord& r = recorder->records[0];
    EXPECT_EQ(r.kind, CanvasRecord::Draw);
    EXPECT_EQ(r.x2 - r.x1, f.width);
    EXPECT_EQ(r.y2 - r.y1, f.height);

    // Something is drawn, and the figure's frame holds all of it: on a canvas twice the size, no
    // pixel outside the target rectangle changes.
    const bool paper = std::string(f.name).ends_with(".wmf");
    const QRgb background = paper ? qRgb(255, 255, 255) : qRgb(42, 48, 88);
    QImage big(f.width * 2, f.height * 2, QImage::Format_RGB32);
    big.fill(background);
    {
      QPainter p(&big);
      mf.Paint(p, TRect{0, 0, f.width, f.height});
    }
    int inside = 0, outside = 0;
    for (int y = 0; y < big.height(); y += 2) {
      const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
      for (int x = 0; x < big.width(); x += 2) {
        if ((line[x] & 0xFFFFFF) == (background & 0xFFFFFF)) continue;
        (x < f.width && y < f.height ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);

    if (png_dir != nullptr) {
      Render(mf, f.width, f.height, background).save(QString::fromStdString((fs::path(png_dir) / f.name).string() + ".png"));
    }
  }
}

// The fire figures and help pages are drawn to the heights the windows show them at: the drawing
// reaches down to within a few pixels of the bottom, with no long empty stretch to scroll through.
TEST(SupportFiles, FiguresAndHelpPagesFillTheHeightTheyAreShownAt) {
  for (const Drawn& f : kFiles) {
    const std::string name = f.name;
    if (!name.ends_with(".emf") || name == "KZ_tag0.emf" || name == "fig-pw-disp.emf") continue;
    SCOPED_TRACE(name);
    TMetafile mf = TMetafile::LoadFromFile((LoadDataDir() / name).string());
    const QRgb background = qRgb(42, 48, 88);
    const QImage image = Render(mf, f.width, f.height, background);
    int last = -1;
    for (int y = image.height() - 1; y >= 0 && last < 0; --y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if ((line[x] & 0xFFFFFF) != (background & 0xFFFFFF)) {
          last = y;
          break;
        }
      }
    }
    EXPECT_GE(last, f.height - 30) << "the drawing ends " << f.height - last << " px above the bottom";
  }
}

// Powers of units and symbols ("N/mm^{2}", "(340/L)^{2}", "cm^{4}/m", "γ^{3}") are drawn as real
// superscripts: smaller than the text they follow and raised above its baseline.
TEST(SupportFiles, PowersOfUnitsAreRaisedAndSmaller) {
  int checked = 0;
  for (const Drawn& f : kFiles) {
    const std::string name = f.name;
    if (!name.ends_with(".emf")) continue;
    const std::string source = ReadFile(SourceDir() / (name + ".fig"));
    std::size_t expected = 0;
    for (std::size_t at = source.find("^{"); at != std::string::npos; at = source.find("^{", at + 2)) ++expected;
    if (expected == 0) continue;
    SCOPED_TRACE(name);
    const TMetafile mf = TMetafile::LoadFromFile((LoadDataDir() / name).string());
    kztest::TextCatcher device(4000);
    {
      QPainter p(&device);
      mf.Paint(p, TRect{0, 0, f.width, f.height});
    }
    const auto& items = device.engine.items;
    std::size_t powers = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
      const std::string& t = items[i].text;
      const std::string& before = items[i - 1].text;
      if ((t != "2" && t != "3" && t != "4") || before.empty()) continue;
      if (!(before.ends_with("m") || before.ends_with(")") || before.ends_with("γ"))) continue;
      ++powers;
      EXPECT_LT(items[i].size, items[i - 1].size * 0.8) << before << t;
      EXPECT_LT(items[i].at.y(), items[i - 1].at.y() - 2) << before << t;
    }
    EXPECT_EQ(powers, expected);
    checked += static_cast<int>(powers);
  }
  EXPECT_GE(checked, 10);
}

// Every text of every source comes out of the player as written: UTF-16 in the EMFs, code page 932
// bytes with a Shift-JIS font in the WMFs. This also shows that load_data holds what the sources say.
TEST(SupportFiles, PlayerDrawsTheTextsOfTheSources) {
  for (const Drawn& f : kFiles) {
    SCOPED_TRACE(f.name);
    const std::string name = f.name;
    const figgen::FigResult source =
        figgen::RenderFigScript(ReadFile(SourceDir() / (name + ".fig")),
                                name.ends_with(".wmf") ? figgen::FigKind::Wmf : figgen::FigKind::Emf, name);
    ASSERT_FALSE(source.texts.empty());
    std::string expected;
    for (const std::string& t : source.texts) expected += t;

    const TMetafile mf = TMetafile::LoadFromFile((LoadDataDir() / name).string());
    kztest::TextCatcher device(4000);
    {
      QPainter p(&device);
      mf.Paint(p, TRect{0, 0, f.width, f.height});
    }
    EXPECT_EQ(device.engine.text, expected);
  }
}

// The screen figure of the horizontal sheet is drawn at its own size (96-ppi pixels of its frame) on
// the 72-dpi sheet, with labels put over it at fixed millimetre offsets from its top-left corner.
// The figure must reach under the furthest of them: the "600" of the lower panel.
TEST(SupportFiles, ScreenConnectionFigureReachesUnderTheSheetsLabels) {
  const TMetafile mf = TMetafile::LoadFromFile((LoadDataDir() / "fig-pw-disp.emf").string());
  const double ppm = 72 / 25.4;
  RecorderDevice* recorder = nullptr;
  auto canvas = MakeRecorderCanvas(72, 96, &recorder);
  canvas->Font().SetName("ＭＳ Ｐゴシック");
  canvas->Font().SetSize(10);
  const int label_right = static_cast<int>(74.8 * ppm) + canvas->TextWidth("600");
  const int label_bottom = static_cast<int>(53.8 * ppm) + 13;  // 10 pt at 96 ppi is 13 px high
  const int position_right = static_cast<int>(64 * ppm) + 11 * 11;  // 11 characters of 8 pt
  EXPECT_GE(mf.NaturalWidth(), label_right);
  EXPECT_GE(mf.NaturalWidth(), position_right - 5);
  EXPECT_GE(mf.NaturalHeight(), label_bottom);
  // ...and not far beyond them: the closing block is placed 74.8 mm under the figure's top.
  EXPECT_LT(mf.NaturalHeight(), static_cast<int>(74.8 * ppm));

  kztest::TextCatcher device(4000);
  {
    QPainter p(&device);
    mf.Paint(p, TRect{0, 0, mf.NaturalWidth(), mf.NaturalHeight()});
  }
  EXPECT_TRUE(device.engine.text.empty()) << "the sheet draws the labels itself: " << device.engine.text;

  // For looking at: the figure on a screen sheet image with the labels where the sheet puts them.
  if (const char* png_dir = std::getenv("KZ_SUPPORT_PNG_DIR")) {
    QImage image(400, 220, QImage::Format_RGB32);
    image.fill(qRgb(42, 48, 88));
    auto sheet = MakeImageCanvas(&image);
    const int x = 40, y = 20;
    auto mm = [&](double v) { return static_cast<int>(v * ppm); };
    sheet->Draw(x, y, mf.Snapshot());
    sheet->Brush().SetStyle(TBrushStyle::Clear);
    sheet->Font().SetColor(clWhite);
    sheet->Font().SetSize(10);
    sheet->TextOut(x + mm(1), y - mm(3), "KZ20-50");
    sheet->TextOut(x + mm(1), y + mm(33), "KZ20-75");
    for (double lx : {28.8, 74.8})
      for (double ly : {17.0, 53.8}) sheet->TextOut(x + mm(lx), y + mm(ly), "600");
    sheet->Font().SetSize(8);
    sheet->TextOut(x + mm(64), y - mm(0.4), "焼抜き栓溶接の接合位置");
    sheet->TextOut(x + mm(64), y + mm(36.4), "焼抜き栓溶接の接合位置");
    image.save(QString::fromStdString((fs::path(png_dir) / "fig-pw-disp-on-sheet.png").string()));
  }
}

// A paint device that keeps the ink of texts and the ink of everything else (lines, frames, marks)
// apart: each drawing call is painted again, in the state the painter gave it, on one of two
// white pictures.
class InkSplitter : public QPaintDevice {
 public:
  InkSplitter(int width, int height, int dpi)
      : texts(width, height, QImage::Format_RGB32), lines(width, height, QImage::Format_RGB32), engine_(this), dpi_(dpi) {
    texts.fill(Qt::white);
    lines.fill(Qt::white);
  }
  QPaintEngine* paintEngine() const override { return &engine_; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return texts.width();
      case PdmHeight: return texts.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
      default: return texts.width();
    }
  }
  QImage texts;
  QImage lines;

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(InkSplitter* owner) : owner_(owner) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath& path) override {
      QPainter p(&owner_->lines);
      Prepare(p);
      p.drawPath(path);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
      QPainter p(&owner_->lines);
      Prepare(p);
      if (mode == PolylineMode) {
        p.drawPolyline(points, count);
      } else {
        p.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
      }
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      QPainter p(&owner_->texts);
      Prepare(p);
      p.setFont(item.font());
      p.drawText(at, item.text());
    }
    Type type() const override { return QPaintEngine::User; }

   private:
    void Prepare(QPainter& p) const {
      p.setRenderHint(QPainter::Antialiasing);
      p.setTransform(state->transform());
      p.setPen(state->pen());
      p.setBrush(state->brush());
    }
    InkSplitter* owner_;
  };
  mutable Engine engine_;
  int dpi_;
};

bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 230; }

// The least distance in pixels from text ink to other ink, searched out to `reach`; reach + 1 when
// nothing lies that close. `where` gets the text pixel of the least distance.
double LeastClearance(const QImage& texts, const QImage& lines, int reach, QPoint* where) {
  // Line ink counted over every rectangle from the top left corner, so that a text pixel with no line
  // ink in the square around it is passed over at once.
  const int w = lines.width(), h = lines.height();
  std::vector<int> counts(static_cast<std::size_t>(w + 1) * (h + 1), 0);
  const auto at = [&](int x, int y) -> int& { return counts[static_cast<std::size_t>(y) * (w + 1) + x]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (Inked(lines, x, y) ? 1 : 0);
  const auto lines_in = [&](int x0, int y0, int x1, int y1) {  // the square, clipped to the picture
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w - 1), y1 = std::min(y1, h - 1);
    return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0);
  };
  double least = reach + 1;
  for (int y = 0; y < texts.height(); ++y)
    for (int x = 0; x < texts.width(); ++x) {
      if (!Inked(texts, x, y) || lines_in(x - reach, y - reach, x + reach, y + reach) == 0) continue;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          const double d = std::hypot(dx, dy);
          if (d >= least) continue;
          const int lx = x + dx, ly = y + dy;
          if (lx < 0 || ly < 0 || lx >= lines.width() || ly >= lines.height() || !Inked(lines, lx, ly)) continue;
          least = d;
          *where = QPoint(x, y);
        }
    }
  return least;
}

// The paper figures of the horizontal sheet, printed at 600 dpi at the size the sheet gives them:
// every text's ink stands at least 0.5 mm clear of the lines, frames and marks of the drawing.
TEST(SupportFiles, PaperFigureTextsStandClearOfTheirLines) {
  const double px_per_mm = 600 / 25.4;
  const int reach = static_cast<int>(std::ceil(0.5 * px_per_mm));
  for (const Drawn& f : kFiles) {
    const std::string name = f.name;
    if (!name.ends_with(".wmf")) continue;
    SCOPED_TRACE(name);
    const TMetafile mf = TMetafile::LoadFromFile((LoadDataDir() / name).string());
    InkSplitter device(f.width, f.height, 600);
    {
      QPainter p(&device);
      mf.Paint(p, TRect{0, 0, f.width, f.height});
    }
    QPoint at;
    const double least = LeastClearance(device.texts, device.lines, reach, &at);
    EXPECT_GE(least / px_per_mm, 0.5) << "text ink " << least / px_per_mm << " mm from a line, at (" << at.x() / px_per_mm
                                       << ", " << at.y() / px_per_mm << ") mm";
  }
}

// The overview reads back paragraph by paragraph as its source says, Japanese included, and its two
// link lines are found the way the overview window finds them: by the address in the line's text,
// the answer page's line directly above the index page's line, in the same size so that they lie
// one text line apart.
TEST(SupportFiles, OverviewReadsBackWithItsTwoLinkLines) {
  const RtfDocument doc = LoadRtfFile((LoadDataDir() / "GENERAL.RTF").string());

  std::vector<std::string> expected;
  std::istringstream source(ReadFile(SourceDir() / "GENERAL.RTF.txt"));
  for (std::string line; std::getline(source, line);) {
    if (!line.empty() && line[0] == '#') continue;
    if (line.rfind("= ", 0) == 0 || line.rfind("> ", 0) == 0 || line.rfind("* ", 0) == 0) line.erase(0, 2);
    expected.push_back(line);
  }
  ASSERT_EQ(doc.paragraphs.size(), expected.size());
  // A "^{2}" of the source reads back as a raised run "2" right after the text before it.
  int raised = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    std::string plain;
    std::vector<std::pair<std::string, std::string>> supers;  // text before, raised text
    for (std::size_t k = 0; k < expected[i].size();) {
      if (expected[i].compare(k, 2, "^{") == 0) {
        const std::size_t close = expected[i].find('}', k);
        supers.emplace_back(plain, expected[i].substr(k + 2, close - k - 2));
        plain += supers.back().second;
        k = close + 1;
      } else {
        plain += expected[i][k++];
      }
    }
    EXPECT_EQ(doc.paragraphs[i].PlainText(), plain) << i;
    std::string before;
    std::size_t next = 0;
    for (const RtfRun& run : doc.paragraphs[i].runs) {
      if (run.script == 1) {
        ASSERT_LT(next, supers.size()) << plain;
        EXPECT_EQ(before, supers[next].first) << plain;
        EXPECT_EQ(run.text, supers[next].second) << plain;
        ++next;
        ++raised;
      }
      EXPECT_NE(run.script, -1) << plain;
      before += run.text;
    }
    EXPECT_EQ(next, supers.size()) << plain;
  }
  EXPECT_GE(raised, 1) << "the overview's units carry their raised powers (N/mm^{2})";

  const std::string answer = "https://www.zelmo-kenzai.example/kz/qa/answer.html";
  const std::string index = "https://www.zelmo-kenzai.example/kz/qa/index.html";
  std::vector<std::size_t> answer_lines, index_lines;
  for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
    const std::string text = doc.paragraphs[i].PlainText();
    if (text.find(answer) != std::string::npos) answer_lines.push_back(i);
    if (text.find(index) != std::string::npos) index_lines.push_back(i);
  }
  ASSERT_EQ(answer_lines.size(), 1u);
  ASSERT_EQ(index_lines.size(), 1u);
  EXPECT_EQ(index_lines[0], answer_lines[0] + 1);
  for (std::size_t i : {answer_lines[0], index_lines[0]}) {
    for (const RtfRun& run : doc.paragraphs[i].runs) {
      EXPECT_EQ(run.halfPoints, 18);  // 9 pt, the body size: 12 px at 96 ppi
      EXPECT_EQ(run.fontName, "ＭＳ ゴシック");
    }
  }

  // For looking at: the overview in a rich edit the size of the overview window, in its colours.
  if (const char* png_dir = std::getenv("KZ_SUPPORT_PNG_DIR")) {
    InitApplication();
    PlainForm form("Introduce");
    form.SetClientSize(567, 699);
    auto* edit = new TRichEdit(&form, "RichEdit1");
    edit->SetBounds(0, 0, 567, 699);
    edit->SetColor(RGBColor(231, 234, 238));
    edit->Font().SetName("ＭＳ ゴシック");
    edit->Font().SetHeight(-12);
    edit->Font().SetColor(RGBColor(0, 0, 128));
    edit->LoadRtf(doc);
    form.Show();
    Application->ProcessMessages();
    edit->Widget()->grab().save(QString::fromStdString((fs::path(png_dir) / "GENERAL.RTF.png").string()));
  }
}

// The overview in a rich edit the size of the overview window, as the overview window shows it.
struct ShownOverview {
  ShownOverview() : form("Introduce") {
    InitApplication();
    form.SetClientSize(567, 699);
    edit = new TRichEdit(&form, "RichEdit1");
    edit->SetBounds(0, 0, 567, 699);
    edit->SetColor(RGBColor(231, 234, 238));
    edit->Font().SetName("ＭＳ ゴシック");
    edit->Font().SetHeight(-12);
    edit->Font().SetColor(RGBColor(0, 0, 128));
    edit->LoadRtf(LoadRtfFile((LoadDataDir() / "GENERAL.RTF").string()));
    form.Show();
    Application->ProcessMessages();
  }
  QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(edit->Widget()); }
  PlainForm form;
  TRichEdit* edit = nullptr;
};

// The table of symbols in the overview lines up: in every row the symbols, their meanings and the
// second column's symbols and meanings each start at one x, as they are shown. A column starts after
// a blank of two half widths or more (a single blank belongs to the text, as in "100 mm").
TEST(SupportFiles, OverviewSymbolColumnsLineUp) {
  ShownOverview shown;
  QPlainTextEdit* text = shown.Text();
  QTextBlock block = text->document()->firstBlock();
  while (block.isValid() && block.text() != "主な記号") block = block.next();
  ASSERT_TRUE(block.isValid());
  block = block.next();
  while (block.isValid() && block.text().trimmed().isEmpty()) block = block.next();

  std::vector<std::vector<int>> starts;  // per row, the x of each column
  for (; block.isValid() && !block.text().trimmed().isEmpty(); block = block.next()) {
    const QString s = block.text();
    std::vector<int> row;
    int blank = 2;  // the line's start counts as a wide blank
    for (int i = 0; i < s.size(); ++i) {
      if (s[i] == u' ' || s[i] == u'\u3000') {
        blank += s[i] == u' ' ? 1 : 2;
        continue;
      }
      if (blank >= 2) {
        QTextCursor c(block);
        c.setPosition(block.position() + i);
        row.push_back(text->cursorRect(c).x());
      }
      blank = 0;
    }
    starts.push_back(row);
  }
  ASSERT_GE(starts.size(), 9u);
  for (std::size_t column = 0; column < 4; ++column) {
    std::optional<int> x;
    for (std::size_t r = 0; r < starts.size(); ++r) {
      if (column >= starts[r].size()) continue;
      if (!x) x = starts[r][column];
      EXPECT_EQ(starts[r][column], *x) << "row " << r << ", column " << column;
    }
  }
  for (const auto& row : starts) EXPECT_TRUE(row.size() == 2 || row.size() == 4) << row.size();

  // For looking at: the table of symbols in the window.
  if (const char* png_dir = std::getenv("KZ_SUPPORT_PNG_DIR")) {
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    Application->ProcessMessages();
    shown.edit->Widget()->grab().save(QString::fromStdString((fs::path(png_dir) / "GENERAL.RTF-end.png").string()));
  }
}

// Every check the sheets judge is named in the overview with its comparison, and help page 7 names
// those of the rigid-floor sheet: the construction stage, the design stage with the creep check's
// bottom edge and the cantilever's Mc ≦ Me, the connectors' shear, the deflections, the crack-control
// bars, the plug welds' capacity against Qd and the rigid floor's and the shear value's checks.
TEST(SupportFiles, OverviewAndHelpNameEveryJudgedCheck) {
  const RtfDocument doc = LoadRtfFile((LoadDataDir() / "GENERAL.RTF").string());
  std::string overview;
  for (const RtfParagraph& p : doc.paragraphs) overview += p.PlainText() + "\n";
  const char* sheet_checks[] = {
      "σ＝M／Z ≦ F",            "δ ≦ Lw／180 かつ 20 mm", "σ ≦ F、δ ≦ Lc／180 かつ 20 mm", "σc ≦ Fc／3",
      "σt ≦ F／1.5",            "デッキ下縁の応力度 ≦ 185 N/mm2", "σ ≦ 0.62√Fc",      "σ ≦ 0.12√Fc",
      "Mc ≦ Me",                "τ ≦ τa",                 "δ ≦ Ld／250",                   "δ ≦ Lc／250",
      "Pt ≧ 0.2 ％",            "q1＋q2'＋q2'' ≧ Qd",     "τx・τy ≦ Fs",                   "Gx ≧ Px、Gy ≧ Py",
      "Qc ≧ Qx",                "Qc ≧ Qy",                "Qi ≧ Qy",                       "q／(S・Fc/10) ≧ Px・Py",
      "Qix ≧ Qx",               "Qiy ≧ Qy",
  };
  for (const char* check : sheet_checks) EXPECT_NE(overview.find(check), std::string::npos) << check;

  const TMetafile page7 = TMetafile::LoadFromFile((LoadDataDir() / "KZ_tag7.emf").string());
  kztest::TextCatcher device(4000);
  {
    QPainter p(&device);
    page7.Paint(p, TRect{0, 0, 437, 842});
  }
  const std::string& help = device.engine.text;
  for (const char* check : {"q1＋q2'＋q2''≧Qd", "≦ Fs", "Gx＝Lx・q／Q ≧ Px", "Gx＝Lx／Nx ≧ Px"})
    EXPECT_NE(help.find(check), std::string::npos) << check;
}

// ---- the generator's own records, against bytes worked out by hand from the formats

TEST(SupportFileWriter, WmfTextIsShiftJisBytesInATextOutRecord) {
  // "耐火" is 91 CF 89 CE in code page 932; 8 words: size, function, length, 4 bytes, y, x.
  EXPECT_EQ(Hex(figgen::WmfWriter::TextOut(10, 20, "耐火")),
            "08 00 00 00 21 05 04 00 91 CF 89 CE 14 00 0A 00");
  // An odd byte count is padded to a whole word.
  EXPECT_EQ(Hex(figgen::WmfWriter::TextOut(1, 2, "ｱ60")), "08 00 00 00 21 05 03 00 B1 36 30 00 02 00 01 00");
  // The font: em height as a negative height, weight, charset 128, fixed pitch, face in CP932.
  EXPECT_EQ(Hex(figgen::WmfWriter::CreateFont({"ＭＳ ゴシック", 67, false})),
            "13 00 00 00 FB 02 BD FF 00 00 00 00 00 00 90 01 00 00 00 80 00 00 00 31 "
            "82 6C 82 72 20 83 53 83 56 83 62 83 4E 00");
}

TEST(SupportFileWriter, PlaceableHeaderChecksumIsTheXorOfItsWords) {
  // CDD7 ^ 9AC6 ^ 06E5 (1765) ^ 0596 (1430) ^ 0258 (600) = 563A.
  EXPECT_EQ(Hex(figgen::WmfWriter::PlaceableHeader(1765, 1430, 600)),
            "D7 CD C6 9A 00 00 00 00 00 00 E5 06 96 05 58 02 00 00 00 00 3A 56");
}

TEST(SupportFileWriter, EmfTextIsUtf16WithFixedPitchAdvances) {
  // Record of 88 bytes: the string at 76 ("床" 5E8A, "1" 0031), the advances at 80: a full-width
  // character takes the em height (12), a half-width one half of it (6).
  const std::string r = figgen::EmfWriter::ExtTextOutW(5, 6, "床1", 12);
  EXPECT_EQ(Hex(r),
            "54 00 00 00 58 00 00 00 "                                   // EMR_EXTTEXTOUTW, size
            "05 00 00 00 06 00 00 00 16 00 00 00 11 00 00 00 "           // bounds 5,6 - 22,17
            "01 00 00 00 00 00 00 00 00 00 00 00 "                       // compatible mode, scales
            "05 00 00 00 06 00 00 00 02 00 00 00 4C 00 00 00 00 00 00 00 "  // ref, 2 chars at 76
            "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF 50 00 00 00 "  // no clip, dx at 80
            "8A 5E 31 00 0C 00 00 00 06 00 00 00");
}

TEST(SupportFileWriter, EmfHeaderFrameMatchesTheSizeAt96Ppi) {
  const std::string h = figgen::EmfWriter::Header(437, 229, 1000, 10, 4);
  ASSERT_EQ(h.size(), 108u);
  auto i32 = [&](std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(h[at]) | (static_cast<unsigned char>(h[at + 1]) << 8) |
                            (static_cast<unsigned char>(h[at + 2]) << 16) |
                            (static_cast<unsigned char>(h[at + 3]) << 24));
  };
  EXPECT_EQ(i32(32), 11562);  // 437 px × 2540 / 96 = 11562.3 hundredths of a millimetre
  EXPECT_EQ(i32(36), 6059);   // 229 px × 2540 / 96 = 6059.0
  EXPECT_EQ(i32(40), 0x464D4520);
  EXPECT_EQ(i32(48), 1000);
  EXPECT_EQ(i32(52), 10);
}

TEST(SupportFileWriter, RtfEscapesBothBytesOfJapaneseCharacters) {
  // "ソ" is 83 5C: its trail byte is a backslash and must not be written bare.
  const std::string rtf = figgen::MarkupToRtf("> https://a.example/qa/ ソ{x}\n= 概要\nplain\n");
  EXPECT_NE(rtf.find("\\cf2\\ul https://a.example/qa/ \\'83\\'5c\\{x\\}\\ulnone\\cf0\\par"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\b\\fs22 \\'8a\\'54\\'97\\'76\\b0"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("plain\\par"), std::string::npos);
  EXPECT_EQ(rtf.find("\\ansicpg932"), 11u);
}

TEST(SupportFileWriter, SourcesThatOutgrowTheirFrameOrMisspellAreRefused) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"size 100 50\nline 0 0 101 0\n", "x.fig:2:"},
      {"size 100 50\nfont gothic 12\ntext 90 0 \"長い\"\n", "x.fig:3:"},  // 24 px wide from x 90
      {"size 100 50\nflow 30 16\nt 0 \"a\"\nt 0 \"b\"\n", "x.fig:4:"},  // second line ends at 58
      {"size 100 50\nlin 0 0 1 1\n", "unknown command"},
      {"size 100 50\ntext 0 0 \"\xE2\x82\"\n", "x.fig:2:"},
      {"size 100 50\nuse NOPE 0 0\n", "unknown group"},
      {"size 100 50\ntext 0 10 \"N/mm^{2\"\n", "x.fig:2: unclosed ^{"},
      {"size 100 50\nfont gothic 20\ntext 0 0 \"m^{2}\"\n", "x.fig:3:"},  // the raised 2 pokes out at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      figgen::RenderFigScript(c.source, figgen::FigKind::Emf, "x.fig");
      ADD_FAILURE() << "accepted";
    } catch (const figgen::FigError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// "spread" shares the room under the drawing out among its gaps: the drawing then ends the margin
// above the frame's bottom, each gap growing by the same amount.
TEST(SupportFileWriter, SpreadGapsFillTheFrame) {
  const char* source =
      "size 100 100\nspread 10\nfont gothic 10\nflow 0 10\nt 0 \"a\"\ngap\nt 0 \"b\"\ngap 2\nt 0 \"c\"\n";
  const figgen::FigResult r = figgen::RenderFigScript(source, figgen::FigKind::Emf, "x.fig");
  // Drawn as written the text ends at 30; 60 px are left above the margin: 20 for the first gap, 40
  // for the second (twice the weight).
  EXPECT_DOUBLE_EQ(r.lastCursor, 90);
  EXPECT_EQ(r.texts, (std::vector<std::string>{"a", "b", "c"}));
  const figgen::FigResult plain =
      figgen::RenderFigScript("size 100 100\nfont gothic 10\nflow 0 10\nt 0 \"a\"\ngap\nt 0 \"b\"\n",
                              figgen::FigKind::Emf, "x.fig");
  EXPECT_DOUBLE_EQ(plain.lastCursor, 20) << "without spread a gap is nothing";
}

}  // namespace
