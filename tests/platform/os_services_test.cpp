// Operating-system services: instance guard, data folder, marker file, version, waiting, paths.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // A data folder reached through a symbolic link: neither used nor changed through the link.
  const std::string linked = home.path().toStdString() + "/linked";
  ASSERT_EQ(mkdir(linked.c_str(), 0700), 0);
  ASSERT_EQ(symlink((shared + "/Zelmo_DeckPlate").c_str(), (linked + "/Zelmo_DeckPlate").c_str()), 0);
  // Somebody else's data folder (only the superuser can make one here).
  const std::string foreign = home.path().toStdString() + "/foreign";
  ASSERT_EQ(mkdir(foreign.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((foreign + "/Zelmo_DeckPlate").c_str(), 0700), 0);
  ASSERT_EQ(chmod((foreign + "/Zelmo_DeckPlate").c_str(), 0775), 0);
  const bool canChown = chown((foreign + "/Zelmo_DeckPlate").c_str(), 65534, 65534) == 0;
  struct Case {
    const char* what;
    const char* dataHome;
    const char* home;
  } cases[] = {
      {"no home", nullptr, nullptr},
      {"data folder that cannot be made", "/proc/kz", nullptr},
      {"data folder reached through a link", linked.c_str(), nullptr},
      {"data folder of another user", canChown ? foreign.c_str() : nullptr, nullptr},
  };
  for (const Case& c : cases) {
    EnvVar dataHome("XDG_DATA_HOME", c.dataHome);
    EnvVar homeVar("HOME", c.home);
    auto guard = AcquireInstanceGuard("KZ check");
    EXPECT_EQ(guard->state(), InstanceGuard::State::Unguarded) << c.what;
    EXPECT_EQ(guard->LockPath(), "") << c.what;
  }
  for (const std::string& folder : {shared, foreign}) {
    struct stat st {};
    ASSERT_EQ(stat((folder + "/Zelmo_DeckPlate").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0775u) << folder;
    EXPECT_FALSE(FileExists(folder + "/Zelmo_DeckPlate/KZ_check.lock")) << folder;
  }
}

// The user's own data folder, left open to its group or to all by an earlier version or the umask, is
// made private before the lock goes in; at the lock's name only a file of ours is used: a symbolic
// link planted there is not followed (its target keeps its bytes, a dangling one creates nothing) and
// the program runs unguarded.
TEST(OsGuard, TheDataFolderIsMadePrivateAndNoLinkAtTheLocksNameIsFollowed) {
  EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
  QTemporaryDir home;
  const std::string base = home.path().toStdString();
  const std::string victim = base + "/victim";
  { std::ofstream(victim, std::ios::binary) << "keep me"; }
  struct Case {
    const char* what;
    mode_t mode;
    const char* lockLinkTo;  // nullptr: nothing at the lock's name
    InstanceGuard::State state;
  } cases[] = {
      {"group-writable folder", 0775, nullptr, InstanceGuard::State::Acquired},
      {"folder all may read", 0755, nullptr, InstanceGuard::State::Acquired},
      {"folder shared with its group (set-group-ID)", 02775, nullptr, InstanceGuard::State::Acquired},
      {"link to a file at the lock's name", 0775, "victim", InstanceGuard::State::Unguarded},
      {"dangling link at the lock's name", 0775, "nowhere", InstanceGuard::State::Unguarded},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dataHome = base + "/d" + std::to_string(n++);
    const std::string folder = dataHome + "/Zelmo_DeckPlate";
    ASSERT_EQ(mkdir(dataHome.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
    if (c.lockLinkTo != nullptr) {
      ASSERT_EQ(symlink((base + "/" + c.lockLinkTo).c_str(), (folder + "/KZ_check.lock").c_str()), 0);
    }
    EnvVar dataVar("XDG_DATA_HOME", dataHome.c_str());
    auto guard = AcquireInstanceGuard("KZ check");
    EXPECT_EQ(guard->state(), c.state);
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    if (c.state == InstanceGuard::State::Acquired) {
      EXPECT_EQ(guard->LockPath(), folder + "/KZ_check.lock");
    }
    if (c.lockLinkTo != nullptr) {
      ASSERT_EQ(lstat((folder + "/KZ_check.lock").c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
    }
  }
  EXPECT_EQ(ReadBytes(victim), "keep me");
  EXPECT_FALSE(FileExists(base + "/nowhere"));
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

// Only a regular file of ours at the marker's name is read or written. A symbolic link planted there
// (to a file of the user's, or dangling), a pipe, or somebody else's file counts as no marker: nothing
// is read or written through it, nothing is created, and nothing waits on the pipe.
TEST(OsMarker, NothingButAFileOfOursAtTheMarkersNameIsReadOrWritten) {
  QTemporaryDir dir;
  const std::string base = dir.path().toStdString();
  const std::string victim = base + "/victim";
  { std::ofstream(victim, std::ios::binary) << std::string("\x07\x00\x00\x00 shell start-up", 19); }
  const std::string linked = base + "/linked.dat";
  ASSERT_EQ(symlink(victim.c_str(), linked.c_str()), 0);
  const std::string dangling = base + "/dangling.dat";
  ASSERT_EQ(symlink((base + "/nowhere").c_str(), dangling.c_str()), 0);
  const std::string pipe = base + "/pipe.dat";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string foreign = base + "/foreign.dat";
  { std::ofstream(foreign, std::ios::binary) << std::string("\x07\x00\x00\x00", 4); }
  const bool canChown = chown(foreign.c_str(), 65534, 65534) == 0;
  std::vector<std::string> names = {linked, dangling, pipe};
  if (canChown) names.push_back(foreign);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(OwnFileExists(name));
    EXPECT_EQ(FileSize(name), -1);
    EXPECT_EQ(ReadMarkerValue(name), std::nullopt);
    EXPECT_FALSE(CreateEmptyFile(name));
    EXPECT_FALSE(WriteMarkerValue(name, 301));
  }
  EXPECT_EQ(ReadBytes(victim), std::string("\x07\x00\x00\x00 shell start-up", 19));
  if (canChown) {
    EXPECT_EQ(ReadBytes(foreign), std::string("\x07\x00\x00\x00", 4));
  }
  EXPECT_FALSE(FileExists(base + "/nowhere"));
  struct stat st {};
  ASSERT_EQ(lstat(linked.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // A file of ours at the name is used.
  const std::string own = base + "/own.dat";
  EXPECT_FALSE(OwnFileExists(own));
  ASSERT_TRUE(CreateEmptyFile(own));
  EXPECT_TRUE(OwnFileExists(own));
  ASSERT_TRUE(WriteMarkerValue(own, 301));
  EXPECT_EQ(ReadMarkerValue(own), 301);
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
                      // "表" in code page 932 bytes ends in 0x5C, a backslash: part of the name.
                      PathCase{"/home/kz/\x95\x5C.KD10", "\x95\x5C.KD10", "/home/kz/", ".KD10", "/home/kz/\x95\x5C.kd10"},
                      PathCase{"/home/kz/a\\b.kdt", "a\\b.kdt", "/home/kz/", ".kdt", "/home/kz/a\\b.kd10"},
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

// A name copied from a Windows machine is shown as the Japanese it is; a path's UTF-8 parts stay, and
// bytes that read as neither are left for the toolkit to mark.
TEST(OsPaths, DisplayPathReadsPartsThatAreNotUtf8AsCodePage932) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/kz/\x8F\xB0\x94\xC5.kd10", "/home/kz/床版.kd10"},
      {"/home/kz/データ/\x8F\xB0\x94\xC5.kd10", "/home/kz/データ/床版.kd10"},
      {"/home/kz/\x95\x5C.kd10", "/home/kz/表.kd10"},  // a second byte that is "\"
      {"/home/\x8E\x9A/plan.kd10", "/home/字/plan.kd10"},
      {"/home/kz/床版.kd10", "/home/kz/床版.kd10"},
      {"/home/\x8F\xB0/\xFF.kd10", "/home/床/\xFF.kd10"},
      {"", ""},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(DisplayPath(path), shown) << path;
}

TEST(OsUrl, OnlyHttpsAddressesAreOpened) {
  EXPECT_FALSE(OpenUrl("http://example.invalid/"));
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(OpenUrl("javascript:alert(1)"));
  EXPECT_FALSE(OpenUrl("https://"));
}

}  // namespace
