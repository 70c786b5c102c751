// The RTF reader: groups, control words and text, with the font and colour tables, character
// formatting, paragraphs and Japanese in \'hh bytes or \u code units. Every destination that is not
// shown text (pictures, objects, field instructions, style sheets, document information and
// everything marked \*) is skipped whole.
#include "platform/rtf.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/text.h"

// Runs are joined with no separator, so a paragraph without runs gives an empty string.
std::string RtfParagraph::PlainText() const {
  std::string out;
  for (const RtfRun& run : runs) out += run.text;
  return out;
}

namespace {

// Deeper nesting than this is not a document a writer made.
constexpr size_t kMaxDepth = 256;
// More formatted runs than this is refused rather than held.
constexpr size_t kMaxRuns = 200'000;

// Destinations whose text is never shown.
const std::set<std::string_view> kSkipped = {
    "stylesheet", "info",      "pict",      "object",    "header",     "headerl",    "headerr",     "headerf",
    "footer",     "footerl",   "footerr",   "footerf",   "footnote",   "fldinst",    "listtext",    "pntext",
    "pntxta",     "pntxtb",    "xe",        "tc",        "rxe",        "template",   "revtbl",      "filetbl",
    "listtable",  "listoverridetable",      "shp",       "shpinst",    "shppict",    "nonshppict",  "themedata",
    "colorschememapping",      "latentstyles",           "datastore",  "rsidtbl",    "generator",   "pgdsctbl",
    "private",    "bkmkstart", "bkmkend",   "do",        "annotation", "atnid",      "atnauthor",   "result",
    "objdata"};

// Encodes one code point as 1 to 4 UTF-8 bytes depending on its range; for example 0x3042 gives
// the bytes E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Code points for the bytes 0x80 to 0x9F, indexed by the byte minus 0x80; DecodeBytes passes every
// other byte through as the code point with the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Used only to split the byte-by-byte fallback into units, so that a pair the converter rejects
// costs a single "?".
bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Bytes of code page 932 or 1252 as UTF-8; what code page 932 cannot read becomes "?".
std::string DecodeBytes(std::string_view bytes, bool cp932) {
  // The whole buffer is converted in one call first; only when that fails is it redone unit by
  // unit, where a lead byte takes the next byte with it and a lead byte at the very end stands
  // alone.
  std::string out;
  if (cp932) {
    if (TryCp932ToUtf8(bytes, out)) return out;
    out.clear();
    for (size_t i = 0; i < bytes.size();) {
      const size_t len = IsCp932Lead(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
      std::string one;
      out += TryCp932ToUtf8(bytes.substr(i, len), one) ? one : std::string("?");
      i += len;
    }
    return out;
  }
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b);
  }
  return out;
}

// A font table entry; charset stays at -1 until \fcharset gives one, which sends decoding back to
// the document's code page.
struct FontEntry {
  std::string name;
  int charset = -1;  // -1: not given
};

// Where a group's text and control words go: shown text, nothing, font names, or colour
// components.
enum class Dest { Text, Skip, FontTable, ColorTable };

// One State per open group; OpenGroup copies the parent's State, so formatting set inside a group
// ends when the group closes.
struct State {
  Dest dest = Dest::Text;
  int font = -1;
  int halfPoints = 0;
  int color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int script = 0;  // 1 superscript, -1 subscript
  int uc = 1;  // characters that stand in for each \u
};

// A single-pass reader over the input: pos_ advances through in_, stack_ holds one State per open
// group, code-page bytes collect in bytes_ until a change of formatting or destination flushes
// them into the current paragraph's runs.
class Parser {
 public:
  explicit Parser(std::string_view in) : in_(in) {}

