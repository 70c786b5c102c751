// Operating-system services: single-instance guard, per-user data folder, version of the build, the
// clock and waiting, command line, file system and path helpers, local date and time.
// Paths are the file system's bytes (UTF-8 wherever the program makes them; a name from the command
// line may be in another encoding); both "/" and "\" are accepted as separators when splitting, "/"
// is used when joining.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ----- single instance -----------------------------------------------------------------------------
// A per-user lock named after `name` ("KZ check"), in a folder only this user can write: the runtime
// folder ($XDG_RUNTIME_DIR) when it is such a folder, else the user's data folder. The data folder is
// made private here in any case, before anything is written in it: created 0700 when missing, and an
// existing one of this user's (not a symbolic link) loses the access of its group and others. The
// shared temporary folder is never used. The lock file is opened as the program's own files are (see
// below). When no such folder takes the lock file (no runtime folder, a home that is read-only or
// unset, a data folder of somebody else's, something else than our file at the lock's name) the state
// is Unguarded: the program runs without the guard. Keep the returned guard for the whole run; it
// releases the lock when destroyed.
class InstanceGuard {
 public:
  enum class State { Acquired, AlreadyRunning, Unguarded };
  ~InstanceGuard();
  State state() const { return state_; }
  bool Acquired() const { return state_ == State::Acquired; }
  const std::string& LockPath() const { return path_; }

 private:
  friend std::unique_ptr<InstanceGuard> AcquireInstanceGuard(const std::string& name);
  InstanceGuard() = default;
  State state_ = State::Unguarded;
  std::string path_;
  int fd_ = -1;
};
std::unique_ptr<InstanceGuard> AcquireInstanceGuard(const std::string& name);

// ----- folders and marker file ---------------------------------------------------------------------
// $XDG_DATA_HOME (else $HOME/.local/share) + "/" + app ("Zelmo_DeckPlate"); "" when neither
// variable gives an absolute folder. The folder is not created.
std::string UserDataFolder(const std::string& app = "Zelmo_DeckPlate");
// The program's own files in its data folder (the first-start marker, the lock): opened without
// following a symbolic link at their name, and used only when they are regular files owned by this
// user. Anything else at the name (a link, even a dangling one, a pipe, somebody else's file) counts
// as no file of ours: it is neither read nor written, and nothing is created through it.
//
// Reads a little-endian int32 from the first 4 bytes; nullopt when the file cannot be read or is short.
std::optional<std::int32_t> ReadMarkerValue(const std::string& path);
// Writes the value as 4 little-endian bytes at the start of the file (created when missing).
bool WriteMarkerValue(const std::string& path, std::int32_t value);
// Size of the file in bytes, -1 when there is no file of ours at the name.
long long FileSize(const std::string& path);
// True when a file of ours is at the name.
bool OwnFileExists(const std::string& path);
// Creates an empty file when missing; true when a file of ours is there afterwards.
bool CreateEmptyFile(const std::string& path);

// ----- version -------------------------------------------------------------------------------------
// "major.minor" of this build ("1.0").
std::string GetExeVersionString();

// ----- clock and waiting ---------------------------------------------------------------------------
// Milliseconds of the clock in use (the monotonic system clock unless another one is installed).
std::uint64_t TickCountMs();
// Processes window messages until `ms` milliseconds of the clock in use have passed. On the system
// clock the thread sleeps until the next message or the end of the wait, whichever comes first.
void WaitMs(unsigned ms);

// A clock in place of the system one, for runs whose time is driven from outside (tests): TickCountMs
// reads NowMs and WaitMs hands the whole wait to Wait.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t NowMs() = 0;
  virtual void Wait(unsigned ms) = 0;
};
// Installs `clock` (not owned; nullptr = the system clock) and returns the clock it replaces.
Clock* InstallClock(Clock* clock);

