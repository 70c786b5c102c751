// The save and load commands on the main window: what a user's save writes, the names the save dialog
// proposes and takes, saves that fail, loads of good, refused and damaged files (with the caption a
// refused file leaves), and the question before a file is opened over unsaved changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <cctype>

#include <QPlainTextEdit>

#include "platform/dialogs.h"
#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "app/design_reading.h"
#include "engine/shared_state.h"
#include "platform/text.h"
#include "tests/datafile/apply_fixture.h"
#include "tests/datafile/fixture_files.h"
#include "tests/datafile/main_window_fixture.h"
#include "tests/datafile/record_compare.h"
#include "tests/support/permissions.h"

using datafile_test::Differences;
using datafile_test::Fields;
using datafile_test::FileBytes;
using datafile_test::FixturePath;
using datafile_test::MainWindowTest;
using datafile_test::PutFileBytes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The reference file of the record's defaults with the values the start-up screen holds instead: the
// connection pitches of headed studs (300 mm each) and the stud length worked out at start (100 mm).
std::string StartupScreenBytes() {
  std::string bytes = FileBytes(FixturePath("default.kd10"));
  for (auto [from, to] : {std::pair{"\r\n157:600\r\n", "\r\n157:300\r\n"}, {"\r\n159:200\r\n", "\r\n159:300\r\n"},
                          {"\r\n162:80\r\n", "\r\n162:100\r\n"}, {"\r\n197:600\r\n", "\r\n197:300\r\n"},
                          {"\r\n198:200\r\n", "\r\n198:300\r\n"}}) {
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    bytes.replace(at, std::string(from).size(), to);
  }
  return bytes;
}

bool CanCreateFileIn(const std::filesystem::path& dir) {
  const std::string probe = (dir / "probe").string();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Files written by this process stop at `bytes`, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// "KZ" + year - 2000 + month + day + "-" + hour + minute + second + ".kd10".
bool LooksTimeStamped(const std::string& name) {
  const size_t dash = name.find('-');
  if (name.rfind("KZ", 0) != 0 || dash == std::string::npos || dash < 7 || dash > 9) return false;
  if (name.substr(dash + 7) != ".kd10") return false;
  for (size_t i = 2; i < dash + 7; ++i)
    if (i != dash && !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// The lines as one text, a line break between each two.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return text;
}

std::vector<std::string> LeftoverNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using DatafileCommands = MainWindowTest;
using DatafileRefusedLoad = datafile_test::ApplyTest;

constexpr const char* kNoFileCaption = "KZ check [ データ読込無し ]";

// ---------------------------------------------------------------------------------------------------
// Saving

// The save dialog asks before it overwrites a file; both hide the read-only box and can be resized.
TEST_F(DatafileCommands, DialogsOpenWithTheirFiltersAndOptions) {
  Form1->SetModified(false);  // no question before the open dialog
  Ui().fileAnswers = {std::nullopt, std::nullopt};
  ASSERT_TRUE(Form1->BitBtn7->UserClick());
  Form1->SaveDataAs();
  ASSERT_EQ(Ui().fileDialogs.size(), 2u);
  const ShownFileDialog& open = Ui().fileDialogs[0];
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.filter, "データファイル(*.kd10)|*.kd10|旧バージョンデータファイル(*.kdt)|*.kdt");
  EXPECT_EQ(open.options, ofHideReadOnly | ofEnableSizing);
  const ShownFileDialog& save = Ui().fileDialogs[1];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.filter, "データファイル(*.kd10)|*.kd10");
  EXPECT_EQ(save.options, ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);
  EXPECT_TRUE(Ui().messages.empty());
}

