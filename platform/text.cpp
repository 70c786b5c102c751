// Text helpers: code page 932 conversions, number conversions and number formats.
#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------------------------
// Code page 932

bool IsAscii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// One converter per direction and thread. Code page 932 keeps no shift state, but the converter is
// still reset to its initial state before every conversion, so nothing left over from an earlier
// (possibly broken) text can leak into the next one.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  // Converts as much as possible; returns 0 when done, else the errno of the stop (EILSEQ at an
  // unconvertible sequence, EINVAL at an incomplete one). `in` is advanced past what was converted.
  int Run(std::string_view& in, std::string& out) {
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    int result = 0;
    while (src_left > 0) {
      char buffer[1024];
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        result = errno;
        break;
      }
    }
    in.remove_prefix(in.size() - src_left);
    return result;
  }

 private:
  iconv_t cd_;
};

Converter& ToCp932() {
  thread_local Converter converter("CP932", "UTF-8");
  converter.Reset();
  return converter;
}

Converter& FromCp932() {
  thread_local Converter converter("UTF-8", "CP932");
  converter.Reset();
  return converter;
}

// Bytes of the character at the front of s: a whole UTF-8 sequence, or a broken one (a lead byte
// with the continuation bytes that follow it, or a stray byte) that stands for one character.
size_t Utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  size_t i = 1;
  while (i < n && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

bool DecodeCp932(std::string_view bytes, std::string& utf8) {
  utf8.clear();
  if (IsAscii(bytes)) {
    utf8.assign(bytes);
    return true;
  }
  utf8.reserve(bytes.size() * 3 / 2);
  return FromCp932().Run(bytes, utf8) == 0;
}

// ---------------------------------------------------------------------------------------------
// Decimal digits of a double

// |v| as decimal digits d1 d2 ... dn (d1 != 0, no trailing zeros) with value 0.d1d2...dn x 10^exp10.
struct Decimal {
  std::string digits;  // empty for zero
  int exp10 = 0;
};

// Rounds a digit string half away from zero so that `keep` digits stay (keep may be <= 0, which
// leaves either nothing or a single carried 1).
void RoundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp10;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exp10 = 0;
}

