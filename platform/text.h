// Text helpers: UTF-8 inside the program, code page 932 at the edges, and the number conversions and
// formats the program's texts rely on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised by the conversions below when a text is not a number of the asked kind.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Code page 932 (the Microsoft table). A character the code page cannot hold becomes "?".
std::string Utf8ToCp932(std::string_view utf8);
// Raises EConvertError when the bytes are not valid code page 932.
std::string Cp932ToUtf8(std::string_view bytes);
bool TryCp932ToUtf8(std::string_view bytes, std::string& utf8);
// True when the bytes are well-formed UTF-8 (no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view bytes);
// Byte length of a UTF-8 text once encoded in code page 932 (full-width 2, half-width katakana 1).
int Cp932Length(std::string_view utf8);

// Decimal integer: blanks before, an optional sign, digits (also "$"/"0x" hex); anything else raises.
// Values outside 32 bits raise too.
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int fallback);
// Decimal number with "." and optional exponent; blanks at both ends ignored; anything else raises.
double StrToFloat(std::string_view s);
double StrToFloatDef(std::string_view s, double fallback);
// Removes characters <= ' ' at both ends.
std::string Trim(std::string_view s);
std::string IntToStr(long long v);
// General format: 15 significant digits, no trailing zeros, fixed notation for 1e-5 <= |x| < 1e15,
// otherwise mantissa + "E" + signed exponent.
std::string FloatToStr(double v);
// Masks such as "##,##0", "##0.###", "0.##0", "###.0": ties rounded away from zero.
std::string FormatFloat(std::string_view mask, double v);
// printf-style formatting into a std::string ("%d.%d", "F/1.5=%.2f", "%6d", "%s"). "%f" rounds ties
// away from zero on the number's decimal value, as FormatFloat does ("%.0f" of 0.5 is "1"); the other
// conversions are those of printf. "%s" takes a const char*.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Line lists: split at CR, LF or CR LF with no phantom last line; joined with CR LF after every line.
std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLinesCrLf(const std::vector<std::string>& lines);