TEST_F(DatafileCommands, StartupDesignSavedThroughTheDialog) {
  Form1->SetModified(true);
  Ui().fileAnswers.push_back(Path("first design"));
  ASSERT_TRUE(Form1->BitBtn8->UserClick());

  // With no file yet the dialog proposes a name from the date and time.
  ASSERT_EQ(Ui().fileDialogs.size(), 1u);
  EXPECT_TRUE(Ui().fileDialogs[0].save);
  EXPECT_TRUE(LooksTimeStamped(Ui().fileDialogs[0].fileName)) << Ui().fileDialogs[0].fileName;
  EXPECT_EQ(Ui().fileDialogs[0].filter, "データファイル(*.kd10)|*.kd10");

  const std::string saved = Path("first design.kd10");
  EXPECT_EQ(FileBytes(saved), StartupScreenBytes());
  EXPECT_EQ(DataFilePath, saved);
  EXPECT_EQ(DataFileShortName, "first design.kd10");
  EXPECT_FALSE(Form1->Modified);
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [" + saved + "]");
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());

  // What was written reads back into the record the screen gives.
  CInputData screen;
  Form1->GetInputData(screen);
  CInputData read;
  ASSERT_TRUE(ReadInputData(read, ReadDataFileText(saved), saved));
  EXPECT_THAT(Differences(read, screen, Fields::kSaved), IsEmpty());
}

// The file window's buffer holds the lines of the file last written or read; its text box, never
// seen, takes them when the window shows.
TEST_F(DatafileCommands, BufferHoldsTheFileLinesAndShowsThemWhenShown) {
  const std::string path = Path("buffer.kd10");
  ASSERT_EQ(Form1->SaveData(path), 1);
  const std::vector<std::string> written = ReadDataFileText(path);
  EXPECT_EQ(Form6->Memo1->Lines().List(), written);

  PutFileBytes(path, FileBytes(FixturePath("tagged_type10.kd10")));
  Form1->LoadData();
  const std::vector<std::string> read = ReadDataFileText(path);
  ASSERT_NE(read, written);
  EXPECT_EQ(Form6->Memo1->Lines().List(), read);

  Form6->Show();
  const auto* box = qobject_cast<const QPlainTextEdit*>(Form6->Memo1->Widget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText().toStdString(), JoinLines(read));
  Form6->Hide();
  EXPECT_EQ(Form6->Memo1->Lines().List(), read) << "showing the window changes no line";
}

TEST(DatafileSaveNames, TimeStamped) {
  EXPECT_EQ(TForm6::TimeStampedName({2025, 3, 5, 9, 7, 4}), "KZ250305-090704.kd10");
  EXPECT_EQ(TForm6::TimeStampedName({2031, 12, 31, 23, 59, 58}), "KZ311231-235958.kd10");
  EXPECT_EQ(TForm6::TimeStampedName({2000, 1, 1, 0, 0, 0}), "KZ00101-000000.kd10");
}

TEST_F(DatafileCommands, NamesProposedAndTaken) {
  // A current older file slab.kdt in folder W: the dialog opens in W and proposes slab.kd10.
  std::filesystem::create_directories(dir_ / "W");
  DataFilePath = Path("W/slab.kdt");
  struct Case {
    const char* typed;
    const char* written;
  } cases[] = {{"plan", "plan.kd10"},
               {"plan.kd10.txt", "plan.kd10.txt"},
               {"PLAN.KD10", "PLAN.KD10.kd10"},
               {"ready.kd10", "ready.kd10"}};
  for (const Case& c : cases) {
    DataFilePath = Path("W/slab.kdt");
    Ui().Clear();
    Ui().fileAnswers.push_back(Path(std::string("W/") + c.typed));
    EXPECT_EQ(Form1->SaveDataAs(), 1) << c.typed;
    ASSERT_EQ(Ui().fileDialogs.size(), 1u);
    EXPECT_EQ(Ui().fileDialogs[0].fileName, "slab.kd10");
    EXPECT_EQ(Ui().fileDialogs[0].initialDir, Path("W"));
    EXPECT_TRUE(std::filesystem::exists(Path(std::string("W/") + c.written))) << c.typed;
    EXPECT_EQ(DataFilePath, Path(std::string("W/") + c.written));
  }
}

TEST_F(DatafileCommands, CancelledSaveKeepsTheDesignModified) {
  Form1->Edit1->SetText("3000");
  ASSERT_TRUE(Form1->Modified);
  Ui().fileAnswers.push_back(std::nullopt);
  EXPECT_EQ(Form1->SaveDataAs(), 2);
  EXPECT_TRUE(Form1->Modified);
  EXPECT_THAT(Form1->Caption(), HasSubstr("(更新)"));
  EXPECT_EQ(DataFilePath, "");
  EXPECT_THAT(LeftoverNames(dir_), ElementsAre("home"));
}

