// Finding an installed font by any of its names, and the fonts the face names map onto under a
// Japanese locale, where the font system names the IPA fonts in Japanese first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <string>

#include "platform/fonts.h"
#include "tests/support/tools.h"

namespace {

TEST(FontLookup, FindsAFontByEachOfItsNames) {
  KZ_REQUIRE_FONTS("IPAGothic", "IPAPMincho", "Liberation Sans");
  const struct {
    const char* name;
    bool installed;
  } cases[] = {
      {"IPAGothic", true},   {"IPAゴシック", true}, {"ipagothic", true},       {"IPA P明朝", true},
      {"IPAPMincho", true},  {"Liberation Sans", true}, {"IPAGothic2", false}, {"IPA", false},
      {"ゴシック", false},   {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FontFamilyInstalled(c.name), c.installed) << c.name;
}

// The two tests above run again in a process of their own under a Japanese locale (no locale needs to
// be installed for the font system to take its language from it).
TEST(FontLookup, UnderAJapaneseLocaleTheFontsAreFoundAndTheFacesMapOntoThem) {
  KZ_REQUIRE_FONTS("IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho", "Liberation Serif", "Liberation Sans");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("FC_LANG");
  env.remove("LC_CTYPE");
  env.insert("LANG", "ja_JP.UTF-8");
  env.insert("LC_ALL", "ja_JP.UTF-8");
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=FontLookup.FindsAFontByEachOfItsNames:CanvasFont.FaceNamesMapOntoInstalledFamilies"});
  ASSERT_TRUE(run.waitForFinished(120000));
  const std::string out = run.readAll().toStdString();
  EXPECT_EQ(run.exitCode(), 0) << out;
  EXPECT_NE(out.find("[  PASSED  ] 2 tests."), std::string::npos) << out;
  EXPECT_EQ(out.find("SKIPPED"), std::string::npos) << out;
}

}  // namespace
