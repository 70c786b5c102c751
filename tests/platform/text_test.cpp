// Code page 932, number conversions, number formats and line lists.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/text.h"

namespace {

// Writes each byte as two uppercase hex digits, high half first, so byte 0xA5 gives "A5" and n
// bytes give 2n characters; iterating as unsigned char keeps bytes of 0x80 and up from shifting to
// a negative index.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

// Pairs a UTF-8 string with its expected code-page bytes written as hex text; half the hex length
// is the expected byte count.
struct Cp932Case {
  const char* utf8;
  const char* hex;
};

// Characters whose bytes differ between code-page tables, plus plain ones of each kind.
TEST(TextCp932, MicrosoftTableRoundTripsAndByteLengths) {
  // Each case is checked three ways: the bytes written, the conversion back to the same UTF-8, and
  // Cp932Length agreeing with the byte count.
  const Cp932Case cases[] = {
      {"～", "8160"}, {"－", "817C"}, {"㎡", "8775"}, {"①", "8740"}, {"⑤", "8744"}, {"≦", "8185"},
      {"≧", "8186"},  {"√", "81E3"},  {"а", "8470"},  {"･", "A5"},   {"ｱ", "B1"},   {"あ", "82A0"},
      {"\\", "5C"},   {"~", "7E"},    {"A", "41"},    {"　", "8140"}, {"］", "816E"},
      {"аt", "847074"}, {"KZ20 -50 -12 (Z27) ］", "4B5A3230202D3530202D313220285A32372920816E"},
  };
  for (const Cp932Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string bytes = Utf8ToCp932(c.utf8);
    EXPECT_EQ(Hex(bytes), c.hex);
    EXPECT_EQ(Cp932ToUtf8(bytes), c.utf8);
    // The byte count comes from the hex text: "847074" has 6 digits, so "аt" must count as 3
    // bytes, one two-byte character and one single byte.
    EXPECT_EQ(Cp932Length(c.utf8), static_cast<int>(std::string(c.hex).size() / 2));
  }
}

// Each character with no code-page byte, and each broken UTF-8 sequence, becomes one '?';
// Cp932Length counts "☃全角" as 1 + 2 + 2 = 5, the snowman taking the single byte of its '?'.
TEST(TextCp932, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no code-page byte
  EXPECT_EQ(Utf8ToCp932("€1"), "?1");
  EXPECT_EQ(Utf8ToCp932("x\xFFy"), "x?y");                   // broken UTF-8
  // The two bytes left of the unfinished sequence give a single '?', not one per byte.
  EXPECT_EQ(Utf8ToCp932("数\xE6\x95"), "\x90\x94?");        // cut-off sequence at the end
  EXPECT_EQ(Cp932Length("☃全角"), 5);
  // The converter starts fresh after a failure.
  EXPECT_EQ(Hex(Utf8ToCp932("～")), "8160");
}

// Both entry points reject the same inputs: the throwing form raises EConvertError, and the try
// form returns false and leaves its output as it was.
TEST(TextCp932, InvalidBytesRaiseOrReportFalse) {
  for (const char* bad : {"\x85\x40", "ab\x81", "\x80", "\xFF", "\x81\x20"}) {
    SCOPED_TRACE(Hex(bad));
    EXPECT_THROW(Cp932ToUtf8(bad), EConvertError);
    std::string out = "kept";
    EXPECT_FALSE(TryCp932ToUtf8(bad, out));
    EXPECT_EQ(out, "kept");
  }
  std::string out;
  // On success the output is overwritten; four bytes make two two-byte characters.
  EXPECT_TRUE(TryCp932ToUtf8("\x82\xA0\x8E\x9A", out));
  EXPECT_EQ(out, "あ字");
}

TEST(TextUtf8, WellFormedBytesOnly) {
  const struct {
    const char* bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"plan.kd10", true},
      {"床版.kd10", true},
      {"\xF0\x9F\x98\x80", true},  // U+1F600, four bytes
      {"\x8F\xB0\x94\xC5.kd10", false},  // "床版" in code page 932
      {"\xE5\xBA", false},                // cut short
      {"\xC0\xAF", false},                // "/" in two bytes (overlong)
      {"\xED\xA0\x80", false},            // a surrogate
      {"\xF4\x90\x80\x80", false},        // past U+10FFFF
      {"a\x80", false},                    // a stray continuation byte
  };
  // Hex of each input is streamed on failure because several inputs are not printable as UTF-8.
  for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << Hex(c.bytes);
}