// |v| rounded to 15 significant digits. The double is first written with 18 correctly rounded
// significant digits, and those are rounded half away from zero to 15: 0.1 + 0.2 gives 0.3, and a
// value that reads 2.675 (stored as 2.67499999999999982...) stays 2.675 so that a later rounding to
// two decimals treats it as the tie it is meant to be.
Decimal Digits15(double v) {
  Decimal d;
  v = std::fabs(v);
  if (v == 0.0) return d;
  // The exact decimal expansion rounded to 18 significant digits, as "%.17e" writes it
  // ("d.ddddddddddddddddde[+-]xx") without going through printf.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, v, std::chars_format::scientific, 17);
  *written.ptr = '\0';
  const char* e = std::strchr(buffer, 'e');
  d.digits.push_back(buffer[0]);
  d.digits.append(buffer + 2, static_cast<size_t>(e - (buffer + 2)));
  d.exp10 = std::atoi(e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  RoundDigits(d, 15);
  return d;
}

// Rounds to `decimals` places after the point, half away from zero on the 15-digit value.
Decimal RoundedToDecimals(double v, int decimals) {
  Decimal d = Digits15(v);
  if (!d.digits.empty()) RoundDigits(d, d.exp10 + decimals);
  return d;
}

// Integer part of a decimal ("" when below 1).
std::string IntegerDigits(const Decimal& d) {
  if (d.digits.empty() || d.exp10 <= 0) return "";
  std::string s = d.digits.substr(0, static_cast<size_t>(std::min<int>(d.exp10, static_cast<int>(d.digits.size()))));
  s.append(static_cast<size_t>(std::max(0, d.exp10 - static_cast<int>(d.digits.size()))), '0');
  return s;
}

// Fraction digits of a decimal, exactly `count` of them (zero padded).
std::string FractionDigits(const Decimal& d, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    const int index = d.exp10 + i;  // digit index in d.digits of the (i+1)-th decimal
    s.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0');
  }
  return s;
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

// Fixed notation with exactly `decimals` places, ties away from zero ("%.nf" of the number's
// decimal value).
std::string FixedText(double v, int decimals) {
  if (!std::isfinite(v)) return NonFinite(v);
  const Decimal d = RoundedToDecimals(v, decimals);
  std::string integer = IntegerDigits(d);
  if (integer.empty()) integer = "0";
  std::string s = (std::signbit(v) && !d.digits.empty()) ? "-" : "";
  s += integer;
  if (decimals > 0) s += "." + FractionDigits(d, decimals);
  return s;
}

[[noreturn]] void ThrowNotInteger(std::string_view s) {
  throw EConvertError("'" + std::string(s) + "' は有効な整数値ではありません。");
}

[[noreturn]] void ThrowNotFloat(std::string_view s) {
  throw EConvertError("'" + std::string(s) + "' は有効な浮動小数点値ではありません。");
}

bool ParseInt(std::string_view s, int& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return false;
  unsigned long long magnitude = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (base == 16) {
    // Hex digits give the 32-bit pattern ("$FFFFFFFF" is -1).
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = ~bits + 1u;
    value = static_cast<std::int32_t>(bits);
    return true;
  }
  if (negative ? magnitude > 2147483648ull : magnitude > 2147483647ull) return false;
  value = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
  return true;
}

bool ParseFloat(std::string_view s, double& value) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && s[begin] == ' ') ++begin;
  while (end > begin && s[end - 1] == ' ') --end;
  std::string_view t = s.substr(begin, end - begin);
  // [sign] digits [. digits] [(E|e) [sign] digits], at least one mantissa digit.
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  const size_t body = i;
  int mantissa_digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++mantissa_digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  bool negative_exponent = false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      negative_exponent = t[i] == '-';
      ++i;
    }
    int exponent_digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  if (i != t.size()) return false;
  std::string_view number = t.substr(body);
  std::string copy(number);
  if (!copy.empty() && copy.front() == '.') copy.insert(copy.begin(), '0');
  double magnitude = 0.0;
  const auto [ptr, ec] = std::from_chars(copy.data(), copy.data() + copy.size(), magnitude);
  if (ec == std::errc::result_out_of_range) {
    if (!negative_exponent) return false;  // too large for a double
    magnitude = 0.0;                       // too small: zero
  } else if (ec != std::errc() || ptr != copy.data() + copy.size()) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

// ---------------------------------------------------------------------------------------------
// FormatFloat masks

std::vector<std::string_view> SplitSections(std::string_view mask) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(mask.substr(start));
  return sections;
}

std::string ApplySection(std::string_view section, double magnitude, bool negative) {
  // First pass: where the placeholders are.
  int integer_placeholders = 0;
  int first_zero_integer = -1;  // index among the integer placeholders of the first '0'
  int decimal_placeholders = 0;
  int last_zero_decimal = 0;  // decimals up to and including the last '0' after the point
  bool thousands = false;
  bool seen_point = false;
  char quote = 0;
  for (char c : section) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c == ',' && !seen_point) {
      thousands = true;
    } else if (c == '0' || c == '#') {
      if (seen_point) {
        ++decimal_placeholders;
        if (c == '0') last_zero_decimal = decimal_placeholders;
      } else {
        if (c == '0' && first_zero_integer < 0) first_zero_integer = integer_placeholders;
        ++integer_placeholders;
      }
    }
  }
  const int min_integer_digits = first_zero_integer < 0 ? 0 : integer_placeholders - first_zero_integer;

  const Decimal d = RoundedToDecimals(magnitude, decimal_placeholders);
  std::string integer = IntegerDigits(d);
  if (static_cast<int>(integer.size()) < min_integer_digits) {
    integer.insert(0, static_cast<size_t>(min_integer_digits) - integer.size(), '0');
  }
  std::string fraction = FractionDigits(d, decimal_placeholders);
  while (static_cast<int>(fraction.size()) > last_zero_decimal && fraction.back() == '0') fraction.pop_back();

  // Second pass: write the text. The integer digits fill the integer placeholders from the right;
  // digits beyond them all go at the first placeholder.
  std::string out;
  if (negative && !d.digits.empty()) out += '-';
  const int n = static_cast<int>(integer.size());
  int next_digit = 0;  // index into `integer` of the next digit to write
  auto write_integer_digit = [&](int count) {
    for (int k = 0; k < count && next_digit < n; ++k) {
      out += integer[static_cast<size_t>(next_digit)];
      ++next_digit;
      const int remaining = n - next_digit;
      if (thousands && remaining > 0 && remaining % 3 == 0) out += ',';
    }
  };
  int integer_seen = 0;
  int decimal_seen = 0;
  seen_point = false;
  quote = 0;
  for (char c : section) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        out += c;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
      if (integer_placeholders == 0) write_integer_digit(n);
      if (!fraction.empty()) out += '.';
    } else if (c == ',' && !seen_point) {
      // Grouping is written with the digits.
    } else if (c == '0' || c == '#') {
      if (seen_point) {
        if (decimal_seen < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(decimal_seen)];
        ++decimal_seen;
      } else {
        const int placeholders_left = integer_placeholders - integer_seen;  // this one included
        ++integer_seen;
        // Digits still to write beyond the placeholders that follow this one.
        const int count = (n - next_digit) - (placeholders_left - 1);
        write_integer_digit(count);
      }
    } else {
      out += c;
    }
  }
  if (!seen_point && integer_placeholders == 0) write_integer_digit(n);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  Converter& converter = ToCp932();
  while (!utf8.empty()) {
    if (converter.Run(utf8, out) == 0) break;
    // A character the code page cannot hold, or a broken sequence: one "?" for it.
    out += '?';
    utf8.remove_prefix(Utf8SequenceLength(utf8));
    converter.Reset();
  }
  return out;
}

