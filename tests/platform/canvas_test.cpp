// The canvas: font heights, the pen model, brush and background, pixel rules on an image, the
// recorder and its replay.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "tests/support/tools.h"

namespace {

const TColor kSheetBlue = RGBColor(42, 48, 88);

QRgb Rgb(TColor c) { return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }

QImage BlankImage(int w, int h, TColor fill) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Rgb(fill));
  return image;
}

// Bounding box of the pixels that differ from `background` inside `area`; null when none do.
QRect InkBox(const QImage& image, QRgb background, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  area &= image.rect();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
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

TEST(CanvasFont, HeightFollowsSizeAndFontResolution) {
  KZ_REQUIRE_FONTS("IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho", "Liberation Serif", "Liberation Sans");
  struct Case {
    int points;
    int screen;  // at 96 ppi
    int paper;   // at 600 ppi
  };
  const Case cases[] = {{6, -8, -50},   {7, -9, -58},   {8, -11, -67},   {9, -12, -75},
                        {10, -13, -83}, {11, -15, -92}, {13, -17, -108}, {14, -19, -117}};
  QImage image = BlankImage(10, 10, clWhite);
  auto screen = MakeImageCanvas(&image);
  auto paper = MakeRecorderCanvas(600, 600, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    screen->Font().SetSize(c.points);
    paper->Font().SetSize(c.points);
    EXPECT_EQ(screen->Font().Height(), c.screen);
    EXPECT_EQ(paper->Font().Height(), c.paper);
  }
  EXPECT_EQ(screen->DotsPerInch(), 72);
  EXPECT_EQ(screen->FontPixelsPerInch(), 96);

  // A window font given in pixels, then assigned to the paper canvas: the point size carries over.
  TFont window;
  window.SetHeight(-12);
  EXPECT_EQ(window.Size(), 9);
  paper->Font().Assign(window);
  EXPECT_EQ(paper->Font().Height(), -75);
  EXPECT_EQ(paper->Font().PixelsPerInch(), 600);
}

// The family a face is drawn with, by the name the font system gives it first: the IPA fonts' Japanese
// names under a Japanese locale (a process of its own runs this test so, tests/platform/fonts_test.cpp).
TEST(CanvasFont, FaceNamesMapOntoInstalledFamilies) {
  KZ_REQUIRE_FONTS("IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho", "Liberation Serif", "Liberation Sans");
  struct Case {
    const char* face;
    const char* family;
    const char* japaneseName;
  };
  const Case cases[] = {
      {"ＭＳ ゴシック", "IPAGothic", "IPAゴシック"},   {"ＭＳ Ｐゴシック", "IPAPGothic", "IPA Pゴシック"},
      {"ＭＳ Ｐ明朝", "IPAPMincho", "IPA P明朝"},       {"ＭＳ 明朝", "IPAMincho", "IPA明朝"},
      {"メイリオ", "IPAPGothic", "IPA Pゴシック"},      {"Times New Roman", "Liberation Serif", "Liberation Serif"},
      {"Arial", "Liberation Sans", "Liberation Sans"}, {"Trebuchet MS", "Liberation Sans", "Liberation Sans"},
  };
  const bool japanese = kztest::JapaneseFontNamesFirst();
  InstallFontSubstitutions();  // a second call changes nothing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    TFont font;
    font.SetName(c.face);
    font.SetSize(10);
    const QFont q = MakeQFont(font, 96);
    EXPECT_EQ(QFontInfo(q).family().toStdString(), japanese ? c.japaneseName : c.family);
    EXPECT_EQ(q.pixelSize(), 13);
  }
}

