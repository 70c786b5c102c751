// Metafile pictures: loading, and loading then drawing, the largest help page and the largest fire
// figure from load_data, on a 72-dpi sheet image at the size the windows draw them and on a 600-dpi
// PDF page at the same physical size. Where load_data has no such file (a build without the support
// files) a picture of the same size and a similar mix of records, built here, stands in; its name says
// "built".
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/metafile.h"
#include "tests/platform/metafile_bytes.h"

namespace {

struct Figure {
  const char* file;
  int width;   // drawn size on the screen image, pixels
  int height;
};

// The largest help page and the largest fire figure.
const Figure kHelpPage{"KZ_tag8.emf", 437, 1104};
const Figure kFireFigure{"taika2-75T.emf", 438, 3636};

std::string LoadDataPath(const char* file) {
  return (QCoreApplication::applicationDirPath() + "/../load_data/" + file).toStdString();
}

// Text lines and a framed drawing filling the given height: about what an authored page holds.
std::string BuiltFigure(int width, int height) {
  const int w = width * 2540 / 96, h = height * 2540 / 96;  // frame in 0.01 mm; 10 of them a pixel
  EmfBytes e(0, 0, w, h);
  e.Font(1, -36, u"ＭＳ ゴシック").Rec(37, {1}).Rec(18, {1});
  e.Rec(38, {2, 0, 3, 0, 0x202020}).Rec(37, {2}).Rec(39, {3, 0, 0xE0F0F0, 0}).Rec(37, {3});
  for (int y = 60, line = 0; y + 60 < h / 10; y += 48, ++line) {
    e.TextW(40, y, u"床スラブの耐火認定：デッキ高さ７５mm");
    if (line % 4 == 0) {
      e.Rec(43, {30, y - 6, w / 10 - 30, y + 42});
      e.Rec(87, {0, 0, 0, 0, 4, (y << 16) | 700, ((y + 30) << 16) | 800, ((y + 10) << 16) | 950,
                 ((y + 40) << 16) | 1100});
    }
  }
  return e.End();
}

TMetafile Load(const Figure& f, bool* built) {
  const std::string path = LoadDataPath(f.file);
  *built = !QFile::exists(QString::fromStdString(path));
  return *built ? TMetafile::LoadFromBytes(BuiltFigure(f.width, f.height)) : TMetafile::LoadFromFile(path);
}

void Label(benchmark::State& state, const Figure& f, bool built) {
  state.SetLabel(std::string(f.file) + (built ? " (built)" : " (load_data)"));
}

void BM_MetafileLoad(benchmark::State& state, const Figure& f) {
  bool built = false;
  const std::string bytes = [&] {
    Load(f, &built);
    if (built) return BuiltFigure(f.width, f.height);
    QFile file(QString::fromStdString(LoadDataPath(f.file)));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
  }();
  for (auto _ : state) benchmark::DoNotOptimize(TMetafile::LoadFromBytes(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  Label(state, f, built);
}

// From the file to the picture on the window's image (fill, then draw at the set size).
void BM_MetafileScreen(benchmark::State& state, const Figure& f) {
  bool built = false;
  QImage image(f.width + 13, f.height + 31, QImage::Format_RGB32);
  for (auto _ : state) {
    TMetafile mf = Load(f, &built);
    mf.SetWidth(f.width);
    mf.SetHeight(f.height);
    auto canvas = MakeImageCanvas(&image);
    canvas->FillRect(TRect{0, 0, image.width(), image.height()});
    canvas->Draw(0, 0, mf.Snapshot());
  }
  Label(state, f, built);
}

// From the file to the picture on a 600-dpi PDF page, as large as on the 72-dpi sheet.
void BM_MetafilePdf600(benchmark::State& state, const Figure& f) {
  bool built = false;
  QTemporaryDir dir;
  const QString pdf = dir.filePath("figure.pdf");
  for (auto _ : state) {
    TMetafile mf = Load(f, &built);
    mf.SetWidth(f.width * 600 / 72);
    mf.SetHeight(f.height * 600 / 72);
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QSizeF(f.width / 72.0 * 25.4 + 20, f.height / 72.0 * 25.4 + 20), QPageSize::Millimeter));
    QPainter painter(&writer);
    auto paper = MakePainterCanvas(&painter, &writer);
    paper->Draw(100, 100, mf.Snapshot());
    painter.end();
  }
  Label(state, f, built);
}

BENCHMARK_CAPTURE(BM_MetafileLoad, help_page, kHelpPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MetafileLoad, fire_figure, kFireFigure)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MetafileScreen, help_page, kHelpPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MetafileScreen, fire_figure, kFireFigure)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MetafilePdf600, help_page, kHelpPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MetafilePdf600, fire_figure, kFireFigure)->Unit(benchmark::kMillisecond);

}  // namespace
