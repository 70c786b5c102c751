// Operating-system services: instance guard, data folder, marker file, version, waiting, paths.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/os.h"
#include "platform/text.h"
#include "tests/support/driven_clock.h"

namespace {

// Sets an environment variable for the scope of a test.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OsGuard, ASecondInstanceIsRefusedUntilTheFirstEnds) {
  QTemporaryDir runtime;
  EnvVar env("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData());
  auto first = AcquireInstanceGuard("KZ check");
  ASSERT_EQ(first->state(), InstanceGuard::State::Acquired);
  EXPECT_EQ(first->LockPath(), runtime.path().toStdString() + "/KZ_check.lock");
  auto second = AcquireInstanceGuard("KZ check");
  EXPECT_EQ(second->state(), InstanceGuard::State::AlreadyRunning);
  EXPECT_TRUE(AcquireInstanceGuard("other program")->Acquired());
  first.reset();
  EXPECT_TRUE(AcquireInstanceGuard("KZ check")->Acquired());
}

// With no folder only this user can write to hold the lock, the guard is given up (the program runs
// unguarded), never taken as a second instance; a data folder others may write to is left as it is.
TEST(OsGuard, WithNoPrivateFolderForTheLockTheProgramRunsUnguarded) {
  EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
  QTemporaryDir home;
  const std::string shared = home.path().toStdString() + "/shared";
  ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((shared + "/Zelmo_DeckPlate").c_str(), 0700), 0);
  ASSERT_EQ(chmod((shared + "/Zelmo_DeckPlate").c_str(), 0775), 0);  // made under umask 002
  struct Case {
    const char* what;
    const char* dataHome;
    const char* home;
  } cases[] = {
      {"no home", nullptr, nullptr},
      {"data folder that cannot be made", "/proc/kz", nullptr},
      {"group-writable data folder", shared.c_str(), nullptr},
  };
  for (const Case& c : cases) {
    EnvVar dataHome("XDG_DATA_HOME", c.dataHome);
    EnvVar homeVar("HOME", c.home);
    auto guard = AcquireInstanceGuard("KZ check");
    EXPECT_EQ(guard->state(), InstanceGuard::State::Unguarded) << c.what;
    EXPECT_EQ(guard->LockPath(), "") << c.what;
  }
  struct stat st {};
  ASSERT_EQ(stat((shared + "/Zelmo_DeckPlate").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0775u);
  EXPECT_FALSE(FileExists(shared + "/Zelmo_DeckPlate/KZ_check.lock"));
}

TEST(OsGuard, TheLockNeverLivesInAFolderOthersCanWrite) {
  QTemporaryDir data;
  EnvVar xdgData("XDG_DATA_HOME", data.path().toUtf8().constData());
  const std::string expected = data.path().toStdString() + "/Zelmo_DeckPlate/KZ_check.lock";

  QTemporaryDir shared;  // a folder like the shared temporary one: everybody may create files there
  ASSERT_EQ(chmod(shared.path().toUtf8().constData(), 01777), 0);
  QTemporaryDir foreign;  // private, but somebody else's
  const bool canChown = chown(foreign.path().toUtf8().constData(), 65534, 65534) == 0;

  const std::string sharedPath = shared.path().toStdString();
  const std::string foreignPath = foreign.path().toStdString();
  struct Case {
    const char* what;
    const char* runtime;
  } cases[] = {{"no runtime folder", nullptr},
               {"world-writable runtime folder", sharedPath.c_str()},
               {"runtime folder of another user", canChown ? foreignPath.c_str() : nullptr}};
  for (const Case& c : cases) {
    EnvVar env("XDG_RUNTIME_DIR", c.runtime);
    auto guard = AcquireInstanceGuard("KZ check");
    ASSERT_TRUE(guard->Acquired()) << c.what;
    EXPECT_EQ(guard->LockPath(), expected) << c.what;
    struct stat st {};
    ASSERT_EQ(stat((data.path().toStdString() + "/Zelmo_DeckPlate").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << c.what;
    EXPECT_EQ(AcquireInstanceGuard("KZ check")->state(), InstanceGuard::State::AlreadyRunning) << c.what;
  }
}

TEST(OsFolders, UserDataFolderFollowsXdgThenHome) {
  {
    EnvVar xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(UserDataFolder(), "/data/xdg/Zelmo_DeckPlate");
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", "/home/kz");
    EXPECT_EQ(UserDataFolder(), "/home/kz/.local/share/Zelmo_DeckPlate");
  }
  {
    EnvVar xdg("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    EnvVar home("HOME", nullptr);
    EXPECT_EQ(UserDataFolder(), "");
  }
}

// Folders the program makes are private whatever the umask; folders that exist keep their mode.
TEST(OsFolders, NewFoldersArePrivateWhateverTheUmask) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  ASSERT_EQ(chmod(base.c_str(), 0755), 0);
  for (mode_t mask : {mode_t{002}, mode_t{000}, mode_t{0277}}) {
    const std::string top = base + "/m" + std::to_string(mask);
    const mode_t old = umask(mask);
    const bool made = ForceDirectories(top + "/share/Zelmo_DeckPlate");
    umask(old);
    ASSERT_TRUE(made) << mask;
    for (const std::string& folder : {top, top + "/share", top + "/share/Zelmo_DeckPlate"}) {
      struct stat st {};
      ASSERT_EQ(stat(folder.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u) << folder << " under umask " << mask;
    }
  }
  struct stat st {};
  ASSERT_EQ(stat(base.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_FALSE(ForceDirectories("/proc/kz/a"));
}

TEST(OsMarker, MarkerHoldsALittleEndianInt32) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/a/b/Zelmo_DeckPlate";
  EXPECT_FALSE(DirectoryExists(folder));
  ASSERT_TRUE(ForceDirectories(folder));
  const std::string marker = folder + "/kzcheck_type10.dat";
  EXPECT_EQ(FileSize(marker), -1);
  ASSERT_TRUE(CreateEmptyFile(marker));
  EXPECT_EQ(FileSize(marker), 0);
  EXPECT_EQ(ReadMarkerValue(marker), std::nullopt);  // empty: nothing to read
  ASSERT_TRUE(WriteMarkerValue(marker, 301));
  EXPECT_EQ(ReadBytes(marker), std::string("\x2D\x01\x00\x00", 4));
  EXPECT_EQ(ReadMarkerValue(marker), 301);
  // Another value is rewritten in place; longer files keep their tail.
  { std::ofstream(marker, std::ios::binary) << std::string("\x07\x00\x00\x00tail", 8); }
  EXPECT_EQ(ReadMarkerValue(marker), 7);
  ASSERT_TRUE(WriteMarkerValue(marker, 301));
  EXPECT_EQ(ReadBytes(marker), std::string("\x2D\x01\x00\x00tail", 8));
  EXPECT_EQ(ReadMarkerValue(marker), 301);
  { std::ofstream(marker, std::ios::binary) << "ab"; }
  EXPECT_EQ(ReadMarkerValue(marker), std::nullopt);  // too short
  EXPECT_FALSE(WriteMarkerValue(dir.path().toStdString() + "/missing/x.dat", 301));
}

TEST(OsVersion, VersionComesFromTheBuild) { EXPECT_EQ(GetExeVersionString(), "1.0"); }

TEST(OsWait, WaitMsWaitsAtLeastTheAskedTime) {
  kztest::ScopedClock systemTime(nullptr);
  for (unsigned ms : {0u, 20u, 120u}) {
    const auto start = TickCountMs();
    WaitMs(ms);
    EXPECT_GE(TickCountMs() - start, ms);
  }
}

TEST(OsWait, SystemWaitHandlesMessagesThatArriveDuringTheWait) {
  kztest::ScopedClock systemTime(nullptr);
  int handled = 0;
  QObject context;
  QTimer::singleShot(0, &context, [&] { ++handled; });
  QTimer::singleShot(30, &context, [&] { ++handled; });
  WaitMs(150);
  EXPECT_EQ(handled, 2) << "both the pending message and the one that came during the wait";
}

TEST(OsWait, AnInstalledClockTakesTheWholeWait) {
  kztest::DrivenClock clock;
  kztest::ScopedClock drivenTime(&clock);
  const std::uint64_t start = TickCountMs();
  bool pending_handled = false;
  QObject context;
  QTimer::singleShot(0, &context, [&] { pending_handled = true; });
  WaitMs(1000);
  WaitMs(5);
  EXPECT_EQ(clock.waits, (std::vector<unsigned>{1000u, 5u}));
  EXPECT_EQ(TickCountMs() - start, 1005u);
  EXPECT_TRUE(pending_handled) << "a driven wait still handles the pending messages";
}

struct PathCase {
  const char* path;
  const char* name;
  const char* folder;
  const char* ext;
  const char* kd10;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.path; }

class OsPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(OsPaths, SplitAndReplaceExtension) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ExtractFileName(c.path), c.name);
  EXPECT_EQ(ExtractFilePath(c.path), c.folder);
  EXPECT_EQ(ExtractFileExt(c.path), c.ext);
  EXPECT_EQ(ChangeFileExt(c.path, ".kd10"), c.kd10);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OsPaths,
    ::testing::Values(PathCase{"/home/kz/データ/床A.kd10", "床A.kd10", "/home/kz/データ/", ".kd10",
                               "/home/kz/データ/床A.kd10"},
                      PathCase{"/home/kz/old.v2.kdt", "old.v2.kdt", "/home/kz/", ".kdt", "/home/kz/old.v2.kd10"},
                      PathCase{"/home/kz.d/noext", "noext", "/home/kz.d/", "", "/home/kz.d/noext.kd10"},
                      PathCase{"C:\\data\\a.KD10", "a.KD10", "C:\\data\\", ".KD10", "C:\\data\\a.kd10"},
                      PathCase{"plain.kdt", "plain.kdt", "", ".kdt", "plain.kd10"},
                      PathCase{"/", "", "/", "", "/.kd10"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return "case" + std::to_string(info.index); });

TEST(OsPaths, JoinAndFolders) {
  EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
  EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(JoinPath("", "b"), "b");
  EXPECT_EQ(ExtractFileDir("/a/b.kd10"), "/a");
  EXPECT_EQ(ExtractFileDir("/b.kd10"), "/");
  QTemporaryDir dir;
  const std::string file = dir.path().toStdString() + "/x.kd10";
  EXPECT_FALSE(FileExists(file));
  ASSERT_TRUE(CreateEmptyFile(file));
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_TRUE(DirectoryExists(dir.path().toStdString()));
  EXPECT_FALSE(FileExists(dir.path().toStdString()));
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_FALSE(FileExists(file));
}

TEST(OsCommandLine, ParametersAfterTheProgram) {
  SetCommandLineForTesting({"/opt/kz/kzcheck", "/c", "床A.kd10"});
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(0), "/opt/kz/kzcheck");
  EXPECT_EQ(ParamStr(2), "床A.kd10");
  EXPECT_EQ(ParamStr(3), "");
  SetCommandLineForTesting({"/opt/kz/kzcheck"});
  EXPECT_EQ(ParamCount(), 0);
  SetCommandLineForTesting({});
  EXPECT_NE(ParamStr(0), "/opt/kz/kzcheck");  // the real command line again
}

// A file name is taken as the bytes given; one that names nothing is tried in its code page 932
// reading (a Shift-JIS name for a file whose name here is UTF-8).
TEST(OsCommandLine, FileNamesAreBytesWithACodePage932Reading) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const std::string utf8Name = folder + "/床版A.kd10";
  const std::string sjisOfUtf8Name = folder + "/" + Utf8ToCp932("床版A.kd10");
  const std::string sjisName = folder + "/" + Utf8ToCp932("鉄骨.kd10");  // a file named in Shift-JIS bytes
  { std::ofstream(utf8Name) << "x"; }
  { std::ofstream(sjisName) << "x"; }
  ASSERT_TRUE(FileExists(sjisName));
  struct Case {
    std::string given;
    std::string taken;
  } cases[] = {
      {utf8Name, utf8Name},
      {sjisOfUtf8Name, utf8Name},
      {sjisName, sjisName},
      {folder + "/" + Utf8ToCp932("無い.kd10"), folder + "/" + Utf8ToCp932("無い.kd10")},
      {"/C", "/C"},
  };
  for (const Case& c : cases) {
    SetCommandLineForTesting({"/opt/kz/kzcheck", c.given});
    EXPECT_EQ(ParamStr(1), c.taken) << c.given;
  }
  SetCommandLineForTesting({});
}

TEST(OsUrl, OnlyHttpsAddressesAreOpened) {
  EXPECT_FALSE(OpenUrl("http://example.invalid/"));
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(OpenUrl("javascript:alert(1)"));
  EXPECT_FALSE(OpenUrl("https://"));
}

}  // namespace