// ----- command line --------------------------------------------------------------------------------
// The arguments as the system gave them to main (after the toolkit took its own options out): file
// names are the bytes of the file system, whatever their encoding. Without it the toolkit's decoded
// list is used.
void TakeCommandLine(int argc, const char* const* argv);
// An argument as the program uses it: the bytes as given, except a name that names nothing while its
// code page 932 reading names an existing file (a Shift-JIS name from a Windows machine, for a file
// whose name here is in UTF-8): that reading, in UTF-8.
std::string CommandLineArgument(const std::string& bytes);
// Arguments after the program name.
int ParamCount();
// 0 = the program, 1..ParamCount() (each through CommandLineArgument); "" out of range.
std::string ParamStr(int i);
// Replaces the argument list (tests; the program uses its real one). An empty list goes back to
// the real one.
void SetCommandLineForTesting(const std::vector<std::string>& args);

// ----- file system ---------------------------------------------------------------------------------
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and any missing parents, each new one private to this user (0700) whatever the
// umask; folders that exist are left as they are. True when the folder exists afterwards.
bool ForceDirectories(const std::string& path);
bool DeleteFile(const std::string& path);

// The file that a save or print to `path` replaces: `path` itself, or, when `path` is a symbolic link,
// the file it points to, so that the link stays and that file gets the new contents (its temporary
// file then lives in that file's folder). "" with errno set when the link leads nowhere.
std::string FileBehindLink(const std::string& path);

// Whether a save or print may replace `target` (as FileBehindLink gives it): a new file, or one this user
// may write. A file the user may not write is never replaced, even though its folder would let a
// rename do it.
bool MayReplaceFile(const std::string& target);
// The permissions of the file that replaces `target`: those of the file it replaces, or the usual ones
// of a new file (0666 less the umask).
unsigned ReplacementFileMode(const std::string& target);

// Temporary files that a save or print writes beside its target before renaming it into place are
// named "." + target name + marker + six random characters. Creates one (empty, private) for `target`
// and returns its path; "" when the folder takes no new file.
std::string MakeHiddenTemporary(const std::string& target, const std::string& marker);
// Removes what an interrupted save or print (the program killed before its rename) left in the folder:
// files of that naming with this marker, owned by this user, and nothing else.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& marker);

// ----- paths ---------------------------------------------------------------------------------------
// Last component ("C:/a/b.kd10" -> "b.kd10").
std::string ExtractFileName(const std::string& path);
// Folder with its trailing separator ("/a/b.kd10" -> "/a/"; "b.kd10" -> "").
std::string ExtractFilePath(const std::string& path);
// Folder without the trailing separator ("/a/b.kd10" -> "/a").
std::string ExtractFileDir(const std::string& path);
// Extension with its dot, from the last dot of the file name ("a.b.kd10" -> ".kd10"; "/x.d/f" -> "").
std::string ExtractFileExt(const std::string& path);
// Replaces (or appends) the extension; ext includes the dot.
std::string ChangeFileExt(const std::string& path, const std::string& ext);
// Joins with "/" unless `folder` is empty or already ends with a separator.
std::string JoinPath(const std::string& folder, const std::string& name);
std::string IncludeTrailingPathDelimiter(const std::string& folder);
// A path as the user reads it (in a caption): each part between "/" that is not UTF-8 but reads as
// code page 932 (a name copied from a Windows machine) in that reading, the rest as it is. Only for
// showing: the path that opens the file stays the bytes.
std::string DisplayPath(const std::string& path);
std::string HomeFolder();

// ----- date and time -------------------------------------------------------------------------------
struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
LocalDateTime Now();
// The short date of the locale's format for a date ("2024/05/01" in a Japanese locale).
std::string ShortDateText(const LocalDateTime& t);
std::string ShortDateText();

// ----- shell ---------------------------------------------------------------------------------------
// Opens an https address in the default browser; false when it is not https or cannot be opened.
// Under a UiScript the accepted address is only logged (UiScript::openedUrls).
bool OpenUrl(const std::string& url);
