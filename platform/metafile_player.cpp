// The EMF and WMF record walker and the GDI-like drawing state it plays into a QPainter.
//
// Coordinates go logical -> (world transform) -> page (map mode, window and viewport) -> the target
// rectangle: an EMF's frame maps onto the target, a WMF's window does. Shapes are built as paths in
// target coordinates and painted with the painter's own transform left as the caller set it, so the
// same walk paints vectors on a printer or PDF and pixels on an image.
#include "platform/metafile_player.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace {

// More records than this is not a drawing but an attempt to keep the reader busy.
constexpr size_t kMaxRecords = 1'000'000;
// Saved drawing states kept at most; deeper saves are not kept (their restores find the last one).
constexpr size_t kMaxSavedStates = 1024;
// Natural sizes above this (pixels at 96 ppi, about 17 m) are refused.
constexpr double kMaxNaturalPixels = 65535;
// Shapes and texts whose target coordinates run beyond this are not painted: nothing of them could
// be seen, and a painter asked to fill them would work for nothing.
constexpr double kMaxTargetCoordinate = 1e7;
// Text whose glyphs would be larger than this many pixels is drawn as outlines.
constexpr double kMaxGlyphPixels = 400;

// ---------------------------------------------------------------------------------------------
// Bounds-checked little-endian reads from one record.

struct Bytes {
  // A view of one record, not of the whole file. n is the record's declared size, so every read
  // below stays inside that record.
  const unsigned char* p = nullptr;
  size_t n = 0;

  void Need(size_t off, size_t len) const {
    // off is tested before len > n - off, so the check cannot wrap the way off + len could.
    if (off > n || len > n - off) throw MetafileFormatError("レコードが中身より短い");
  }
  std::uint8_t U8(size_t off) const {
    Need(off, 1);
    return p[off];
  }
  std::uint16_t U16(size_t off) const {
    Need(off, 2);
    // The value is built from bytes, so it is little-endian on any host.
    return static_cast<std::uint16_t>(p[off] | (p[off + 1] << 8));
  }
  // Reinterprets the bits as signed, so 0xFFFF reads as -1.
  std::int16_t I16(size_t off) const { return static_cast<std::int16_t>(U16(off)); }
  std::uint32_t U32(size_t off) const {
    Need(off, 4);
    return static_cast<std::uint32_t>(p[off]) | (static_cast<std::uint32_t>(p[off + 1]) << 8) |
           (static_cast<std::uint32_t>(p[off + 2]) << 16) | (static_cast<std::uint32_t>(p[off + 3]) << 24);
  }
  std::int32_t I32(size_t off) const { return static_cast<std::int32_t>(U32(off)); }
  float F32(size_t off) const {
    const std::uint32_t u = U32(off);
    float f;
    // Copying the bytes avoids type punning. NaN or infinity can come out, and Xform tests for
    // them.
    std::memcpy(&f, &u, sizeof f);
    return f;
  }
  // The bytes [off, off + len) after checking them.
  std::string_view View(size_t off, size_t len) const {
    Need(off, len);
    return std::string_view(reinterpret_cast<const char*>(p) + off, len);
  }
};

// count * each + fixed must fit in the record; counts come from the file.
void NeedArray(const Bytes& r, size_t off, std::uint64_t count, std::uint64_t each) {
  const std::uint64_t len = count * each;  // count < 2^32 and each <= 8: no overflow
  // The comparison with r.n is done in 64 bits, so the cast to size_t below never narrows a length
  // larger than the record.
  if (len > r.n) throw MetafileFormatError("レコードの個数がレコードの外に及ぶ");
  r.Need(off, static_cast<size_t>(len));
}

// ---------------------------------------------------------------------------------------------
// Text in the bytes of a font's character set.

constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Used only in the fallback below, to decide whether one or two bytes form a character.
bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Shift-JIS (code page 932) for the Japanese character set and for the default one (the code page
// of the Japanese systems these drawings are made on); code page 1252 for every other set.
QString DecodeAnsi(std::string_view bytes, int charset) {
  QString out;
  if (charset == 128 || charset == 1) {
    std::string utf8;
    if (TryCp932ToUtf8(bytes, utf8)) return QString::fromStdString(utf8);
    // Not valid as a whole: take what is valid character by character, "?" for the rest.
    for (size_t i = 0; i < bytes.size();) {
      // A lead byte at the very end is taken alone, so each step moves on at least one byte and
      // the loop ends. For the bytes 0x41 0x82, 0x41 is converted on its own and the last byte,
      // taken alone, becomes "?" if it does not convert.
      const size_t len = IsCp932Lead(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
      if (TryCp932ToUtf8(bytes.substr(i, len), utf8)) {
        out += QString::fromStdString(utf8);
      } else {
        out += QLatin1Char('?');
      }
      i += len;
    }
    return out;
  }
  // Every other character set gives one character per byte. Bytes 0x80 to 0x9F are looked up in
  // kCp1252High at b - 0x80, so 0x85 takes entry 5. Every other byte keeps its own value as a code
  // point.
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    out += (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
  }
  return out;
}

QString DecodeUtf16(std::string_view bytes) {
  // A trailing odd byte is dropped. Each unit is read low byte first.
  std::vector<char16_t> units(bytes.size() / 2);
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

// Text up to its first NUL (face names, and the padding some writers leave in strings).
QString UpToNul(QString s) {
  // The string is cut at its first NUL character, if it has one.
  const qsizetype nul = s.indexOf(QChar(0));
  if (nul >= 0) s.truncate(nul);
  return s;
}

QColor ToQColor(std::uint32_t c) {
  // The low byte is red, the next is green and the third is blue; the top byte is ignored. So
  // 0x0000FF gives pure red.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// ---------------------------------------------------------------------------------------------
// Drawing objects and state.

struct PenObj {
  std::uint32_t style = 0;  // PS_* : line style in the low bits, end cap and join above
  double width = 0;         // logical units; 0 = one device pixel
  std::uint32_t color = 0;
};

struct BrushObj {
  std::uint32_t style = 0;  // BS_SOLID 0, BS_NULL 1, BS_HATCHED 2
  std::uint32_t color = 0xFFFFFF;
  std::uint32_t hatch = 0;
};

struct FontObj {
  QString face = QStringLiteral("ＭＳ Ｐゴシック");
  double height = 16;  // logical units; < 0 em height, > 0 cell height, 0 = a default size
  int escapement = 0;  // tenths of a degree, anticlockwise
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  // 128 makes DecodeAnsi use code page 932 until a font with another character set is selected.
  int charset = 128;
};

// One slot of the object table. Only the member that matches type is meaningful. None marks an
// empty slot, which DeleteWmf skips and Select ignores.
struct GdiObject {
  enum Type { None, Pen, Brush, Font, Other } type = None;
  PenObj pen;
  BrushObj brush;
  FontObj font;
};

// The whole drawing state. SaveDc copies it and RestoreDc puts it back, clip included.
struct Dc {
  int mapMode = 1;  // MM_TEXT
  QPointF windowOrg{0, 0};
  QPointF windowExt{1, 1};
  QPointF viewportOrg{0, 0};
  QPointF viewportExt{1, 1};
  QTransform world;
  PenObj pen;
  BrushObj brush;
  FontObj font;
  std::uint32_t textColor = 0;
  std::uint32_t bkColor = 0xFFFFFF;
  int bkMode = 2;  // OPAQUE, as a fresh device context has it
  std::uint32_t textAlign = 0;
  int polyFillMode = 1;  // ALTERNATE
  // Set by record 57. ArcShape combines it with whether the mapping flips the y axis.
  bool clockwiseArcs = false;
  // Kept in logical units. MoveTo, LineTo, the poly-to kinds, ArcTo and text with bit 0 of
  // textAlign move it.
  QPointF current{0, 0};
  // clip means something only while clipped is set. It is kept in target coordinates, so a later
  // change of the mapping does not move it.
  bool clipped = false;
  QPainterPath clip;  // target coordinates
};

// Receives the index with its top bit already cleared. An index not listed here gives type None,
// which Select ignores, so selecting it changes nothing.
GdiObject StockObject(std::uint32_t index) {
  GdiObject o;
  auto brush = [&](std::uint32_t style, std::uint32_t color) {
    o.type = GdiObject::Brush;
    o.brush.style = style;
    o.brush.color = color;
  };
  auto pen = [&](std::uint32_t style, std::uint32_t color) {
    o.type = GdiObject::Pen;
    o.pen.style = style;
    o.pen.color = color;
  };
  switch (index) {
    case 0: brush(0, 0xFFFFFF); break;
    case 1: brush(0, 0xC0C0C0); break;
    case 2: brush(0, 0x808080); break;
    case 3: brush(0, 0x404040); break;
    case 4: brush(0, 0x000000); break;
    // Style 1 makes Fill paint nothing.
    case 5: brush(1, 0); break;
    case 6: pen(0, 0xFFFFFF); break;
    case 7: pen(0, 0x000000); break;
    // Pen style 5 is turned into no pen by CurrentPen.
    case 8: pen(5, 0); break;
    case 10: case 11: case 16:
      o.type = GdiObject::Font;
      o.font.face = QStringLiteral("ＭＳ ゴシック");
      break;
    case 12: case 13: case 14:
      o.type = GdiObject::Font;
      break;
    case 17:
      o.type = GdiObject::Font;
      o.font.height = -12;
      break;
    case 18: brush(0, 0xFFFFFF); break;  // DC brush: white until set
    case 19: pen(0, 0x000000); break;    // DC pen: black until set
    default: break;
  }
  return o;
}

double Length(const QPointF& v) { return std::hypot(v.x(), v.y()); }

// Refuses NaN, infinity, and any edge at or beyond kMaxTargetCoordinate. Shape, PaintPath,
// IntersectClip and Text test their mapped paths with it before painting.
bool Sane(const QRectF& r) {
  return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom()) &&
         std::abs(r.left()) < kMaxTargetCoordinate && std::abs(r.right()) < kMaxTargetCoordinate &&
         std::abs(r.top()) < kMaxTargetCoordinate && std::abs(r.bottom()) < kMaxTargetCoordinate;
}

// ---------------------------------------------------------------------------------------------
// The walker.

class Player {
 public:
  // parsing is non-null only on the load pass, when painter is null. At paint time it is the other
  // way round.
  Player(const MetafileData& data, MetafileData* parsing, QPainter* painter, const QRectF& target)
      : data_(data), parsing_(parsing), painter_(painter), target_(target) {
    // The table size comes from the header's 16-bit object count and never grows. Store and
    // StoreWmf drop any object that would fall outside it.
    objects_.resize(static_cast<size_t>(data.objectCount));
    // Text later composes its own transform with this one rather than with the mapped page.
    if (painter_ != nullptr) base_ = painter_->transform();
    if (data.kind == MetafileData::Kind::Wmf) {  // a placeable file's box stands until the records set a window
      dc_.windowOrg = data.window.topLeft();
      dc_.windowExt = QPointF(data.window.width(), data.window.height());
    }
  }

  void Run() {
    if (data_.kind == MetafileData::Kind::Emf) {
      RunEmf();
    } else {
      RunWmf();
    }
  }

 private:
  // ----- record loops

  void RunEmf() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.bytes.data());
    const size_t n = data_.bytes.size();
    size_t off = 0;
    // At most kMaxRecords records are walked. off grows only by a size already checked against n -
    // off, so it never passes n and n - off never wraps.
    for (size_t count = 0;; ++count) {
      if (count >= kMaxRecords) throw MetafileFormatError("レコードが多すぎる");
      if (n - off < 8) throw MetafileFormatError("終端レコードの前でファイルが終わっている");
      const Bytes head{bytes + off, 8};
      const std::uint32_t type = head.U32(0);
      const std::uint32_t size = head.U32(4);
      // A size of at least 8 means every record moves off forward, so a zero size cannot make the
      // loop stand still.
      if (size < 8 || size % 4 != 0) throw MetafileFormatError("レコードの大きさが不正");
      if (size > n - off) throw MetafileFormatError("レコードの途中でファイルが終わっている");
      // Reaching the end of the bytes without this record throws instead.
      if (type == 14) return;  // EMR_EOF
      // The Bytes view covers just this record, so a record's fields cannot be read from the next
      // one.
      Emf(type, Bytes{bytes + off, size});
      off += size;
    }
  }

  void RunWmf() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_.bytes.data());
    const size_t n = data_.bytes.size();
    // Starts after the 18-byte header, which follows the 22-byte placeable header when there is
    // one.
    size_t off = data_.recordsAt;
    for (size_t count = 0;; ++count) {
      if (count >= kMaxRecords) throw MetafileFormatError("レコードが多すぎる");
      // off > n is tested first, so n - off cannot wrap.
      if (off > n || n - off < 6) throw MetafileFormatError("終端レコードの前でファイルが終わっている");
      const Bytes head{bytes + off, 6};
      // The size is counted in 16-bit words and doubled in 64 bits, so even a word count of
      // 0xFFFFFFFF cannot overflow. Three words give 6 bytes, the smallest record, which holds
      // just the size and the function.
      const std::uint64_t size = static_cast<std::uint64_t>(head.U32(0)) * 2;
      const std::uint16_t function = head.U16(4);
      // Records under 6 bytes are refused, so each record moves off forward.
      if (size < 6) throw MetafileFormatError("レコードの大きさが不正");
      if (size > n - off) throw MetafileFormatError("レコードの途中でファイルが終わっている");
      if (function == 0) return;  // META_EOF
      Wmf(function, Bytes{bytes + off, static_cast<size_t>(size)});
      off += static_cast<size_t>(size);
    }
  }

  // ----- EMF records

  static QRectF RectL(const Bytes& r, size_t off) {
    // Left, top, right, bottom as signed 32-bit values, not normalised here.
    const double l = r.I32(off), t = r.I32(off + 4), rt = r.I32(off + 8), b = r.I32(off + 12);
    return QRectF(QPointF(l, t), QPointF(rt, b));
  }

  std::vector<QPointF> EmfPoints(const Bytes& r, size_t off, std::uint32_t count, bool small) {
    // The count comes from the file, so the record is checked to hold every point before the
    // vector is sized. Small points are 16-bit pairs of 4 bytes, the others 32-bit pairs of 8
    // bytes.
    NeedArray(r, off, count, small ? 4 : 8);
    std::vector<QPointF> pts(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      pts[i] = small ? QPointF(r.I16(off + 4 * i), r.I16(off + 4 * i + 2))
                     : QPointF(r.I32(off + 8 * i), r.I32(off + 8 * i + 4));
    }
    return pts;
  }

  void Emf(std::uint32_t type, const Bytes& r) {
    switch (type) {
      case 1: break;  // header, read by the loader
      // State records carry their values right after the 8-byte type and size.
      case 9: dc_.windowExt = QPointF(r.I32(8), r.I32(12)); break;
      case 10: dc_.windowOrg = QPointF(r.I32(8), r.I32(12)); break;
      case 11: dc_.viewportExt = QPointF(r.I32(8), r.I32(12)); break;
      case 12: dc_.viewportOrg = QPointF(r.I32(8), r.I32(12)); break;
      case 17: dc_.mapMode = static_cast<int>(r.U32(8)); break;
      case 18: dc_.bkMode = static_cast<int>(r.U32(8)); break;
      case 19: dc_.polyFillMode = static_cast<int>(r.U32(8)); break;
      case 22: dc_.textAlign = r.U32(8); break;
      // The colour's top byte is dropped, here and for every other colour read.
      case 24: dc_.textColor = r.U32(8) & 0xFFFFFF; break;
      case 25: dc_.bkColor = r.U32(8) & 0xFFFFFF; break;
      case 27: MoveTo(QPointF(r.I32(8), r.I32(12))); break;
      case 54: LineTo(QPointF(r.I32(8), r.I32(12))); break;
      case 33: SaveDc(); break;
      case 34: RestoreDc(r.I32(8)); break;
      case 35: {
        const QTransform x = Xform(r, 8);
        // Xform gives an all-zero matrix for bad values, which is not invertible, so such a record
        // leaves the world transform as it was.
        if (x.isInvertible()) dc_.world = x;
        break;
      }
      case 36: {
        const QTransform x = Xform(r, 8);
        // Mode 1 resets the transform and mode 4 replaces it. Modes 2 and 3 compose x before or
        // after the current transform (Qt maps row vectors, so x * world applies x first). Any
        // other mode is ignored.
        switch (r.U32(32)) {
          case 1: dc_.world = QTransform(); break;
          case 2: if (x.isInvertible()) dc_.world = x * dc_.world; break;
          case 3: if (x.isInvertible()) dc_.world = dc_.world * x; break;
          case 4: if (x.isInvertible()) dc_.world = x; break;
          default: break;
        }
        break;
      }
      case 37: SelectEmf(r.U32(8)); break;
      case 40: {
        const std::uint32_t ih = r.U32(8);
        // Deleting empties the slot. Indices outside the table are ignored.
        if (ih < objects_.size()) objects_[ih] = GdiObject{};
        break;
      }
      case 38: {  // EMR_CREATEPEN
        GdiObject o;
        o.type = GdiObject::Pen;
        o.pen.style = r.U32(12);
        // Read as signed, so a negative width falls into CurrentPen's case for widths of zero or
        // less: one device pixel.
        o.pen.width = r.I32(16);
        o.pen.color = r.U32(24) & 0xFFFFFF;
        Store(r.U32(8), o);
        break;
      }
      case 95: {  // EMR_EXTCREATEPEN
        GdiObject o;
        o.type = GdiObject::Pen;
        o.pen.style = r.U32(28);
        // A width that would be negative as a signed value is taken as 0, one device pixel.
        o.pen.width = r.U32(32) > 0x7FFFFFFF ? 0 : r.U32(32);
        o.pen.color = r.U32(40) & 0xFFFFFF;
        if (r.U32(36) == 1) o.pen.style = (o.pen.style & ~0xFu) | 5;  // a hollow brush draws nothing
        Store(r.U32(8), o);
        break;
      }
      case 39: {  // EMR_CREATEBRUSHINDIRECT
        GdiObject o;
        o.type = GdiObject::Brush;
        o.brush.style = r.U32(12);
        o.brush.color = r.U32(16) & 0xFFFFFF;
        o.brush.hatch = r.U32(20);
        Store(r.U32(8), o);
        break;
      }
      case 93: case 94: {  // mono and DIB pattern brushes: kept as a middle grey
        GdiObject o;
        o.type = GdiObject::Brush;
        o.brush.color = 0x808080;
        Store(r.U32(8), o);
        break;
      }
      case 82: {  // EMR_EXTCREATEFONTINDIRECTW
        GdiObject o;
        o.type = GdiObject::Font;
        o.font.height = r.I32(12);
        o.font.escapement = r.I32(20);
        o.font.weight = r.I32(28);
        o.font.italic = r.U8(32) != 0;
        o.font.underline = r.U8(33) != 0;
        o.font.strikeout = r.U8(34) != 0;
        o.font.charset = r.U8(35);
        // The face takes 64 bytes at offset 40, 32 UTF-16 units. A shorter record throws from
        // View.
        o.font.face = UpToNul(DecodeUtf16(r.View(40, 64)));
        Store(r.U32(8), o);
        break;
      }
      case 42: Shape(EllipsePath(RectL(r, 8)), true); break;
      case 43: Shape(RectPath(RectL(r, 8)), true); break;
      case 44: {
        QPainterPath p;
        // The record gives the corner ellipse's width and height, and halving them gives the
        // radii.
        p.addRoundedRect(RectL(r, 8).normalized(), r.I32(24) / 2.0, r.I32(28) / 2.0);
        Shape(p, true);
        break;
      }
      case 45: case 46: case 47: case 55:
        // Record type 45 gives kind 0, 46 gives 1, 47 gives 2 and 55 gives 3.
        ArcShape(type == 45 ? 0 : type == 46 ? 1 : type == 47 ? 2 : 3, RectL(r, 8), QPointF(r.I32(24), r.I32(28)),
                 QPointF(r.I32(32), r.I32(36)));
        break;
      case 2: case 3: case 4: case 5: case 6: case 85: case 86: case 87: case 88: case 89: {
        // Types 85 to 89 are the 16-bit versions of 2 to 6: type - 83 maps 87 to 4, a polyline.
        const bool small = type >= 85;
        const std::uint32_t kind = small ? type - 83 : type;  // 2 bezier, 3 polygon, 4 polyline, 5 bezierto, 6 polylineto
        // The point count is at offset 24 and the points start at 28.
        Poly(kind, EmfPoints(r, 28, r.U32(24), small));
        break;
      }
      case 7: case 8: case 90: case 91: {
        const bool small = type >= 90;
        const bool polygon = type == 8 || type == 91;
        const std::uint32_t polys = r.U32(24);
        const std::uint32_t total = r.U32(28);
        // polys counts of 4 bytes each start at offset 32, and the points follow them. With two
        // polygons the points start at 40.
        NeedArray(r, 32, polys, 4);
        const size_t pointsAt = 32 + static_cast<size_t>(polys) * 4;
        const std::vector<QPointF> pts = EmfPoints(r, pointsAt, total, small);
        std::vector<std::uint32_t> counts(polys);
        std::uint64_t sum = 0;
        for (std::uint32_t i = 0; i < polys; ++i) {
          counts[i] = r.U32(32 + 4 * static_cast<size_t>(i));
          sum += counts[i];
        }
        // Because the counts add up to no more than the points held, PolyPoly never indexes past
        // pts.
        if (sum > total) throw MetafileFormatError("多角形の点数が保持する点より多い");
        PolyPoly(polygon, pts, counts);
        break;
      }
      // The value 2 turns arcs clockwise; any other value turns them anticlockwise.
      case 57: dc_.clockwiseArcs = r.U32(8) == 2; break;
      // From here on, drawing records add to path_ in target coordinates instead of painting.
      case 59: inPath_ = true; path_ = QPainterPath(); break;
      // Only stops collecting. path_ is kept for a later fill or stroke record.
      case 60: inPath_ = false; break;
      case 61: if (inPath_) path_.closeSubpath(); break;
      // 62 fills, 63 fills and strokes, 64 strokes.
      case 62: PaintPath(true, false); break;
      case 63: PaintPath(true, true); break;
      case 64: PaintPath(false, true); break;
      // Discards the path and leaves path mode.
      case 68: inPath_ = false; path_ = QPainterPath(); break;
      case 30: IntersectClip(RectL(r, 8)); break;
      case 75:
        // Only this one combination of values resets the clip. Every other region selection is
        // ignored.
        if (r.U32(8) == 0 && r.U32(12) == 5) ResetClip();
        break;
      case 83: case 84: {  // EMR_EXTTEXTOUTA / W
        // The reference point is at 36, the character count at 44, the string's offset (from the
        // record's start) at 48, the options at 52 and the rectangle at 56.
        const QPointF ref(r.I32(36), r.I32(40));
        const std::uint32_t chars = r.U32(44);
        const std::uint32_t at = r.U32(48);
        const std::uint32_t options = r.U32(52);
        const QRectF rect = RectL(r, 56);
        QString text;
        if (chars > 0) {
          // at comes from the file, so both the offset and the length are checked against the
          // record. Type 84 has two bytes per character.
          NeedArray(r, at, chars, type == 84 ? 2 : 1);
          const std::string_view raw = r.View(at, static_cast<size_t>(chars) * (type == 84 ? 2 : 1));
          // ANSI text is decoded with the character set of the font selected at the time.
          text = type == 84 ? DecodeUtf16(raw) : DecodeAnsi(raw, dc_.font.charset);
        }
        Text(ref, text, options, rect);
        break;
      }
      default: break;  // everything else (bitmaps, palettes, comments, regions) is not drawn
    }
  }

  // Six floats, in the order QTransform takes them: m11, m12, m21, m22, dx, dy. One value that is
  // not finite or is above 1e9 in size makes the whole matrix zero.
  static QTransform Xform(const Bytes& r, size_t off) {
    double v[6];
    for (int i = 0; i < 6; ++i) {
      v[i] = r.F32(off + 4 * static_cast<size_t>(i));
      if (!std::isfinite(v[i]) || std::abs(v[i]) > 1e9) return QTransform(0, 0, 0, 0, 0, 0);  // not invertible: ignored
    }
    return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
  }

  void Store(std::uint32_t index, const GdiObject& o) {
    // An index outside the table drops the object.
    if (index < objects_.size()) objects_[index] = o;
  }

  void Select(const GdiObject& o) {
    switch (o.type) {
      case GdiObject::Pen: dc_.pen = o.pen; break;
      case GdiObject::Brush: dc_.brush = o.brush; break;
      case GdiObject::Font: dc_.font = o.font; break;
      default: break;
    }
  }

  void SelectEmf(std::uint32_t index) {
    // An index with the top bit set names a stock object, which is looked up with that bit
    // cleared.
    if (index & 0x80000000u) {
      Select(StockObject(index & 0x7FFFFFFFu));
    } else if (index < objects_.size()) {
      Select(objects_[index]);
    }
  }

  // ----- WMF records

  static QRectF RectS(const Bytes& r, size_t off) {  // bottom, right, top, left
    const double b = r.I16(off), rt = r.I16(off + 2), t = r.I16(off + 4), l = r.I16(off + 6);
    return QRectF(QPointF(l, t), QPointF(rt, b));
  }

  // A new WMF object takes the lowest free slot of the table. Freed slots wait in a heap, and the
  // slots above them were never used, so no create scans the table.
  void StoreWmf(const GdiObject& o) {
    size_t slot;
    if (!freedSlots_.empty()) {
      slot = freedSlots_.top();
      freedSlots_.pop();
    } else if (nextUnusedSlot_ < objects_.size()) {
      slot = nextUnusedSlot_++;
    } else {
      return;  // the table is full: the object is not made
    }
    objects_[slot] = o;
  }

  void DeleteWmf(std::uint16_t slot) {
    // An empty or out-of-range slot is left alone. This also keeps a slot from entering the heap
    // twice, which would hand it out to two objects.
    if (slot >= objects_.size() || objects_[slot].type == GdiObject::None) return;
    objects_[slot] = GdiObject{};
    freedSlots_.push(slot);
  }

  void Wmf(std::uint16_t function, const Bytes& r) {
    switch (function) {
      case 0x0201: dc_.bkColor = r.U32(6) & 0xFFFFFF; break;
      case 0x0209: dc_.textColor = r.U32(6) & 0xFFFFFF; break;
      case 0x0102: dc_.bkMode = r.U16(6); break;
      case 0x0103: dc_.mapMode = r.U16(6); break;
      case 0x0106: dc_.polyFillMode = r.U16(6); break;
      case 0x012E: dc_.textAlign = r.U16(6); break;
      case 0x020B:
        // WMF stores y before x: I16(6) is y and I16(8) is x, here and in the point records below.
        dc_.windowOrg = QPointF(r.I16(8), r.I16(6));
        // Only on the load pass, and only for a WMF without units per inch, the first window
        // origin becomes the picture's box. Later ones change only the drawing state.
        if (parsing_ != nullptr && parsing_->unitsPerInch == 0 && !sawWindowOrg_) {
          parsing_->window.moveTopLeft(dc_.windowOrg);
        }
        sawWindowOrg_ = true;
        break;
      case 0x020C:
        dc_.windowExt = QPointF(r.I16(8), r.I16(6));
        if (parsing_ != nullptr && parsing_->unitsPerInch == 0 && !sawWindowExt_) {
          parsing_->window.setSize(QSizeF(dc_.windowExt.x(), dc_.windowExt.y()));
        }
        sawWindowExt_ = true;
        break;
      // Moves the window origin by the given offset.
      case 0x020F: dc_.windowOrg += QPointF(r.I16(8), r.I16(6)); break;
      case 0x0213: LineTo(QPointF(r.I16(8), r.I16(6))); break;
      case 0x0214: MoveTo(QPointF(r.I16(8), r.I16(6))); break;
      case 0x001E: SaveDc(); break;
      case 0x0127: RestoreDc(r.I16(6)); break;
      case 0x012D: {
        const std::uint16_t i = r.U16(6);
        // WMF selection has no stock objects: the index is a table slot and nothing else.
        if (i < objects_.size()) Select(objects_[i]);
        break;
      }
      case 0x01F0: DeleteWmf(r.U16(6)); break;
      case 0x02FA: {  // META_CREATEPENINDIRECT
        GdiObject o;
        o.type = GdiObject::Pen;
        o.pen.style = r.U16(6);
        o.pen.width = r.I16(8);
        o.pen.color = r.U32(12) & 0xFFFFFF;
        StoreWmf(o);
        break;
      }
      case 0x02FC: {  // META_CREATEBRUSHINDIRECT
        GdiObject o;
        o.type = GdiObject::Brush;
        o.brush.style = r.U16(6);
        o.brush.color = r.U32(8) & 0xFFFFFF;
        o.brush.hatch = r.U16(12);
        StoreWmf(o);
        break;
      }
      case 0x02FB: {  // META_CREATEFONTINDIRECT
        GdiObject o;
        o.type = GdiObject::Font;
        o.font.height = r.I16(6);
        o.font.escapement = r.I16(10);
        o.font.weight = r.I16(14);
        o.font.italic = r.U8(16) != 0;
        o.font.underline = r.U8(17) != 0;
        o.font.strikeout = r.U8(18) != 0;
        o.font.charset = r.U8(19);
        // At most 32 bytes from offset 24, fewer in a shorter record.
        const size_t faceLen = std::min<size_t>(32, r.n > 24 ? r.n - 24 : 0);
        std::string_view face = r.View(24, faceLen);
        // find gives npos when there is no NUL, and min turns that into the whole view.
        face = face.substr(0, std::min(face.find('\0'), face.size()));
        // Face names are written in the system code page whatever the font's own set.
        o.font.face = DecodeAnsi(face, 128);
        StoreWmf(o);
        break;
      }
      case 0x0142: case 0x01F9: {  // pattern brushes: a middle grey
        GdiObject o;
        o.type = GdiObject::Brush;
        o.brush.color = 0x808080;
        StoreWmf(o);
        break;
      }
      case 0x00F7: case 0x06FF: {  // palettes and regions still take their slot
        GdiObject o;
        o.type = GdiObject::Other;
        StoreWmf(o);
        break;
      }
      case 0x041B: Shape(RectPath(RectS(r, 6)), true); break;
      case 0x0418: Shape(EllipsePath(RectS(r, 6)), true); break;
      case 0x061C: {
        QPainterPath p;
        // The rectangle is at 10, with the corner height at 6 and the width at 8, so the radii are
        // passed as I16(8) then I16(6).
        p.addRoundedRect(RectS(r, 10).normalized(), r.I16(8) / 2.0, r.I16(6) / 2.0);
        Shape(p, true);
        break;
      }
      case 0x0817: case 0x081A: case 0x0830:
        // The box is at 14, the start point at 10 and 12, the end point at 6 and 8. 0x0817 gives
        // kind 0, 0x0830 gives 1 and 0x081A gives 2.
        ArcShape(function == 0x0817 ? 0 : function == 0x0830 ? 1 : 2, RectS(r, 14), QPointF(r.I16(12), r.I16(10)),
                 QPointF(r.I16(8), r.I16(6)));
        break;
      case 0x0324: case 0x0325: {
        // A 16-bit count, so at most 65535 points. 0x0324 is drawn as kind 3, a polygon, and
        // 0x0325 as kind 4, a polyline.
        const std::uint16_t count = r.U16(6);
        NeedArray(r, 8, count, 4);
        std::vector<QPointF> pts(count);
        for (size_t i = 0; i < count; ++i) pts[i] = QPointF(r.I16(8 + 4 * i), r.I16(10 + 4 * i));
        Poly(function == 0x0324 ? 3 : 4, pts);
        break;
      }
      case 0x0538: {
        // Each count is 16 bits, so the total stays below 2^32. NeedArray checks total * 4 against
        // the record before pts is allocated.
        const std::uint16_t polys = r.U16(6);
        NeedArray(r, 8, polys, 2);
        std::vector<std::uint32_t> counts(polys);
        std::uint64_t total = 0;
        for (size_t i = 0; i < polys; ++i) {
          counts[i] = r.U16(8 + 2 * i);
          total += counts[i];
        }
        const size_t at = 8 + 2 * static_cast<size_t>(polys);
        NeedArray(r, at, total, 4);
        std::vector<QPointF> pts(static_cast<size_t>(total));
        for (size_t i = 0; i < pts.size(); ++i) pts[i] = QPointF(r.I16(at + 4 * i), r.I16(at + 4 * i + 2));
        PolyPoly(true, pts, counts);
        break;
      }
      case 0x0416: IntersectClip(RectS(r, 6)); break;
      case 0x0521: {  // META_TEXTOUT
        const std::uint16_t len = r.U16(6);
        const std::string_view raw = r.View(8, len);
        // The string is padded to an even length: len 5 takes 6 bytes, so y is read at 14 and x at
        // 16.
        const size_t after = 8 + ((static_cast<size_t>(len) + 1) & ~static_cast<size_t>(1));
        Text(QPointF(r.I16(after + 2), r.I16(after)), DecodeAnsi(raw, dc_.font.charset), 0, QRectF());
        break;
      }
      case 0x0A32: {  // META_EXTTEXTOUT
        const QPointF ref(r.I16(8), r.I16(6));
        const std::uint16_t len = r.U16(10);
        const std::uint16_t options = r.U16(12);
        size_t at = 14;
        QRectF rect;
        if (options & 0x6) {  // ETO_OPAQUE or ETO_CLIPPED: a rectangle (left, top, right, bottom) follows
          rect = QRectF(QPointF(r.I16(14), r.I16(16)), QPointF(r.I16(18), r.I16(20)));
          at = 22;
        }
        // The string starts at 14, or at 22 when a rectangle came first.
        Text(ref, DecodeAnsi(r.View(at, len), dc_.font.charset), options, rect);
        break;
      }
      default: break;
    }
  }

  // ----- state

  void SaveDc() {
    // Saves beyond the limit are dropped without a trace.
    if (saved_.size() < kMaxSavedStates) saved_.push_back(dc_);
  }

  void RestoreDc(int which) {
    // Negative: that many states back; positive: the n-th saved state.
    long long index = which < 0 ? static_cast<long long>(saved_.size()) + which : static_cast<long long>(which) - 1;
    // With three states saved, -1 gives index 2, the latest, and 1 gives index 0. Any index out of
    // range leaves everything as it was.
    if (saved_.empty() || index < 0 || index >= static_cast<long long>(saved_.size())) return;
    const bool hadClip = dc_.clipped;
    dc_ = saved_[static_cast<size_t>(index)];
    // The restored state leaves the stack, together with every state saved after it.
    saved_.resize(static_cast<size_t>(index));
    // The painter's clip is set again when either the state being left or the one restored had a
    // clip. Otherwise it stays as it is.
    if (hadClip || dc_.clipped) ApplyClip();
  }

  // Logical coordinates -> target coordinates of the painter.
  QTransform Map() const {
    QTransform page;
    if (data_.kind == MetafileData::Kind::Wmf) {
      // For WMF the window maps straight onto the target, and the viewport and map mode are not
      // used. A window extent of 0 falls back to the header's window. With a window of 1000 by 500
      // and a 200 by 100 target, sx and sy are 0.2 and the logical point (500, 250) lands at (100,
      // 50) from the target's corner.
      const QRectF w = data_.window;
      const double ex = dc_.windowExt.x() != 0 ? dc_.windowExt.x() : w.width();
      const double ey = dc_.windowExt.y() != 0 ? dc_.windowExt.y() : w.height();
      const double sx = target_.width() / ex;
      const double sy = target_.height() / ey;
      return dc_.world * QTransform(sx, 0, 0, sy, target_.left() - dc_.windowOrg.x() * sx,
                                    target_.top() - dc_.windowOrg.y() * sy);
    }
    double sx = 1, sy = 1;
    // Millimetres per logical unit, indexed by map mode 2 to 6: mode 2 is 0.1 mm.
    const double mmPerUnit[] = {0, 0, 0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
    switch (dc_.mapMode) {
      case 2: case 3: case 4: case 5: case 6:
        // Times 100 gives hundredths of a millimetre, and dividing by hmmPerPixel gives
        // reference-device pixels per unit. y is negated, so y grows upwards in these modes.
        sx = mmPerUnit[dc_.mapMode] * 100 / data_.hmmPerPixelX;
        sy = -mmPerUnit[dc_.mapMode] * 100 / data_.hmmPerPixelY;
        break;
      // Modes 7 and 8 scale by viewport over window. Mode 7 uses the smaller magnitude on both
      // axes and keeps each sign, so sx 2 and sy -0.5 become 0.5 and -0.5.
      case 7: case 8:
        sx = dc_.windowExt.x() != 0 ? dc_.viewportExt.x() / dc_.windowExt.x() : 1;
        sy = dc_.windowExt.y() != 0 ? dc_.viewportExt.y() / dc_.windowExt.y() : 1;
        if (dc_.mapMode == 7) {
          const double m = std::min(std::abs(sx), std::abs(sy));
          sx = std::copysign(m, sx);
          sy = std::copysign(m, sy);
        }
        break;
      // Any other mode, mode 1 included, takes one unit as one reference pixel.
      default: break;
    }
    page = QTransform(sx, 0, 0, sy, dc_.viewportOrg.x() - dc_.windowOrg.x() * sx,
                      dc_.viewportOrg.y() - dc_.windowOrg.y() * sy);
    // Reference pixels become hundredths of a millimetre through hmmPerPixel, and the frame is
    // then mapped onto the target. A frame 2540 wide on a 96-pixel target gives kx = 96 / 2540.
    const QRectF& f = data_.frame;
    const double kx = target_.width() / f.width();
    const double ky = target_.height() / f.height();
    const QTransform device(data_.hmmPerPixelX * kx, 0, 0, data_.hmmPerPixelY * ky, target_.left() - f.left() * kx,
                            target_.top() - f.top() * ky);
    // Applied in that order: world, then page, then device.
    return dc_.world * page * device;
  }

  // ----- drawing

  static QPainterPath RectPath(const QRectF& r) {
    QPainterPath p;
    p.addRect(r.normalized());
    return p;
  }

  static QPainterPath EllipsePath(const QRectF& r) {
    QPainterPath p;
    p.addEllipse(r.normalized());
    return p;
  }

  void MoveTo(const QPointF& p) {
    dc_.current = p;
    // In path mode a new subpath starts at the mapped point.
    if (inPath_) path_.moveTo(Map().map(p));
  }

  void LineTo(const QPointF& p) {
    const QTransform m = Map();
    if (inPath_) {
      // A path with no elements yet starts at the current point.
      if (path_.elementCount() == 0) path_.moveTo(m.map(dc_.current));
      path_.lineTo(m.map(p));
    } else {
      QPainterPath line;
      // Outside path mode the segment stays in logical units and goes to Shape as an open shape,
      // so it is stroked but never filled.
      line.moveTo(dc_.current);
      line.lineTo(p);
      Shape(line, false);
    }
    dc_.current = p;
  }

  // kind: 2 bezier, 3 polygon, 4 polyline, 5 bezier from the current point, 6 polyline from it.
  void Poly(std::uint32_t kind, const std::vector<QPointF>& pts) {
    QPainterPath p;
    size_t i = 0;
    if (kind == 5 || kind == 6) {
      // The -To kinds start from the current point, so every given point is drawn. The other kinds
      // start at the first point.
      p.moveTo(dc_.current);
    } else {
      if (pts.empty()) return;
      p.moveTo(pts[0]);
      i = 1;
    }
    if (kind == 2 || kind == 5) {
      // Curves take three points each, and one or two points left over are ignored. For kind 2, 7
      // points make two curves, and with 8 points the last one is unused.
      for (; i + 2 < pts.size(); i += 3) p.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    } else {
      for (; i < pts.size(); ++i) p.lineTo(pts[i]);
    }
    if (kind == 3) p.closeSubpath();
    // Only the -To kinds with points move the current point, to where the figure ends.
    if ((kind == 5 || kind == 6) && !pts.empty()) dc_.current = p.currentPosition();
    if (inPath_) {
      const QTransform m = Map();
      // The -To kinds continue the open path element by element, because addPath would start a new
      // subpath. Element 0 is the move to the current point and is used only when path_ is still
      // empty. Qt stores a cubic as a CurveTo element followed by two data elements, which is why
      // e skips two.
      if (kind == 5 || kind == 6) {
        if (path_.elementCount() == 0) path_.moveTo(m.map(p.elementAt(0)));
        for (int e = 1; e < p.elementCount(); ++e) {
          const QPainterPath::Element el = p.elementAt(e);
          if (el.type == QPainterPath::CurveToElement && e + 2 < p.elementCount()) {
            path_.cubicTo(m.map(QPointF(el)), m.map(QPointF(p.elementAt(e + 1))), m.map(QPointF(p.elementAt(e + 2))));
            e += 2;
          } else {
            path_.lineTo(m.map(QPointF(el)));
          }
        }
      } else {
        // The other kinds are added as a subpath of their own.
        path_.addPath(m.map(p));
      }
      return;
    }
    Shape(p, kind == 3);
  }

  void PolyPoly(bool polygon, const std::vector<QPointF>& pts, const std::vector<std::uint32_t>& counts) {
    QPainterPath p;
    size_t at = 0;
    for (std::uint32_t c : counts) {
      // Empty polygons are skipped. The callers have checked that the counts add up to no more
      // than the points.
      if (c == 0) continue;
      p.moveTo(pts[at]);
      for (std::uint32_t k = 1; k < c; ++k) p.lineTo(pts[at + k]);
      if (polygon) p.closeSubpath();
      at += c;
    }
    if (inPath_) {
      path_.addPath(Map().map(p));
      return;
    }
    Shape(p, polygon);
  }

  // kind: 0 arc, 1 chord, 2 pie, 3 arc from the current point (ArcTo).
  void ArcShape(int kind, QRectF box, const QPointF& start, const QPointF& end) {
    box = box.normalized();
    // An empty box draws nothing and leaves the current point where it was.
    if (box.width() <= 0 || box.height() <= 0) return;
    const QPointF c = box.center();
    // The angles are measured as if the box were a circle: x is scaled by the height and y by the
    // width, and y is negated so angles run anticlockwise. In a 200 by 100 box centred on the
    // origin, (100, 0) gives 0 degrees and (0, -50) gives 90.
    const double a0 = std::atan2(-(start.y() - c.y()) * box.width(), (start.x() - c.x()) * box.height()) * 180 / M_PI;
    const double a1 = std::atan2(-(end.y() - c.y()) * box.width(), (end.x() - c.x()) * box.height()) * 180 / M_PI;
    // The sweep ends up in (-360, 0) for clockwise arcs and in (0, 360] otherwise. Equal start and
    // end points give a full ellipse of 360 degrees either way.
    double sweep = a1 - a0;
    // Arcs run anticlockwise as seen on the device unless the direction was set to clockwise; a
    // mapping that turns the y axis over turns the direction as seen in logical units too.
    const QTransform m = Map();
    const bool flipped = m.determinant() < 0;
    // True when exactly one of the two holds.
    const bool clockwise = dc_.clockwiseArcs != flipped;
    if (clockwise) {
      while (sweep >= 0) sweep -= 360;
    } else {
      while (sweep <= 0) sweep += 360;
    }
    QPainterPath p;
    if (kind == 2) {
      // A pie is closed through the centre.
      p.moveTo(c);
      p.arcTo(box, a0, sweep);
      p.closeSubpath();
    } else if (kind == 3) {
      // ArcTo draws a line from the current point to the arc's start, and the current point ends
      // at the arc's end.
      p.moveTo(dc_.current);
      p.arcTo(box, a0, sweep);
      dc_.current = p.currentPosition();
    } else {
      // Arcs and chords start at the arc itself, with no joining line.
      p.arcMoveTo(box, a0);
      p.arcTo(box, a0, sweep);
      if (kind == 1) p.closeSubpath();
    }
    if (inPath_) {
      // In path mode the arc is only mapped and collected.
      path_.addPath(m.map(p));
      return;
    }
    Shape(p, kind == 1 || kind == 2);
  }

  QPen CurrentPen(const QTransform& m) const {
    const PenObj& pen = dc_.pen;
    // The low four bits are the line style, and 5 is no pen.
    const std::uint32_t style = pen.style & 0xF;
    if (style == 5) return QPen(Qt::NoPen);
    // sqrt |det| is the mapping's average scale. A width of 10 under a mapping that halves both
    // axes gives det 0.25, a scale of 0.5 and a 5 px pen.
    const double scale = std::sqrt(std::abs(m.determinant()));
    const double width = pen.width * scale;
    QPen q(ToQColor(pen.color));
    // Widths of zero or less, and mapped widths under 1 px, become Qt's cosmetic width of 0.
    if (pen.width <= 0 || width < 1.0 || !std::isfinite(width)) {
      q.setWidth(0);  // one device pixel
    } else {
      q.setWidthF(std::min(width, 32000.0));  // Qt takes no wider pen; nothing drawn is that wide
    }
    switch (style) {
      case 1: q.setStyle(Qt::DashLine); break;
      case 2: q.setStyle(Qt::DotLine); break;
      case 3: q.setStyle(Qt::DashDotLine); break;
      case 4: q.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
    if (pen.style & 0x10000) {  // geometric pens carry their own ends and joins
      const std::uint32_t cap = pen.style & 0xF00;
      q.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
      const std::uint32_t join = pen.style & 0xF000;
      q.setJoinStyle(join == 0x1000 ? Qt::BevelJoin : join == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
    } else {
      // Cosmetic pens always get round ends and joins.
      q.setCapStyle(Qt::RoundCap);
      q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
  }

  void Fill(const QPainterPath& p) {
    const BrushObj& b = dc_.brush;
    // A null brush fills nothing.
    if (b.style == 1) return;
    if (b.style == 2) {
      // A hatched brush first paints the background when bkMode is 2, then the hatch on top. A
      // hatch index of 6 or more fills solid.
      if (dc_.bkMode == 2) painter_->fillPath(p, ToQColor(dc_.bkColor));
      static const Qt::BrushStyle kHatch[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern,
                                              Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
      painter_->fillPath(p, QBrush(ToQColor(b.color), b.hatch < 6 ? kHatch[b.hatch] : Qt::SolidPattern));
      return;
    }
    painter_->fillPath(p, ToQColor(b.color));
  }

  // Fills (closed shapes) and outlines a path given in logical units.
  void Shape(const QPainterPath& logical, bool closed) {
    // In path mode shapes are collected in target coordinates, and nothing is painted.
    if (inPath_) {
      path_.addPath(Map().map(logical));
      return;
    }
    // The load pass has no painter. It only follows the state and checks the records.
    if (painter_ == nullptr) return;
    const QTransform m = Map();
    QPainterPath p = m.map(logical);
    // A shape with any coordinate at or beyond the limit, or not finite, is skipped whole.
    if (!Sane(p.controlPointRect())) return;
    // Fill mode 2 fills by winding; any other mode fills odd-even.
    p.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    // The fill comes before the stroke, so the outline lies on top.
    if (closed) Fill(p);
    const QPen pen = CurrentPen(m);
    if (pen.style() != Qt::NoPen) painter_->strokePath(p, pen);
  }

  void PaintPath(bool fill, bool stroke) {
    // Path mode ends and path_ is emptied even when nothing is painted, so the next path starts
    // fresh.
    inPath_ = false;
    QPainterPath p = path_;
    path_ = QPainterPath();
    // path_ is already in target coordinates. The current mapping still sets the pen width.
    if (painter_ == nullptr || !Sane(p.controlPointRect())) return;
    p.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    if (fill) Fill(p);
    if (stroke) {
      const QPen pen = CurrentPen(Map());
      if (pen.style() != Qt::NoPen) painter_->strokePath(p, pen);
    }
  }

  void ApplyClip() {
    if (painter_ == nullptr) return;
    if (dc_.clipped) {
      // setClipPath replaces the painter's clip. The save and restore in PlayMetafile remove it
      // once the walk is done.
      painter_->setClipPath(dc_.clip);
    } else {
      painter_->setClipping(false);
    }
  }

  void IntersectClip(const QRectF& logical) {
    QPainterPath p;
    p.addRect(logical.normalized());
    // Mapped into target coordinates, so under a rotating world transform the clip is no longer an
    // upright rectangle.
    p = Map().map(p);
    if (!Sane(p.controlPointRect())) return;
    // Each rectangle narrows the clip already set.
    dc_.clip = dc_.clipped ? dc_.clip.intersected(p) : p;
    dc_.clipped = true;
    ApplyClip();
  }

  void ResetClip() {
    dc_.clipped = false;
    dc_.clip = QPainterPath();
    ApplyClip();
  }

  // Text at a reference point: alignment, rotation, background and the font's size all follow the
  // mapping, and the glyphs stay upright whichever way the page's y axis runs.
  void Text(QPointF ref, QString text, std::uint32_t options, const QRectF& rect) {
    text = UpToNul(std::move(text));
    // Bit 0 of textAlign draws at the current point instead of the record's point, and then moves
    // it.
    const bool updateCp = dc_.textAlign & 1;
    if (updateCp) ref = dc_.current;
    if (painter_ == nullptr) return;
    const QTransform m = Map();
    const QPointF origin = m.map(ref);
    // ys and xs are the device lengths of one logical unit along y and along x.
    const double ys = Length(m.map(QPointF(0, 1)) - m.map(QPointF(0, 0)));
    const double xs = Length(m.map(QPointF(1, 0)) - m.map(QPointF(0, 0)));
    if ((options & 0x2) && !rect.isNull()) {  // ETO_OPAQUE: the rectangle takes the background colour
      QPainterPath box;
      box.addRect(rect.normalized());
      box = m.map(box);
      if (Sane(box.controlPointRect())) painter_->fillPath(box, ToQColor(dc_.bkColor));
    }
    // Empty text still paints its opaque rectangle above.
    if (text.isEmpty() || ys <= 0 || xs <= 0) return;
    const FontObj& f = dc_.font;
    // The em in device pixels is |height| times ys, and a height of 0 gives 12 px. A height of -16
    // with ys 0.5 gives 8 px.
    double em = (f.height == 0 ? 12 / ys : std::abs(f.height)) * ys;
    if (!std::isfinite(em) || em < 0.3 || em > 20000 || !std::isfinite(origin.x()) || !std::isfinite(origin.y()) ||
        std::abs(origin.x()) > kMaxTargetCoordinate || std::abs(origin.y()) > kMaxTargetCoordinate) {
      // An em outside 0.3 to 20000 px, or an origin that is not finite or lies beyond the limit,
      // draws nothing.
      return;
    }
    // A page stretched far more one way than the other leaves no readable text, and glyphs that
    // stretched are more than the font rasteriser is safe with.
    const double aniso = xs / ys;
    if (aniso > 16 || aniso < 1.0 / 16) return;
    // A static initialiser, so InstallFontSubstitutions runs once, the first time any text reaches
    // this point.
    static const bool substitutions = (InstallFontSubstitutions(), true);
    (void)substitutions;
    QFont font(f.face);
    // Large text is drawn as outlines of a moderate font scaled up, never as giant glyph images.
    const bool outlines = em * std::max(aniso, 1.0) > kMaxGlyphPixels;
    // Outlines use a 256 px font that fix then scales. Other text uses the em rounded to whole
    // pixels, at least 1.
    const int pixels = outlines ? 256 : std::max(1, static_cast<int>(std::lround(em)));
    font.setPixelSize(pixels);
    if (f.height > 0) {  // a cell height: the em is the cell less the internal leading
      const QFontMetricsF cell(font);
      const double h = cell.ascent() + cell.descent();
      // An em of 20 px where ascent plus descent come to 24 at 20 px becomes 16.67, and the font
      // is set to 17 px.
      if (h > 0) em = em * pixels / h;
      if (!outlines) font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    }
    // The weight is clamped to 100 to 900. A weight of 0 or less keeps the font's default.
    if (f.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const QFontMetricsF metrics(font);
    // With an em of 16.67 and a 17 px font, fix is about 0.98. For outlines it is em / 256.
    const double fix = em / font.pixelSize();  // what the whole-pixel size left over
    const double width = metrics.horizontalAdvance(text);
    double x = 0;
    // When bits 2 and 4 are both set, the text is centred on the reference point. Bit 2 alone ends
    // it there, and neither starts it there.
    if ((dc_.textAlign & 6) == 6) {
      x = -width / 2;
    } else if (dc_.textAlign & 2) {
      x = -width;
    }
    double baseline = metrics.ascent();
    // When bits 8 and 16 are both set, the baseline sits at the reference point. Bit 8 alone puts
    // the bottom there, and neither puts the top there.
    if ((dc_.textAlign & 24) == 24) {
      baseline = 0;
    } else if (dc_.textAlign & 8) {
      baseline = -metrics.descent();
    }
    // The glyphs are placed at the mapped origin, turned by the escapement (negated because y runs
    // down) and scaled by fix, with x also stretched by aniso. This is composed with base_ and not
    // with m, which keeps the glyphs upright when m flips y.
    QTransform local;
    local.translate(origin.x(), origin.y());
    if (f.escapement != 0) local.rotate(-f.escapement / 10.0);
    local.scale(fix * aniso, fix);
    painter_->save();
    // The clip is set after save, so restore removes it again.
    if ((options & 0x4) && !rect.isNull()) {  // ETO_CLIPPED
      QPainterPath box;
      box.addRect(rect.normalized());
      box = m.map(box);
      if (Sane(box.controlPointRect())) painter_->setClipPath(box, Qt::IntersectClip);
    }
    // The transform is replaced only until restore.
    painter_->setTransform(local * base_);
    // The opaque box covers the text's advance and its ascent plus descent, in font units.
    if (dc_.bkMode == 2) {
      painter_->fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                         ToQColor(dc_.bkColor));
    }
    if (outlines) {
      QPainterPath glyphs;
      // Outlines are filled as a path, so no glyph images of a giant size are made.
      glyphs.addText(QPointF(x, baseline), font, text);
      painter_->fillPath(glyphs, ToQColor(dc_.textColor));
    } else {
      painter_->setFont(font);
      painter_->setPen(ToQColor(dc_.textColor));
      painter_->drawText(QPointF(x, baseline), text);
    }
    painter_->restore();
    // width * fix * aniso is the advance in device pixels along x, and dividing by xs (which
    // equals aniso * ys) gives width * fix / ys.
    if (updateCp) dc_.current = ref + QPointF(width * fix / ys, 0);  // the advance in logical units
  }

  const MetafileData& data_;
  // Points at the data being loaded, and is written only for a plain WMF's window.
  MetafileData* parsing_;
  QPainter* painter_;
  QRectF target_;
  // The caller's transform when the walk started.
  QTransform base_;
  Dc dc_;
  // Holds at most kMaxSavedStates states.
  std::vector<Dc> saved_;
  // Fixed at the header's object count.
  std::vector<GdiObject> objects_;
  // A min-heap of freed WMF slots.
  std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> freedSlots_;
  // Slots from here up were never used.
  size_t nextUnusedSlot_ = 0;
  bool inPath_ = false;
  QPainterPath path_;
  // Only the first window origin or extent record sets the box of a plain WMF.
  bool sawWindowOrg_ = false;
  bool sawWindowExt_ = false;
};

// ---------------------------------------------------------------------------------------------
// Headers

int Natural(double pixels) {
  // Refuses sizes that are not finite or are above kMaxNaturalPixels, then rounds to the nearest
  // pixel.
  if (!std::isfinite(pixels) || pixels > kMaxNaturalPixels) throw MetafileFormatError("図の大きさが範囲外");
  return static_cast<int>(std::lround(pixels));
}

void ParseEmfHeader(MetafileData& d) {
  const Bytes r{reinterpret_cast<const unsigned char*>(d.bytes.data()), d.bytes.size()};
  // The header's size is at offset 4. It must be at least 88, a multiple of 4 and no larger than
  // the file.
  const std::uint32_t size = r.U32(4);
  if (size < 88 || size % 4 != 0 || size > r.n) throw MetafileFormatError("ヘッダーが壊れている");
  const Bytes h{r.p, size};
  // A 16-bit count, so the object table has at most 65535 slots.
  d.objectCount = h.U16(56);
  // The reference device's size in pixels is at 72 and 76, and in millimetres at 80 and 84, times
  // 100 to give hundredths. A header of 108 bytes or more with micrometres at 100 and 104 replaces
  // the millimetres, divided by 10. 1920 px over 508 mm gives 50800 / 1920, about 26.46 hundredths
  // of a millimetre per pixel.
  double devX = h.I32(72), devY = h.I32(76);
  double hmmX = h.I32(80) * 100.0, hmmY = h.I32(84) * 100.0;
  if (size >= 108 && h.I32(100) > 0 && h.I32(104) > 0) {
    hmmX = h.I32(100) / 10.0;
    hmmY = h.I32(104) / 10.0;
  }
  if (devX > 0 && devY > 0 && hmmX > 0 && hmmY > 0) {
    d.hmmPerPixelX = hmmX / devX;
    d.hmmPerPixelY = hmmY / devY;
  } else {  // no usable reference device: take a 96-ppi screen
    d.hmmPerPixelX = d.hmmPerPixelY = 2540.0 / 96;
  }
  // The frame is in hundredths of a millimetre.
  d.frame = QRectF(QPointF(h.I32(24), h.I32(28)), QPointF(h.I32(32), h.I32(36)));
  if (d.frame.width() <= 0 || d.frame.height() <= 0) {
    // No frame: the bounds in device pixels, right and bottom inclusive.
    const QRectF b(QPointF(h.I32(8), h.I32(12)), QPointF(h.I32(16) + 1.0, h.I32(20) + 1.0));
    // Bounds from 0 to 99 make a frame 100 reference pixels wide, times hmmPerPixelX.
    d.frame = QRectF(QPointF(b.left() * d.hmmPerPixelX, b.top() * d.hmmPerPixelY),
                     QPointF(b.right() * d.hmmPerPixelX, b.bottom() * d.hmmPerPixelY));
  }
  if (d.frame.width() <= 0 || d.frame.height() <= 0) throw MetafileFormatError("図の大きさがない");
  // Hundredths of a millimetre times 96 / 2540: a frame 2540 wide gives 96 px.
  d.naturalWidth = Natural(d.frame.width() * 96 / 2540);
  d.naturalHeight = Natural(d.frame.height() * 96 / 2540);
  d.recordsAt = size;
}

bool IsWmfHeader(const Bytes& r, size_t at) {
  // The length is tested before any field is read.
  if (r.n < at + 18) return false;
  const std::uint16_t type = r.U16(at), headerWords = r.U16(at + 2), version = r.U16(at + 4);
  // Type 1 or 2, a nine-word header, and one of the two version values.
  return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

void ParseWmfHeader(MetafileData& d, bool placeable) {
  const Bytes r{reinterpret_cast<const unsigned char*>(d.bytes.data()), d.bytes.size()};
  size_t at = 0;
  if (placeable) {
    // The box is read as left, top, right and bottom at 6 to 12 and normalised. Units per inch are
    // at 14, and the records' header follows at 22.
    const QRectF box(QPointF(r.I16(6), r.I16(8)), QPointF(r.I16(10), r.I16(12)));
    d.window = box.normalized();
    d.unitsPerInch = r.U16(14);
    if (d.unitsPerInch == 0) throw MetafileFormatError("ヘッダーに1インチあたりの単位数がない");
    if (d.window.width() <= 0 || d.window.height() <= 0) throw MetafileFormatError("図の大きさがない");
    at = 22;
  }
  if (!IsWmfHeader(r, at)) throw MetafileFormatError("ヘッダーが壊れている");
  // The object count is at offset 10 of the records' header.
  d.objectCount = r.U16(at + 10);
  d.recordsAt = at + 18;
}

}  // namespace

void ParseMetafile(MetafileData& d) {
  const Bytes r{reinterpret_cast<const unsigned char*>(d.bytes.data()), d.bytes.size()};
  if (r.n >= 44 && r.U32(0) == 1 && r.U32(40) == 0x464D4520) {
    d.kind = MetafileData::Kind::Emf;
    ParseEmfHeader(d);
  } else if (r.n >= 4 && r.U32(0) == 0x9AC6CDD7) {
    d.kind = MetafileData::Kind::Wmf;
    ParseWmfHeader(d, true);
  } else if (IsWmfHeader(r, 0)) {
    d.kind = MetafileData::Kind::Wmf;
    ParseWmfHeader(d, false);
  } else {
    throw MetafileFormatError("EMF・WMFのメタファイルではない");
  }
  Player(d, &d, nullptr, QRectF(0, 0, 100, 100)).Run();
  if (d.kind == MetafileData::Kind::Wmf) {
    // A plain WMF whose records set no usable window has no size and is refused.
    if (d.unitsPerInch == 0 && (d.window.width() == 0 || d.window.height() == 0)) {
      throw MetafileFormatError("図の大きさがない");
    }
    const QRectF w = d.window.normalized();
    if (d.unitsPerInch > 0) {
      // A placeable box 1440 wide at 1440 units per inch gives 96 px. Without units per inch,
      // window units are taken as pixels.
      d.naturalWidth = Natural(w.width() * 96 / d.unitsPerInch);
      d.naturalHeight = Natural(w.height() * 96 / d.unitsPerInch);
    } else {
      d.naturalWidth = Natural(w.width());
      d.naturalHeight = Natural(w.height());
    }
  }
}

void PlayMetafile(const MetafileData& data, QPainter& painter, const QRectF& target) {
  if (target.width() == 0 || target.height() == 0) return;
  // Saved and restored, so the clip and other painter state set during the walk do not reach the
  // caller.
  painter.save();
  try {
    Player(data, nullptr, &painter, target).Run();
  } catch (const MetafileFormatError&) {
    // Checked when loaded; a record the check passed draws what it could.
  }
  painter.restore();
}