  // A UTF-8 byte-order mark and leading whitespace are allowed before the "{\rtf" the document
  // must begin with.
  RtfDocument Run() {
    size_t start = 0;
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < in_.size() && (in_[start] == ' ' || in_[start] == '\r' || in_[start] == '\n' || in_[start] == '\t')) {
      ++start;
    }
    if (in_.substr(start, 5) != "{\\rtf") throw ERtfError("RTF文書ではありません。");
    pos_ = start;
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        OpenGroup();
      } else if (c == '}') {
        if (CloseGroup()) break;  // the document's own group closed: what follows is not read
      } else if (c == '\\') {
        Control();
      } else if (c == '\r' || c == '\n') {
        // line ends in the file are not text
      } else {
        Char(c);
      }
    }
    // Input that ends before the outermost group closes is refused, even if its text was read.
    if (!closed_) throw ERtfError("RTF文書が途中で終わっています。");
    return std::move(doc_);
  }

 private:
  State& Top() { return stack_.back(); }
  const State& Top() const { return stack_.back(); }

  // Pending bytes are flushed under the parent's formatting before the child group starts; the
  // first group starts from a default State.
  void OpenGroup() {
    if (stack_.size() >= kMaxDepth) throw ERtfError("RTF文書の入れ子が深すぎます。");
    Flush();
    stack_.push_back(stack_.empty() ? State{} : Top());
  }

  // True when the outermost group closed.
  bool CloseGroup() {
    if (stack_.empty()) throw ERtfError("RTF文書の括弧が対応していません。");
    Flush();
    if (Top().dest == Dest::FontTable) FontNameDone();
    stack_.pop_back();
    pendingSkip_ = 0;
    if (stack_.empty()) {
      EndParagraph(false);
      closed_ = true;
      return true;
    }
    return false;
  }

  // ----- control words and symbols

  void Control() {
    if (pos_ >= in_.size()) throw ERtfError("RTF文書が途中で終わっています。");
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      Symbol(c);
      return;
    }
    const size_t begin = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - begin < 32) ++pos_;
    const std::string_view word = in_.substr(begin, pos_ - begin);
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;  // an overlong word is cut, not split
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    // A hyphen is a sign only when a digit follows it; otherwise the hyphen stays in the input as
    // text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParam = true;
      // Accumulation stops growing at 1e11 and the value is then clamped to the int range, so an
      // overlong parameter such as 99999999999999 becomes 2147483647 rather than overflowing.
      if (param < 100'000'000'000LL) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    const int value = static_cast<int>(std::max(-2147483647LL, std::min(2147483647LL, param)));
    Word(word, hasParam, value);
  }

  // A backslash followed by a non-letter: a hex byte escape, the ignorable-destination mark, a
  // line end acting as a paragraph mark, an escaped character, or a special space or hyphen.
  void Symbol(char c) {
    if (c == '\'') {
      // Both hex digits are consumed even when invalid, so a bad escape never reads its digits as
      // text.
      if (pos_ + 2 > in_.size()) throw ERtfError("RTF文書が途中で終わっています。");
      const int hi = Hex(in_[pos_]), lo = Hex(in_[pos_ + 1]);
      pos_ += 2;
      if (hi < 0 || lo < 0) return;  // not a hexadecimal byte: dropped
      // The byte joins bytes_ like literal text, so a double-byte character written as two hex
      // escapes decodes as one character.
      Char(static_cast<char>(hi * 16 + lo));
      return;
    }
    if (c == '*') {
      Flush();
      Top().dest = Dest::Skip;
      return;
    }
    if (c == '\r' || c == '\n') {
      if (Consume()) return;
      if (Top().dest == Dest::Text) EndParagraph(true);
      return;
    }
    if (c == '\\' || c == '{' || c == '}') {
      Char(c);
      return;
    }
    if (Consume()) return;
    if (c == '~') Unicode(0x00A0);
    if (c == '_') Unicode(0x2011);
    // \- (optional hyphen) and any other symbol show nothing
  }

  // A control word with its optional parameter, applied to the innermost group's State.
  void Word(std::string_view w, bool hasParam, int value) {
    State& s = Top();
    if (w == "bin") {  // binary data: skipped whatever the destination
      // The count must fit in the remaining input; otherwise the document is treated as truncated.
      if (value < 0 || static_cast<size_t>(value) > in_.size() - pos_) throw ERtfError("RTF文書が途中で終わっています。");
      pos_ += static_cast<size_t>(value);
      return;
    }
    if (s.dest == Dest::Skip) return;
    if (w == "fonttbl") {
      Flush();
      s.dest = Dest::FontTable;
      fontEntry_ = -1;
      return;
    }
    if (w == "colortbl") {
      Flush();
      s.dest = Dest::ColorTable;
      color_ = Color{};
      return;
    }
    if (kSkipped.count(w)) {
      Flush();
      s.dest = Dest::Skip;
      return;
    }
    // Inside the font table, \f starts a new entry, finishing the previous name, and creates the
    // entry even if it never gets a name or charset.
    if (s.dest == Dest::FontTable) {
      if (w == "f") {
        FontNameDone();
        fontEntry_ = value;
        fonts_[value];
      } else if (w == "fcharset" && fontEntry_ >= 0) {
        fonts_[fontEntry_].charset = value;
      }
      return;
    }
    if (s.dest == Dest::ColorTable) {
      // Components are packed with red in the low byte, green in the next and blue above, so
      // \red255\green128\blue0 gives 0x0080FF.
      if (w == "red") color_.value = (color_.value & ~0x0000FFu) | static_cast<TColor>(value & 0xFF);
      if (w == "green") color_.value = (color_.value & ~0x00FF00u) | (static_cast<TColor>(value & 0xFF) << 8);
      if (w == "blue") color_.value = (color_.value & ~0xFF0000u) | (static_cast<TColor>(value & 0xFF) << 16);
      if (w == "red" || w == "green" || w == "blue") color_.given = true;
      return;
    }
    // The parameter is cast to 16 bits, so a negative value maps to the corresponding code unit,
    // -4 giving 0xFFFC; the next uc characters are then owed as fallback.
    if (w == "u") {
      Unicode(static_cast<char32_t>(static_cast<std::uint16_t>(value)));
      pendingSkip_ = s.uc;
      return;
    }
    // A control word read while fallback characters are still owed counts as one of them and is
    // dropped.
    if (Consume()) return;
    if (w == "uc") {
      s.uc = std::max(0, std::min(value, 16));
    } else if (w == "ansicpg") {
      Flush();
      // Bytes read so far are flushed first, so they decode under the previous code-page setting.
      ansiCp932_ = value == 932;
    } else if (w == "deff") {
      defaultFont_ = value;
    } else if (w == "par" || w == "line" || w == "sect" || w == "page") {
      EndParagraph(true);
    } else if (w == "tab") {
      Unicode('\t');
    } else if (w == "emdash") {
      Unicode(0x2014);
    } else if (w == "endash") {
      Unicode(0x2013);
    } else if (w == "lquote") {
      Unicode(0x2018);
    } else if (w == "rquote") {
      Unicode(0x2019);
    } else if (w == "ldblquote") {
      Unicode(0x201C);
    } else if (w == "rdblquote") {
      Unicode(0x201D);
    } else if (w == "bullet") {
      Unicode(0x2022);
    } else if (w == "f") {
      Flush();
      s.font = value;
    } else if (w == "fs") {
      Flush();
      // The size is kept in half points and clamped to 0..3276; 0 means no size given, and the run
      // then takes the control's size.
      s.halfPoints = std::max(0, std::min(value, 3276));
    } else if (w == "cf") {
      Flush();
      s.color = value;
    } else if (w == "b") {
      Flush();
      // Without a parameter the style is switched on; with one, only 0 switches it off, so \b0
      // ends bold.
      s.bold = !hasParam || value != 0;
    } else if (w == "i") {
      Flush();
      s.italic = !hasParam || value != 0;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
      Flush();
      s.underline = !hasParam || value != 0;
    } else if (w == "ulnone") {
      Flush();
      s.underline = false;
    } else if (w == "super" || w == "sub" || w == "nosupersub") {
      Flush();
      s.script = w == "super" ? 1 : w == "sub" ? -1 : 0;
    } else if (w == "plain") {
      Flush();
      s.font = -1;
      s.halfPoints = 0;
      s.color = 0;
      s.bold = s.italic = s.underline = false;
      s.script = 0;
    }
    // every other control word is formatting this reader does not keep
  }

  // A character standing in for the last \u is dropped.
  bool Consume() {
    if (pendingSkip_ <= 0) return false;
    --pendingSkip_;
    return true;
  }

  // ----- text

  void Char(char c) {
    State& s = Top();
    if (s.dest == Dest::Skip) return;
    if (s.dest == Dest::FontTable) {
      if (c == ';') {
        FontNameDone();
      } else if (fontEntry_ >= 0) {
        fontBytes_ += c;
      }
      return;
    }
    if (s.dest == Dest::ColorTable) {
      // Each ';' commits one colour, so an entry with no components is stored with given false,
      // and Append never uses it.
      if (c == ';') {
        colors_.push_back(color_);
        color_ = Color{};
      }
      return;
    }
    if (Consume()) return;
    bytes_ += c;
  }

  void Unicode(char32_t c) {
    if (Top().dest != Dest::Text) return;
    Flush();
    if (c >= 0xD800 && c < 0xDC00) {
      highSurrogate_ = c;
      return;
    }
    if (c >= 0xDC00 && c < 0xE000) {
      // A low surrogate joins a stored high one; a low surrogate on its own becomes "?".
      if (highSurrogate_ != 0) {
        Append(DecodedPair(highSurrogate_, c));
      } else {
        Append("?");
      }
      highSurrogate_ = 0;
      return;
    }
    // A high surrogate not followed by a low one is dropped when the next code point arrives.
    highSurrogate_ = 0;
    std::string utf8;
    AppendUtf8(utf8, c);
    Append(utf8);
  }

  static std::string DecodedPair(char32_t hi, char32_t lo) {
    std::string utf8;
    // For example, 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    AppendUtf8(utf8, 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00));
    return utf8;
  }

  // The font's own charset decides when it is given: 128 selects code page 932, and any other
  // value besides 1 selects code page 1252; charset 1 or no charset falls back to the document's
  // \ansicpg setting.
  bool Cp932ForCurrentFont() const {
    const int font = Top().font >= 0 ? Top().font : defaultFont_;
    const auto it = fonts_.find(font);
    if (it != fonts_.end() && it->second.charset >= 0) {
      if (it->second.charset == 128) return true;
      if (it->second.charset != 1) return false;  // a set of its own (0 is Western)
    }
    return ansiCp932_;
  }

  // Pending code-page bytes into the current run.
  void Flush() {
    if (bytes_.empty()) return;
    const std::string text = DecodeBytes(bytes_, Cp932ForCurrentFont());
    bytes_.clear();
    Append(text);
  }

  // Builds the run format from the current State and merges the text into the last run when the
  // format matches, so runs split only where the formatting changes.
  void Append(std::string utf8) {
    // Control characters are not text (line ends come only from paragraph marks); tabs stay.
    std::erase_if(utf8, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
    if (utf8.empty()) return;
    const State& s = Top();
    RtfRun format;
    const int font = s.font >= 0 ? s.font : defaultFont_;
    const auto it = fonts_.find(font);
    if (it != fonts_.end()) format.fontName = it->second.name;
    format.halfPoints = s.halfPoints;
    // Colour index 0, an index past the table, and an entry with no components all leave the run
    // without a colour of its own.
    if (s.color > 0 && static_cast<size_t>(s.color) < colors_.size() && colors_[static_cast<size_t>(s.color)].given) {
      format.color = colors_[static_cast<size_t>(s.color)].value;
      format.hasColor = true;
    }
    format.bold = s.bold;
    format.italic = s.italic;
    format.underline = s.underline;
    format.script = s.script;
    std::vector<RtfRun>& runs = paragraph_.runs;
    if (runs.empty() || !SameFormat(runs.back(), format)) {
      // runCount_ counts runs across the whole document, not per paragraph.
      if (++runCount_ > kMaxRuns) throw ERtfError("RTF文書の書式が多すぎます。");
      runs.push_back(std::move(format));
    }
    runs.back().text += utf8;
  }

  // Colours are compared only when both runs have one, so runs without a colour match whatever
  // value their color field holds.
  static bool SameFormat(const RtfRun& a, const RtfRun& b) {
    return a.fontName == b.fontName && a.halfPoints == b.halfPoints && a.hasColor == b.hasColor &&
           (!a.hasColor || a.color == b.color) && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.script == b.script;
  }

  // `explicitly`: a paragraph mark; otherwise the end of the document, which keeps only a
  // paragraph that has text.
  void EndParagraph(bool explicitly) {
    // At the end of the document the stack is already empty, and Flush needs Top(), so the flush
    // is skipped there; CloseGroup has already flushed.
    if (!stack_.empty()) Flush();
    if (!explicitly && paragraph_.runs.empty()) return;
    doc_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RtfParagraph{};
  }

  // Called at each ';', at the next \f and when the font table group closes, so the last name is
  // kept even without a trailing ';'.
  void FontNameDone() {
    if (fontEntry_ < 0) return;
    FontEntry& f = fonts_[fontEntry_];
    if (!fontBytes_.empty()) {
      // Names are in the font's own set (Japanese names in code page 932).
      f.name = DecodeBytes(fontBytes_, f.charset == 128 || ((f.charset < 0 || f.charset == 1) && ansiCp932_));
    }
    fontBytes_.clear();
    fontEntry_ = -1;
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  struct Color {
    TColor value = 0;
    bool given = false;
  };

  std::string_view in_;
  size_t pos_ = 0;
  std::vector<State> stack_;
  bool closed_ = false;
  RtfDocument doc_;
  RtfParagraph paragraph_;
  size_t runCount_ = 0;
  // Code-page bytes not yet decoded; they are decoded together so that double-byte characters are
  // not split.
  std::string bytes_;
  char32_t highSurrogate_ = 0;
  int pendingSkip_ = 0;
  bool ansiCp932_ = true;  // without \ansicpg the document is taken as Japanese
  int defaultFont_ = -1;
  std::map<int, FontEntry> fonts_;
  int fontEntry_ = -1;
  std::string fontBytes_;
  std::vector<Color> colors_;
  Color color_;
};

}  // namespace

// The size limit is checked before any parsing.
RtfDocument ParseRtf(const std::string& bytes) {
  if (static_cast<long long>(bytes.size()) > kMaxRtfBytes) throw ERtfError("RTF文書が大きすぎます。");
  return Parser(bytes).Run();
}

// An error from is_regular_file reads as "not found"; after that the size is checked, the whole
// file is read in one go with a short read treated as failure, and any parse error is raised again
// with the file name.
RtfDocument LoadRtfFile(const std::string& utf8Path) {
  const std::filesystem::path path = std::filesystem::u8path(utf8Path);
  const std::string named = "\"" + utf8Path + "\"";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw ERtfError(named + " が見つかりません。");
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw ERtfError(named + " を読み込めません。");
  if (size > static_cast<std::uintmax_t>(kMaxRtfBytes)) throw ERtfError(named + " はRTF文書として大きすぎます。");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ERtfError(named + " を開けません。");
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) throw ERtfError(named + " を読み込めません。");
  try {
    return ParseRtf(bytes);
  } catch (const ERtfError& e) {
    throw ERtfError(named + " を読み込めません（" + e.what() + "）。");
  }
}
