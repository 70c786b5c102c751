// What some tests need from the machine beyond the program: the PDF tools they read a print with
// (poppler-utils) and the font families the face names map onto. A test that lacks one is skipped
// with the reason, not failed.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <initializer_list>
#include <string>

#include "platform/fonts.h"

namespace kztest {

inline bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromUtf8(name)).isEmpty(); }

// The text of a PDF as pdftotext lays it out on its pages ("" when it cannot be read).
inline std::string PdfLayoutText(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(60000)) return {};
  return p.readAllStandardOutput().toStdString();
}

// A text without its blanks, ideographic ones included: the layout of a printed text puts blanks of
// its own between the pieces of a line, so they do not count when printed texts are compared.
inline std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ' ') continue;
    if (s.compare(i, 3, "\xE3\x80\x80") == 0) {
      i += 2;
      continue;
    }
    out += s[i];
  }
  return out;
}

// The first of `families` that is not installed, or "" when all are (found by any of a font's names,
// so that under a Japanese locale "IPAGothic" is found too).
inline std::string MissingFontFamily(std::initializer_list<const char*> families) {
  for (const char* family : families)
    if (!FontFamilyInstalled(family)) return family;
  return "";
}

// True when the font system of this process names fonts in Japanese first: its language comes from
// FC_LANG, else LC_ALL, LC_CTYPE or LANG (the first that is set), as the font system takes it.
inline bool JapaneseFontNamesFirst() {
  for (const char* variable : {"FC_LANG", "LC_ALL", "LC_CTYPE", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value.startsWith(QStringLiteral("ja"));
  }
  return false;
}

}  // namespace kztest

// In a test body: skip the test when the tool is not installed.
#define KZ_REQUIRE_TOOL(name)                                                                 \
  if (!kztest::HaveTool(name))                                                                \
  GTEST_SKIP() << (name) << " is not installed (Debian package poppler-utils): the printed " \
               << "pages cannot be read back"

// In a test body: skip the test when a font family it measures is not installed.
#define KZ_REQUIRE_FONTS(...)                                                                \
  if (const std::string missing = kztest::MissingFontFamily({__VA_ARGS__}); !missing.empty()) \
  GTEST_SKIP() << "the font family " << missing << " is not installed (fonts-ipafont, fonts-liberation)"