// The Qt pixel size is the em height: a full-width ideograph advances one em, and a run of them
// drawn at 10 pt on a 600-dpi surface is about 83 px high and 4 x 83 px wide.
TEST(CanvasFont, TenPointsAtSixHundredDpiRendersAnEightyThreePixelEm) {
  TFont font;
  font.SetName("ＭＳ Ｐゴシック");
  font.SetSize(10);
  EXPECT_DOUBLE_EQ(QFontMetricsF(MakeQFont(font, 600)).horizontalAdvance(QString::fromUtf8("日")), 83.0);

  QImage image = BlankImage(600, 200, clWhite);
  image.setDotsPerMeterX(23622);  // 600 dpi
  image.setDotsPerMeterY(23622);
  QPainter painter(&image);
  auto canvas = MakePainterCanvas(&painter, &image);
  ASSERT_EQ(canvas->FontPixelsPerInch(), 600);
  canvas->Font().SetSize(10);
  canvas->Font().SetColor(clBlack);
  canvas->TextOut(50, 40, "日日日日");
  painter.end();
  EXPECT_EQ(canvas->PenPos(), (TPoint{50 + 4 * 83, 40}));
  const QRect ink = InkBox(image, qRgb(255, 255, 255));
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.height(), 0.75 * 83);
  EXPECT_LE(ink.height(), 83);
  EXPECT_GE(ink.width(), 3.6 * 83);
  EXPECT_LE(ink.width(), 4 * 83);
  EXPECT_GE(ink.top(), 40);  // nothing above the cell's top
}

// TextOut puts the cell's top-left at (x, y) and leaves the pen at the end of the text; LineTo
// moves the pen; nothing else does.
TEST(CanvasPen, PenModelOnTheRecorder) {
  RecorderDevice* recorder = nullptr;
  auto canvas = MakeRecorderCanvas(72, 96, &recorder);
  canvas->Font().SetSize(10);
  const int width = canvas->TextWidth("M=12.5");
  ASSERT_GT(width, 20);

  canvas->TextOut(15, 40, "M=12.5");
  EXPECT_EQ(canvas->PenPos(), (TPoint{15 + width, 40}));
  canvas->LineTo(200, 40);
  EXPECT_EQ(canvas->PenPos(), (TPoint{200, 40}));
  canvas->Rectangle(0, 0, 50, 50);
  canvas->FillRect(TRect{0, 0, 10, 10});
  canvas->DrawTextCentred(TRect{0, 0, 40, 20}, "x");
  EXPECT_EQ(canvas->PenPos(), (TPoint{200, 40}));
  canvas->MoveTo(7, 8);
  canvas->TextOut(30, 60, "");
  EXPECT_EQ(canvas->PenPos(), (TPoint{30, 60}));

  ASSERT_EQ(recorder->records.size(), 6u);
  const CanvasRecord& text = recorder->records[0];
  EXPECT_EQ(text.kind, CanvasRecord::Text);
  EXPECT_EQ((TPoint{text.x1, text.y1}), (TPoint{15, 40}));
  EXPECT_EQ((TPoint{text.x2, text.y2}), (TPoint{15 + width, 40}));
  EXPECT_EQ(text.fontHeight, -13);
  const CanvasRecord& line = recorder->records[1];
  EXPECT_EQ(line.kind, CanvasRecord::Line);
  EXPECT_EQ((TPoint{line.x1, line.y1}), (TPoint{15 + width, 40}));  // from where the text ended
  EXPECT_EQ((TPoint{line.x2, line.y2}), (TPoint{200, 40}));
  EXPECT_EQ(recorder->Texts(), (std::vector<std::string>{"M=12.5", "x", ""}));
}

// A longer text measures wider, a bold one at least as wide, and the recorder measures exactly as
// the image it stands for.
TEST(CanvasPen, RecorderMeasuresLikeTheImage) {
  QImage image = BlankImage(10, 10, clWhite);
  auto screen = MakeImageCanvas(&image);
  auto recorder = MakeRecorderCanvas(72, 96, nullptr);
  for (int size : {6, 9, 10, 14}) {
    for (bool bold : {false, true}) {
      for (const char* text : {"ＫＺデッキ合成スラブ構造計算", "Ｍ＝ 12.34 kN･m/m", "iiii", "WWWW"}) {
        screen->Font().SetSize(size);
        screen->Font().SetBold(bold);
        recorder->Font().Assign(screen->Font());
        EXPECT_EQ(screen->TextWidth(text), recorder->TextWidth(text)) << text;
      }
    }
  }
  recorder->Font().SetSize(10);
  recorder->Font().SetBold(false);
  EXPECT_LT(recorder->TextWidth("iiii"), recorder->TextWidth("WWWW"));  // proportional face
  EXPECT_EQ(recorder->TextWidth("日本"), 26);                         // ideographs are one em wide
}

