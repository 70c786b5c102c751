// Fuzzing the RTF reader: any bytes must either read or raise ERtfError, never crash, hang or
// allocate without bound; what reads is valid UTF-8 with no control characters but tabs, so the
// rich edit's lines are exactly the paragraphs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/rtf.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool ValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    std::uint32_t c = 0;
    if (b < 0x80) {
      len = 1, c = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4, c = b & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    static const std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
    i += len;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  RtfDocument doc;
  try {
    doc = ParseRtf(bytes);
  } catch (const ERtfError&) {
    return 0;
  }
  size_t total = 0;
  for (const RtfParagraph& p : doc.paragraphs) {
    for (const RtfRun& r : p.runs) {
      Check(!r.text.empty());
      Check(ValidUtf8(r.text) && ValidUtf8(r.fontName));
      for (char c : r.text) Check(static_cast<unsigned char>(c) >= 0x20 || c == '\t');
      Check(r.halfPoints >= 0);
      total += r.text.size();
    }
  }
  Check(total <= 4 * size);  // every character of text came from at least one byte of the file
  return 0;
}
