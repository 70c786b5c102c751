// The folders of the product form a line: each includes only folders below it, so no folder reaches
// the main window from below and no two folders include each other.
//
//   platform -> engine -> sheet -> vertical, horizontal, fire -> datafile -> app
//
// The three sheet folders stand side by side and include none of each other.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <string>
#include <vector>

namespace {

const std::map<QString, int>& FolderLevels() {
  static const std::map<QString, int> levels = {
      {"platform", 0}, {"engine", 1},   {"sheet", 2},    {"vertical", 3},
      {"horizontal", 3}, {"fire", 3},   {"datafile", 4}, {"app", 5},
  };
  return levels;
}

// Every #include "folder/..." of the product folders under `root` that breaks the line, as
// "file: folder/header (why)".
std::vector<std::string> LayoutViolations(const QString& root) {
  std::vector<std::string> found;
  static const QRegularExpression include(R"re(^\s*#\s*include\s+"([^/"]+)/([^"]+)")re");
  for (const auto& [folder, level] : FolderLevels()) {
    QDirIterator files(QDir(root).filePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        found.push_back(path.toStdString() + ": unreadable");
        continue;
      }
      QTextStream in(&file);
      while (!in.atEnd()) {
        const QRegularExpressionMatch m = include.match(in.readLine());
        if (!m.hasMatch()) continue;
        const QString target = m.captured(1);
        const auto it = FolderLevels().find(target);
        if (it == FolderLevels().end() || target == folder) continue;
        const QString name = QDir(root).relativeFilePath(path) + ": " + target + "/" + m.captured(2);
        if (target == "app" && m.captured(2) == "main_window.h")
          found.push_back((name + " (the main window, included below app/)").toStdString());
        else if (it->second == level)
          found.push_back((name + " (a sheet folder including another)").toStdString());
        else if (it->second > level)
          found.push_back((name + " (a folder above " + folder + "/)").toStdString());
      }
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(IncludeLayout, TheProductFoldersIncludeOnlyFoldersBelowThem) {
  const QString root = QDir(KZ_TEST_SOURCE_DIR "/..").absolutePath();
  ASSERT_TRUE(QDir(root).exists("engine")) << root.toStdString();
  const std::vector<std::string> violations = LayoutViolations(root);
  EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// A small tree with one file per folder, every include allowed, and then each kind of fault planted.
TEST(IncludeLayout, APlantedIncludeIsReported) {
  struct Case {
    const char* file;
    const char* include;
    const char* why;  // empty: allowed
  } cases[] = {
      {"app/main_window.cpp", "datafile/data_format.h", ""},
      {"vertical/sheet.cpp", "sheet/output.h", ""},
      {"sheet/closing.cpp", "app/main_window.h", "the main window"},
      {"fire/check.cpp", "app/main_window.h", "the main window"},
      {"engine/frame_reactions.h", "horizontal/frame_reaction_state.h", "a folder above engine/"},
      {"horizontal/design_conditions.cpp", "vertical/design_loads.h", "a sheet folder including another"},
      {"datafile/apply.cpp", "app/input_data.h", "a folder above datafile/"},
      {"platform/canvas.cpp", "sheet/output.h", "a folder above platform/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(c.file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#include <string>\n#include \"") + c.include + "\"\n");
    file.close();
    const std::vector<std::string> violations = LayoutViolations(dir.path());
    if (std::string(c.why).empty()) {
      EXPECT_TRUE(violations.empty()) << Joined(violations);
    } else {
      ASSERT_EQ(violations.size(), 1u) << Joined(violations);
      EXPECT_NE(violations[0].find(c.why), std::string::npos) << violations[0];
      EXPECT_NE(violations[0].find(c.file), std::string::npos) << violations[0];
    }
  }
}

}  // namespace