TEST(TextConversions, StrToIntAcceptance) {
  // Leading blanks are accepted but trailing ones are not ("12 " is rejected); '$' and "0x" mark
  // hex, read as a 32-bit pattern, so "$FFFFFFFF" is -1 while "$100000000" overflows; decimal text
  // must fit in int32. The minimum is spelled -2147483647 - 1 because 2147483648 alone does not
  // fit in int.
  const std::pair<const char*, int> accepted[] = {
      {"0", 0},           {"123", 123},         {"  42", 42},         {"-17", -17},   {"+5", 5},
      {"$1F", 31},        {"0x1f", 31},         {"0X10", 16},         {"-$10", -16},  {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"$FFFFFFFF", -1},
  };
  for (const auto& [text, value] : accepted) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StrToInt(text), value);
    EXPECT_EQ(StrToIntDef(text, -99), value);
  }
  const char* rejected[] = {"", " ", "12 ", "1.5", "1e3", "abc", "12a", "- 1", "--1", "2147483648",
                            "-2147483649", "12345678901", "$", "0x", "$1G", "$100000000", "１２", "1,000"};
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToInt(text), EConvertError);
    // StrToIntDef returns its default, here -99, for every input that StrToInt rejects.
    EXPECT_EQ(StrToIntDef(text, -99), -99);
  }
}

TEST(TextConversions, StrToFloatAcceptance) {
  // Unlike StrToInt, blanks may stand on both sides; underflow ("1e-400") reads as 0, but overflow
  // ("1e999") is rejected, as are hex, inf, nan, a lone "." or "-", and a blank inside the number.
  const std::pair<const char*, double> accepted[] = {
      {"1.5", 1.5},   {" 7.35 ", 7.35}, {"  7.35", 7.35}, {"-0.5", -0.5}, {"+2", 2.0},   {".5", 0.5},
      {"5.", 5.0},    {"1e3", 1000.0},  {"1.5E-2", 0.015}, {"67.84", 67.84}, {"0.500", 0.5}, {"1e-400", 0.0},
  };
  for (const auto& [text, value] : accepted) {
    SCOPED_TRACE(text);
    // EXPECT_DOUBLE_EQ allows a difference of up to four units in the last place, so the check
    // does not hinge on the final bit of the parse.
    EXPECT_DOUBLE_EQ(StrToFloat(text), value);
    EXPECT_DOUBLE_EQ(StrToFloatDef(text, -99.0), value);
  }
  const char* rejected[] = {"", " ", "1,5", "1.2.3", "e5", "1e", "1e+", "abc", "1.5x", "--1", "1e999",
                            "0x10", "inf", "nan", ".", "-", "7 .35", "７"};
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToFloat(text), EConvertError);
    EXPECT_EQ(StrToFloatDef(text, -99.0), -99.0);
  }
}