struct Pixels {
  QImage image;
  std::unique_ptr<TCanvas> canvas;
  explicit Pixels(int w = 200, int h = 100) : image(BlankImage(w, h, kSheetBlue)), canvas(MakeImageCanvas(&image)) {}
  bool Is(int x, int y, TColor c) const { return (image.pixel(x, y) & 0xFFFFFF) == (Rgb(c) & 0xFFFFFF); }
};

TEST(CanvasBrush, TextBackgroundIsOpaqueUntilTheBrushIsCleared) {
  Pixels px;
  TCanvas& c = *px.canvas;
  c.Font().SetSize(10);
  c.Font().SetColor(clBlack);
  c.Brush().SetColor(clWhite);
  c.TextOut(10, 10, "ab");
  const int right = c.PenPos().x;
  // The cell's corners are background, painted white.
  EXPECT_TRUE(px.Is(10, 10, clWhite));
  EXPECT_TRUE(px.Is(right - 1, 10, clWhite));
  EXPECT_FALSE(px.Is(right, 10, clWhite));
  EXPECT_FALSE(InkBox(px.image, Rgb(clWhite), QRect(10, 10, right - 10, 14)).isNull());  // glyphs drawn

  c.Brush().SetStyle(TBrushStyle::Clear);
  c.Font().SetColor(clWhite);
  c.TextOut(10, 50, "ab");
  EXPECT_TRUE(px.Is(10, 50, kSheetBlue));
  const QRect ink = InkBox(px.image, Rgb(kSheetBlue), QRect(10, 50, c.PenPos().x - 10, 14));
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.top(), 50);
}

TEST(CanvasBrush, RectangleFillsUnlessClearAndFillRectHonoursTheBrush) {
  Pixels px;
  TCanvas& c = *px.canvas;
  c.Pen().SetColor(clWhite);
  c.Pen().SetWidth(0);
  c.Brush().SetColor(clRed);
  c.Rectangle(10, 10, 30, 20);
  EXPECT_TRUE(px.Is(20, 15, clRed));  // inside filled
  EXPECT_TRUE(px.Is(10, 15, clWhite));
  EXPECT_TRUE(px.Is(29, 15, clWhite));  // right edge is the last column inside
  EXPECT_TRUE(px.Is(20, 19, clWhite));
  EXPECT_TRUE(px.Is(30, 15, kSheetBlue));
  EXPECT_TRUE(px.Is(20, 20, kSheetBlue));

  c.Brush().SetStyle(TBrushStyle::Clear);
  c.Rectangle(50, 10, 70, 20);
  EXPECT_TRUE(px.Is(60, 15, kSheetBlue));  // frame only
  EXPECT_TRUE(px.Is(50, 15, clWhite));
  c.FillRect(TRect{80, 10, 90, 20});
  EXPECT_TRUE(px.Is(85, 15, kSheetBlue));

  c.Brush().SetStyle(TBrushStyle::Solid);
  c.Brush().SetColor(clBlack);
  c.FillRect(TRect{80, 10, 90, 20});
  EXPECT_TRUE(px.Is(80, 10, clBlack));
  EXPECT_TRUE(px.Is(89, 19, clBlack));
  EXPECT_TRUE(px.Is(90, 15, kSheetBlue));
  EXPECT_TRUE(px.Is(85, 20, kSheetBlue));
}

