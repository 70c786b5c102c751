// The end of a calculation sheet: the significant-figures note, the judgement box with the summary
// message chosen from the sheet's failure flags, and on paper the data file's name with the maker and
// date. The sheets clear their flags when they start and every failed check sets its flag.
#pragma once

#include <string>

// Failure flags of the vertical sheet (0 or 1); the sheet clears them all when it starts.
struct TVerticalJudgement {
  int ConstructionStageNG = 0;
  int DesignStageNG = 0;
  int CrackRebarNG = 0;
};
extern TVerticalJudgement VerticalJudgement;
inline int& ConstructionStageNG = VerticalJudgement.ConstructionStageNG;
inline int& DesignStageNG = VerticalJudgement.DesignStageNG;
inline int& CrackRebarNG = VerticalJudgement.CrackRebarNG;

// Failure flags of the horizontal sheet (0 or 1); the sheet clears them all when it starts.
struct THorizontalJudgement {
  // Rigid-floor method:
  int PlugWeldShearNG = 0;
  int InPlaneShearNG = 0;
  int ConnectionSpacingNG = 0;
  // Shear-value method with headed studs:
  int StudSpacingNG = 0;
  int SlabShearXNG = 0;
  int SlabShearYNG = 0;
  // Shear-value method with plug welds or shot pins:
  int JointShearXNG = 0;
  int JointShearYNG = 0;
  int InterfaceShearNG = 0;
};
extern THorizontalJudgement HorizontalJudgement;
inline int& PlugWeldShearNG = HorizontalJudgement.PlugWeldShearNG;
inline int& InPlaneShearNG = HorizontalJudgement.InPlaneShearNG;
inline int& ConnectionSpacingNG = HorizontalJudgement.ConnectionSpacingNG;
inline int& StudSpacingNG = HorizontalJudgement.StudSpacingNG;
inline int& SlabShearXNG = HorizontalJudgement.SlabShearXNG;
inline int& SlabShearYNG = HorizontalJudgement.SlabShearYNG;
inline int& JointShearXNG = HorizontalJudgement.JointShearXNG;
inline int& JointShearYNG = HorizontalJudgement.JointShearYNG;
inline int& InterfaceShearNG = HorizontalJudgement.InterfaceShearNG;

// The current date as printed in the maker line.
extern std::string DateText;

inline constexpr const char* kSignificantFiguresNote =
    "全ての計算は、入力値も含め上記記載通りの有効数字を用いて行っています。";
inline constexpr const char* kJudgementHeading = "《 判　　定 》";
inline constexpr const char* kFireCaution =
    "耐火認定の適否については、弊社カタログ・設計マニュアル等で必ず詳細のご確認をお願いします。";

// Summary message of the vertical sheet for its three flags.
std::string VerticalClosingMessage(int constructionNg, int designNg, int crackRebarNg);
// Summary message of the horizontal sheet: the family follows the method (the shear-value method when
// shearValueMethod) and, in that method, the connection (headed studs or not); a, b, c are the family's
// three flags in the order PlugWeldShearNG/InPlaneShearNG/ConnectionSpacingNG,
// StudSpacingNG/SlabShearXNG/SlabShearYNG or JointShearXNG/JointShearYNG/InterfaceShearNG.
std::string HorizontalClosingMessage(bool shearValueMethod, bool headedStuds, int a, int b, int c);
// "ＺＥＬＭＯ建材株式会社 [" + DateText + "]" (DateText: the date in the short format, ShortDateText)
std::string MakerLine();

// Draws the closing block of the vertical (kind 1) or horizontal (kind 2) sheet at the end of the
// sheet, starting from the pen where the last section ended. When the vertical sheet is printed with
// the fire appendix, a caution line and the appendix take the place of the box.
void DrawClosingBlock(int kind);
