// Drawing surface shared by the screen images, the printer and the test recorder.
//
// Positions are device pixels. TextOut places the top-left of the text cell at (x, y) and leaves the
// pen at (x + advance, y); LineTo moves the pen; Rectangle and FillRect do not. A font's pixel
// height is -MulDiv(size, ppi, 72) where ppi is the canvas's font resolution (96 on the 72-dpi sheet
// images, the printer's resolution on paper).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;

// Colours as 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clRed = RGBColor(255, 0, 0);

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// number * numerator / denominator, rounded half away from zero (the font-height rule uses it).
int MulDiv(int number, int numerator, int denominator);

enum class TBrushStyle { Solid, Clear };

// A picture that TCanvas::Draw puts on a canvas (metafile figures): its drawn size in device pixels
// and the routine that paints it into a target rectangle. A graphic must not change once drawn,
// since a recording keeps it for replay; load a new one instead.
class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Paint(QPainter& painter, const TRect& target) const = 0;
};

// A face name, kept once for the whole program however many fonts and recorded texts carry it: a copy
// is a pointer, and two names are equal exactly when they point at the same kept text.
class FontName {
 public:
  FontName();  // the empty name
  FontName(const std::string& name);  // NOLINT(google-explicit-constructor): a name is its text
  FontName(const char* name);         // NOLINT(google-explicit-constructor)
  const std::string& str() const { return *text_; }
  operator const std::string&() const { return *text_; }  // NOLINT(google-explicit-constructor)
  friend bool operator==(const FontName& a, const FontName& b) { return a.text_ == b.text_; }
  friend std::ostream& operator<<(std::ostream& out, const FontName& name);

 private:
  const std::string* text_;
};

class TFont {
 public:
  const std::string& Name() const { return name_.str(); }
  const FontName& KeptName() const { return name_; }
  void SetName(FontName name) { name_ = name; }
  int Size() const { return size_; }  // points
  void SetSize(int points) { size_ = points; }
  // Negative pixel height (em height) at the owning canvas's font resolution: -MulDiv(Size, ppi, 72).
  int Height() const;
  // Sets the size from a pixel height (either sign) at the font's resolution: 12 px at 96 ppi is 9 pt.
  void SetHeight(int pixels);
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  bool Underline() const { return underline_; }
  void SetUnderline(bool u) { underline_ = u; }
  int PixelsPerInch() const { return ppi_; }
  void SetPixelsPerInch(int ppi) { ppi_ = ppi; }
  // Copies name, size, colour and style (not the resolution).
  void Assign(const TFont& other);

 private:
  FontName name_ = "ＭＳ Ｐゴシック";
  int size_ = 9;
  TColor color_ = clBlack;
  bool bold_ = false;
  bool underline_ = false;
  int ppi_ = 96;
};

class TPen {
 public:
  int Width() const { return width_; }
  void SetWidth(int w) { width_ = w; }  // 0 draws one pixel wide
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }

 private:
  int width_ = 1;
  TColor color_ = clBlack;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s) { style_ = s; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = TBrushStyle::Solid;
};

// One drawing call as the recorder keeps it.
struct CanvasRecord {
  enum Kind { Text, Line, Rectangle, FillRect, DrawTextCentred, Draw } kind = Text;
  // Text: (x1, y1) top-left, (x2, y2) pen after the text; Line: from, to; Rectangle, FillRect,
  // DrawTextCentred, Draw: left, top, right, bottom.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;                    // UTF-8
  FontName fontName;
  int fontSize = 0;                    // points
  int fontHeight = 0;                  // pixels, negative
  int textHeight = 0;                  // Text: height of the text cell (ascent + descent), pixels
  bool bold = false;
  bool underline = false;
  TColor color = 0;                    // text: font colour; lines: pen colour; fills: brush colour
  int penWidth = 0;
  bool opaque = false;                 // text background or rectangle fill painted
  TColor brushColor = 0;
  std::shared_ptr<const TGraphic> graphic;  // Draw
};

class CanvasDevice;

