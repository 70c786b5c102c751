/*
 * Produces the bytes of EMF and placeable WMF pictures, measures text for the script interpreter,
 * and turns a line markup into RTF. Each writer appends little-endian records to a body as drawing
 * calls arrive, keeping one current pen, brush and font that each Set call replaces. Finish
 * prepends the header, whose size and count fields are known only then, and appends the end
 * record. Text widths come from code page 932 byte lengths, one half em per byte, and the same
 * advances feed the interpreter's layout and the EMF per-character spacing, so both agree on where
 * text ends.
 */
#include "tools/supportgen/figwriter.h"

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace figgen {

namespace {

// Little-endian, low byte first; bits above 16 are dropped.
void Put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
void PutI32(std::string& s, int v) { Put32(s, static_cast<std::uint32_t>(v)); }
// Range-checked because WMF records and the 16-bit EMF polygon records hold coordinates in 16
// bits; a value outside throws instead of wrapping.
void PutI16(std::string& s, int v) {
  if (v < -32768 || v > 32767) throw FigError("coordinate out of the 16-bit range");
  Put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
}

// ---- EMF record numbers and constants
constexpr std::uint32_t EMR_HEADER = 1, EMR_EOF = 14, EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18,
                        EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24, EMR_MOVETOEX = 27,
                        EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39,
                        EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_LINETO = 54,
                        EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84, EMR_POLYGON16 = 86,
                        EMR_POLYLINE16 = 87;
// Stock objects, marked by the high bit, are selected in place of the script's own objects so that
// those can be deleted.
constexpr std::uint32_t kStockNullBrush = 0x80000005, kStockBlackPen = 0x80000007,
                        kStockSystemFont = 0x8000000D;
// Each kind of object always lives in the same handle, which is why the header declares four
// handles: these three and the reserved index 0.
constexpr std::uint32_t kPenHandle = 1, kBrushHandle = 2, kFontHandle = 3;
constexpr int kShiftJisCharset = 128;
constexpr int kFixedPitchModern = 0x31;  // FIXED_PITCH | FF_MODERN

// A 12-byte record of type, size and one 32-bit value, used for mode, select, delete and colour
// records.
std::string EmrSimple(std::uint32_t type, std::uint32_t value) {
  std::string r;
  Put32(r, type);
  Put32(r, 12);
  Put32(r, value);
  return r;
}

std::string EmrPoint(std::uint32_t type, Pt p) {
  std::string r;
  Put32(r, type);
  Put32(r, 16);
  PutI32(r, p.x);
  PutI32(r, p.y);
  return r;
}

std::string EmrBox(std::uint32_t type, int l, int t, int rr, int b) {
  std::string r;
  Put32(r, type);
  Put32(r, 24);
  PutI32(r, l);
  PutI32(r, t);
  PutI32(r, rr);
  PutI32(r, b);
  return r;
}

// The bounds are the points' extremes; the size is 28 bytes of type, size, bounds and count plus 4
// per point, so three points make 40. pts must not be empty, which Polyline and Polygon check
// first.
std::string EmrPoly16(std::uint32_t type, const std::vector<Pt>& pts) {
  int l = pts[0].x, t = pts[0].y, rr = pts[0].x, b = pts[0].y;
  for (const Pt& p : pts) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    rr = std::max(rr, p.x);
    b = std::max(b, p.y);
  }
  std::string r;
  Put32(r, type);
  Put32(r, static_cast<std::uint32_t>(28 + 4 * pts.size()));
  PutI32(r, l);
  PutI32(r, t);
  PutI32(r, rr);
  PutI32(r, b);
  Put32(r, static_cast<std::uint32_t>(pts.size()));
  for (const Pt& p : pts) {
    PutI16(r, p.x);
    PutI16(r, p.y);
  }
  return r;
}

// ---- WMF record functions
constexpr std::uint16_t META_EOF = 0x0000, META_SETBKMODE = 0x0102, META_SETMAPMODE = 0x0103,
                        META_SETTEXTALIGN = 0x012E, META_SELECTOBJECT = 0x012D,
                        META_DELETEOBJECT = 0x01F0, META_SETTEXTCOLOR = 0x0209,
                        META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C,
                        META_LINETO = 0x0213, META_MOVETO = 0x0214,
                        META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB,
                        META_CREATEBRUSHINDIRECT = 0x02FC, META_POLYGON = 0x0324,
                        META_POLYLINE = 0x0325, META_ELLIPSE = 0x0418, META_RECTANGLE = 0x041B,
                        META_TEXTOUT = 0x0521;

// A record from its function and parameter bytes (an even number of them).
std::string WmfRecord(std::uint16_t function, const std::string& params) {
  // The size counts 16-bit words: 3 for the size and function fields plus the parameters, so
  // callers pad the parameters to an even byte count.
  std::string r;
  Put32(r, static_cast<std::uint32_t>(3 + params.size() / 2));
  Put16(r, function);
  r += params;
  return r;
}

std::string Words(std::initializer_list<int> values) {
  std::string p;
  for (int v : values) PutI16(p, v);
  return p;
}

std::string WmfPoly(std::uint16_t function, const std::vector<Pt>& pts) {
  std::string p;
  PutI16(p, static_cast<int>(pts.size()));
  for (const Pt& pt : pts) {
    PutI16(p, pt.x);
    PutI16(p, pt.y);
  }
  return WmfRecord(function, p);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Text encodings

std::string ToCp932(const std::string& utf8) {
  // The buffer holds the output because a code page 932 character takes at most two bytes and a
  // UTF-8 character at least one. A character with no code page 932 form stops iconv and throws,
  // naming the text.
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw FigError("iconv cannot convert to CP932");
  std::string out(utf8.size() * 2 + 4, '\0');
  char* src = const_cast<char*>(utf8.data());
  std::size_t src_left = utf8.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || src_left != 0) {
    throw FigError("text does not encode in code page 932: " + utf8);
  }
  out.resize(out.size() - dst_left);
  return out;
}

// Decodes one- to four-byte sequences by their lead byte, folding continuation bytes in six bits
// at a time; code points from 0x10000 up become surrogate pairs. Example: C3 A9 gives (0x03 << 6)
// | 0x29 = 0xE9.
std::u16string ToUtf16(const std::string& utf8) {
  std::u16string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = 0;
    int extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      throw FigError("malformed UTF-8 text");
    }
    if (extra > 0 && i + extra >= utf8.size()) throw FigError("truncated UTF-8 text");
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) throw FigError("malformed UTF-8 text");
      cp = (cp << 6) | (cc & 0x3F);
    }
    i += 1 + extra;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

