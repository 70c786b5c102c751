#include "datafile/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os.h"
#include "platform/text.h"

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

[[noreturn]] void RaiseFileError(const std::string& what, const std::string& path, int error) {
  throw EFileError(what + ": " + path + " (" + SystemReason(error) + ")");
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Closes a descriptor and removes the temporary file unless the write went through.
class TempFile {
 public:
  TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void Commit() { committed_ = true; }

 private:
  int fd_;
  std::string path_;
  bool committed_ = false;
};

// Temporary files of a save are named "." + target name + kTempMarker + six random characters, in
// the target's folder.
constexpr const char* kTempMarker = ".kzsave-";

// The file a save really replaces: a symbolic link is followed, so that the link stays and the file
// it points to gets the new contents.
std::string ResolveSaveTarget(const std::string& path) {
  std::string target = FileBehindLink(path);
  if (target.empty()) RaiseFileError("ファイルを保存できません", path, errno);
  return target;
}

}  // namespace

std::vector<std::string> ReadDataFileText(const std::string& path) {
  // Non-blocking, so that a named pipe chosen by mistake is refused below instead of waiting forever
  // for a writer; it makes no difference to regular files.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) RaiseFileError("ファイルを開けません", path, errno);
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    RaiseFileError("ファイルを読み込めません", path, error);
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    RaiseFileError("ファイルを読み込めません", path, EISDIR);
  }
  if (!S_ISREG(info.st_mode)) {  // a pipe, socket or device is no data file
    ::close(fd);
    throw EFileError("ファイルを読み込めません: " + path + " (通常のファイルではありません)");
  }

  // Read at most one byte more than a data file may hold, whatever the file claims to be.
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      RaiseFileError("ファイルを読み込めません", path, error);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    if (bytes.size() > kMaxDataFileBytes) {
      ::close(fd);
      throw EDataFileContentError("データファイルとしては大きすぎます: " + path);
    }
  }
  ::close(fd);
  return DataFileLinesFromBytes(bytes, path);
}

std::vector<std::string> DataFileLinesFromBytes(const std::string& bytes, const std::string& path) {
  if (bytes.size() > kMaxDataFileBytes) throw EDataFileContentError("データファイルとしては大きすぎます: " + path);
  if (bytes.find('\0') != std::string::npos)
    throw EDataFileContentError("テキストファイルではありません: " + path);
  std::string text;
  if (!TryCp932ToUtf8(bytes, text))
    throw EDataFileContentError("文字コードがデータファイルのものではありません: " + path);
  return SplitLines(text);
}

void WriteDataFileText(const std::string& path, const std::vector<std::string>& lines) {
  std::vector<std::string> encoded;
  encoded.reserve(lines.size());
  for (const std::string& line : lines) encoded.push_back(Utf8ToCp932(line));
  const std::string bytes = JoinLinesCrLf(encoded);

  const std::string target = ResolveSaveTarget(path);
  if (!MayReplaceFile(target)) RaiseFileError("ファイルを保存できません", path, EACCES);
  const std::string folder = FolderOf(target);
  RemoveAbandonedTemporaries(folder, kTempMarker);
  const std::string temporary = MakeHiddenTemporary(target, kTempMarker);
  if (temporary.empty()) RaiseFileError("ファイルを保存できません", path, errno);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    RaiseFileError("ファイルを保存できません", path, error);
  }
  TempFile temp(fd, temporary);

  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::write(temp.fd(), bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      RaiseFileError("ファイルを保存できません", path, errno);
    }
    written += static_cast<size_t>(put);
  }
  if (::fchmod(temp.fd(), ReplacementFileMode(target)) != 0) RaiseFileError("ファイルを保存できません", path, errno);
  if (::fsync(temp.fd()) != 0) RaiseFileError("ファイルを保存できません", path, errno);
  if (temp.Close() != 0) RaiseFileError("ファイルを保存できません", path, errno);
  if (::rename(temp.path().c_str(), target.c_str()) != 0) RaiseFileError("ファイルを保存できません", path, errno);
  temp.Commit();
  // The folder is not synced: a crash right after the rename can at worst bring back the earlier,
  // complete file, never a partial one.
}