// Pen width 0 and 1 draw one pixel wide, from the start pixel up to (not including) the end pixel;
// a closed frame drawn as four lines has all four corners.
TEST(CanvasPen, ThinLinesOnTheImage) {
  for (int width : {0, 1}) {
    SCOPED_TRACE(width);
    Pixels px;
    TCanvas& c = *px.canvas;
    c.Pen().SetWidth(width);
    c.Pen().SetColor(clWhite);
    c.MoveTo(10, 10);
    c.LineTo(20, 10);
    for (int x = 10; x < 20; ++x) EXPECT_TRUE(px.Is(x, 10, clWhite)) << x;
    EXPECT_TRUE(px.Is(20, 10, kSheetBlue));
    EXPECT_TRUE(px.Is(15, 9, kSheetBlue));
    EXPECT_TRUE(px.Is(15, 11, kSheetBlue));

    c.MoveTo(40, 60);
    c.LineTo(40, 40);
    c.LineTo(60, 40);
    c.LineTo(60, 60);
    c.LineTo(40, 60);
    for (auto [x, y] : {std::pair{40, 40}, {60, 40}, {60, 60}, {40, 60}, {50, 40}, {60, 50}, {50, 60}, {40, 50}}) {
      EXPECT_TRUE(px.Is(x, y, clWhite)) << x << "," << y;
    }
    EXPECT_EQ(InkBox(px.image, Rgb(kSheetBlue), QRect(30, 30, 40, 40)), QRect(QPoint(40, 40), QPoint(60, 60)));
  }
}

TEST(CanvasPen, WidePensAreAsWideAsSet) {
  for (int width : {3, 4, 6}) {
    SCOPED_TRACE(width);
    Pixels px;
    px.canvas->Pen().SetWidth(width);
    px.canvas->Pen().SetColor(clWhite);
    px.canvas->MoveTo(20, 50);
    px.canvas->LineTo(150, 50);
    const QRect column = InkBox(px.image, Rgb(kSheetBlue), QRect(80, 0, 1, 100));
    EXPECT_EQ(column.height(), width);
  }
}

TEST(CanvasText, DrawTextCentredIsCentredAndClipped) {
  Pixels px(120, 60);
  TCanvas& c = *px.canvas;
  c.Font().SetName("メイリオ");
  c.Font().SetHeight(-13);
  c.Font().SetColor(clWhite);
  c.DrawTextCentred(TRect{20, 10, 100, 30}, "261");
  // The text's advance box is centred in the rectangle; the glyphs lie inside that box.
  const int advance = c.TextWidth("261");
  const int left = 20 + (80 - advance) / 2;
  const QRect ink = InkBox(px.image, Rgb(kSheetBlue));
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.left(), left);
  EXPECT_LE(ink.right(), left + advance);
  EXPECT_LE(ink.left() - left, 2);
  EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 20.0, 3.0);

  Pixels narrow(120, 60);
  narrow.canvas->Font().SetSize(14);
  narrow.canvas->Font().SetColor(clWhite);
  narrow.canvas->DrawTextCentred(TRect{40, 20, 60, 30}, "WWWWWWWW");
  const QRect clipped = InkBox(narrow.image, Rgb(kSheetBlue));
  ASSERT_FALSE(clipped.isNull());
  EXPECT_TRUE(QRect(40, 20, 20, 10).contains(clipped));
}

class FilledBox : public TGraphic {
 public:
  int Width() const override { return 30; }
  int Height() const override { return 20; }
  void Paint(QPainter& painter, const TRect& target) const override {
    painter.fillRect(QRect(target.Left, target.Top, target.Right - target.Left, target.Bottom - target.Top), Qt::yellow);
  }
};

// One drawing of every kind, on screen settings.
void DrawSample(TCanvas& c) {
  c.Brush().SetColor(kSheetBlue);
  c.FillRect(TRect{0, 0, 300, 160});
  c.Font().SetSize(9);
  c.Font().SetColor(clWhite);
  c.Brush().SetColor(RGBColor(0, 128, 255));
  c.TextOut(10, 5, "ＫＺデッキ合成スラブ －鉛直荷重時－");
  c.Brush().SetStyle(TBrushStyle::Clear);
  c.Font().SetColor(RGBColor(187, 221, 255));
  c.Font().SetBold(true);
  c.TextOut(10, 30, "【不 可】");
  c.Font().SetBold(false);
  c.Font().SetSize(7);
  c.TextOut(c.PenPos().x, 34, "max");
  c.Pen().SetWidth(0);
  c.Pen().SetColor(clWhite);
  c.MoveTo(10, 60);
  c.LineTo(120, 60);
  c.Rectangle(5, 70, 150, 120);
  c.Pen().SetWidth(3);
  c.LineTo(200, 150);
  c.Font().SetSize(10);
  c.DrawTextCentred(TRect{160, 70, 290, 100}, "1.25 ≦ 2.00");
  c.Draw(250, 120, std::make_shared<FilledBox>());
}