TEST(TextConversions, TrimRemovesBlanksAndControlsOnly) {
  // Trim strips blanks, tabs, line breaks and control bytes such as 0x01 and 0x1F from both ends,
  // but leaves the multibyte ideographic space.
  EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(Trim("\x01x\x1f"), "x");
  EXPECT_EQ(Trim("　全角　"), "　全角　");  // ideographic spaces are text
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

TEST(TextFormats, FloatToStrUsesFifteenDigitsAndGeneralNotation) {
  // Fifteen significant digits make 0.1 + 0.2 print "0.3". Exponent form is written as "1E-6" with
  // no '+' and no padded exponent; 1e-5 still prints as "0.00001" and 1e14 in full, while 1e15
  // switches to exponent form. 999999999999999.9 rounds up to a 16th digit, giving "1E15".
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {4.0, "4"},
      {0.1 + 0.2, "0.3"},
      {1e-6, "1E-6"},
      {1e15, "1E15"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.9, "1E15"},
      {1.5e-7, "1.5E-7"},
      {-1e-7, "-1E-7"},
      {1e-5, "0.00001"},
      {0.00012, "0.00012"},
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {12345.678, "12345.678"},
      {67.84, "67.84"},
      {1234567890123456789.0, "1.23456789012346E18"},
      {100000000000000.5, "100000000000001"},  // a tie at the 15th digit goes away from zero
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FloatToStr(value), text);
  }
  // What is written reads back as the same number of 15 digits.
  for (double v : {67.84, 0.1 + 0.2, 1.0 / 3.0, 1e-6, 2.5e20}) EXPECT_EQ(FloatToStr(StrToFloat(FloatToStr(v))), FloatToStr(v));
}

