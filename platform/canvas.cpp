// Canvas state, the pen model and the three backends: a QImage, an open QPainter (the printer) and
// the recorder.
#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/fonts.h"

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = std::llabs(static_cast<long long>(denominator)) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// ---------------------------------------------------------------------------------------------
// FontName

namespace {

// The kept names: a handful of faces, never given back (a set's elements stay where they are).
const std::string* KeepName(const std::string& name) {
  static std::mutex guard;
  static std::unordered_set<std::string> kept;
  const std::lock_guard<std::mutex> lock(guard);
  return &*kept.insert(name).first;
}

}  // namespace

FontName::FontName() {
  static const std::string* const empty = KeepName(std::string());
  text_ = empty;
}

FontName::FontName(const std::string& name) : text_(KeepName(name)) {}

FontName::FontName(const char* name) : text_(KeepName(name)) {}

std::ostream& operator<<(std::ostream& out, const FontName& name) { return out << name.str(); }

// ---------------------------------------------------------------------------------------------
// TFont

int TFont::Height() const { return -MulDiv(size_, ppi_, 72); }

void TFont::SetHeight(int pixels) { size_ = MulDiv(std::abs(pixels), 72, ppi_); }

void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  size_ = other.size_;
  color_ = other.color_;
  bold_ = other.bold_;
  underline_ = other.underline_;
}

namespace {

QColor ToQColor(TColor c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }

// ---------------------------------------------------------------------------------------------
// Text metrics shared by every backend, so that a recording measures exactly as the device it stands
// for: widths are the rounded sum of the glyphs' design advances at the font's pixel size, and the
// text cell is the rounded ascent plus the rounded descent.

// What is known of the texts measured in one font (their advances, their ink). A sheet draws the same
// labels, units and figures again on every calculation and every print, and measuring shapes the whole
// text: a look-up spares that (the drawing then shapes it once). Texts are found by their hash in an
// open-addressed table, kept end to end in one buffer, so that a look-up reads one cell and one text.
// Two generations: when the newer is full it becomes the older and the older's texts go, so that the
// labels every sheet draws stay while the figures of designs long gone leave.
template <class Value, size_t kTextsPerGeneration>
class TextTable {
 public:
  // What is kept for `text`, or else what `measure()` gives, then kept.
  template <class Measure>
  Value FindOrMeasure(std::string_view text, Measure measure) {
    const size_t hash = std::hash<std::string_view>()(text);
    Value value{};
    if (Find(hash, text, &value)) return value;
    value = measure();
    Add(hash, text, value);
    return value;
  }

 private:
  bool Find(size_t hash, std::string_view text, Value* value) {
    if (newer_.Find(hash, text, value)) return true;
    if (!older_.Find(hash, text, value)) return false;
    Add(hash, text, *value);
    return true;
  }

  void Add(size_t hash, std::string_view text, const Value& value) {
    if (newer_.count >= kTextsPerGeneration) {
      std::swap(newer_, older_);
      newer_.Clear();
    }
    newer_.Add(hash, text, value);
  }

  struct Generation {
    struct Cell {
      size_t hash = 0;
      std::uint32_t offset = 0;
      std::uint32_t length = 0;
      Value value{};
      bool used = false;
    };
    std::vector<Cell> cells;  // a power of two of them, at most half in use
    std::string texts;
    size_t count = 0;

    bool Find(size_t hash, std::string_view text, Value* value) const {
      if (cells.empty()) return false;
      const size_t mask = cells.size() - 1;
      for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Cell& cell = cells[i];
        if (!cell.used) return false;
        if (cell.hash == hash && std::string_view(texts).substr(cell.offset, cell.length) == text) {
          *value = cell.value;
          return true;
        }
      }
    }

    void Add(size_t hash, std::string_view text, const Value& value) {
      if ((count + 1) * 2 > cells.size()) Grow();
      Cell cell;
      cell.hash = hash;
      cell.offset = static_cast<std::uint32_t>(texts.size());
      cell.length = static_cast<std::uint32_t>(text.size());
      cell.value = value;
      cell.used = true;
      texts.append(text);
      Place(cells, cell);
      ++count;
    }

    void Clear() {
      std::fill(cells.begin(), cells.end(), Cell());
      texts.clear();
      count = 0;
    }

