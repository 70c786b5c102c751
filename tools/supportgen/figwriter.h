// Writers for the support files in load_data: Enhanced Metafiles (help pages, fire figures, the
// screen figure of the horizontal sheet), placeable Windows Metafiles (the paper figures) and the
// overview's rich text. Only the handful of records our drawings need is written.
//
// Coordinates are logical units, which are pixels at the size the program draws the picture:
// - EMF: 96-ppi pixels (the frame in 0.01 mm is derived from the size), text as UTF-16;
// - WMF: units of the placeable header's resolution (600 per inch for the paper figures), text as
//   code page 932 bytes with a Shift-JIS font.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace figgen {

class FigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  std::uint32_t Ref() const { return r | (g << 8) | (static_cast<std::uint32_t>(b) << 16); }
};

struct Pt {
  int x = 0, y = 0;
};

struct PenSpec {
  bool none = false;
  Color color;
  int width = 1;
  bool dashed = false;
};

struct BrushSpec {
  bool none = true;
  Color color;
};

struct FontSpec {
  std::string face = "ＭＳ ゴシック";  // UTF-8
  int height = 12;                      // em height in logical units
  bool bold = false;
};

// UTF-8 to code page 932 (Microsoft table); throws FigError for a character it cannot hold.
std::string ToCp932(const std::string& utf8);
// UTF-8 to UTF-16 code units; throws FigError for malformed UTF-8.
std::u16string ToUtf16(const std::string& utf8);
// Advances of each UTF-16 unit of a text in a fixed-pitch Japanese font of the given em height:
// full-width characters (two bytes in code page 932) take the height, the others half of it.
std::vector<int> TextAdvances(const std::string& utf8, int height);
int TextWidth(const std::string& utf8, int height);

// One drawing in the order of its calls; Finish() returns the file's bytes.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual void SetPen(const PenSpec& pen) = 0;
  virtual void SetBrush(const BrushSpec& brush) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetTextColor(Color c) = 0;
  virtual void Line(Pt a, Pt b) = 0;
  virtual void Polyline(const std::vector<Pt>& pts) = 0;
  virtual void Polygon(const std::vector<Pt>& pts) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Text with its top-left at (x, y), in the current font and text colour, background untouched.
  virtual void Text(int x, int y, const std::string& utf8) = 0;
  virtual std::string Finish() = 0;
};

// width x height pixels at 96 ppi.
class EmfWriter : public Writer {
 public:
  EmfWriter(int width, int height);
  void SetPen(const PenSpec& pen) override;
  void SetBrush(const BrushSpec& brush) override;
  void SetFont(const FontSpec& font) override;
  void SetTextColor(Color c) override;
  void Line(Pt a, Pt b) override;
  void Polyline(const std::vector<Pt>& pts) override;
  void Polygon(const std::vector<Pt>& pts) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Text(int x, int y, const std::string& utf8) override;
  std::string Finish() override;

  // Record encoders, public so that their bytes can be checked.
  static std::string Header(int width, int height, std::uint32_t totalBytes, std::uint32_t records,
                            std::uint16_t handles);
  static std::string ExtTextOutW(int x, int y, const std::string& utf8, int fontHeight);
  static std::string CreatePen(std::uint32_t index, const PenSpec& pen);
  static std::string ExtCreateFontW(std::uint32_t index, const FontSpec& font);

 private:
  void Add(const std::string& record);
  int width_, height_;
  std::string body_;
  std::uint32_t records_ = 0;
  int font_height_ = 12;
  bool has_pen_ = false, has_brush_ = false, has_font_ = false;
};

// Placeable WMF of width x height logical units at unitsPerInch.
class WmfWriter : public Writer {
 public:
  WmfWriter(int width, int height, int unitsPerInch);
  void SetPen(const PenSpec& pen) override;
  void SetBrush(const BrushSpec& brush) override;
  void SetFont(const FontSpec& font) override;
  void SetTextColor(Color c) override;
  void Line(Pt a, Pt b) override;
  void Polyline(const std::vector<Pt>& pts) override;
  void Polygon(const std::vector<Pt>& pts) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Text(int x, int y, const std::string& utf8) override;
  std::string Finish() override;

  static std::string PlaceableHeader(int width, int height, int unitsPerInch);
  static std::string TextOut(int x, int y, const std::string& utf8);
  static std::string CreateFont(const FontSpec& font);

 private:
  void Add(const std::string& record);
  // Creates an object in the lowest free slot, selects it and deletes the one it replaces.
  void Replace(int& slot, const std::string& createRecord);
  int width_, height_, upi_;
  std::string body_;
  std::uint32_t max_record_words_ = 0;
  std::vector<bool> slots_;
  int pen_slot_ = -1, brush_slot_ = -1, font_slot_ = -1;
};

// The overview: a small line-based markup turned into RTF with code page 932 escapes.
//   "= text"  heading (bold, larger)
//   "> text"  link line (blue, underlined; it must hold its web address as plain text)
//   "* text"  emphasised line (bold)
//   "text"    plain paragraph; an empty line is an empty paragraph; "#" starts a comment line.
std::string MarkupToRtf(const std::string& markup);

}  // namespace figgen
