#include "platform/fonts.h"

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
    if (!QFont::substitutes(face).contains(family, Qt::CaseInsensitive)) QFont::insertSubstitution(face, family);
  }
}

bool FontFamilyInstalled(const std::string& family) {
  const QString wanted = QString::fromStdString(family);
  FcPattern* any = FcPatternCreate();
  FcObjectSet* families = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = (any != nullptr && families != nullptr) ? FcFontList(nullptr, any, families) : nullptr;
  bool found = false;
  for (int i = 0; fonts != nullptr && i < fonts->nfont && !found; ++i) {
    FcChar8* name = nullptr;
    for (int k = 0; !found && FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
      found = QString::fromUtf8(reinterpret_cast<const char*>(name)).compare(wanted, Qt::CaseInsensitive) == 0;
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  if (families != nullptr) FcObjectSetDestroy(families);
  if (any != nullptr) FcPatternDestroy(any);
  return found;
}

QFont MakeQFont(const TFont& font, int ppi) {
  static const bool installed = (InstallFontSubstitutions(), true);
  (void)installed;
  QFont f(QString::fromStdString(font.Name()));
  f.setPixelSize(std::max(1, MulDiv(font.Size(), ppi, 72)));
  f.setBold(font.Bold());
  f.setUnderline(font.Underline());
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

EarlyFontConfiguration::EarlyFontConfiguration() : reader_([] { (void)FcInit(); }) {}

EarlyFontConfiguration::~EarlyFontConfiguration() { Join(); }

void EarlyFontConfiguration::Join() {
  if (reader_.joinable()) reader_.join();
}