// Example at height 13 for "abc": the positions are lround(6.5) = 7, 13 and lround(19.5) = 20, so
// the advances are 7, 6, 7 and the width 20 rather than 3 × 7 = 21.
std::vector<int> TextAdvances(const std::string& utf8, int height) {
  // Per character: its code page 932 length tells full width (2) from half width (1). Positions
  // are accumulated in half-em steps and rounded, so odd heights do not drift.
  std::vector<int> advances;
  std::size_t i = 0;
  int halves = 0, placed = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The byte length comes from the lead byte alone; each chunk is converted on its own, so one
    // that does not encode throws.
    const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    const std::string ch = utf8.substr(i, len);
    i += len;
    halves += static_cast<int>(ToCp932(ch).size());
    const int pos = static_cast<int>(std::lround(halves * height / 2.0));
    advances.push_back(pos - placed);
    placed = pos;
  }
  return advances;
}

int TextWidth(const std::string& utf8, int height) {
  int w = 0;
  for (int a : TextAdvances(utf8, height)) w += a;
  return w;
}

// ------------------------------------------------------------------------------------------------
// EMF

EmfWriter::EmfWriter(int width, int height) : width_(width), height_(height) {
  // These three records open the body, so mode, background and alignment are set before any
  // drawing.
  if (width <= 0 || height <= 0) throw FigError("picture size must be positive");
  Add(EmrSimple(EMR_SETMAPMODE, 1));  // MM_TEXT: one logical unit is one reference pixel
  Add(EmrSimple(EMR_SETBKMODE, 1));   // TRANSPARENT: text paints no background
  Add(EmrSimple(EMR_SETTEXTALIGN, 0));  // TA_TOP | TA_LEFT | TA_NOUPDATECP
}