    void Grow() {
      std::vector<Cell> grown(cells.empty() ? 64 : cells.size() * 2);
      for (const Cell& cell : cells)
        if (cell.used) Place(grown, cell);
      cells = std::move(grown);
    }

    static void Place(std::vector<Cell>& table, const Cell& cell) {
      const size_t mask = table.size() - 1;
      size_t i = cell.hash & mask;
      while (table[i].used) i = (i + 1) & mask;
      table[i] = cell;
    }
  };

  Generation newer_;
  Generation older_;
};

struct FontEntry {
  FontName name;
  int size = 0;
  int ppi = 0;
  bool bold = false;
  bool underline = false;
  QFont font;
  QFontMetricsF metrics{QFont()};
  int ascent = 0;
  int descent = 0;
  TextTable<int, 4096> advances;
  // Where the texts asked about put ink (a sheet asks about the same few symbols and digits on every
  // calculation, and each answer follows the outlines of the glyphs).
  TextTable<TRect, 1024> inks;
};

class FontCache {
  static constexpr size_t kFontsKept = 32;

 public:
  // The entry stays while fewer than kFontsKept other fonts are asked for after it.
  FontEntry& For(const TFont& font, int ppi) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      FontEntry& e = *entries_[i];
      if (e.size == font.Size() && e.ppi == ppi && e.bold == font.Bold() && e.underline == font.Underline() &&
          e.name == font.KeptName()) {
        if (i != 0) std::swap(entries_[0], entries_[i]);
        return e;
      }
    }
    auto e = std::make_unique<FontEntry>();
    e->name = font.KeptName();
    e->size = font.Size();
    e->ppi = ppi;
    e->bold = font.Bold();
    e->underline = font.Underline();
    e->font = MakeQFont(font, ppi);
    e->metrics = QFontMetricsF(e->font);
    e->ascent = static_cast<int>(std::lround(e->metrics.ascent()));
    e->descent = static_cast<int>(std::lround(e->metrics.descent()));
    if (entries_.size() >= kFontsKept) entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(e));
    return *entries_[0];
  }

  // `text`: the same text already converted for drawing, if it is at hand.
  int Advance(FontEntry& entry, const std::string& utf8, const QString* text = nullptr) {
    return entry.advances.FindOrMeasure(utf8, [&] {
      return static_cast<int>(
          std::lround(entry.metrics.horizontalAdvance(text != nullptr ? *text : QString::fromStdString(utf8))));
    });
  }

 private:
  std::vector<std::unique_ptr<FontEntry>> entries_;
};

// One cache for every canvas of the (single) GUI thread: the recording of a sheet and the image or
// page it is then played on measure the same texts in the same fonts.
FontCache& SharedFontCache() {
  thread_local FontCache cache;
  return cache;
}

// ---------------------------------------------------------------------------------------------
// Drawing on a QPainter, with the pixel rules of the canvas model.

