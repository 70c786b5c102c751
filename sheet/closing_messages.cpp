// Summary messages of the closing judgement box.
#include "sheet/closing.h"

std::string DateText;

namespace {
const std::string kBlanks24(24, ' ');
const std::string kIdeographicSpace = "　";

int Bit(int flag) { return flag != 0 ? 1 : 0; }
int Index3(int a, int b, int c) { return Bit(a) * 4 + Bit(b) * 2 + Bit(c); }
}  // namespace

std::string VerticalClosingMessage(int constructionNg, int designNg, int crackRebarNg) {
  const std::string set = "設定を変えて下さい。";
  const std::string twoStages = kIdeographicSpace + std::string(5, ' ') + "「施工時」「設計時」共アウトです。" + set;
  switch (Index3(constructionNg, designNg, crackRebarNg)) {
    case 0b000: return kBlanks24 + "全てクリアしています。";
    case 0b100: return std::string(6, ' ') + kIdeographicSpace + " " + "「施工時」でアウトになります。" + set;
    case 0b010: return kIdeographicSpace + kIdeographicSpace + kIdeographicSpace + "   " + "「設計時」でアウトになります。" + set;
    case 0b001: return std::string(6, ' ') + kIdeographicSpace + "「ひびわれ防止筋」がアウトです。" + set;
    case 0b101: return "「施工時」と「ひびわれ防止筋」がアウトになります。" + set;
    case 0b011: return "「設計時」と「ひびわれ防止筋」がアウトになります。" + set;
    default: return twoStages;  // both stages failed, with or without the crack-control rebar
  }
}

std::string HorizontalClosingMessage(bool shearValueMethod, bool headedStuds, int a, int b, int c) {
  const std::string allClear = kBlanks24 + "全てクリアしています。";
  const std::string changeAll = kBlanks24 + "設定を変更して下さい。";
  const std::string out = "の検討でアウトになります。設定を変えて下さい。";
  const std::string outShort = "の検討でアウトです。設定を変えて下さい。";
  const int i = Index3(a, b, c);
  if (i == 0) return allClear;
  if (i == 0b111) return changeAll;
  if (!shearValueMethod) {
    switch (i) {
      case 0b100: return "「水平せん断耐力」" + out;
      case 0b010: return "「面内せん断力」" + out;
      case 0b001: return "「スラブと梁の接合」" + out;
      case 0b110: return "「水平せん断耐力・面内せん断力」" + out;
      case 0b101: return "「水平せん断耐力・スラブと梁の接合」" + outShort;
      default: return "「面内せん断力・スラブと梁の接合」" + outShort;  // 0b011
    }
  }
  if (headedStuds) {
    // Flags: stud spacing, slab shear X, slab shear Y (X and Y share one name).
    switch (i) {
      case 0b100: return "「接合間隔」" + out;
      case 0b010:
      case 0b001: return "「許容せん断耐力」" + out;
      case 0b110:
      case 0b101: return "「接合間隔・許容せん断耐力」" + outShort;
      default: return "「許容せん断耐力」" + outShort;  // 0b011
    }
  }
  // Flags: joint shear X, joint shear Y, interface shear (the joint checks share one name).
  switch (i) {
    case 0b100:
    case 0b010:
    case 0b110: return "「接合部許容せん断耐力」" + out;
    case 0b001: return "「界面の許容せん断耐力」" + out;
    default: return "「接合部・界面の許容せん断耐力」" + outShort;  // 0b101, 0b011
  }
}

std::string MakerLine() { return "ＺＥＬＭＯ建材株式会社 [" + DateText + "]"; }