void EmfWriter::Add(const std::string& record) {
  body_ += record;
  ++records_;
}

// Bounds are inclusive pixels and the frame is in hundredths of a millimetre at 96 ppi: a width of
// 480 gives lround(480 × 2540 / 96) = 12700, that is 127 mm. Size and counts are passed in because
// only Finish knows them.
std::string EmfWriter::Header(int width, int height, std::uint32_t totalBytes,
                              std::uint32_t records, std::uint16_t handles) {
  // Reference device: 960 x 960 pixels at 96 ppi, that is 254 mm square.
  std::string h;
  Put32(h, EMR_HEADER);
  Put32(h, 108);
  PutI32(h, 0);
  PutI32(h, 0);
  PutI32(h, width - 1);
  PutI32(h, height - 1);
  PutI32(h, 0);
  PutI32(h, 0);
  PutI32(h, static_cast<int>(std::lround(width * 2540.0 / 96.0)));
  PutI32(h, static_cast<int>(std::lround(height * 2540.0 / 96.0)));
  Put32(h, 0x464D4520);  // " EMF"
  Put32(h, 0x00010000);
  Put32(h, totalBytes);
  Put32(h, records);
  Put16(h, handles);
  Put16(h, 0);
  Put32(h, 0);  // no description
  Put32(h, 0);
  Put32(h, 0);  // no palette
  PutI32(h, 960);
  PutI32(h, 960);
  PutI32(h, 254);
  PutI32(h, 254);
  Put32(h, 0);  // no pixel format
  Put32(h, 0);
  Put32(h, 0);  // not OpenGL
  PutI32(h, 254000);
  PutI32(h, 254000);
  return h;
}

// 28 bytes: type, size, handle, style, the width as a point's x with y 0, and the colour.
std::string EmfWriter::CreatePen(std::uint32_t index, const PenSpec& pen) {
  std::string r;
  Put32(r, EMR_CREATEPEN);
  Put32(r, 28);
  Put32(r, index);
  Put32(r, pen.none ? 5u : pen.dashed ? 1u : 0u);  // PS_NULL, PS_DASH, PS_SOLID
  PutI32(r, pen.width);
  PutI32(r, 0);
  Put32(r, pen.color.Ref());
  return r;
}

// 104 bytes: type, size and handle, then a 92-byte logical font with weight 700 or 400, the
// Shift-JIS charset and a face of at most 31 UTF-16 units plus a terminator in a 32-unit field.
std::string EmfWriter::ExtCreateFontW(std::uint32_t index, const FontSpec& font) {
  std::string r;
  Put32(r, EMR_EXTCREATEFONTINDIRECTW);
  Put32(r, 104);
  Put32(r, index);
  PutI32(r, -font.height);  // negative: the em height
  PutI32(r, 0);
  PutI32(r, 0);
  PutI32(r, 0);
  PutI32(r, font.bold ? 700 : 400);
  r += '\0';  // italic
  r += '\0';  // underline
  r += '\0';  // strike-out
  r += static_cast<char>(kShiftJisCharset);
  r += '\0';  // out precision
  r += '\0';  // clip precision
  r += '\0';  // quality
  r += static_cast<char>(kFixedPitchModern);
  const std::u16string face = ToUtf16(font.face);
  if (face.size() > 31) throw FigError("font face name too long");
  for (int i = 0; i < 32; ++i) Put16(r, i < static_cast<int>(face.size()) ? face[i] : 0);
  return r;
}