TEST_F(DatafileCommands, SaveIntoAReadOnlyFolderLeavesTheOldFile) {
  std::filesystem::create_directories(dir_ / "ro");
  const std::string target = Path("ro/design.kd10");
  Ui().fileAnswers.push_back(target);
  ASSERT_EQ(Form1->SaveDataAs(), 1);
  const std::string before = FileBytes(target);

  Form1->Edit1->SetText("4000");
  std::filesystem::permissions(dir_ / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    kztest::WithoutPermissionOverride restricted;
    if (CanCreateFileIn(dir_ / "ro")) GTEST_SKIP() << "the folder stays writable for this user";
    // The close prompt: save the changes. The save fails, the error is shown, the window stays open.
    Ui().Answer(kUnsavedChangesQuestion, IDYES);
    ExpectBox(target);  // the error names the file
    Form1->Close();
  }
  std::filesystem::permissions(dir_ / "ro", std::filesystem::perms::owner_all);

  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form1->Modified);
  EXPECT_EQ(FileBytes(target), before);
  EXPECT_THAT(LeftoverNames(dir_ / "ro"), ElementsAre("design.kd10"));
  ASSERT_EQ(Ui().messages.size(), 2u);  // the question, then the error
  EXPECT_THAT(Ui().messages[1].text, HasSubstr(target));
  EXPECT_EQ(DataFilePath, target);
}

TEST_F(DatafileCommands, DiskErrorDuringTheWriteLeavesTheOldFile) {
  const std::string target = Path("design.kd10");
  PutFileBytes(target, std::string(2000, 'x'));  // an earlier file, larger than the limit below
  Form1->SetModified(true);

  Ui().fileAnswers.push_back(target);
  {
    FileSizeLimit full(600);  // the new file stops half way
    ExpectBox(target);
    Form1->BitBtn8->UserClick();
  }
  EXPECT_EQ(FileBytes(target), std::string(2000, 'x'));
  EXPECT_THAT(LeftoverNames(dir_), ElementsAre("design.kd10", "home"));
  EXPECT_TRUE(Form1->Modified);
  EXPECT_EQ(DataFilePath, "");
  ASSERT_EQ(Ui().messages.size(), 1u);
  EXPECT_THAT(Ui().messages[0].text, HasSubstr(target));
}

TEST_F(DatafileCommands, CloseSaveOverwritesOnlyACurrentKd10File) {
  // Current file of today's layout (saved by the program): overwritten without a dialog.
  const std::string current = Path("current.kd10");
  Ui().fileAnswers.push_back(current);
  ASSERT_TRUE(Form1->BitBtn8->UserClick());
  PutFileBytes(current, "old");
  Form1->SetModified(true);
  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDYES);
  Form1->Close();
  EXPECT_TRUE(Ui().fileDialogs.empty());
  EXPECT_EQ(FileBytes(current), StartupScreenBytes());
  EXPECT_FALSE(Form1->Modified);

  // Older layouts, whatever the file is called (a *.kd10 of the unmarked layout too): the name is
  // asked for, proposing the same name as *.kd10; the old file stays.
  struct Case {
    const char* fixture;
    const char* name;
  } cases[] = {{"remarks.kdt", "older.kdt"}, {"plain.kd10", "older_plain.kd10"}, {"plain.dat", "older.dat"}};
  for (const Case& c : cases) {
    Form1->Show();
    const std::string older = Path(c.name);
    std::filesystem::copy_file(FixturePath(c.fixture), older);
    const std::string older_bytes = FileBytes(older);
    DataFilePath = older;
    Form1->LoadData();
    ASSERT_EQ(DataFilePath, older) << c.fixture;
    Form1->SetModified(true);
    Ui().Clear();
    Ui().Answer(kUnsavedChangesQuestion, IDYES);
    const std::string renamed = Path(std::string("saved_") + c.name + ".kd10");
    Ui().fileAnswers.push_back(renamed);
    Form1->Close();
    ASSERT_EQ(Ui().fileDialogs.size(), 1u) << c.fixture;
    EXPECT_EQ(FileBytes(older), older_bytes) << c.fixture;
    EXPECT_TRUE(std::filesystem::exists(renamed)) << c.fixture;
    // Saved in today's layout, the new file is the one the next close overwrites.
    Form1->Show();
    Form1->SetModified(true);
    Ui().Clear();
    Ui().Answer(kUnsavedChangesQuestion, IDYES);
    Form1->Close();
    EXPECT_TRUE(Ui().fileDialogs.empty()) << c.fixture;
  }
}