QPen MakeQPen(const TPen& pen) {
  if (pen.Width() <= 1) {
    QPen p(ToQColor(pen.Color()));
    p.setWidth(0);  // cosmetic: one device pixel
    return p;
  }
  return QPen(ToQColor(pen.Color()), pen.Width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Every drawing function below sets the painter state it draws with (font, pen, brush, antialiasing)
// and puts none of it back: a painter here draws nothing but through them.

// The font a painter was last given for a text, so that the next text in the same font does not give
// it again (a painter resolves and copies the font it is given).
struct PainterFont {
  QFont font;
  bool known = false;
};

// Text whose advance is known: the background (unless the brush is clear), then the glyphs with the
// top of the cell at (x, y).
void PaintMeasuredText(QPainter& p, const FontEntry& e, int x, int y, const QString& text, int advance,
                       const TFont& font, const TBrush& brush, PainterFont* painterFont = nullptr) {
  if (brush.Style() == TBrushStyle::Solid && advance > 0) {
    p.fillRect(QRect(x, y, advance, e.ascent + e.descent), ToQColor(brush.Color()));
  }
  if (painterFont == nullptr || !painterFont->known || !(painterFont->font == e.font)) {
    p.setFont(e.font);
    if (painterFont != nullptr) {
      painterFont->font = e.font;
      painterFont->known = true;
    }
  }
  p.setPen(ToQColor(font.Color()));
  p.drawText(QPointF(x, y + e.ascent), text);
}

int PaintText(QPainter& p, FontCache& fonts, int ppi, int x, int y, const std::string& utf8, const TFont& font,
              const TBrush& brush, PainterFont* painterFont = nullptr) {
  FontEntry& e = fonts.For(font, ppi);
  const QString text = QString::fromStdString(utf8);
  const int advance = fonts.Advance(e, utf8, &text);
  PaintMeasuredText(p, e, x, y, text, advance, font, brush, painterFont);
  return advance;
}

// A thin line covers its start pixel but not its end pixel, so that a closed polyline draws every
// corner once and a line drawn to (x, y) followed by one from (x, y) does not overlap.
void PaintLine(QPainter& p, int x1, int y1, int x2, int y2, const TPen& pen) {
  if (x1 == x2 && y1 == y2) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(MakeQPen(pen));
  if (pen.Width() <= 1) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 1) {
      p.drawPoint(x1, y1);
    } else {
      const int ex = x1 + static_cast<int>(std::lround(static_cast<double>(dx) * (steps - 1) / steps));
      const int ey = y1 + static_cast<int>(std::lround(static_cast<double>(dy) * (steps - 1) / steps));
      p.drawLine(x1, y1, ex, ey);
    }
  } else {
    p.drawLine(x1, y1, x2, y2);
  }
}

// The outline runs on the rectangle's first and last pixel rows and columns (right and bottom are
// exclusive); the inside is filled with the brush unless it is clear.
void PaintRectangle(QPainter& p, int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  if (brush.Style() == TBrushStyle::Solid) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(brush.Color()));
  p.setBrush(Qt::NoBrush);
  p.setPen(MakeQPen(pen));
  if (pen.Width() <= 1) {
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  } else {
    p.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
  }
}

void PaintFill(QPainter& p, const TRect& r, const TBrush& brush) {
  if (brush.Style() != TBrushStyle::Solid || r.Right <= r.Left || r.Bottom <= r.Top) return;
  p.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), ToQColor(brush.Color()));
}

void PaintTextCentred(QPainter& p, FontCache& fonts, int ppi, const TRect& r, const std::string& utf8,
                      const TFont& font) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  FontEntry& e = fonts.For(font, ppi);
  const QString text = QString::fromStdString(utf8);
  const int advance = fonts.Advance(e, utf8, &text);
  const int x = r.Left + (r.Right - r.Left - advance) / 2;
  const int y = r.Top + (r.Bottom - r.Top - (e.ascent + e.descent)) / 2;
  p.save();
  p.setClipRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Qt::IntersectClip);
  p.setFont(e.font);
  p.setPen(ToQColor(font.Color()));
  p.drawText(QPointF(x, y + e.ascent), text);
  p.restore();
}

void PaintGraphic(QPainter& p, int x, int y, const std::shared_ptr<const TGraphic>& graphic) {
  if (!graphic) return;
  p.save();
  graphic->Paint(p, TRect{x, y, x + graphic->Width(), y + graphic->Height()});
  p.restore();
}

// ---------------------------------------------------------------------------------------------
// Backends

// Draws through a painter that the device opens on the image for each call, so the image is never
// left with an active painter between calls (it may be copied or shown at any time); within a batch
// (the drawing of a whole sheet) one painter serves every call.
class ImageDevice : public CanvasDevice {
  template <class Paint>
  auto WithPainter(Paint paint) {
    if (batch_painter_) return paint(*batch_painter_);
    QPainter p(image_);
    return paint(p);
  }