// Writes explicit per-character advances, the ones TextWidth sums, so the text spans exactly the
// measured width. The string starts at byte 76, after the fixed fields, and is padded to four
// bytes: three characters take 6 bytes padded to 8, the advances start at 84 and the record is 96
// bytes. Bounds run inclusively to x + width − 1, y + height − 1.
std::string EmfWriter::ExtTextOutW(int x, int y, const std::string& utf8, int fontHeight) {
  const std::u16string text = ToUtf16(utf8);
  const std::vector<int> adv = TextAdvances(utf8, fontHeight);
  // Characters outside the basic plane would need two advances; our texts have none.
  if (adv.size() != text.size()) throw FigError("text holds characters outside the BMP");
  const std::uint32_t n = static_cast<std::uint32_t>(text.size());
  const std::uint32_t off_string = 76;
  const std::uint32_t string_bytes = (2 * n + 3) & ~3u;
  const std::uint32_t off_dx = off_string + string_bytes;
  const std::uint32_t size = off_dx + 4 * n;
  int width = 0;
  for (int a : adv) width += a;
  std::string r;
  Put32(r, EMR_EXTTEXTOUTW);
  Put32(r, size);
  PutI32(r, x);  // bounds
  PutI32(r, y);
  PutI32(r, x + width - 1);
  PutI32(r, y + fontHeight - 1);
  Put32(r, 1);  // GM_COMPATIBLE
  Put32(r, 0);  // exScale, eyScale (unused in the compatible mode)
  Put32(r, 0);
  PutI32(r, x);  // reference point
  PutI32(r, y);
  Put32(r, n);
  Put32(r, off_string);
  Put32(r, 0);  // no options
  PutI32(r, 0);  // no clipping rectangle
  PutI32(r, 0);
  PutI32(r, -1);
  PutI32(r, -1);
  Put32(r, off_dx);
  for (char16_t c : text) Put16(r, c);
  while (r.size() < off_dx) r += '\0';
  for (int a : adv) PutI32(r, a);
  return r;
}

// The pen always reuses one handle: a stock pen is selected so the current one can be deleted,
// then the new one is created and selected under the same index. The first call has nothing to
// delete.
void EmfWriter::SetPen(const PenSpec& pen) {
  if (has_pen_) {
    Add(EmrSimple(EMR_SELECTOBJECT, kStockBlackPen));
    Add(EmrSimple(EMR_DELETEOBJECT, kPenHandle));
  }
  Add(CreatePen(kPenHandle, pen));
  Add(EmrSimple(EMR_SELECTOBJECT, kPenHandle));
  has_pen_ = true;
}

// The same handle swap as SetPen; the 24-byte record holds type, size, handle, style, colour and
// hatch.
void EmfWriter::SetBrush(const BrushSpec& brush) {
  if (has_brush_) {
    Add(EmrSimple(EMR_SELECTOBJECT, kStockNullBrush));
    Add(EmrSimple(EMR_DELETEOBJECT, kBrushHandle));
  }
  std::string r;
  Put32(r, EMR_CREATEBRUSHINDIRECT);
  Put32(r, 24);
  Put32(r, kBrushHandle);
  Put32(r, brush.none ? 1u : 0u);  // BS_NULL or BS_SOLID
  Put32(r, brush.color.Ref());
  Put32(r, 0);
  Add(r);
  Add(EmrSimple(EMR_SELECTOBJECT, kBrushHandle));
  has_brush_ = true;
}

// The same handle swap; font_height_ is kept for the bounds and advances of later text records,
// and Text uses the height of the last call.
void EmfWriter::SetFont(const FontSpec& font) {
  if (has_font_) {
    Add(EmrSimple(EMR_SELECTOBJECT, kStockSystemFont));
    Add(EmrSimple(EMR_DELETEOBJECT, kFontHandle));
  }
  Add(ExtCreateFontW(kFontHandle, font));
  Add(EmrSimple(EMR_SELECTOBJECT, kFontHandle));
  font_height_ = font.height;
  has_font_ = true;
}

void EmfWriter::SetTextColor(Color c) { Add(EmrSimple(EMR_SETTEXTCOLOR, c.Ref())); }

void EmfWriter::Line(Pt a, Pt b) {
  Add(EmrPoint(EMR_MOVETOEX, a));
  Add(EmrPoint(EMR_LINETO, b));
}

void EmfWriter::Polyline(const std::vector<Pt>& pts) {
  if (pts.size() < 2) throw FigError("a polyline needs two points");
  Add(EmrPoly16(EMR_POLYLINE16, pts));
}

void EmfWriter::Polygon(const std::vector<Pt>& pts) {
  if (pts.size() < 3) throw FigError("a polygon needs three points");
  Add(EmrPoly16(EMR_POLYGON16, pts));
}

