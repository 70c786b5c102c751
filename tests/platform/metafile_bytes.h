// Metafiles written byte by byte from the published EMF and WMF record layouts, for the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

class EmfBytes {
 public:
  // frame in 0.01 mm; the reference device has 10 0.01-mm units per pixel (254 pixels per inch).
  EmfBytes(int frameLeft, int frameTop, int frameRight, int frameBottom, int handles = 8) {
    U32(1), U32(108);
    I32(0), I32(0), I32(frameRight / 10), I32(frameBottom / 10);  // bounds
    I32(frameLeft), I32(frameTop), I32(frameRight), I32(frameBottom);
    U32(0x464D4520), U32(0x10000), U32(0), U32(0);  // signature, version, bytes, records (set at End)
    U16(static_cast<std::uint16_t>(handles)), U16(0);
    U32(0), U32(0), U32(0);      // description, palette
    I32(2540), I32(2540);        // device pixels
    I32(254), I32(254);          // millimetres
    U32(0), U32(0), U32(0);      // pixel format, OpenGL
    I32(254000), I32(254000);    // micrometres
    records_ = 1;
  }
  // One record: type, then 32-bit parameters.
  EmfBytes& Rec(std::uint32_t type, std::initializer_list<std::int64_t> params) {
    U32(type), U32(static_cast<std::uint32_t>(8 + 4 * params.size()));
    for (std::int64_t p : params) U32(static_cast<std::uint32_t>(p));
    ++records_;
    return *this;
  }
  // A record with a raw body (padded to 4 bytes).
  EmfBytes& Raw(std::uint32_t type, std::string body) {
    while (body.size() % 4) body += '\0';
    U32(type), U32(static_cast<std::uint32_t>(8 + body.size()));
    b_ += body;
    ++records_;
    return *this;
  }
  // EMR_EXTCREATEFONTINDIRECTW with a LOGFONTW.
  EmfBytes& Font(std::uint32_t index, int height, const std::u16string& face, int charset = 128, int escapement = 0) {
    std::string body = Le32(index) + Le32(static_cast<std::uint32_t>(height)) + Le32(0) +
                       Le32(static_cast<std::uint32_t>(escapement)) + Le32(0) + Le32(400);
    body += std::string{'\0', '\0', '\0', static_cast<char>(charset), '\0', '\0', '\0', '\0'};
    std::string name;
    for (char16_t c : face) name += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    name.resize(64, '\0');
    return Raw(82, body + name);
  }
  // EMR_EXTTEXTOUTW at (x, y).
  EmfBytes& TextW(int x, int y, const std::u16string& text) {
    std::string body = Le32(0) + Le32(0) + Le32(0) + Le32(0);  // bounds
    body += Le32(1) + Le32(0) + Le32(0);                        // graphics mode, scales
    body += Le32(static_cast<std::uint32_t>(x)) + Le32(static_cast<std::uint32_t>(y));
    body += Le32(static_cast<std::uint32_t>(text.size())) + Le32(76) + Le32(0);  // chars, string offset, options
    body += Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0);                    // rectangle, dx offset
    for (char16_t c : text) body += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return Raw(84, body);
  }
  std::string End() {
    Rec(14, {0, 16, 20});
    std::string out = b_;
    Put(out, 48, static_cast<std::uint32_t>(out.size()));
    Put(out, 52, records_);
    return out;
  }

  static std::string Le32(std::uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                       static_cast<char>(v >> 24)};
  }
  static void Put(std::string& s, size_t at, std::uint32_t v) { s.replace(at, 4, Le32(v)); }

 private:
  void U32(std::uint32_t v) { b_ += Le32(v); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void U16(std::uint16_t v) { b_ += std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
  std::string b_;
  std::uint32_t records_ = 0;
};

class WmfBytes {
 public:
  // A placeable file (bounding box in units of 1/unitsPerInch inch) or, with unitsPerInch 0, a plain one.
  WmfBytes(int left, int top, int right, int bottom, int unitsPerInch, int objects = 8) {
    if (unitsPerInch > 0) {
      W(0xCDD7), W(0x9AC6), W(0);
      W(static_cast<std::uint16_t>(left)), W(static_cast<std::uint16_t>(top)), W(static_cast<std::uint16_t>(right)),
          W(static_cast<std::uint16_t>(bottom));
      W(static_cast<std::uint16_t>(unitsPerInch)), W(0), W(0);
      std::uint16_t sum = 0;
      for (size_t i = 0; i < 20; i += 2) sum ^= static_cast<std::uint16_t>(Byte(i) | (Byte(i + 1) << 8));
      W(sum);
    }
    header_ = b_.size();
    W(1), W(9), W(0x0300), W(0), W(0), W(static_cast<std::uint16_t>(objects)), W(0), W(0), W(0);
  }
  // One record: function, then 16-bit parameters in file order.
  WmfBytes& Rec(std::uint16_t function, std::initializer_list<int> params) {
    const std::uint32_t words = static_cast<std::uint32_t>(3 + params.size());
    W(static_cast<std::uint16_t>(words & 0xFFFF)), W(static_cast<std::uint16_t>(words >> 16)), W(function);
    for (int p : params) W(static_cast<std::uint16_t>(p));
    return *this;
  }
  // A record with a raw parameter body (padded to 2 bytes).
  WmfBytes& Raw(std::uint16_t function, std::string body) {
    if (body.size() % 2) body += '\0';
    const std::uint32_t words = static_cast<std::uint32_t>(3 + body.size() / 2);
    W(static_cast<std::uint16_t>(words & 0xFFFF)), W(static_cast<std::uint16_t>(words >> 16)), W(function);
    b_ += body;
    return *this;
  }
  // META_CREATEFONTINDIRECT: height, charset and a face name in the system code page.
  WmfBytes& Font(int height, int charset, const std::string& face) {
    std::string body = Le16(static_cast<std::uint16_t>(height)) + Le16(0) + Le16(0) + Le16(0) + Le16(400);
    body += std::string{'\0', '\0', '\0', static_cast<char>(charset), '\0', '\0', '\0', '\0'};
    std::string name = face;
    name.resize(32, '\0');
    return Raw(0x02FB, body + name);
  }
  // META_TEXTOUT with the bytes as they stand.
  WmfBytes& TextOut(int x, int y, const std::string& bytes) {
    std::string body = Le16(static_cast<std::uint16_t>(bytes.size())) + bytes;
    if (body.size() % 2) body += '\0';
    body += Le16(static_cast<std::uint16_t>(y)) + Le16(static_cast<std::uint16_t>(x));
    return Raw(0x0521, body);
  }
  std::string End() {
    Rec(0, {});
    std::string out = b_;
    const std::uint32_t words = static_cast<std::uint32_t>((out.size() - header_) / 2);
    out.replace(header_ + 6, 4, EmfBytes::Le32(words));
    return out;
  }

  static std::string Le16(std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

 private:
  unsigned Byte(size_t i) const { return static_cast<unsigned char>(b_[i]); }
  void W(std::uint16_t v) { b_ += Le16(v); }
  std::string b_;
  size_t header_ = 0;
};