TEST_F(DatafileCommands, EmptyDeckWeightWritesNothing) {
  Form1->Edit99->SetText("");
  Form1->SetModified(true);
  ExpectBox("'' は有効な");  // the conversion error of the empty weight
  Form1->BitBtn8->UserClick();
  EXPECT_TRUE(Ui().fileDialogs.empty());
  EXPECT_EQ(Ui().messages.size(), 1u);  // the conversion error
  EXPECT_THAT(LeftoverNames(dir_), ElementsAre("home"));
  EXPECT_TRUE(Form1->Modified);
}

// ---------------------------------------------------------------------------------------------------
// Loading

TEST_F(DatafileCommands, LoadThroughTheButton) {
  std::vector<CInputData> applied;
  ::SetInputData = [&](CInputData d) { applied.push_back(d); };
  Form1->SetModified(false);

  std::filesystem::copy_file(FixturePath("tagged_type10.kd10"), Path("a.kd10"));
  Ui().fileAnswers.push_back(Path("a.kd10"));
  ASSERT_TRUE(Form1->BitBtn7->UserClick());

  ASSERT_EQ(Ui().fileDialogs.size(), 1u);
  EXPECT_FALSE(Ui().fileDialogs[0].save);
  EXPECT_EQ(Ui().fileDialogs[0].filter, "データファイル(*.kd10)|*.kd10|旧バージョンデータファイル(*.kdt)|*.kdt");
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());
  EXPECT_EQ(DataFilePath, Path("a.kd10"));
  EXPECT_EQ(DataFileShortName, "a.kd10");
  EXPECT_EQ(DataFileVersion, 5);
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(PlateThicknessCode, 16);
  EXPECT_FALSE(Form1->Modified);
  ASSERT_EQ(applied.size(), 1u);
  CInputData expected;
  ASSERT_TRUE(ReadInputData(expected, ReadDataFileText(FixturePath("tagged_type10.kd10")), Path("a.kd10")));
  EXPECT_THAT(Differences(applied[0], expected), IsEmpty());
  EXPECT_EQ(Form6->Memo1->Lines().Count(), 157);

  // The next open starts in the folder of the current file; cancelling it changes nothing.
  Ui().Clear();
  Ui().fileAnswers.push_back(std::nullopt);
  Form1->BitBtn7->UserClick();
  ASSERT_EQ(Ui().fileDialogs.size(), 1u);
  EXPECT_EQ(Ui().fileDialogs[0].initialDir, dir_.string());
  EXPECT_EQ(applied.size(), 1u);
  EXPECT_EQ(DataFilePath, Path("a.kd10"));
}

TEST_F(DatafileCommands, CommandLineLoadOfEachLayout) {
  struct Case {
    const char* fixture;
    int version;
  } cases[] = {{"remarks430.kdt", 0}, {"remarks.kdt", 1}, {"plain.dat", 9}, {"plain.kd10", 10},
               {"tagged_type600.kdt", 5}};
  for (const Case& c : cases) {
    DataFilePath = FixturePath(c.fixture);
    Form1->LoadData();
    EXPECT_EQ(DataFileVersion, c.version) << c.fixture;
    EXPECT_EQ(DataFilePath, FixturePath(c.fixture));
    EXPECT_THAT(Ui().MessageTexts(), IsEmpty()) << c.fixture;
  }
}

// A file named in code page 932 bytes, as copied from a Windows machine: "表.kd10", whose second byte
// 0x5C is a backslash. The whole name is the file's short name, and the sheet's closing line prints it
// as the Japanese it is.
TEST_F(DatafileCommands, ANameInCodePage932BytesIsOneNameAndPrintedInJapanese) {
  const std::string raw_name = "\x95\x5C.kd10";
  const std::string path = Path(raw_name);
  PutFileBytes(path, FileBytes(FixturePath("tagged_type10.kd10")));
  DataFilePath = path;
  Form1->LoadData();
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());
  EXPECT_EQ(DataFileVersion, 5);
  EXPECT_EQ(DataFileShortName, raw_name);
  TakeShownDesign();
  EXPECT_EQ(ShownDesign.FileName, "表.kd10");
}

