// The vertical-load calculation sheet: device set-up, sheet texts, heading, the frame of the
// design-conditions block, calculation heading, the sections in order, and the tail (remarks, closing
// block, end of document), and its entry DrawVerticalSheet.
#pragma once

#include <string>

#include "sheet/sheet_frame.h"

// The vertical-load sheet: on the target's screen image with SheetOutputMode 1, on the printer as one
// document with SheetOutputMode 2.
void DrawVerticalSheet(const SheetTarget& target);

// ---- Sheet texts set at the start of the vertical sheet ---------------------------------------------
// (ForceUnitText, FcText, StressUnitText, ConcreteKindText and ConcreteClassText, which the horizontal
// sheet shows too, are in sheet/sheet_frame.h.)
struct TVerticalSheetTexts {
  std::string MomentUnitText;               // "N"
  std::string PerMmText;                    // "/mm"
  std::string FcThirdText;                  // LimitConcreteComp in general format
  std::string NegMomentCoefText;            // "0.62"
  std::string StressUnitText2;              // "N/mm"
  double SheetSteelModulus = 2.05;          // 2.05
  std::string ModulusExponentText;          // "5"
  std::string DeflectionCoefCText;          // "(C=1.0)" or "(C=1.2)"
  std::string ConstructionMomentDenomText;  // " 8" or "10"
  std::string DeflectionDenomText;          // "145", "185" or "384"
  std::string CreepDeadCoefNumText;         // "   8  ", "   9" or " 1"
  std::string CreepDeadCoefDenText;         // " 100 ", " 128 " or " 8 "
  std::string CoatingText;                  // " (" + coating + ")", empty for "他[めっき]"
};
extern TVerticalSheetTexts VerticalSheetTexts;
inline std::string& MomentUnitText = VerticalSheetTexts.MomentUnitText;
inline std::string& PerMmText = VerticalSheetTexts.PerMmText;
inline std::string& FcThirdText = VerticalSheetTexts.FcThirdText;
inline std::string& NegMomentCoefText = VerticalSheetTexts.NegMomentCoefText;
inline std::string& StressUnitText2 = VerticalSheetTexts.StressUnitText2;
inline double& SheetSteelModulus = VerticalSheetTexts.SheetSteelModulus;
inline std::string& ModulusExponentText = VerticalSheetTexts.ModulusExponentText;
inline std::string& DeflectionCoefCText = VerticalSheetTexts.DeflectionCoefCText;
inline std::string& ConstructionMomentDenomText = VerticalSheetTexts.ConstructionMomentDenomText;
inline std::string& DeflectionDenomText = VerticalSheetTexts.DeflectionDenomText;
inline std::string& CreepDeadCoefNumText = VerticalSheetTexts.CreepDeadCoefNumText;
inline std::string& CreepDeadCoefDenText = VerticalSheetTexts.CreepDeadCoefDenText;
inline std::string& CoatingText = VerticalSheetTexts.CoatingText;

// ---- Fixed label texts of the vertical sheet (SetSheetConstantTexts; RootSignText is shared) -------
struct TSheetConstantTexts {
  std::string SteelStrengthLabel;      // "F=235" / "F=205"
  std::string TensionLimitLabel;       // "F/1.5=156.67"
  std::string LimitText180;            // "180"
  std::string LimitText20;             // "20"
  std::string CompressionDivisorText;  // "3.0"
  std::string FcSymbolText;            // "Fc"
  std::string LimitText250;            // "250"
  std::string MinRebarRatioText;       // "0.2"
};
extern TSheetConstantTexts SheetConstantTexts;
inline std::string& SteelStrengthLabel = SheetConstantTexts.SteelStrengthLabel;
inline std::string& TensionLimitLabel = SheetConstantTexts.TensionLimitLabel;
inline std::string& LimitText180 = SheetConstantTexts.LimitText180;
inline std::string& LimitText20 = SheetConstantTexts.LimitText20;
inline std::string& CompressionDivisorText = SheetConstantTexts.CompressionDivisorText;
inline std::string& FcSymbolText = SheetConstantTexts.FcSymbolText;
inline std::string& LimitText250 = SheetConstantTexts.LimitText250;
inline std::string& MinRebarRatioText = SheetConstantTexts.MinRebarRatioText;

// Fills the fixed label texts above and RootSignText.
void SetSheetConstantTexts();
// Sets the first group of sheet texts (units, Fc, span-dependent coefficients, concrete kind,
// coating) from the design conditions and the engine's results, then the fixed labels.
void SetVerticalSheetTexts();
// The sheet title: "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：KZ20 -50 -12 (Z27) ］".
std::string VerticalSheetTitle();