void EmfWriter::Rectangle(int l, int t, int r, int b) { Add(EmrBox(EMR_RECTANGLE, l, t, r, b)); }
void EmfWriter::Ellipse(int l, int t, int r, int b) { Add(EmrBox(EMR_ELLIPSE, l, t, r, b)); }

void EmfWriter::Text(int x, int y, const std::string& utf8) {
  if (utf8.empty()) return;
  Add(ExtTextOutW(x, y, utf8, font_height_));
}

// The end record is 20 bytes: type, size, no palette entries, palette offset 16 and its own size
// repeated. The record count adds the header and end record to the body, and the total is the
// 108-byte header, the body and the end.
std::string EmfWriter::Finish() {
  std::string eof;
  Put32(eof, EMR_EOF);
  Put32(eof, 20);
  Put32(eof, 0);
  Put32(eof, 16);
  Put32(eof, 20);
  const std::uint32_t records = records_ + 2;
  const std::uint32_t total = static_cast<std::uint32_t>(108 + body_.size() + eof.size());
  return Header(width_, height_, total, records, 4) + body_ + eof;
}

// ------------------------------------------------------------------------------------------------
// WMF

WmfWriter::WmfWriter(int width, int height, int unitsPerInch)
    : width_(width), height_(height), upi_(unitsPerInch) {
  // WMF coordinates are 16-bit, so a frame beyond 32767 is refused here.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) {
    throw FigError("picture size out of the 16-bit range");
  }
  Add(WmfRecord(META_SETWINDOWORG, Words({0, 0})));
  // WMF stores parameters in reverse order, so the extent is written height first; with origin
  // 0,0, extent equal to the frame and the anisotropic mode, the placeable header's box and units
  // per inch set the printed size.
  Add(WmfRecord(META_SETWINDOWEXT, Words({height, width})));
  Add(WmfRecord(META_SETMAPMODE, Words({8})));  // MM_ANISOTROPIC: the window maps onto the frame
  Add(WmfRecord(META_SETBKMODE, Words({1})));   // TRANSPARENT
  Add(WmfRecord(META_SETTEXTALIGN, Words({0})));  // TA_TOP | TA_LEFT
}

// No record count is kept, only the largest record in words for the header.
void WmfWriter::Add(const std::string& record) {
  body_ += record;
  max_record_words_ = std::max<std::uint32_t>(max_record_words_,
                                              static_cast<std::uint32_t>(record.size() / 2));
}

// 22 bytes: key, handle 0, the box 0, 0, width, height in logical units, units per inch, a
// reserved word, and a checksum that XORs the ten 16-bit words before it. Example: a width of 1200
// at 600 units per inch prints 2 inches wide.
std::string WmfWriter::PlaceableHeader(int width, int height, int unitsPerInch) {
  std::string h;
  Put32(h, 0x9AC6CDD7);
  Put16(h, 0);
  PutI16(h, 0);
  PutI16(h, 0);
  PutI16(h, width);
  PutI16(h, height);
  Put16(h, static_cast<std::uint16_t>(unitsPerInch));
  Put32(h, 0);
  std::uint16_t sum = 0;
  for (std::size_t i = 0; i < h.size(); i += 2) {
    sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(h[i]) |
                                      (static_cast<unsigned char>(h[i + 1]) << 8));
  }
  Put16(h, sum);
  return h;
}

// The face is its code page 932 bytes, at most 31, nul-terminated and padded to an even byte count
// because WmfRecord counts words.
std::string WmfWriter::CreateFont(const FontSpec& font) {
  std::string p;
  PutI16(p, -font.height);
  PutI16(p, 0);
  PutI16(p, 0);
  PutI16(p, 0);
  PutI16(p, font.bold ? 700 : 400);
  p += '\0';
  p += '\0';
  p += '\0';
  p += static_cast<char>(kShiftJisCharset);
  p += '\0';
  p += '\0';
  p += '\0';
  p += static_cast<char>(kFixedPitchModern);
  const std::string face = ToCp932(font.face);
  if (face.size() > 31) throw FigError("font face name too long");
  p += face;
  p += '\0';
  if (p.size() % 2) p += '\0';
  return WmfRecord(META_CREATEFONTINDIRECT, p);
}