TEST(CanvasRecorder, ReplayGivesTheSameImage) {
  QImage direct = BlankImage(300, 160, clBlack);
  DrawSample(*MakeImageCanvas(&direct));

  RecorderDevice* recorder = nullptr;
  auto recording = MakeRecorderCanvas(72, 96, &recorder);
  DrawSample(*recording);
  QImage replayed = BlankImage(300, 160, clBlack);
  auto target = MakeImageCanvas(&replayed);
  recorder->ReplayOnto(target->Device());

  EXPECT_TRUE(replayed == direct);
  EXPECT_FALSE(InkBox(direct, Rgb(kSheetBlue), QRect(250, 120, 30, 20)).isNull());  // the graphic was drawn
  ASSERT_EQ(recorder->records.back().kind, CanvasRecord::Draw);
  EXPECT_EQ(recorder->records.back().x2, 280);
  EXPECT_EQ(recorder->records.back().y2, 140);
  EXPECT_EQ(recording->PenPos(), (TPoint{200, 150}));  // Draw and DrawTextCentred leave the pen
}

// A batch draws every call through one painter: the pixels are those of drawing call by call, batches
// nest, and once the outermost ends the image is free again (copied, drawn on call by call).
TEST(CanvasBatch, OnePainterDrawsWhatSeparateCallsDraw) {
  QImage direct = BlankImage(300, 160, clBlack);
  auto direct_canvas = MakeImageCanvas(&direct);
  DrawSample(*direct_canvas);
  direct_canvas->MoveTo(0, 0);
  direct_canvas->LineTo(299, 159);

  QImage batched = BlankImage(300, 160, clBlack);
  auto canvas = MakeImageCanvas(&batched);
  {
    TCanvasBatch outer(canvas.get());
    {
      TCanvasBatch inner(canvas.get());
      DrawSample(*canvas);
    }
    EXPECT_TRUE(batched.paintingActive()) << "the outer batch still holds the painter";
  }
  EXPECT_FALSE(batched.paintingActive());
  const QImage copy = batched;
  canvas->MoveTo(0, 0);
  canvas->LineTo(299, 159);
  EXPECT_TRUE(batched == direct);
  EXPECT_FALSE(copy == direct) << "the copy taken before the last line does not change with the image";
  TCanvasBatch none(nullptr);  // a batch on no canvas does nothing
}

// Measured widths belong to their font: a text measured in one size or face is measured anew in
// another, on the image and on the recorder alike.
TEST(CanvasText, WidthsAreKeptPerFont) {
  QImage image = BlankImage(10, 10, clWhite);
  auto screen = MakeImageCanvas(&image);
  auto paper = MakeRecorderCanvas(600, 600, nullptr);
  for (TCanvas* canvas : {screen.get(), paper.get()}) {
    const std::string text = "Ｍ＝ 12.34 kN･m/m";
    canvas->Font().SetSize(9);
    const int small = canvas->TextWidth(text);
    canvas->Font().SetSize(14);
    const int large = canvas->TextWidth(text);
    const int proportional = canvas->TextWidth("iiii");
    canvas->Font().SetName("ＭＳ ゴシック");
    EXPECT_GT(canvas->TextWidth("iiii"), proportional) << "the fixed-pitch face";
    canvas->Font().SetName("ＭＳ Ｐゴシック");
    canvas->Font().SetSize(9);
    EXPECT_LT(small, large);
    EXPECT_EQ(canvas->TextWidth(text), small);
    const QFont font = MakeQFont(canvas->Font(), canvas->FontPixelsPerInch());
    EXPECT_EQ(small, static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)))));
  }
}

