/*
 * Maps certain font faces to installed substitute families, builds QFonts from TFonts sized by
 * ppi, and lets fontconfig initialise on a background thread. Also reports which requested
 * families are not installed.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/canvas.h"

namespace {

struct Substitution {
  const char* face;
  const char* family;
};

// Families from the IPA and Liberation font packages (names as fc-list reports them).
constexpr Substitution kSubstitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"メイリオ", "IPAPGothic"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Trebuchet MS", "Liberation Sans"},
};

}  // namespace

void InstallFontSubstitutions() {
  for (const Substitution& s : kSubstitutions) {
    const QString face = QString::fromUtf8(s.face);
    const QString family = QString::fromUtf8(s.family);
    // The check stops repeated calls from adding the same substitute twice.
    if (!QFont::substitutes(face).contains(family, Qt::CaseInsensitive)) QFont::insertSubstitution(face, family);
  }
}

QFont MakeQFont(const TFont& font, int ppi) {
  // The static initialiser installs the substitutions once, on the first call. It is thread-safe
  // under C++11.
  static const bool installed = (InstallFontSubstitutions(), true);
  (void)installed;
  QFont f(QString::fromStdString(font.Name()));
  // Points are scaled to pixels at ppi over 72; for example, 9 points at 96 ppi gives 12 pixels.
  // The floor of 1 keeps the pixel size positive.
  f.setPixelSize(std::max(1, MulDiv(font.Size(), ppi, 72)));
  f.setBold(font.Bold());
  f.setUnderline(font.Underline());
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

// FcInit starts on its own thread as soon as the object is made.
EarlyFontConfiguration::EarlyFontConfiguration() : reader_([] { (void)FcInit(); }) {}

EarlyFontConfiguration::~EarlyFontConfiguration() { Join(); }

void EarlyFontConfiguration::Join() {
  // The joinable check makes Join safe to call more than once. It also lets the destructor join,
  // because a std::thread destroyed while still joinable would terminate the program.
  if (reader_.joinable()) reader_.join();
}

std::vector<std::string> FontFamiliesNotInstalled(const std::vector<std::string>& families) {
  const QStringList installed = QFontDatabase::families();
  std::vector<std::string> absent;
  for (const std::string& family : families)
    if (!installed.contains(QString::fromStdString(family), Qt::CaseInsensitive)) absent.push_back(family);
  return absent;
}
