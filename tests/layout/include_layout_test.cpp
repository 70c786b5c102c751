// The folders of the product form a line: each includes only folders below it, so no folder reaches
// the main window from below and no two folders include each other.
//
//   platform -> engine -> sheet -> vertical, horizontal, fire -> datafile -> app
//
// The three sheet folders stand side by side and include none of each other. The toolkit stays behind
// platform/: no other product file (main.cpp included) includes a toolkit header or names the toolkit
// in its code.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <cctype>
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

// The text with every comment and every string and character literal blanked out (line breaks kept),
// so that only code is left.
std::string CodeOnly(const std::string& text) {
  std::string code = text;
  const auto blank = [&](size_t from, size_t to) {
    for (size_t i = from; i < to && i < code.size(); ++i)
      if (code[i] != '\n') code[i] = ' ';
  };
  // The identifier or number that ends just before `at`.
  const auto tokenBefore = [&](size_t at) {
    size_t start = at;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) != 0 || text[start - 1] == '_'))
      --start;
    return text.substr(start, at - start);
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "//") == 0) {
      const size_t end = text.find('\n', i);
      const size_t stop = end == std::string::npos ? text.size() : end;
      blank(i, stop);
      i = stop;
    } else if (text.compare(i, 2, "/*") == 0) {
      const size_t end = text.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? text.size() : end + 2;
      blank(i, stop);
      i = stop;
    } else if (text[i] == '"' && !tokenBefore(i).empty() && tokenBefore(i).back() == 'R') {
      // A raw string R"delimiter( ... )delimiter".
      const size_t open = text.find('(', i);
      const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
      const size_t end = open == std::string::npos ? std::string::npos : text.find(close, open);
      const size_t stop = end == std::string::npos ? text.size() : end + close.size();
      blank(i + 1, stop - 1);
      i = stop;
    } else if (text[i] == '"' ||
               (text[i] == '\'' && !(tokenBefore(i).size() > 0 && std::isdigit(static_cast<unsigned char>(tokenBefore(i)[0]))))) {
      // A literal (a quote after a number is a digit separator).
      const char quote = text[i];
      size_t j = i + 1;
      while (j < text.size() && text[j] != quote && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      blank(i + 1, j);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return code;
}

// Every line of the product files under `root` outside platform/ (main.cpp included) that includes a
// toolkit header or names the toolkit in its code, as "file:line: the line (why)".
std::vector<std::string> ToolkitUses(const QString& root) {
  static const QRegularExpression header(R"re(^\s*#\s*include\s*[<"]\s*((Qt\w*/)?Q\w*(\.h)?|q\w*\.h)\s*[>"])re");
  // Toolkit classes and macros (QWidget, Q_OBJECT), its namespace (Qt::), its global functions and
  // objects (qApp, qInstallMessageHandler) and types (qint64, qsizetype).
  static const QRegularExpression name(
      R"re(\b(Q[A-Z]\w*|Q_[A-Z_]+|Qt::\w*|q[A-Z]\w*|qu?int(8|16|32|64|ptr)|qreal|qsizetype|qptrdiff)\b)re");
  QStringList files;
  for (const auto& [folder, level] : FolderLevels()) {
    if (folder == "platform") continue;
    QDirIterator it(QDir(root).filePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.push_back(it.next());
  }
  if (QFileInfo::exists(QDir(root).filePath("main.cpp"))) files.push_back(QDir(root).filePath("main.cpp"));
  std::vector<std::string> found;
  for (const QString& path : files) {
    QFile file(path);
    const QString shown = QDir(root).relativeFilePath(path);
    if (!file.open(QIODevice::ReadOnly)) {
      found.push_back(shown.toStdString() + ": unreadable");
      continue;
    }
    const std::string text = file.readAll().toStdString();
    const QStringList lines = QString::fromStdString(text).split('\n');
    const QStringList code = QString::fromStdString(CodeOnly(text)).split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
      const QString where = shown + ":" + QString::number(n + 1) + ": " + lines[n].trimmed();
      const QRegularExpressionMatch used = name.match(code[n]);
      if (header.match(lines[n]).hasMatch())
        found.push_back((where + " (a toolkit header)").toStdString());
      else if (used.hasMatch())
        found.push_back((where + " (names the toolkit: " + used.captured(1) + ")").toStdString());
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A planted file and what a check of the tree should find in it: nothing (`why` empty), or one finding
// that names the file and holds `why`.
struct PlantedCase {
  const char* file;
  std::string text;
  const char* why;
};

void ExpectFindings(const PlantedCase& c, std::vector<std::string> (*check)(const QString& root)) {
  SCOPED_TRACE(std::string(c.file) + ": " + c.text);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(c.file);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(c.text));
  file.close();
  const std::vector<std::string> found = check(dir.path());
  if (std::string(c.why).empty()) {
    EXPECT_TRUE(found.empty()) << Joined(found);
  } else {
    ASSERT_EQ(found.size(), 1u) << Joined(found);
    EXPECT_NE(found[0].find(c.why), std::string::npos) << found[0];
    EXPECT_NE(found[0].find(c.file), std::string::npos) << found[0];
  }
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
  for (const Case& c : cases)
    ExpectFindings({c.file, std::string("#include <string>\n#include \"") + c.include + "\"\n", c.why},
                   &LayoutViolations);
}

TEST(ToolkitWall, NoProductFileOutsidePlatformUsesTheToolkit) {
  const QString root = QDir(KZ_TEST_SOURCE_DIR "/..").absolutePath();
  ASSERT_TRUE(QFileInfo::exists(QDir(root).filePath("main.cpp"))) << root.toStdString();
  const std::vector<std::string> uses = ToolkitUses(root);
  EXPECT_TRUE(uses.empty()) << Joined(uses);
}

// A small tree with one file, once for each kind of toolkit use and once for each thing that only
// looks like one.
TEST(ToolkitWall, APlantedToolkitUseIsReported) {
  const PlantedCase cases[] = {
      {"main.cpp", "#include <QApplication>\n", "main.cpp:1: #include <QApplication> (a toolkit header)"},
      {"sheet/output.cpp", "#include <string>\n#include <QPainter>\n", "sheet/output.cpp:2: #include <QPainter> (a toolkit header)"},
      {"app/startup.h", "#  include \"QtWidgets/QWidget\"\n", "(a toolkit header)"},
      {"engine/rounding.cpp", "#include <qglobal.h>\n", "(a toolkit header)"},
      {"horizontal/window.cpp", "auto* shown = static_cast<QLabel*>(w);\n", "(names the toolkit: QLabel)"},
      {"app/window.cpp", "w->Set(Qt::WA_InputMethodEnabled);\n", "(names the toolkit: Qt::WA_InputMethodEnabled)"},
      {"fire/check.cpp", "void* a = qApp;\n", "(names the toolkit: qApp)"},
      {"datafile/read.cpp", "const qint64 n = 0;\n", "(names the toolkit: qint64)"},
      // Code after a digit separator, a character literal and a string with an escaped quote is code.
      {"vertical/sheet.cpp", "int n = 1'000; char c = 'Q'; const char* s = \"\\\"\"; QImage i;\n",
       "(names the toolkit: QImage)"},
      {"sheet/pages.cpp", "const char* s = R\"x(\")x\"; QColor c;\n", "(names the toolkit: QColor)"},
      {"platform/canvas.cpp", "#include <QPainter>\nQPainter painter;\n", ""},
      {"engine/queue.cpp", "#include <queue>\n#include \"engine/Quantities.h\"\n", ""},
      {"vertical/notes.cpp", "// a QImage would do\nconst char* s = \"QImage Qt::\"; /* QLabel\n QWidget */\n", ""},
      {"horizontal/shear.cpp", "double Qx = 1, Qd = 2; const char* c = u8\"Q\"; int quality = 0;\n", ""},
      {"tools/gen.cpp", "#include <QImage>\n", ""},
  };
  for (const PlantedCase& c : cases) ExpectFindings(c, &ToolkitUses);
}

}  // namespace