// FloatToStr writes the value rounded half away from zero to 15 significant digits of its 18-digit
// decimal expansion. The reference here takes those 18 digits from printf ("%.17e") and rounds them
// on its own; the program's text has to carry the same digits and read back as the same number, for
// every kind of double (random bit patterns, powers of two down to the subnormals and the numbers just
// below them, decimal fractions).
TEST(TextFormats, FloatToStrKeepsFifteenDigitsOfPrintfsExpansion) {
  // Only the first five mismatches are reported, so a broken formatter does not flood the output;
  // the final check still sees the total.
  int differing = 0;
  // The significant digits of |v| rounded to 15, without trailing zeros, and the text "d.ddde+x"
  // they make: the reference.
  auto reference = [](double v, std::string& digits) {
    char printed[64];
    // "%.17e" prints one digit, a point, 17 digits and a signed exponent: 18 significant digits,
    // and the point at index 1 is skipped when the digits are taken.
    std::snprintf(printed, sizeof printed, "%.17e", v);
    std::string d = std::string(1, printed[0]) + std::string(printed + 2, 17);
    int exponent = std::atoi(std::strchr(printed, 'e') + 1);
    // Rounding half away from zero on the 16th digit is always upward here, because check passes
    // only positive values.
    const bool up = d[15] >= '5';
    d.resize(15);
    if (up) {
      // A carry turns trailing 9s into 0s; if all 15 are 9 (999999999999999 followed by 7), a
      // leading 1 is inserted, the 16th digit dropped and the exponent raised, giving "1" with
      // exponent + 1.
      int i = 14;
      while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
      if (i < 0) {
        d.insert(d.begin(), '1');
        d.pop_back();
        ++exponent;
      } else {
        ++d[static_cast<size_t>(i)];
      }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    digits = d;
    // For digits "1" and exponent 15 the text is "1.0e15"; strtod reads it to compare the values,
    // not only the digits.
    return d.substr(0, 1) + "." + d.substr(1) + "0e" + std::to_string(exponent);
  };
  // The significant digits of the program's text (mantissa digits without leading or trailing zeros).
  auto significant = [](const std::string& text) {
    // Only digits before 'E' are kept, minus leading zeros, so "0.00012" yields "12" and "-2.5"
    // yields "25"; stripping trailing zeros turns "100000000000000" into "1".
    std::string d;
    for (char c : text) {
      if (c == 'E') break;
      if (c >= '0' && c <= '9' && !(d.empty() && c == '0')) d.push_back(c);
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    return d;
  };
  auto check = [&](double v) {
    // Zero is skipped because significant drops the only digit of "0" and would return an empty
    // string.
    if (!std::isfinite(v) || v == 0.0) return;
    // A negative value would put '-' at printed[0] and break the digit extraction in reference.
    v = std::fabs(v);
    std::string digits;
    const std::string rounded = reference(v, digits);
    const std::string text = FloatToStr(v);
    // The digits alone do not fix the exponent, so the text must also read back to the same double
    // as the reference text.
    const bool same = significant(text) == digits && StrToFloat(text) == std::strtod(rounded.c_str(), nullptr);
    if (!same && ++differing <= 5) ADD_FAILURE() << rounded << " vs " << text;
  };
  // A fixed seed gives the same bit patterns on every run, so a failure can be reproduced.
  std::mt19937_64 bits(20261217);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t u = bits();
    double v;
    // Reinterpreting random bits reaches subnormals, NaNs and infinities; check drops the
    // non-finite ones.
    std::memcpy(&v, &u, sizeof v);
    check(v);
  }
  // k runs from the smallest subnormal, 2^-1074, to the largest finite power, 2^1023; ldexp(3.0,
  // k) adds a second set bit, and nextafter toward zero gives the double just below each power (0
  // at k = -1074, which check skips).
  for (int k = -1074; k < 1024; ++k) {
    check(std::ldexp(1.0, k));
    check(std::ldexp(3.0, k));
    check(std::nextafter(std::ldexp(1.0, k), 0.0));
  }
  // Thousandths, hundredths and sevenths give decimal fractions whose nearest double lies just off
  // a short decimal, and repeating expansions.
  for (int i = 0; i < 100000; ++i) {
    check(i / 1000.0);
    check(i * 0.01);
    check(i / 7.0);
  }
  EXPECT_EQ(differing, 0);
}

struct MaskCase {
  const char* mask;
  double value;
  const char* text;
};

// '#' is an optional digit, '0' a required one, and ',' groups by three; extra digits are rounded
// off, so 0.04 under "##0.#" gives "0". Without a '0' before the point the integer zero is dropped
// (".5").
TEST(TextFormats, FormatFloatMasks) {
  const MaskCase cases[] = {
      {"##,##0", 2900, "2,900"},
      {"##,##0", 0, "0"},
      {"##,##0", 1234567, "1,234,567"},
      {"##,##0", 999.5, "1,000"},
      {"###,##0", 123456.4, "123,456"},
      {"##,##0.#", 12345.67, "12,345.7"},
      {"##,##0.#", 1000, "1,000"},
      {"##0.#", 26.3, "26.3"},
      {"##0.#", 137, "137"},
      {"##0.#", 0.04, "0"},
      {"##0.###", 8.3333, "8.333"},
      {"###0", 1234.4, "1234"},
      {"#####0", 261.33, "261"},
      {"#####0", 1234567, "1234567"},
      {"####0.###", 201.1, "201.1"},
      {"####0.###", 0.0005, "0.001"},
      {"0.####", 0.84999, "0.85"},
      {"0.####", 0.000049, "0"},
      {"0.##0", 1.5, "1.500"},
      {"0.##0", 2, "2.000"},
      {"0.##0", 1.23456, "1.235"},
      {"###.0", 0.5, ".5"},
      {"###.0", 1, "1.0"},
      {"###.0", 123.45, "123.5"},
      {"####0.#", 12.25, "12.3"},
      {"#####0", -12.5, "-13"},
      {"0.00", -0.004, "0.00"},       // rounds to zero: no sign
      {"0.0 'kN'", 2.25, "2.3 kN"},   // quoted literal
      {"0.0;(0.0);ゼロ", -1.25, "(1.3)"},
      {"0.0;(0.0);ゼロ", 0.01, "ゼロ"},
      {"", 0.1 + 0.2, "0.3"},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
    // A ';' separates positive, negative and zero sections: the zero section is chosen when the
    // value rounds to zero (0.01 gives "0.0", so "ゼロ"), and the negative section is written
    // without a minus sign. An empty mask gives the 15-digit general form.
    EXPECT_EQ(FormatFloat(c.mask, c.value), c.text);
  }
}

// printf would round these ties to even (or below, where the stored double is just under the tie).
TEST(TextFormats, FormatFloatRoundsTiesAwayFromZero) {
  // 2.675 and 1.005 are stored just under the tie, yet the expected text rounds up, so rounding
  // must follow the decimal digits the value shows, not its exact binary value.
  const MaskCase cases[] = {
      {"##0", 782.5, "783"},   {"##0", 0.5, "1"},      {"##0", 1.5, "2"},      {"##0", 2.5, "3"},
      {"##0", -2.5, "-3"},     {"###.0", 10.25, "10.3"}, {"###.0", 10.35, "10.4"}, {"0.00", 2.675, "2.68"},
      {"0.00", 1.005, "1.01"}, {"0.##0", 0.1235, "0.124"}, {"##0.#", 0.05, "0.1"},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
    EXPECT_EQ(FormatFloat(c.mask, c.value), c.text);
  }
}

TEST(TextFormats, FormatLikePrintfWithTiesAwayFromZero) {
  // Conversions follow printf apart from %f ties: 235 / 1.5 = 156.666… gives 156.67; -1.005 in
  // "%8.2f" gives "-1.01" padded to 8; "%.3e" keeps printf's "e+03", unlike FloatToStr's 'E'.
  EXPECT_EQ(Format("%d.%d", 1, 0), "1.0");
  EXPECT_EQ(Format("F/1.5=%.2f", 235 / 1.5), "F/1.5=156.67");
  EXPECT_EQ(Format("F/1.5=%.2f", 205 / 1.5), "F/1.5=136.67");
  EXPECT_EQ(Format("F=%.0f", 0.5), "F=1");
  EXPECT_EQ(Format("%.0f|%.0f", 2.5, -2.5), "3|-3");
  EXPECT_EQ(Format("%6d", 1568), "  1568");
  EXPECT_EQ(Format("%.3f", 0.5), "0.500");
  EXPECT_EQ(Format("%.2f", 7.35), "7.35");
  EXPECT_EQ(Format("[%8.2f][%-7.1f][%05.1f][%+.1f]", -1.005, 2.25, 2.25, 3.0), "[   -1.01][2.3    ][002.3][+3.0]");
  EXPECT_EQ(Format("連続支持 ：[%s] %5s|%-3s|", "ＯＫ", "ab", "c"), "連続支持 ：[ＯＫ]    ab|c  |");
  EXPECT_EQ(Format("%ls", L"wide"), "wide");
  EXPECT_EQ(Format("%d%% %x %lld %c %.3e", 5, 255, 12345678901LL, 'Z', 1234.56), "5% ff 12345678901 Z 1.235e+03");
}

TEST(TextLines, SplitAtAnyBreakWithoutPhantomLine) {
  // CR LF, a lone LF and a lone CR each end a line, and a break at the end adds no empty line: ""
  // gives none, "\r\n" one empty line; "a\n\r" and "a\r\r\n" are two breaks each.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\r", {"a", ""}},
      {"a\r\r\n", {"a", ""}},
      {"DATA_END\r\n\r\n", {"DATA_END", ""}},
  };
  for (const auto& [text, lines] : cases) {
    SCOPED_TRACE(Hex(text));
    EXPECT_EQ(SplitLines(text), lines);
  }
}

TEST(TextLines, JoinPutsCrLfAfterEveryLineAndRoundTrips) {
  // CR LF follows every line, the last included, which is the break SplitLines drops, so lists
  // ending in empty lines, like {"a", ""}, survive the round trip.
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
  EXPECT_EQ(JoinLinesCrLf({"a", "b"}), "a\r\nb\r\n");
  const std::vector<std::vector<std::string>> lists = {{"a", ""}, {"", "", "x"}, {"全角", "DATA_END"}};
  for (const auto& lines : lists) EXPECT_EQ(SplitLines(JoinLinesCrLf(lines)), lines);
}

}  // namespace
