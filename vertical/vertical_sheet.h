// The vertical-load calculation sheet: device set-up, sheet texts, heading, the frame of the
// design-conditions block, calculation heading, the sections in order, and the tail (remarks, closing
// block, end of document).
#pragma once

#include <string>

class TForm3;

// ---- Sheet texts set at the start of the vertical sheet (the horizontal sheet reuses some) ----------
extern std::string ForceUnitText;                // "N"
extern std::string MomentUnitText;               // "N"
extern std::string PerMmText;                    // "/mm"
extern std::string FcText;                       // ConcreteFc as a decimal
extern std::string FcThirdText;                  // LimitConcreteComp in general format
extern std::string NegMomentCoefText;            // "0.62"
extern std::string StressUnitText;               // "N/mm" (a superscript 2 follows where drawn)
extern std::string StressUnitText2;              // "N/mm"
extern double SheetSteelModulus;                 // 2.05
extern std::string ModulusExponentText;          // "5"
extern std::string DeflectionCoefCText;          // "(C=1.0)" or "(C=1.2)"
extern std::string ConstructionMomentDenomText;  // " 8" or "10"
extern std::string DeflectionDenomText;          // "145", "185" or "384"
extern std::string CreepDeadCoefNumText;         // "   8  ", "   9" or " 1"
extern std::string CreepDeadCoefDenText;         // " 100 ", " 128 " or " 8 "
extern std::string ConcreteKindText;             // "普通" or "軽量"
extern std::string ConcreteClassText;            // "  ", "１種 " or "２種 "
extern std::string CoatingText;                  // " (" + coating + ")", empty for "他[めっき]"

// ---- Fixed label texts of the vertical sheet (SetSheetConstantTexts) ----------------------------
extern std::string SteelStrengthLabel;      // "F=235" / "F=205"
extern std::string TensionLimitLabel;       // "F/1.5=156.67"
extern std::string LimitText180;            // "180"
extern std::string LimitText20;             // "20"
extern std::string CompressionDivisorText;  // "3.0"
extern std::string RootSignText;            // "√"
extern std::string FcSymbolText;            // "Fc"
extern std::string LimitText250;            // "250"
extern std::string MinRebarRatioText;       // "0.2"

// Top and bottom of the frame around the design-conditions block, device px.
extern int SpecFrameTop;
extern int SpecFrameBottom;

// Fills the fixed label texts above.
void SetSheetConstantTexts();
// Sets the first group of sheet texts (units, Fc, span-dependent coefficients, concrete kind,
// coating) from the design conditions and the engine's results, then the fixed labels.
void SetVerticalSheetTexts();
// The sheet title: "ＫＺデッキ合成スラブ構造計算 －鉛直荷重時－   ［ デッキプレート：KZ20 -50 -12 (Z27) ］".
std::string VerticalSheetTitle();

class TCanvas;

// Draws the whole vertical sheet on the form's first image (SheetOutputMode 1) or on the printer as
// one document (SheetOutputMode 2). screenCanvas, when given, takes the image's place on screen (a
// recorder, to see what the image receives); the image's height still bounds the background.
void DrawVerticalSheet(TForm3& form, TCanvas* screenCanvas = nullptr);