// A byte count, the code page 932 bytes padded to even, then y before x; the record carries no
// advances, so spacing is left to the font.
std::string WmfWriter::TextOut(int x, int y, const std::string& utf8) {
  const std::string bytes = ToCp932(utf8);
  std::string p;
  PutI16(p, static_cast<int>(bytes.size()));
  p += bytes;
  if (p.size() % 2) p += '\0';
  PutI16(p, y);
  PutI16(p, x);
  return WmfRecord(META_TEXTOUT, p);
}

// An object takes the lowest free slot. The new one is created and selected before the old one is
// deleted, so it cannot take the old slot, which is freed for the next call. Example: pen 0, brush
// 1, font 2; a new pen goes to 3 and frees 0 for the next replacement. A negative slot means no
// object yet; slots_.size() becomes the header's object count.
void WmfWriter::Replace(int& slot, const std::string& createRecord) {
  int free_slot = 0;
  while (free_slot < static_cast<int>(slots_.size()) && slots_[free_slot]) ++free_slot;
  if (free_slot == static_cast<int>(slots_.size())) slots_.push_back(false);
  slots_[free_slot] = true;
  Add(createRecord);
  Add(WmfRecord(META_SELECTOBJECT, Words({free_slot})));
  if (slot >= 0) {
    Add(WmfRecord(META_DELETEOBJECT, Words({slot})));
    slots_[slot] = false;
  }
  slot = free_slot;
}

// 10 bytes: style, the width as a point's x with y 0, and the colour; a brush below takes 8:
// style, colour and hatch.
void WmfWriter::SetPen(const PenSpec& pen) {
  std::string p;
  Put16(p, pen.none ? 5u : pen.dashed ? 1u : 0u);
  PutI16(p, pen.width);
  PutI16(p, 0);
  Put32(p, pen.color.Ref());
  Replace(pen_slot_, WmfRecord(META_CREATEPENINDIRECT, p));
}

void WmfWriter::SetBrush(const BrushSpec& brush) {
  std::string p;
  Put16(p, brush.none ? 1u : 0u);
  Put32(p, brush.color.Ref());
  Put16(p, 0);
  Replace(brush_slot_, WmfRecord(META_CREATEBRUSHINDIRECT, p));
}

void WmfWriter::SetFont(const FontSpec& font) { Replace(font_slot_, CreateFont(font)); }

void WmfWriter::SetTextColor(Color c) {
  std::string p;
  Put32(p, c.Ref());
  Add(WmfRecord(META_SETTEXTCOLOR, p));
}

void WmfWriter::Line(Pt a, Pt b) {
  Add(WmfRecord(META_MOVETO, Words({a.y, a.x})));
  Add(WmfRecord(META_LINETO, Words({b.y, b.x})));
}

void WmfWriter::Polyline(const std::vector<Pt>& pts) {
  if (pts.size() < 2) throw FigError("a polyline needs two points");
  Add(WmfPoly(META_POLYLINE, pts));
}

void WmfWriter::Polygon(const std::vector<Pt>& pts) {
  if (pts.size() < 3) throw FigError("a polygon needs three points");
  Add(WmfPoly(META_POLYGON, pts));
}

// Reverse parameter order: bottom, right, top, left.
void WmfWriter::Rectangle(int l, int t, int r, int b) {
  Add(WmfRecord(META_RECTANGLE, Words({b, r, t, l})));
}

void WmfWriter::Ellipse(int l, int t, int r, int b) {
  Add(WmfRecord(META_ELLIPSE, Words({b, r, t, l})));
}

void WmfWriter::Text(int x, int y, const std::string& utf8) {
  if (utf8.empty()) return;
  Add(TextOut(x, y, utf8));
}