class TCanvas {
 public:
  explicit TCanvas(std::unique_ptr<CanvasDevice> device);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }

  void TextOut(int x, int y, const std::string& utf8);
  TPoint PenPos() const { return pen_pos_; }
  void SetPenPos(TPoint p) { pen_pos_ = p; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);
  // Single line, centred both ways in r and clipped to it (grid cells); no background.
  void DrawTextCentred(const TRect& r, const std::string& utf8);
  // Draws a graphic with its top-left at (x, y) at the graphic's own size. The pen does not move.
  void Draw(int x, int y, std::shared_ptr<const TGraphic> graphic);
  // Advance width of a text in the current font, in device pixels.
  int TextWidth(const std::string& utf8);
  // Where a text drawn at (0, 0) in the current font puts ink: the bounds of its glyphs, device pixels
  // relative to the top-left of its text cell (empty for a text of blanks).
  TRect TextInk(const std::string& utf8);

  // Resolution of the device (72 for the sheet images, the printer's for paper) and of its fonts.
  int DotsPerInch() const;
  int FontPixelsPerInch() const;

  CanvasDevice& Device() { return *device_; }

  // Between BeginBatch and the matching EndBatch the device may keep its drawing state open across
  // calls (an image then draws every call through one painter); nothing of the image may be read or
  // copied in between. Batches nest. TCanvasBatch pairs the two calls.
  void BeginBatch();
  void EndBatch();

 private:
  std::unique_ptr<CanvasDevice> device_;
  TFont font_;
  TPen pen_;
  TBrush brush_;
  TPoint pen_pos_;
};

// Backend of a canvas. Implementations: a QImage (72 dpi, fonts at 96 ppi), a QPainter on a printer,
// and a recorder for tests.
class CanvasDevice {
 public:
  virtual ~CanvasDevice() = default;
  virtual int DotsPerInch() const = 0;
  virtual int FontPixelsPerInch() const = 0;
  // Draws the text (unless the device only records) and returns its advance width in pixels.
  virtual int Text(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush) = 0;
  virtual int MeasureText(const std::string& utf8, const TFont& font) = 0;
  virtual void Line(int x1, int y1, int x2, int y2, const TPen& pen) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) = 0;
  virtual void FillRect(const TRect& r, const TBrush& brush) = 0;
  virtual void DrawTextCentred(const TRect& r, const std::string& utf8, const TFont& font) = 0;
  virtual void Draw(int x, int y, const std::shared_ptr<const TGraphic>& graphic) = 0;
  // Text whose advance is already known (a replayed recording measured it): drawn like Text, without
  // measuring it again.
  virtual void TextMeasured(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush, int advance) {
    (void)advance;
    Text(x, y, utf8, font, brush);
  }
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

class TCanvasBatch {
 public:
  explicit TCanvasBatch(TCanvas* canvas) : canvas_(canvas) {
    if (canvas_ != nullptr) canvas_->BeginBatch();
  }
  ~TCanvasBatch() {
    if (canvas_ != nullptr) canvas_->EndBatch();
  }
  TCanvasBatch(const TCanvasBatch&) = delete;
  TCanvasBatch& operator=(const TCanvasBatch&) = delete;

 private:
  TCanvas* canvas_;
};

// Canvas on an image (the sheet images): 72 dpi, font resolution 96 ppi.
constexpr int kImageDotsPerInch = 72;
constexpr int kImageFontPixelsPerInch = 96;
std::unique_ptr<TCanvas> MakeImageCanvas(QImage* image);
// Makes the glyph images of `utf8` (a short piece: up to about 600 pixels wide) in `font` that the sheet images draw with, ahead of the drawing:
// a glyph is rendered once for each quarter-pixel position its left edge can fall on, so the text is
// drawn at each of the four (on a scratch image, with the font object the image canvases use).
void PrepareImageGlyphs(const std::string& utf8, const TFont& font);
// Canvas on an open QPainter of a paint device (the printer): dpi and font resolution from the device.
std::unique_ptr<TCanvas> MakePainterCanvas(QPainter* painter, QPaintDevice* device);

// Records every call; measures text with real font metrics at the given resolutions.
class RecorderDevice : public CanvasDevice {
 public:
  RecorderDevice(int dotsPerInch, int fontPixelsPerInch);
  int DotsPerInch() const override { return dpi_; }
  int FontPixelsPerInch() const override { return font_ppi_; }
  int Text(int x, int y, const std::string& utf8, const TFont& font, const TBrush& brush) override;
  int MeasureText(const std::string& utf8, const TFont& font) override;
  void Line(int x1, int y1, int x2, int y2, const TPen& pen) override;
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, const TBrush& brush) override;
  void FillRect(const TRect& r, const TBrush& brush) override;
  void DrawTextCentred(const TRect& r, const std::string& utf8, const TFont& font) override;
  void Draw(int x, int y, const std::shared_ptr<const TGraphic>& graphic) override;

  std::vector<CanvasRecord> records;
  // Texts in drawing order.
  std::vector<std::string> Texts() const;
  // Replays every record onto another canvas device.
  void ReplayOnto(CanvasDevice& target) const;

 private:
  struct Fonts;
  int dpi_;
  int font_ppi_;
  std::shared_ptr<Fonts> fonts_;
};
// A canvas with a recorder behind it; the recorder stays reachable through the returned pointer.
std::unique_ptr<TCanvas> MakeRecorderCanvas(int dotsPerInch, int fontPixelsPerInch, RecorderDevice** recorder);
