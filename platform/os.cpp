// Operating-system services.
#include "platform/os.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/application.h"
#include "platform/text.h"

namespace {

bool IsAbsoluteFolder(const char* s) { return s != nullptr && s[0] == '/'; }

// Paths are native: "/" alone separates their parts. A backslash is part of a name, as is the second
// byte (0x5C) of a code page 932 character in a name copied from a Windows machine.
bool IsSeparator(char c) { return c == '/'; }

std::vector<std::string>& TestArguments() {
  static std::vector<std::string> args;
  return args;
}

// The arguments main was given, as bytes (empty until TakeCommandLine).
std::vector<std::string>& RawArguments() {
  static std::vector<std::string> args;
  return args;
}

// The command line: the arguments main was given, else the toolkit's list.
const std::vector<std::string>& Arguments() {
  if (!TestArguments().empty()) return TestArguments();
  if (!RawArguments().empty()) return RawArguments();
  static std::vector<std::string> converted;
  static bool taken = false;
  if (!taken && QCoreApplication::instance() != nullptr) {
    for (const QString& a : QCoreApplication::arguments()) converted.push_back(a.toUtf8().toStdString());
    taken = true;
  }
  return converted;
}

}  // namespace

// ----- single instance -----------------------------------------------------------------------------

InstanceGuard::~InstanceGuard() {
  if (fd_ >= 0) {
    flock(fd_, LOCK_UN);
    close(fd_);
  }
}

namespace {

// A folder fit to hold the lock: a real directory (not a link), owned by this user, that no one else
// may write to. Anyone who could create files there could take the lock first and keep the program
// from starting.
bool IsPrivateFolder(const std::string& dir) {
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// An existing folder of this user's, itself and not a symbolic link to one, loses the access of its
// group and of others (a 0775 folder becomes 0700). True when the folder is there and this user's.
bool MakeOwnFolderPrivate(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool own = ::fstat(fd, &st) == 0 && st.st_uid == getuid();
  if (own && (st.st_mode & 07077) != 0) own = ::fchmod(fd, st.st_mode & 0700) == 0;
  ::close(fd);
  return own;
}

// Creates the folder and its missing parents, each new one 0700: the umask may only take bits away,
// so the mode is set again after the folder is made.
bool MakePrivateFolders(const std::string& dir) {
  if (dir.empty()) return false;
  std::size_t pos = dir[0] == '/' ? 1 : 0;
  while (true) {
    pos = dir.find('/', pos);
    const std::string part = dir.substr(0, pos);
    if (!part.empty() && part.back() != '/') {
      if (mkdir(part.c_str(), 0700) == 0) {
        if (chmod(part.c_str(), 0700) != 0) return false;
      } else if (errno != EEXIST) {
        return false;
      }
    }
    if (pos == std::string::npos) break;
    ++pos;
  }
  return DirectoryExists(dir);
}

// Where the lock file may live, in the order they are tried: the session's runtime folder when it is
// private to this user, then the user's own data folder, made private (an existing one of this user's
// included, whatever an earlier version or the umask left it with).
std::vector<std::string> LockFolders() {
  std::vector<std::string> folders;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (IsAbsoluteFolder(runtime) && IsPrivateFolder(runtime)) folders.push_back(runtime);
  const std::string data = UserDataFolder();
  if (!data.empty() && (MakeOwnFolderPrivate(data) || MakePrivateFolders(data)) && IsPrivateFolder(data))
    folders.push_back(data);
  return folders;
}

// Opens one of the program's own files without following a symbolic link at its name, and keeps it
// only when it is a regular file owned by this user: a link, pipe or device planted at the name, or
// somebody else's file, gives -1 and is left as it is (a dangling link creates nothing).
int OpenOwnFile(const std::string& path, int flags, mode_t mode = 0600) {
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::unique_ptr<InstanceGuard> AcquireInstanceGuard(const std::string& name) {
  std::unique_ptr<InstanceGuard> guard(new InstanceGuard());
  std::string file;
  for (char c : name) file += (c == ' ' || c == '/' || c == '\\') ? '_' : c;
  for (const std::string& dir : LockFolders()) {
    const std::string path = dir + "/" + file + ".lock";
    // The lock belongs to the open file: it goes with the process, however the process ends.
    // A folder that takes no file (read-only, full), or something else than our file at the name: the
    // next folder.
    const int fd = OpenOwnFile(path, O_RDWR | O_CREAT);
    if (fd < 0) continue;
    guard->path_ = path;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        guard->state_ = InstanceGuard::State::AlreadyRunning;
        return guard;
      }
      continue;  // a file system without locks
    }
    guard->fd_ = fd;
    guard->state_ = InstanceGuard::State::Acquired;
    return guard;
  }
  guard->path_.clear();
  guard->state_ = InstanceGuard::State::Unguarded;
  return guard;
}

// ----- folders and marker file ---------------------------------------------------------------------

std::string UserDataFolder(const std::string& app) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (IsAbsoluteFolder(xdg)) return JoinPath(xdg, app);
  const char* home = std::getenv("HOME");
  if (IsAbsoluteFolder(home)) return JoinPath(JoinPath(home, ".local/share"), app);
  return "";
}