 public:
  explicit ImageDevice(QImage* image) : image_(image) {}
  int DotsPerInch() const override { return kImageDotsPerInch; }
  int FontPixelsPerInch() const override { return kImageFontPixelsPerInch; }
  int Text(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush) override {
    return WithPainter(
        [&](QPainter& p) { return PaintText(p, fonts_, FontPixelsPerInch(), x, y, utf8, font, brush, BatchFont(p)); });
  }
  void TextMeasured(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush,
                    int advance) override {
    WithPainter([&](QPainter& p) {
      PaintMeasuredText(p, fonts_.For(font, FontPixelsPerInch()), x, y, QString::fromStdString(utf8), advance, font, brush,
                        BatchFont(p));
    });
  }
  int MeasureText(const std::string& utf8, const TFont& font) override {
    return fonts_.Advance(fonts_.For(font, FontPixelsPerInch()), utf8);
  }
  void Line(int x1, int y1, int x2, int y2, const TPen& pen) override {
    WithPainter([&](QPainter& p) { PaintLine(p, x1, y1, x2, y2, pen); });
  }
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) override {
    WithPainter([&](QPainter& p) { PaintRectangle(p, x1, y1, x2, y2, pen, brush); });
  }
  void FillRect(const TRect& r, const TBrush& brush) override {
    WithPainter([&](QPainter& p) { PaintFill(p, r, brush); });
  }
  void DrawTextCentred(const TRect& r, const std::string& utf8, const TFont& font) override {
    WithPainter([&](QPainter& p) { PaintTextCentred(p, fonts_, FontPixelsPerInch(), r, utf8, font); });
  }
  void Draw(int x, int y, const std::shared_ptr<const TGraphic>& graphic) override {
    WithPainter([&](QPainter& p) { PaintGraphic(p, x, y, graphic); });
  }
  void BeginBatch() override {
    if (batch_depth_++ == 0) {
      batch_painter_ = std::make_unique<QPainter>(image_);
      batch_font_ = PainterFont();
    }
  }
  void EndBatch() override {
    if (batch_depth_ > 0 && --batch_depth_ == 0) batch_painter_.reset();
  }

 private:
  // The batch painter's font, followed; a painter made for one call starts from its own.
  PainterFont* BatchFont(const QPainter& p) { return &p == batch_painter_.get() ? &batch_font_ : nullptr; }

  QImage* image_;
  FontCache& fonts_ = SharedFontCache();
  std::unique_ptr<QPainter> batch_painter_;
  PainterFont batch_font_;
  int batch_depth_ = 0;
};

class PainterDevice : public CanvasDevice {
 public:
  PainterDevice(QPainter* painter, QPaintDevice* device)
      : painter_(painter), dpi_(device->logicalDpiY()) {}
  int DotsPerInch() const override { return dpi_; }
  int FontPixelsPerInch() const override { return dpi_; }
  int Text(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush) override {
    return PaintText(*painter_, fonts_, dpi_, x, y, utf8, font, brush);
  }
  int MeasureText(const std::string& utf8, const TFont& font) override {
    return fonts_.Advance(fonts_.For(font, dpi_), utf8);
  }
  void Line(int x1, int y1, int x2, int y2, const TPen& pen) override { PaintLine(*painter_, x1, y1, x2, y2, pen); }
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) override {
    PaintRectangle(*painter_, x1, y1, x2, y2, pen, brush);
  }
  void FillRect(const TRect& r, const TBrush& brush) override { PaintFill(*painter_, r, brush); }
  void DrawTextCentred(const TRect& r, const std::string& utf8, const TFont& font) override {
    PaintTextCentred(*painter_, fonts_, dpi_, r, utf8, font);
  }
  void Draw(int x, int y, const std::shared_ptr<const TGraphic>& graphic) override {
    PaintGraphic(*painter_, x, y, graphic);
  }
  void TextMeasured(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush,
                    int advance) override {
    PaintMeasuredText(*painter_, fonts_.For(font, dpi_), x, y, QString::fromStdString(utf8), advance, font, brush);
  }

 private:
  QPainter* painter_;
  int dpi_;
  FontCache& fonts_ = SharedFontCache();
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCanvas

TCanvas::TCanvas(std::unique_ptr<CanvasDevice> device) : device_(std::move(device)) {
  font_.SetPixelsPerInch(device_->FontPixelsPerInch());
}

TCanvas::~TCanvas() = default;

void TCanvas::TextOut(int x, int y, const std::string& utf8) {
  const int advance = device_->Text(x, y, utf8, font_, brush_);
  pen_pos_ = TPoint{x + advance, y};
}