TEST_F(DatafileCommands, RefusedOldLayoutChangesNothing) {
  std::vector<CInputData> applied;
  ::SetInputData = [&](CInputData d) { applied.push_back(d); };

  // A good file first, so that there is a current file to keep.
  DataFilePath = FixturePath("plain.kd10");
  Form1->LoadData();
  ASSERT_EQ(DataFileVersion, 10);
  Form1->Edit1->SetText("3000");
  ASSERT_TRUE(Form1->Modified);
  Form1->ComboBox7->SetItemIndex(7);  // "他[めっき]" without a weight
  Form1->Edit99->SetText("");

  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDNO);  // do not save the changes
  ExpectBox(kOldLayoutRefusal);
  Ui().fileAnswers.push_back(FixturePath("unmarked.kdt"));
  Form1->BitBtn7->UserClick();

  EXPECT_THAT(Ui().MessageTexts(), ElementsAre(kUnsavedChangesQuestion, kOldLayoutRefusal));
  EXPECT_EQ(DataFilePath, FixturePath("plain.kd10"));
  EXPECT_EQ(DataFileShortName, "plain.kd10");
  EXPECT_EQ(DataFileVersion, 10);
  EXPECT_TRUE(Form1->Modified);
  EXPECT_EQ(applied.size(), 1u);
  EXPECT_EQ(Form1->ComboBox7->ItemIndex(), 7);
  EXPECT_THAT(Form1->Caption(), HasSubstr("plain.kd10(更新)"));

  // The same file under a name in capitals is another layout and reads.
  std::filesystem::copy_file(FixturePath("unmarked.kdt"), Path("UNMARKED.KDT"));
  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDNO);
  Ui().fileAnswers.push_back(Path("UNMARKED.KDT"));
  Form1->BitBtn7->UserClick();
  EXPECT_THAT(Ui().MessageTexts(), ElementsAre(kUnsavedChangesQuestion));
  EXPECT_EQ(DataFileVersion, 9);
  EXPECT_EQ(DataFilePath, Path("UNMARKED.KDT"));
  // The hand-typed coating without a weight gave way to "Z12" before the file was applied.
  EXPECT_EQ(Form1->ComboBox7->ItemIndex(), 1);
  EXPECT_FALSE(Form1->Modified);
}

// With no data file current, a refused old file leaves the caption that says no data was loaded, in
// the exact words of the refusal, whether the design holds changes or not, through the button and
// from the command line alike.
TEST_F(DatafileRefusedLoad, CaptionSaysNoDataLoaded) {
  struct Case {
    const char* what;
    bool modified;
    bool commandLine;
  } cases[] = {{"button, unchanged", false, false},
               {"button, changed", true, false},
               {"command line", false, true}};
  for (const Case& c : cases) {
    ResetDataFileIdentity();
    Form1->SetModified(c.modified);
    Ui().Clear();
    if (c.commandLine) {
      DataFilePath = FixturePath("unmarked.kdt");
      ExpectBox(kOldLayoutRefusal);
      Form1->LoadData();
    } else {
      Open(FixturePath("unmarked.kdt"), {kOldLayoutRefusal});
    }
    EXPECT_THAT(LoadMessages(), ElementsAre(kOldLayoutRefusal)) << c.what;
    EXPECT_EQ(Form1->Caption(), kNoFileCaption) << c.what;
    EXPECT_EQ(DataFilePath, "") << c.what;
    EXPECT_EQ(DataFileVersion, -1) << c.what;
    EXPECT_EQ(Form1->Modified, c.modified) << c.what;
  }

  // The next change builds the caption again with the version and the modified mark.
  Form1->Edit1->SetText("3100");
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し(更新)]");
}