std::optional<std::int32_t> ReadMarkerValue(const std::string& path) {
  const int fd = OpenOwnFile(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  unsigned char b[4];
  const bool whole = ::pread(fd, b, 4, 0) == 4;
  ::close(fd);
  if (!whole) return std::nullopt;
  const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                          (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return static_cast<std::int32_t>(u);
}

bool WriteMarkerValue(const std::string& path, std::int32_t value) {
  // Overwrites the first four bytes in place (the file is created when missing).
  const int fd = OpenOwnFile(path, O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  const auto u = static_cast<std::uint32_t>(value);
  const unsigned char b[4] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>((u >> 8) & 0xFF),
                              static_cast<unsigned char>((u >> 16) & 0xFF),
                              static_cast<unsigned char>((u >> 24) & 0xFF)};
  const bool ok = pwrite(fd, b, 4, 0) == 4;
  return (close(fd) == 0) && ok;
}

long long FileSize(const std::string& path) {
  const int fd = OpenOwnFile(path, O_RDONLY);
  if (fd < 0) return -1;
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  ::close(fd);
  return known ? static_cast<long long>(st.st_size) : -1;
}

bool OwnFileExists(const std::string& path) { return FileSize(path) >= 0; }

bool CreateEmptyFile(const std::string& path) {
  const int fd = OpenOwnFile(path, O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// ----- version -------------------------------------------------------------------------------------

std::string GetExeVersionString() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%d", KZCHECK_VERSION_MAJOR, KZCHECK_VERSION_MINOR);
  return buf;
}

// ----- clock and waiting ---------------------------------------------------------------------------

namespace {

Clock* installed_clock = nullptr;

std::uint64_t SystemTickMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Handles messages as they come and sleeps in between; a single-shot timer ends the last sleep at
// the deadline.
void SystemWait(unsigned ms) {
  const std::uint64_t start = SystemTickMs();
  if (QCoreApplication::instance() == nullptr) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  Application->ProcessMessages();
  for (;;) {
    const std::uint64_t elapsed = SystemTickMs() - start;
    if (elapsed >= ms) break;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(ms - elapsed));
    TApplication::NestedLoopGuard guard;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace

Clock* InstallClock(Clock* clock) {
  Clock* previous = installed_clock;
  installed_clock = clock;
  return previous;
}

std::uint64_t TickCountMs() { return installed_clock != nullptr ? installed_clock->NowMs() : SystemTickMs(); }

void WaitMs(unsigned ms) {
  if (installed_clock != nullptr) {
    installed_clock->Wait(ms);
    return;
  }
  SystemWait(ms);
}

// ----- command line --------------------------------------------------------------------------------

void TakeCommandLine(int argc, const char* const* argv) {
  std::vector<std::string>& args = RawArguments();
  args.clear();
  for (int i = 0; i < argc && argv[i] != nullptr; ++i) args.emplace_back(argv[i]);
}

std::string CommandLineArgument(const std::string& bytes) {
  struct stat st {};
  if (bytes.empty() || lstat(bytes.c_str(), &st) == 0) return bytes;
  std::string reading;
  if (!TryCp932ToUtf8(bytes, reading) || reading == bytes) return bytes;
  return lstat(reading.c_str(), &st) == 0 ? reading : bytes;
}

int ParamCount() {
  const auto& args = Arguments();
  return args.empty() ? 0 : static_cast<int>(args.size()) - 1;
}

std::string ParamStr(int i) {
  const auto& args = Arguments();
  if (i < 0 || i >= static_cast<int>(args.size())) return "";
  return i == 0 ? args[0] : CommandLineArgument(args[static_cast<size_t>(i)]);
}

void SetCommandLineForTesting(const std::vector<std::string>& args) {
  TestArguments() = args;
}

// ----- file system ---------------------------------------------------------------------------------

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path) { return MakePrivateFolders(path); }

bool DeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::string FileBehindLink(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return "";
  std::string target = resolved;
  std::free(resolved);
  return target;
}

bool MayReplaceFile(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return true;  // a new file
  // The superuser passes every access check, so for it the file's own write bits decide.
  return ::geteuid() == 0 ? (info.st_mode & 0222) != 0 : ::access(target.c_str(), W_OK) == 0;
}

unsigned ReplacementFileMode(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string MakeHiddenTemporary(const std::string& target, const std::string& marker) {
  std::string pattern = JoinPath(ExtractFileDir(target).empty() ? "." : ExtractFileDir(target),
                                 "." + ExtractFileName(target) + marker + "XXXXXX");
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return "";
  ::close(fd);
  return pattern;
}

void RemoveAbandonedTemporaries(const std::string& folder, const std::string& marker) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 1 + marker.size() + 6 || name[0] != '.') continue;
    if (name.compare(name.size() - 6 - marker.size(), marker.size(), marker) != 0) continue;
    const std::string full = JoinPath(folder, name);
    struct stat info {};
    if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    ::unlink(full.c_str());
  }
  ::closedir(dir);
}

// ----- paths ---------------------------------------------------------------------------------------

namespace {
size_t LastSeparator(const std::string& path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1])) return i - 1;
  return std::string::npos;
}
}  // namespace

