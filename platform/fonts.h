// Fonts: the face names the program's windows and sheets ask for, mapped onto the fonts installed
// here, and the Qt font for a TFont at a given resolution.
#pragma once

#include <QFont>

class TFont;

// Maps the Japanese and Western face names the program uses onto installed families
// ("ＭＳ Ｐゴシック" -> IPAPGothic, "Times New Roman" -> Liberation Serif, ...). Call once after the
// QApplication is made; calling it again changes nothing.
void InstallFontSubstitutions();

// The Qt font for a TFont drawn at `ppi` pixels per inch: the pixel size is the em height
// |Height| = MulDiv(Size, ppi, 72); bold and underline as set; no hinting and no kerning, so that
// the width of a text is the sum of its glyphs' design advances at that size on every device.
QFont MakeQFont(const TFont& font, int ppi);