// The 9-word header gives the words of header, body and end record, the object count from the slot
// table, and the largest record, at least the 3-word end record; the placeable header goes in
// front, outside that count.
std::string WmfWriter::Finish() {
  const std::string eof = WmfRecord(META_EOF, "");
  const std::uint32_t words = static_cast<std::uint32_t>((18 + body_.size() + eof.size()) / 2);
  std::string h;
  Put16(h, 1);       // memory metafile
  Put16(h, 9);       // header words
  Put16(h, 0x0300);  // version
  Put32(h, words);
  Put16(h, static_cast<std::uint16_t>(slots_.size()));
  Put32(h, std::max<std::uint32_t>(max_record_words_, 3));
  Put16(h, 0);
  return PlaceableHeader(width_, height_, upi_) + h + body_ + eof;
}

// ------------------------------------------------------------------------------------------------
// RTF

namespace {

// Walks the code page 932 bytes: a byte in 0x81–0x9F or 0xE0–0xFC that is not itself a trail is a
// lead byte and marks the next as its trail, and both go out as \'hh. Single bytes escape
// backslash and braces with a backslash and control bytes or bytes from 0x80 up as \'hh. Example:
// "{a}" becomes "\{a\}".
std::string RtfEscape(const std::string& utf8) {
  const std::string bytes = ToCp932(utf8);
  std::string out;
  static const char* hex = "0123456789abcdef";
  // Both bytes of a double-byte character are escaped: a trail byte may be '\\', '{' or '}'.
  bool trail = false;
  for (unsigned char c : bytes) {
    const bool lead = !trail && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
    if (lead || trail) {
      out += "\\'";
      out += hex[c >> 4];
      out += hex[c & 15];
      trail = lead;
      continue;
    }
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x80 || c < 0x20) {
      out += "\\'";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

namespace {

// Escapes a line of the overview, its "^{..}" parts as superscript groups and "_{..}" parts as
// subscript groups.
std::string RtfLine(const std::string& line) {
  // Plain text is gathered and escaped as one piece before each marked part, which becomes a
  // \super or \sub group; the first '}' closes a part.
  std::string out, plain;
  std::size_t i = 0;
  while (i < line.size()) {
    if ((line[i] == '^' || line[i] == '_') && i + 1 < line.size() && line[i + 1] == '{') {
      const std::size_t close = line.find('}', i + 2);
      if (close == std::string::npos) throw FigError("unclosed " + line.substr(i, 2) + " in \"" + line + "\"");
      out += RtfEscape(plain);
      plain.clear();
      out += std::string(line[i] == '^' ? "{\\super " : "{\\sub ") + RtfEscape(line.substr(i + 2, close - i - 2)) + "}";
      i = close + 1;
    } else {
      plain += line[i++];
    }
  }
  return out + RtfEscape(plain);
}

}  // namespace

// The header declares code page 932, one font, three colours with index 0 left automatic, and a
// 9-point body, since \fs counts half points. Each markup line is one paragraph: "= " a bold
// 11-point heading in colour 1, "> " underlined in colour 2, "* " bold in colour 3, '#' lines
// dropped, any other line plain.
std::string MarkupToRtf(const std::string& markup) {
  std::string out =
      "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1041"
      "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset128 " +
      RtfEscape("ＭＳ ゴシック") +
      ";}}\r\n"
      "{\\colortbl ;\\red0\\green64\\blue128;\\red0\\green0\\blue255;\\red0\\green0\\blue128;}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs18\r\n";
  std::istringstream in(markup);
  std::string line;
  while (std::getline(in, line)) {
    // Carriage returns from CRLF input are dropped so they do not reach the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') continue;
    if (line.rfind("= ", 0) == 0) {
      out += "\\cf1\\b\\fs22 " + RtfLine(line.substr(2)) + "\\b0\\fs18\\cf0\\par\r\n";
    } else if (line.rfind("> ", 0) == 0) {
      out += "\\cf2\\ul " + RtfLine(line.substr(2)) + "\\ulnone\\cf0\\par\r\n";
    } else if (line.rfind("* ", 0) == 0) {
      out += "\\cf3\\b " + RtfLine(line.substr(2)) + "\\b0\\cf0\\par\r\n";
    } else {
      out += RtfLine(line) + "\\par\r\n";
    }
  }
  out += "}\r\n";
  return out;
}

}  // namespace figgen