void TCanvas::MoveTo(int x, int y) { pen_pos_ = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y) {
  device_->Line(pen_pos_.x, pen_pos_.y, x, y, pen_);
  pen_pos_ = TPoint{x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { device_->Rectangle(x1, y1, x2, y2, pen_, brush_); }

void TCanvas::FillRect(const TRect& r) { device_->FillRect(r, brush_); }

void TCanvas::BeginBatch() { device_->BeginBatch(); }

void TCanvas::EndBatch() { device_->EndBatch(); }

void TCanvas::DrawTextCentred(const TRect& r, const std::string& utf8) { device_->DrawTextCentred(r, utf8, font_); }

void TCanvas::Draw(int x, int y, std::shared_ptr<const TGraphic> graphic) { device_->Draw(x, y, graphic); }

int TCanvas::TextWidth(const std::string& utf8) { return device_->MeasureText(utf8, font_); }

TRect TCanvas::TextInk(const std::string& utf8) {
  FontEntry& e = SharedFontCache().For(font_, device_->FontPixelsPerInch());
  return e.inks.FindOrMeasure(utf8, [&] {
    const QRectF ink = e.metrics.tightBoundingRect(QString::fromStdString(utf8));
    if (ink.isEmpty()) return TRect{};
    return TRect{static_cast<int>(std::floor(ink.left())), static_cast<int>(std::floor(ink.top())) + e.ascent,
                 static_cast<int>(std::ceil(ink.right())), static_cast<int>(std::ceil(ink.bottom())) + e.ascent};
  });
}

int TCanvas::DotsPerInch() const { return device_->DotsPerInch(); }

int TCanvas::FontPixelsPerInch() const { return device_->FontPixelsPerInch(); }

std::unique_ptr<TCanvas> MakeImageCanvas(QImage* image) {
  return std::make_unique<TCanvas>(std::make_unique<ImageDevice>(image));
}

void PrepareImageGlyphs(const std::string& utf8, const TFont& font) {
  const FontEntry& e = SharedFontCache().For(font, kImageFontPixelsPerInch);
  // As wide and high as a short piece of text, so that every glyph lands on it (one off the image
  // is not rendered).
  static QImage scratch(600, 40, QImage::Format_RGB32);
  QPainter p(&scratch);
  p.setFont(e.font);
  const QString text = QString::fromStdString(utf8);
  for (const qreal quarter : {0.0, 0.25, 0.5, 0.75}) p.drawText(QPointF(quarter, e.ascent), text);
}

std::unique_ptr<TCanvas> MakePainterCanvas(QPainter* painter, QPaintDevice* device) {
  return std::make_unique<TCanvas>(std::make_unique<PainterDevice>(painter, device));
}

// ---------------------------------------------------------------------------------------------
// Recorder

struct RecorderDevice::Fonts {
  FontCache& cache = SharedFontCache();
};

RecorderDevice::RecorderDevice(int dotsPerInch, int fontPixelsPerInch)
    : dpi_(dotsPerInch), font_ppi_(fontPixelsPerInch), fonts_(std::make_shared<Fonts>()) {}

namespace {

void SetFontFields(CanvasRecord& r, const TFont& font, int ppi) {
  r.fontName = font.KeptName();
  r.fontSize = font.Size();
  r.fontHeight = -MulDiv(font.Size(), ppi, 72);
  r.bold = font.Bold();
  r.underline = font.Underline();
  r.color = font.Color();
}

}  // namespace

int RecorderDevice::Text(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush) {
  FontEntry& entry = fonts_->cache.For(font, font_ppi_);
  const int advance = fonts_->cache.Advance(entry, utf8);
  CanvasRecord& r = records.emplace_back();
  r.textHeight = entry.ascent + entry.descent;
  r.kind = CanvasRecord::Text;
  r.x1 = x;
  r.y1 = y;
  r.x2 = x + advance;
  r.y2 = y;
  r.text = utf8;
  SetFontFields(r, font, font_ppi_);
  r.opaque = brush.Style() == TBrushStyle::Solid;
  r.brushColor = brush.Color();
  return advance;
}

int RecorderDevice::MeasureText(const std::string& utf8, const TFont& font) {
  return fonts_->cache.Advance(fonts_->cache.For(font, font_ppi_), utf8);
}

void RecorderDevice::Line(int x1, int y1, int x2, int y2, const TPen& pen) {
  CanvasRecord r;
  r.kind = CanvasRecord::Line;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.color = pen.Color();
  r.penWidth = pen.Width();
  records.push_back(std::move(r));
}

void RecorderDevice::Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) {
  CanvasRecord r;
  r.kind = CanvasRecord::Rectangle;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.color = pen.Color();
  r.penWidth = pen.Width();
  r.opaque = brush.Style() == TBrushStyle::Solid;
  r.brushColor = brush.Color();
  records.push_back(std::move(r));
}

void RecorderDevice::FillRect(const TRect& rect, const TBrush& brush) {
  CanvasRecord r;
  r.kind = CanvasRecord::FillRect;
  r.x1 = rect.Left;
  r.y1 = rect.Top;
  r.x2 = rect.Right;
  r.y2 = rect.Bottom;
  r.color = brush.Color();
  r.opaque = brush.Style() == TBrushStyle::Solid;
  r.brushColor = brush.Color();
  records.push_back(std::move(r));
}

void RecorderDevice::DrawTextCentred(const TRect& rect, const std::string& utf8, const TFont& font) {
  CanvasRecord r;
  r.kind = CanvasRecord::DrawTextCentred;
  r.x1 = rect.Left;
  r.y1 = rect.Top;
  r.x2 = rect.Right;
  r.y2 = rect.Bottom;
  r.text = utf8;
  SetFontFields(r, font, font_ppi_);
  records.push_back(std::move(r));
}

void RecorderDevice::Draw(int x, int y, const std::shared_ptr<const TGraphic>& graphic) {
  CanvasRecord r;
  r.kind = CanvasRecord::Draw;
  r.x1 = x;
  r.y1 = y;
  r.x2 = x + (graphic ? graphic->Width() : 0);
  r.y2 = y + (graphic ? graphic->Height() : 0);
  r.graphic = graphic;
  records.push_back(std::move(r));
}

std::vector<std::string> RecorderDevice::Texts() const {
  std::vector<std::string> texts;
  for (const CanvasRecord& r : records) {
    if (r.kind == CanvasRecord::Text || r.kind == CanvasRecord::DrawTextCentred) texts.push_back(r.text);
  }
  return texts;
}

void RecorderDevice::ReplayOnto(CanvasDevice& target) const {
  // A target at the recording's font resolution measures texts as the recording did.
  const bool same_measure = target.FontPixelsPerInch() == font_ppi_;
  TFont font;
  font.SetPixelsPerInch(font_ppi_);
  TPen pen;
  TBrush brush;
  for (const CanvasRecord& r : records) {
    font.SetName(r.fontName);
    font.SetSize(r.fontSize);
    font.SetBold(r.bold);
    font.SetUnderline(r.underline);
    font.SetColor(r.color);
    pen.SetWidth(r.penWidth);
    pen.SetColor(r.color);
    brush.SetColor(r.brushColor);
    brush.SetStyle(r.opaque ? TBrushStyle::Solid : TBrushStyle::Clear);
    switch (r.kind) {
      case CanvasRecord::Text:
        if (same_measure)
          target.TextMeasured(r.x1, r.y1, r.text, font, brush, r.x2 - r.x1);
        else
          target.Text(r.x1, r.y1, r.text, font, brush);
        break;
      case CanvasRecord::Line:
        target.Line(r.x1, r.y1, r.x2, r.y2, pen);
        break;
      case CanvasRecord::Rectangle:
        target.Rectangle(r.x1, r.y1, r.x2, r.y2, pen, brush);
        break;
      case CanvasRecord::FillRect:
        target.FillRect(TRect{r.x1, r.y1, r.x2, r.y2}, brush);
        break;
      case CanvasRecord::DrawTextCentred:
        target.DrawTextCentred(TRect{r.x1, r.y1, r.x2, r.y2}, r.text, font);
        break;
      case CanvasRecord::Draw:
        target.Draw(r.x1, r.y1, r.graphic);
        break;
    }
  }
}

std::unique_ptr<TCanvas> MakeRecorderCanvas(int dotsPerInch, int fontPixelsPerInch, RecorderDevice** recorder) {
  auto device = std::make_unique<RecorderDevice>(dotsPerInch, fontPixelsPerInch);
  if (recorder != nullptr) *recorder = device.get();
  return std::make_unique<TCanvas>(std::move(device));
}