// A width looked up is the width measured, whatever came between: texts alike but for a character or
// a blank, the empty text, a label drawn again after thousands of new figures have been measured
// (more than are kept at once), and those figures themselves when measured again.
TEST(CanvasText, KeptWidthsAreTheMeasuredWidths) {
  auto canvas = MakeRecorderCanvas(72, 96, nullptr);
  canvas->Font().SetSize(9);
  const QFontMetricsF metrics(MakeQFont(canvas->Font(), 96));
  const auto measured = [&](const std::string& text) {
    return static_cast<int>(std::lround(metrics.horizontalAdvance(QString::fromStdString(text))));
  };
  const std::vector<std::string> alike = {"", "1", "1 ", "11", "１", "Ｍ＝ 12.34 kN･m/m", "Ｍ＝ 12.35 kN･m/m",
                                          "Ｍ＝ 12.34 kN･m/m　", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
  for (const std::string& text : alike) EXPECT_EQ(canvas->TextWidth(text), measured(text)) << text;
  const std::string label = "鉛直荷重の検討";
  std::vector<std::string> figures;
  for (int i = 0; i < 10000; ++i) {
    // Of narrow and wide characters, so that texts of one length differ in width.
    std::string figure;
    for (int n = i * 7919 % 100003; n > 0; n /= 5) figure += std::string(1, "il.WM"[n % 5]);
    figures.push_back(figure);
    canvas->TextWidth(figures.back());
    if (i % 1000 == 0) {
      ASSERT_EQ(canvas->TextWidth(label), measured(label)) << "after " << i << " figures";
    }
  }
  for (const std::string& text : alike) EXPECT_EQ(canvas->TextWidth(text), measured(text)) << text;
  for (size_t i = 0; i < figures.size(); i += 7)
    ASSERT_EQ(canvas->TextWidth(figures[i]), measured(figures[i])) << figures[i];
}

// A face name is kept once: names of the same text are equal wherever they came from, and a font,
// a copied font and its recorded text carry the same name.
TEST(CanvasFont, FaceNamesOfTheSameTextAreOne) {
  const std::string gothic = "ＭＳ ゴシック";
  EXPECT_EQ(FontName(gothic), FontName("ＭＳ ゴシック"));
  EXPECT_FALSE(FontName(gothic) == FontName("ＭＳ Ｐゴシック"));
  EXPECT_FALSE(FontName(gothic) == FontName("ＭＳ ゴシック "));
  EXPECT_EQ(FontName().str(), "");
  EXPECT_EQ(FontName(std::string()), FontName());
  RecorderDevice* recorder = nullptr;
  auto canvas = MakeRecorderCanvas(72, 96, &recorder);
  canvas->Font().SetName(gothic);
  TFont copy;
  copy.Assign(canvas->Font());
  EXPECT_EQ(copy.Name(), gothic);
  canvas->TextOut(0, 0, "計算");
  ASSERT_EQ(recorder->records.size(), 1u);
  EXPECT_EQ(recorder->records[0].fontName, copy.KeptName());
  std::ostringstream shown;
  shown << recorder->records[0].fontName;
  EXPECT_EQ(shown.str(), gothic);
}

// Ink boxes belong to their font as widths do: a text asked about in one size and then in another is
// answered for each, also when asked again; blanks put no ink anywhere.
TEST(CanvasText, InkBoxesAreKeptPerFont) {
  auto canvas = MakeRecorderCanvas(72, 96, nullptr);
  for (const std::string text : {"3", "√", "ｇ", "Ｍ＝"}) {
    canvas->Font().SetSize(9);
    const TRect small = canvas->TextInk(text);
    canvas->Font().SetSize(14);
    const TRect large = canvas->TextInk(text);
    EXPECT_GT(large.Bottom - large.Top, small.Bottom - small.Top) << text;
    EXPECT_GT(large.Right - large.Left, small.Right - small.Left) << text;
    canvas->Font().SetSize(9);
    const TRect again = canvas->TextInk(text);
    EXPECT_EQ(std::tie(again.Left, again.Top, again.Right, again.Bottom),
              std::tie(small.Left, small.Top, small.Right, small.Bottom)) << text;
  }
  const TRect blank = canvas->TextInk(" 　");
  EXPECT_EQ(blank.Right - blank.Left, 0);
}

}  // namespace
