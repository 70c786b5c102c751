#include "datafile/data_format.h"
#include "datafile/text_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include <string_view>

#include "platform/text.h"

namespace {

constexpr std::string_view kFullWidthHyphen = "－";  // U+FF0D

bool IsAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// What the file will hold: the text after a trip through code page 932.
std::string ThroughCp932(const std::string& line) {
  if (IsAscii(line)) return line;
  std::string back;
  if (TryCp932ToUtf8(Utf8ToCp932(line), back)) return back;
  return line;
}

// Byte length of the UTF-8 character that starts with `lead`.
size_t Utf8CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The line without its first `count` characters.
std::string DropChars(const std::string& line, int count) {
  size_t pos = 0;
  for (int i = 0; i < count && pos < line.size(); ++i) pos += Utf8CharLength(static_cast<unsigned char>(line[pos]));
  return pos >= line.size() ? std::string() : line.substr(pos);
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A remark keeps its text after the "remarks[" prefix the writer puts in front of it.
std::string RemarkText(const std::string& value) {
  if (StartsWith(value, kRemarkPrefix)) return value.substr(std::string_view(kRemarkPrefix).size());
  return value;
}

// ----- values as the file holds them ----------------------------------------------------------------
// A number in a data file is written by the program: a whole number is an optional minus sign and
// decimal digits, a decimal adds a point and an exponent. Anything else where a number stands (a
// kana, a hex form, a blank inside) is not read as some other number: the file is refused.

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A whole number of the file, blanks around it allowed.
int FileInt(std::string_view text) {
  const std::string t = Trim(text);
  const std::string_view digits = !t.empty() && t.front() == '-' ? std::string_view(t).substr(1) : std::string_view(t);
  if (!AllDigits(digits)) throw EConvertError("データファイルの値が整数ではありません: '" + std::string(text) + "'");
  return StrToInt(t);
}

// A decimal number of the file: [-]digits[.digits][E[sign]digits], blanks around it allowed.
bool IsFileDecimal(std::string_view text) {
  const std::string t = Trim(text);
  if (t.empty() || t.front() == '+') return false;
  try {
    (void)StrToFloat(t);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

double FileDecimal(std::string_view text) {
  if (!IsFileDecimal(text)) throw EConvertError("データファイルの値が数値ではありません: '" + std::string(text) + "'");
  return StrToFloat(Trim(text));
}

// An option stored as a code: only the codes its control offers.
int Checked(int value, std::initializer_list<int> codes) {
  for (int code : codes)
    if (value == code) return value;
  throw EDataFileContentError("データファイルの選択値が範囲外です: " + std::to_string(value));
}

int CheckedRange(int value, int first, int last) {
  if (value < first || value > last)
    throw EDataFileContentError("データファイルの選択値が範囲外です: " + std::to_string(value));
  return value;
}

// Frame counts: at most 11 (the stiffness grid's columns). The field takes any count up to that, 0
// and 1 included (the calculate command refuses those); the counts that reactions were confirmed for
// are those of the stiffness-ratio window, 1 to 11.
constexpr int kMaxFrameCount = 11;
int CheckedReactionFrameCount(int value) { return CheckedRange(value, 1, kMaxFrameCount); }

// A stiffness ratio: a frame without stiffness cannot be entered in the window.
double CheckedRatio(double value) {
  if (!(value > 0)) throw EDataFileContentError("データファイルの剛性比が0以下です");
  return value;
}

constexpr std::initializer_list<int> kPagePositions = {0, 10, 11, 12, 20, 21, 22};

// The frame counts and the slab shear Q that confirmed reactions belong to: "Nx,Ny,Q"; empty when
// the file does not say.
void ReadReactionBasis(const std::string& value, CInputData& data) {
  if (Trim(value).empty()) return;
  const size_t first = value.find(',');
  const size_t second = first == std::string::npos ? std::string::npos : value.find(',', first + 1);
  if (second == std::string::npos || value.find(',', second + 1) != std::string::npos)
    throw EConvertError("データファイルの反力の構面数・せん断力が読めません: '" + value + "'");
  data.ReactionFrameCountX = CheckedReactionFrameCount(FileInt(std::string_view(value).substr(0, first)));
  data.ReactionFrameCountY =
      CheckedReactionFrameCount(FileInt(std::string_view(value).substr(first + 1, second - first - 1)));
  data.ReactionTransferShear = CheckedRange(FileInt(std::string_view(value).substr(second + 1)), 0, 999999);
}

// Rib height and plate code of the current deck codes 10..12 (rib 50) and 30..32 (rib 75).
bool DeriveCurrentDeck(int code, CInputData& data) {
  static constexpr int kPlateCodes[3] = {10, 12, 16};
  if (code >= 10 && code <= 12) {
    data.DeckHeight = 50;
  } else if (code >= 30 && code <= 32) {
    data.DeckHeight = 75;
  } else {
    return false;
  }
  data.PlateThicknessCode = kPlateCodes[code % 10];
  return true;
}

// Rib height and plate code of the old deck codes: 1 = 50/1.2, 2 = 50/1.6, 3 = 75/1.2, 4 = 75/1.6.
bool DeriveOldDeck(int code, CInputData& data) {
  if (code < 1 || code > 4) return false;
  data.DeckHeight = code <= 2 ? 50 : 75;
  data.PlateThicknessCode = code % 2 == 1 ? 12 : 16;
  return true;
}

class LineList {
 public:
  // `count`: the lines read (those before a "DATA_END" line); the rest read as empty.
  explicit LineList(const std::vector<std::string>& lines, size_t count = SIZE_MAX)
      : lines_(lines), count_(std::min(count, lines.size())) {}
  // A line at or past the end reads as an empty text.
  const std::string& Line(size_t i) const { return i < count_ ? lines_[i] : empty_; }
  // An empty or blank line, or one the file does not have, takes the fallback; any other line must
  // hold a whole number.
  bool Empty(size_t i) const { return Trim(Line(i)).empty(); }
  int IntOr(size_t i, int fallback) const { return Empty(i) ? fallback : FileInt(Line(i)); }
  // As IntOr, and the number must be one of the codes the option offers.
  int CodeOr(size_t i, int fallback, std::initializer_list<int> codes) const {
    return Empty(i) ? fallback : Checked(FileInt(Line(i)), codes);
  }
  int CodeOr(size_t i, int fallback, int first, int last) const {
    return Empty(i) ? fallback : CheckedRange(FileInt(Line(i)), first, last);
  }
  double Decimal(size_t i) const { return FileDecimal(Line(i)); }
  size_t Count() const { return count_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  const std::vector<std::string>& lines_;
  size_t count_;
  const std::string empty_;
};

void ReadTagged(const LineList& file, const std::string& fileName, CInputData& data) {
  for (size_t i = 0;; ++i) {
    if (i >= file.Count()) throw EConvertError("データファイルの終わり(DATA_END)がありません。");
    const std::string& line = file.Line(i);
    if (StartsWith(line, kDataEndLine)) return;
    if (i == 22) continue;  // the format marker
    const std::string_view tag_text = std::string_view(line).substr(0, 3);
    if (!AllDigits(tag_text)) throw EConvertError("データファイルのタグが読めません: '" + line + "'");
    const int tag = StrToInt(tag_text);
    DecodeDataLine(tag, DropChars(line, 4), fileName, data);
  }
}

// A stiffness ratio of layout 0: these files hold whole-number ratios only, and another number reads
// as 1; a ratio of 0 or below, or text, refuses the file.
double WholeRatioOr1(const LineList& file, size_t i) {
  if (file.Empty(i)) return 1;
  const std::string& line = file.Line(i);
  const double value = FileDecimal(line);
  CheckedRatio(value);
  const std::string t = Trim(line);
  return AllDigits(t) ? FileInt(t) : 1;
}

// Layouts 0, 1, 9 and 10, which keep each value on a fixed line.
void ReadPositional(const LineList& file, int layout, CInputData& data) {
  data.DeckType = file.IntOr(0, 11);
  if (layout == kLayoutPlainKd10) {
    if (!DeriveCurrentDeck(data.DeckType, data)) {
      data.DeckHeight = 50;
      data.PlateThicknessCode = 12;
    }
  } else {
    data.DeckHeight = 50;
    data.PlateThicknessCode = 12;
    DeriveOldDeck(data.DeckType, data);
  }
  data.Shoring = file.CodeOr(1, 5, {5, 6});
  data.SupportType = file.CodeOr(2, 1, 1, 3);
  data.DesignSpan = file.IntOr(3, 0);
  data.ConstructionSpan = file.IntOr(4, 0);
  data.CantileverSpan = file.IntOr(5, 0);
  data.ConcreteKind = file.CodeOr(6, 4, 4, 6);
  data.FcIndex = file.CodeOr(7, 0, 0, 2);
  data.ConcreteThickness = file.IntOr(8, 0);
  data.ConstructionLoadKind = file.CodeOr(9, 1470, {1470, 1960}) == 1470 ? 7 : 8;
  data.OtherConstructionLoad = file.IntOr(10, 0);
  data.BuildingUse = file.CodeOr(11, 2, 0, 7);
  data.LiveLoad = file.IntOr(12, 2900);
  data.FinishLoad = file.IntOr(13, 0);
  data.CreepCheck = file.CodeOr(14, 14, {0, 14, 15});
  data.CrackRebar = file.CodeOr(15, 9, 9, 13);

  // The old files keep the three concrete unit weights; a weight above the exact one means the
  // approximate method.
  const int weightNormal = file.IntOr(16, 23);
  const int weightLight1 = file.IntOr(17, 19);
  const int weightLight2 = file.IntOr(18, 17);
  data.UnitWeightMethod = 18;
  if ((data.ConcreteKind == 4 && weightNormal > 23) || (data.ConcreteKind == 5 && weightLight1 > 19) ||
      (data.ConcreteKind == 6 && weightLight2 > 17))
    data.UnitWeightMethod = 19;

  data.HorizontalCheck = file.CodeOr(19, 1, 0, 1);
  data.PrintTitle = file.Line(20);
  data.PageNumberPosition = file.CodeOr(21, 0, kPagePositions);

  const bool withRemarks = layout == kLayoutRemarks430 || layout == kLayoutRemarks;
  if (withRemarks) {
    data.PageNumberStyle = file.CodeOr(23, 0, 0, 1);
    data.FirstPageNumber = file.IntOr(24, 1);
  } else {
    ParseLegacyPageNumberLine(file.Lines(), data);
  }

  const size_t shift = withRemarks ? 0 : 2;
  if (data.HorizontalCheck == 1) {
    data.ConnectionType = file.CodeOr(25 - shift, 0, 0, 2);
    data.ConnectorStrength = file.Decimal(26 - shift);
    data.StoreyShearCoef = file.Decimal(27 - shift);
    data.SeismicLiveLoad = file.IntOr(28 - shift, 0);
    data.GirderSpanX = file.IntOr(29 - shift, 0);
    data.JointSpacingX = file.IntOr(30 - shift, 0);
    data.GirderSpanY = file.IntOr(31 - shift, 0);
    data.JointSpacingY = file.IntOr(32 - shift, 0);
    if (data.ConnectionType == 1) {
      data.StudTwoRows = file.CodeOr(33 - shift, 0, 0, 1);
      data.StudDiameterIndex = file.CodeOr(34 - shift, 1, 0, 3);
      data.StudLength = file.IntOr(35 - shift, 0);
      data.StudThroughDeck = file.CodeOr(36 - shift, 0, 0, 1);
    }
  }

  if (withRemarks) {
    data.PrintRemarks = file.CodeOr(37, 0, 0, 1);
    for (int r = 0; r < CInputData::kRemarkCount; ++r) data.Remarks[r] = RemarkText(file.Line(38 + r));
  }

  if (layout == kLayoutRemarks430) {
    data.ShearValueMode = file.CodeOr(53, 0, 0, 1);
    data.SlabTransferShear = file.IntOr(54, 0);
    data.FrameCountX = file.CodeOr(55, 0, 0, kMaxFrameCount);
    data.FrameCountY = file.CodeOr(56, 0, 0, kMaxFrameCount);
    data.OuterFrameDistanceX = file.IntOr(57, 0);
    data.OuterFrameDistanceY = file.IntOr(58, 0);
    data.ShearJointSpacingX = file.IntOr(59, 0);
    data.ShearJointSpacingY = file.IntOr(60, 0);
    for (int k = 1; k <= 11; ++k) data.StiffnessRatioX[k] = WholeRatioOr1(file, 60 + k);
    for (int k = 1; k <= 11; ++k) data.StiffnessRatioY[k] = WholeRatioOr1(file, 71 + k);
    data.FrameReactionY = file.IntOr(83, 0);
    data.FrameReactionX = file.IntOr(84, 0);
    // The code is stored one lower than the record holds it.
    data.Coating = file.CodeOr(85, 0, -1, 6) + 1;
    data.DeckWeight = file.IntOr(86, 0);
    data.FrameReactionsSet = 1;
  }
}

}  // namespace

std::string DataFileExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return std::string();
  return path.substr(dot);
}

void WriteInputData(const CInputData& data, std::vector<std::string>& lines) {
  lines.clear();
  lines.reserve(kDataFileLineCount);
  int tag = 100;
  auto put = [&](const std::string& value) {
    ++tag;
    lines.push_back(ThroughCp932(std::to_string(tag) + ":" + value));
  };
  auto putInt = [&](int32_t value) { put(std::to_string(value)); };
  // Fifteen significant digits round the very largest doubles up past the largest value a double
  // holds, which the reader then refuses; those are written as the largest fifteen-digit value below.
  auto putDecimal = [&](double value) {
    constexpr double kLargestWritable = 1.79769313486231e308;
    if (std::isfinite(value) && std::fabs(value) > kLargestWritable) value = std::copysign(kLargestWritable, value);
    put(FloatToStr(value));
  };
  auto putEmpty = [&](int count) {
    for (int i = 0; i < count; ++i) put(std::string());
  };

  putInt(data.DeckType);
  putInt(data.Coating);
  putInt(data.DeckWeight);
  putInt(data.Shoring);
  putInt(data.SupportType);
  putInt(data.DesignSpan);
  putInt(data.ConstructionSpan);
  putInt(data.CantileverSpan);
  putInt(data.ConcreteKind);
  putInt(data.FcIndex);
  putInt(data.ConcreteThickness);
  putInt(data.ConstructionLoadKind);
  putInt(data.OtherConstructionLoad);
  putInt(data.BuildingUse);
  putInt(data.LiveLoad);
  putInt(data.FinishLoad);
  putInt(data.CreepCheck);
  putInt(data.CrackRebar);
  putInt(data.UnitWeightMethod);
  putEmpty(3);
  ++tag;  // the marker line carries no tag
  lines.push_back(ThroughCp932(data.FormatMarker));
  put(data.FireRebar);
  putEmpty(26);
  putInt(data.HorizontalCheck);
  putInt(data.ConnectionType);
  putDecimal(data.ConnectorStrength);
  putDecimal(data.StoreyShearCoef);
  putInt(data.SeismicLiveLoad);
  putInt(data.GirderSpanX);
  putInt(data.JointSpacingX);
  putInt(data.GirderSpanY);
  putInt(data.JointSpacingY);
  putInt(data.StudTwoRows);
  putInt(data.StudDiameterIndex);
  putInt(data.StudLength);
  putInt(data.StudThroughDeck);
  putEmpty(27);
  putInt(data.ShearValueMode);
  putInt(data.SlabTransferShear);
  putInt(data.FrameCountX);
  putInt(data.FrameCountY);
  putInt(data.OuterFrameDistanceX);
  putInt(data.OuterFrameDistanceY);
  putInt(data.ShearJointSpacingX);
  putInt(data.ShearJointSpacingY);
  for (int k = 1; k <= 11; ++k) putDecimal(data.StiffnessRatioX[k]);
  for (int k = 1; k <= 11; ++k) putDecimal(data.StiffnessRatioY[k]);
  putInt(data.FrameReactionY);
  putInt(data.FrameReactionX);
  putInt(data.FrameReactionsSet);
  // Tag 224: the frame counts and Q of confirmed reactions, "Nx,Ny,Q" (empty when there are none).
  put(data.ReactionFrameCountX > 0 ? std::to_string(data.ReactionFrameCountX) + "," +
                                         std::to_string(data.ReactionFrameCountY) + "," +
                                         std::to_string(data.ReactionTransferShear)
                                   : std::string());
  putEmpty(6);
  put(data.PrintTitle);
  putInt(data.PageNumberPosition);
  putInt(data.PageNumberStyle);
  putInt(data.FirstPageNumber);
  putEmpty(6);
  putInt(data.PrintRemarks);
  for (const std::string& remark : data.Remarks) put(kRemarkPrefix + remark);
  lines.push_back(kDataEndLine);
}

void DecodeDataLine(int tag, const std::string& value, const std::string& fileName, CInputData& data) {
  // Tags 102..119 hold fields 2..19 of the record in order; an option's code must be one its control
  // offers (an empty list: any whole number).
  struct Field {
    int32_t* field;
    std::initializer_list<int> codes;
  };
  const Field kHead[] = {{&data.Coating, {0, 1, 2, 3, 4, 5, 6, 7}},
                         {&data.DeckWeight, {}},
                         {&data.Shoring, {5, 6}},
                         {&data.SupportType, {1, 2, 3}},
                         {&data.DesignSpan, {}},
                         {&data.ConstructionSpan, {}},
                         {&data.CantileverSpan, {}},
                         {&data.ConcreteKind, {4, 5, 6}},
                         {&data.FcIndex, {0, 1, 2}},
                         {&data.ConcreteThickness, {}},
                         {&data.ConstructionLoadKind, {7, 8}},
                         {&data.OtherConstructionLoad, {}},
                         {&data.BuildingUse, {0, 1, 2, 3, 4, 5, 6, 7}},
                         {&data.LiveLoad, {}},
                         {&data.FinishLoad, {}},
                         {&data.CreepCheck, {0, 14, 15}},
                         {&data.CrackRebar, {9, 10, 11, 12, 13}},
                         {&data.UnitWeightMethod, {18, 19}}};
  const Field kHorizontal[] = {{&data.SeismicLiveLoad, {}}, {&data.GirderSpanX, {}},
                               {&data.JointSpacingX, {}},   {&data.GirderSpanY, {}},
                               {&data.JointSpacingY, {}},   {&data.StudTwoRows, {0, 1}},
                               {&data.StudDiameterIndex, {0, 1, 2, 3}}, {&data.StudLength, {}},
                               {&data.StudThroughDeck, {0, 1}}};
  const Field kShearValue[] = {{&data.ShearValueMode, {0, 1}},
                               {&data.SlabTransferShear, {}},
                               {&data.FrameCountX, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                               {&data.FrameCountY, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                               {&data.OuterFrameDistanceX, {}},
                               {&data.OuterFrameDistanceY, {}},
                               {&data.ShearJointSpacingX, {}},
                               {&data.ShearJointSpacingY, {}}};
  auto store = [&value](const Field& f) {
    const int number = FileInt(value);
    *f.field = f.codes.size() == 0 ? number : Checked(number, f.codes);
  };

  if (tag == 101) {
    // A deck code that names no deck changes nothing.
    data.DeckType = FileInt(value);
    if (DataFileExtension(fileName) == ".kdt")
      DeriveOldDeck(data.DeckType, data);
    else
      DeriveCurrentDeck(data.DeckType, data);
  } else if (tag >= 102 && tag <= 119) {
    store(kHead[tag - 102]);
  } else if (tag == 124) {
    if (value != "T" && !value.empty()) throw EDataFileContentError("データファイルの耐火補強筋の値が読めません");
    data.FireRebar = value;
  } else if (tag == 151) {
    data.HorizontalCheck = Checked(FileInt(value), {0, 1});
  } else if (tag == 152) {
    data.ConnectionType = Checked(FileInt(value), {0, 1, 2});
  } else if (tag == 153) {
    data.ConnectorStrength = FileDecimal(value);
  } else if (tag == 154) {
    data.StoreyShearCoef = FileDecimal(value);
  } else if (tag >= 155 && tag <= 163) {
    store(kHorizontal[tag - 155]);
  } else if (tag >= 191 && tag <= 198) {
    store(kShearValue[tag - 191]);
  } else if (tag >= 199 && tag <= 209) {
    data.StiffnessRatioX[tag - 198] = CheckedRatio(FileDecimal(value));
  } else if (tag >= 210 && tag <= 220) {
    data.StiffnessRatioY[tag - 209] = CheckedRatio(FileDecimal(value));
  } else if (tag == 221) {
    data.FrameReactionY = FileInt(value);
  } else if (tag == 222) {
    data.FrameReactionX = FileInt(value);
  } else if (tag == 223) {
    // The reactions count as set only when the file says they were.
    data.FrameReactionsSet = Checked(FileInt(value), {0, 1});
  } else if (tag == 224) {
    ReadReactionBasis(value, data);
  } else if (tag == 231) {
    data.PrintTitle = value;
  } else if (tag == 232) {
    data.PageNumberPosition = Checked(FileInt(value), kPagePositions);
  } else if (tag == 233) {
    data.PageNumberStyle = Checked(FileInt(value), {0, 1});
  } else if (tag == 234) {
    data.FirstPageNumber = FileInt(value);
  } else if (tag == 241) {
    data.PrintRemarks = Checked(FileInt(value), {0, 1});
  } else if (tag >= 242 && tag <= 256) {
    data.Remarks[tag - 242] = RemarkText(value);
  }
}

void ParseLegacyPageNumberLine(const std::vector<std::string>& lines, CInputData& data) {
  const LineList file(lines);
  std::string text = file.Line(22);
  if (text == "－1－") {
    data.PageNumberStyle = 1;
    data.FirstPageNumber = 1;
  } else {
    bool hyphenFound = false;
    for (int pass = 0; pass < 2; ++pass) {
      const size_t at = text.find(kFullWidthHyphen);
      if (at == std::string::npos) continue;
      if (pass == 0) hyphenFound = true;
      text.erase(at, kFullWidthHyphen.size());
    }
    data.FirstPageNumber = StrToIntDef(Trim(text), 1);
    data.PageNumberStyle = hyphenFound ? 1 : 0;
  }
  for (std::string& remark : data.Remarks) remark.clear();
  data.PrintRemarks = 0;
}

bool ReadInputData(CInputData& data, const std::vector<std::string>& lines, const std::string& fileName) {
  data.SetDefaults();
  data.DataVersion = kLayoutReading;
  const LineList file(lines);
  const std::string& marker = file.Line(22);
  data.FormatMarker = marker;

  // A file is read up to its first "DATA_END" line; a value after it would be lost, so such a file
  // is refused rather than read short.
  size_t end = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (StartsWith(lines[i], kDataEndLine)) {
      end = i;
      break;
    }
  }
  for (size_t i = end + 1; i < lines.size(); ++i)
    if (!Trim(lines[i]).empty()) throw EDataFileContentError("データファイルの DATA_END の後に値があります");

  int layout;
  if (marker == "Type_600" || marker == "Type_500" || marker == kCurrentFormatMarker) {
    layout = kLayoutTagged;
  } else if (marker == "Remarks430") {
    layout = kLayoutRemarks430;
  } else if (marker == "Remarks") {
    layout = kLayoutRemarks;
  } else {
    const std::string extension = DataFileExtension(fileName);
    if (extension == ".kdt") return false;
    layout = extension == ".kd10" ? kLayoutPlainKd10 : kLayoutPlain;
  }

  data.DataVersion = layout;
  if (layout == kLayoutTagged) {
    ReadTagged(file, fileName, data);
    // The 1.0-mm plate has no uncoated row.
    if (data.PlateThicknessCode == 10 && data.Coating == 0)
      throw EDataFileContentError("データファイルの表面処理が板厚1.0mmにありません");
  } else {
    ReadPositional(LineList(lines, end), layout, data);
  }

  // What is loaded must save to a file that loads again: a file near the size limit can grow when it
  // is written back (line ends, number formats), so it is refused here rather than saved unreadable.
  std::vector<std::string> rewritten;
  WriteInputData(data, rewritten);
  size_t bytes = 0;
  for (const std::string& line : rewritten) bytes += static_cast<size_t>(Cp932Length(line)) + 2;
  if (bytes > kMaxDataFileBytes) throw EDataFileContentError("データファイルとしては大きすぎます: " + fileName);
  return true;
}

void RefuseValuesFieldsCannotShow(const CInputData& data) {
  // Number fields take digits only.
  const int32_t whole_numbers[] = {
      data.DeckWeight,         data.DesignSpan,          data.ConstructionSpan,    data.CantileverSpan,
      data.ConcreteThickness,  data.OtherConstructionLoad, data.LiveLoad,          data.FinishLoad,
      data.SeismicLiveLoad,    data.GirderSpanX,         data.JointSpacingX,       data.GirderSpanY,
      data.JointSpacingY,      data.StudLength,          data.SlabTransferShear,   data.FrameCountX,
      data.FrameCountY,        data.OuterFrameDistanceX, data.OuterFrameDistanceY, data.ShearJointSpacingX,
      data.ShearJointSpacingY, data.FrameReactionY,      data.FrameReactionX,      data.FirstPageNumber,
  };
  bool fits = true;
  for (int32_t value : whole_numbers) fits = fits && value >= 0;
  // Masked fields: no sign, and no more places before the point than the mask has (the strength
  // "###.##", Ci "#.###", the slab shear "######").
  auto fitsMask = [](double value, double below) { return std::isfinite(value) && value >= 0 && value < below; };
  fits = fits && fitsMask(data.ConnectorStrength, 1000) && fitsMask(data.StoreyShearCoef, 10) &&
         data.SlabTransferShear <= 999999 && data.FrameReactionY <= 999999 && data.FrameReactionX <= 999999;
  if (!fits) throw EDataFileContentError("a value of the file does not fit its field");
}
