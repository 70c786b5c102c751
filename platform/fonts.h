// Fonts: the face names the program's windows and sheets ask for, mapped onto the fonts installed
// here, and the Qt font for a TFont at a given resolution.
#pragma once

#include <QFont>
#include <string>
#include <thread>
#include <vector>

class TFont;

// Maps the Japanese and Western face names the program uses onto installed families
// ("ＭＳ Ｐゴシック" -> IPAPGothic, "Times New Roman" -> Liberation Serif, ...). Call once after the
// QApplication is made; calling it again changes nothing.
void InstallFontSubstitutions();

// True when an installed font has `family` among its family names, in whichever language the font
// system lists it: a font named in several languages ("IPAGothic" and "IPAゴシック") is found by each
// of them under every locale, although the toolkit's list of families holds only the name of the
// locale's language. Letter case is not compared.
bool FontFamilyInstalled(const std::string& family);

// The Qt font for a TFont drawn at `ppi` pixels per inch: the pixel size is the em height
// |Height| = MulDiv(Size, ppi, 72); bold and underline as set; no hinting and no kerning, so that
// the width of a text is the sum of its glyphs' design advances at that size on every device.
QFont MakeQFont(const TFont& font, int ppi);

// Reads the system's font configuration (its files and the font caches) on a thread of its own from
// construction, so that it is ready when the first text is measured instead of being read then; meant
// to be made just before the QApplication, whose start-up it runs beside. Join() waits for it, as
// the destructor does.
class EarlyFontConfiguration {
 public:
  EarlyFontConfiguration();
  ~EarlyFontConfiguration();
  EarlyFontConfiguration(const EarlyFontConfiguration&) = delete;
  EarlyFontConfiguration& operator=(const EarlyFontConfiguration&) = delete;
  void Join();

 private:
  std::thread reader_;
};