std::string ExtractFileName(const std::string& path) {
  const size_t sep = LastSeparator(path);
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ExtractFilePath(const std::string& path) {
  const size_t sep = LastSeparator(path);
  return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string ExtractFileDir(const std::string& path) {
  const size_t sep = LastSeparator(path);
  if (sep == std::string::npos) return "";
  if (sep == 0) return path.substr(0, 1);  // the root keeps its separator
  return path.substr(0, sep);
}

std::string ExtractFileExt(const std::string& path) {
  const std::string name = ExtractFileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const size_t sep = LastSeparator(path);
  const size_t name_start = sep == std::string::npos ? 0 : sep + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < name_start) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& folder) {
  if (!folder.empty() && IsSeparator(folder.back())) return folder;
  return folder + "/";
}

std::string DisplayPath(const std::string& path) {
  std::string shown;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    // Split at "/" only: the second byte of a code page 932 character may be "\" (0x5C).
    while (end < path.size() && path[end] != '/') ++end;
    const std::string part = path.substr(start, end - start);
    std::string reading;
    shown += (!IsUtf8(part) && TryCp932ToUtf8(part, reading)) ? reading : part;
    if (end == path.size()) break;
    shown += path[end];
    start = end + 1;
  }
  return shown;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return IncludeTrailingPathDelimiter(folder) + name;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (IsAbsoluteFolder(home)) return home;
  return QDir::homePath().toStdString();
}

// ----- date and time -------------------------------------------------------------------------------

LocalDateTime Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return LocalDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string ShortDateText(const LocalDateTime& t) {
  const QDate date(t.year, t.month, t.day);
  const QLocale locale = QLocale::system();
  // The C locale has no date format of its own worth showing: year/month/day as the program's users
  // read dates.
  if (locale.language() == QLocale::C) return date.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
  return locale.toString(date, QLocale::ShortFormat).toUtf8().toStdString();
}

std::string ShortDateText() { return ShortDateText(Now()); }

// ----- shell ---------------------------------------------------------------------------------------

bool OpenUrl(const std::string& url) {
  const QUrl u(QString::fromUtf8(url.c_str()), QUrl::StrictMode);
  if (!u.isValid() || u.scheme() != QStringLiteral("https") || u.host().isEmpty()) return false;
  if (Application != nullptr && Application->Script().active) {
    Application->Script().openedUrls.push_back(url);
    return true;
  }
  return QDesktopServices::openUrl(u);
}