std::string Cp932ToUtf8(std::string_view bytes) {
  std::string utf8;
  if (!DecodeCp932(bytes, utf8)) throw EConvertError("コードページ932のテキストとして読めないバイト列です。");
  return utf8;
}

bool TryCp932ToUtf8(std::string_view bytes, std::string& utf8) {
  std::string decoded;
  if (!DecodeCp932(bytes, decoded)) return false;
  utf8 = std::move(decoded);
  return true;
}

bool IsUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t more = 0;
    std::uint32_t code = 0, least = 0;
    if ((lead >> 5) == 0x6) {
      more = 1, code = lead & 0x1Fu, least = 0x80;
    } else if ((lead >> 4) == 0xE) {
      more = 2, code = lead & 0x0Fu, least = 0x800;
    } else if ((lead >> 3) == 0x1E) {
      more = 3, code = lead & 0x07u, least = 0x10000;
    } else {
      return false;
    }
    if (bytes.size() - i <= more) return false;
    for (size_t k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

int Cp932Length(std::string_view utf8) {
  if (IsAscii(utf8)) return static_cast<int>(utf8.size());
  return static_cast<int>(Utf8ToCp932(utf8).size());
}

int StrToInt(std::string_view s) {
  int value = 0;
  if (!ParseInt(s, value)) ThrowNotInteger(s);
  return value;
}

int StrToIntDef(std::string_view s, int fallback) {
  int value = 0;
  return ParseInt(s, value) ? value : fallback;
}

double StrToFloat(std::string_view s) {
  double value = 0.0;
  if (!ParseFloat(s, value)) ThrowNotFloat(s);
  return value;
}

double StrToFloatDef(std::string_view s, double fallback) {
  double value = 0.0;
  return ParseFloat(s, value) ? value : fallback;
}

std::string Trim(std::string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  return std::string(s.substr(begin, end - begin));
}

std::string IntToStr(long long v) { return std::to_string(v); }

std::string FloatToStr(double v) {
  if (!std::isfinite(v)) return NonFinite(v);
  const Decimal d = Digits15(v);
  if (d.digits.empty()) return "0";
  std::string s = std::signbit(v) ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  const int exponent = d.exp10 - 1;  // scientific exponent: v = d1.d2... x 10^exponent
  if (exponent < -5 || exponent >= 15) {
    s += d.digits[0];
    if (n > 1) s += "." + d.digits.substr(1);
    s += "E" + std::to_string(exponent);
    return s;
  }
  if (d.exp10 <= 0) {
    s += "0.";
    s.append(static_cast<size_t>(-d.exp10), '0');
    s += d.digits;
  } else if (d.exp10 >= n) {
    s += d.digits;
    s.append(static_cast<size_t>(d.exp10 - n), '0');
  } else {
    s += d.digits.substr(0, static_cast<size_t>(d.exp10)) + "." + d.digits.substr(static_cast<size_t>(d.exp10));
  }
  return s;
}

// Rounding: the value is taken at 15 significant digits (as FloatToStr shows it) and rounded half
// away from zero at the mask's last decimal place, so 782.5 -> "783", 10.25 "###.0" -> "10.3" and
// 2.675 "0.00" -> "2.68" (the double just below 2.675 reads 2.675 at 15 digits).
std::string FormatFloat(std::string_view mask, double v) {
  if (mask.empty()) return FloatToStr(v);
  if (!std::isfinite(v)) return NonFinite(v);
  const std::vector<std::string_view> sections = SplitSections(mask);
  const bool negative = std::signbit(v) && v != 0.0;
  const double magnitude = std::fabs(v);
  // Sections: positive;negative;zero. A negative number written with its own section gets no sign;
  // the zero section is used when the value rounds to zero in the first section.
  std::string_view section = sections[0];
  bool write_sign = negative;
  if (negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    write_sign = false;
  }
  if (sections.size() >= 3 && !sections[2].empty()) {
    const std::string first = ApplySection(sections[0], magnitude, false);
    if (first.find_first_of("123456789") == std::string::npos) return ApplySection(sections[2], 0.0, false);
  }
  return ApplySection(section, magnitude, write_sign);
}

std::string Format(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  const char* p = format;
  while (*p != '\0') {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    // One conversion: %[flags][width][.precision][length]type
    const char* start = p++;
    std::string flags;
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) flags += *p++;
    int width = -1;
    if (*p == '*') {
      width = va_arg(args, int);
      ++p;
    } else {
      if (*p >= '0' && *p <= '9') width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        precision = va_arg(args, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    std::string length;
    while (*p != '\0' && std::strchr("hlLqjzt", *p) != nullptr) length += *p++;
    const char type = *p;
    if (type == '\0') {
      out.append(start);
      break;
    }
    ++p;
    std::string conv = "%" + flags;
    if (width >= 0) conv += std::to_string(width);
    if (precision >= 0) conv += "." + std::to_string(precision);
    char buffer[512];
    auto printf_one = [&](auto value) {
      const std::string full = conv + length + type;
      std::snprintf(buffer, sizeof buffer, full.c_str(), value);
      out += buffer;
    };
    switch (type) {
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        if (length == "ll" || length == "q" || length == "j") {
          printf_one(va_arg(args, long long));
        } else if (length == "l" || length == "z" || length == "t") {
          printf_one(va_arg(args, long));
        } else {
          printf_one(va_arg(args, int));
        }
        break;
      case 'c':
        printf_one(va_arg(args, int));
        break;
      case 's': {
        if (!length.empty()) {  // wide string
          printf_one(va_arg(args, const wchar_t*));
          break;
        }
        const char* s = va_arg(args, const char*);
        std::string text = s != nullptr ? s : "";
        if (precision >= 0 && static_cast<int>(text.size()) > precision) text.resize(static_cast<size_t>(precision));
        if (width > static_cast<int>(text.size())) {
          const std::string pad(static_cast<size_t>(width) - text.size(), ' ');
          text = flags.find('-') != std::string::npos ? text + pad : pad + text;
        }
        out += text;
        break;
      }
      case 'f':
      case 'F': {
        const double value = length == "L" ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
        std::string text = FixedText(value, precision < 0 ? 6 : precision);
        const bool minus = !text.empty() && text[0] == '-';
        if (!minus && std::isfinite(value)) {
          if (flags.find('+') != std::string::npos) {
            text.insert(0, "+");
          } else if (flags.find(' ') != std::string::npos) {
            text.insert(0, " ");
          }
        }
        if (width > static_cast<int>(text.size())) {
          const size_t pad = static_cast<size_t>(width) - text.size();
          if (flags.find('-') != std::string::npos) {
            text.append(pad, ' ');
          } else if (flags.find('0') != std::string::npos && std::isfinite(value)) {
            const size_t sign = (!text.empty() && (text[0] == '-' || text[0] == '+' || text[0] == ' ')) ? 1 : 0;
            text.insert(sign, pad, '0');
          } else {
            text.insert(0, pad, ' ');
          }
        }
        out += text;
        break;
      }
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L") {
          printf_one(va_arg(args, long double));
        } else {
          printf_one(va_arg(args, double));
        }
        break;
      default:
        out.append(start, p);
        break;
    }
  }
  va_end(args);
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}
