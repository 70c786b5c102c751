// The horizontal-load calculation sheet ("－水平荷重時－"): device set-up, the sheet's judgement flags,
// the head with the framed design-specification block, the connector line, the calculation part with
// the strength and check blocks the check mode and connection call for, the connection note, the
// figures, the note on stud strengths, the remarks, the closing block and the page numbers.
//
// It computes nothing: every number comes from the engine's results of the last calculation. It is
// drawn after the vertical sheet, whose sheet texts (Fc, the unit texts, the root sign) it uses.
#pragma once

#include <string>

class TCanvas;
class TForm3;

// Long-term strength of one plug weld or shot pin, in kN, shown beside its short-term strength.
double LongTermConnectorStrength(int connectionType, int plateThicknessCode);
// "ＫＺデッキ合成スラブ構造計算 －水平荷重時－   ［ デッキプレート：KZ20 -75 -12 (Z12) ］".
std::string HorizontalSheetTitle();

// Height of the specification frame in device pixels below its top, for the check mode, connection
// and concrete thickness on the device of SheetOutputMode (each part truncated on its own on screen).
int SpecFrameHeightPx(bool shearValueMode, int connectionType, int concreteThickness);

// Draws the whole horizontal sheet on the form's second image (SheetOutputMode 1) or on the printer as
// one document of one page, or two when the remarks do not fit on the first (SheetOutputMode 2).
// screenCanvas, when given, takes the image's place on screen (a recorder, to see what the image
// receives); the image's height still bounds the background.
void DrawHorizontalSheet(TForm3& form, TCanvas* screenCanvas = nullptr);