TEST_F(DatafileCommands, DamagedFilesShowOneMessageAndChangeNothing) {
  std::vector<CInputData> applied;
  ::SetInputData = [&](CInputData d) { applied.push_back(d); };
  DataFilePath = FixturePath("tagged_type500.kdt");
  Form1->LoadData();
  ASSERT_EQ(DeckHeight, 50);
  ASSERT_EQ(PlateThicknessCode, 16);
  Form1->SetModified(true);

  const std::string good = FileBytes(FixturePath("tagged_type10.kd10"));
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"no DATA_END", good.substr(0, good.rfind("DATA_END"))},
      {"empty line", good.substr(0, good.find("\r\n", 300) + 2) + "\r\n" + good.substr(good.find("\r\n", 300) + 2)},
      {"not code page 932", std::string("101:11\r\n\x81\x20\r\n") + good},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10) + good},
      {"huge", good + std::string(kMaxDataFileBytes, ' ')},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    const std::string path = Path("damaged.kd10");
    PutFileBytes(path, c.bytes);
    Ui().Clear();
    Ui().Answer(kUnsavedChangesQuestion, IDNO);
    ExpectBox(kUnreadableDataFile);
    Ui().fileAnswers.push_back(path);
    Form1->BitBtn7->UserClick();
    EXPECT_THAT(Ui().MessageTexts(), ElementsAre(kUnsavedChangesQuestion, kUnreadableDataFile)) << c.what;
    EXPECT_EQ(DataFilePath, FixturePath("tagged_type500.kdt")) << c.what;
    EXPECT_EQ(DataFileShortName, "tagged_type500.kdt") << c.what;
    EXPECT_EQ(DataFileVersion, 5) << c.what;
    EXPECT_EQ(DeckHeight, 50) << c.what;
    EXPECT_EQ(PlateThicknessCode, 16) << c.what;
    EXPECT_TRUE(Form1->Modified) << c.what;
    EXPECT_EQ(applied.size(), 1u) << c.what;
  }

  // A file that is not there: the file error is shown, and nothing changes either.
  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDNO);
  ExpectBox("gone.kd10");
  Ui().fileAnswers.push_back(Path("gone.kd10"));
  Form1->BitBtn7->UserClick();
  ASSERT_EQ(Ui().messages.size(), 2u);
  EXPECT_THAT(Ui().messages[1].text, HasSubstr("gone.kd10"));
  EXPECT_EQ(DataFilePath, FixturePath("tagged_type500.kdt"));
}

TEST_F(DatafileCommands, QuestionBeforeOpeningOverUnsavedChanges) {
  Form1->Edit1->SetText("3000");
  ASSERT_TRUE(Form1->Modified);

  // Cancel: nothing is opened.
  Ui().Answer(kUnsavedChangesQuestion, IDCANCEL);
  Form1->BitBtn7->UserClick();
  ASSERT_EQ(Ui().messages.size(), 1u);
  EXPECT_EQ(Ui().messages[0].text, kUnsavedChangesQuestion);
  EXPECT_EQ(Ui().messages[0].caption, "確認");
  EXPECT_EQ(Ui().messages[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(Ui().fileDialogs.empty());

  // Yes without a current file: the save dialog first; cancelling it opens nothing.
  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDYES);
  Ui().fileAnswers.push_back(std::nullopt);
  Form1->BitBtn7->UserClick();
  ASSERT_EQ(Ui().fileDialogs.size(), 1u);
  EXPECT_TRUE(Ui().fileDialogs[0].save);
  EXPECT_TRUE(Form1->Modified);

  // Yes, saved under a name, then the open dialog.
  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDYES);
  Ui().fileAnswers.push_back(Path("kept.kd10"));
  Ui().fileAnswers.push_back(FixturePath("plain.kd10"));
  Form1->BitBtn7->UserClick();
  ASSERT_EQ(Ui().fileDialogs.size(), 2u);
  EXPECT_TRUE(Ui().fileDialogs[0].save);
  EXPECT_FALSE(Ui().fileDialogs[1].save);
  EXPECT_TRUE(std::filesystem::exists(Path("kept.kd10")));
  EXPECT_EQ(DataFilePath, FixturePath("plain.kd10"));

  // Without changes there is no question.
  Ui().Clear();
  Ui().fileAnswers.push_back(std::nullopt);
  Form1->BitBtn7->UserClick();
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());
  EXPECT_EQ(Ui().fileDialogs.size(), 1u);
}

}  // namespace
