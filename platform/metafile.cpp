// The metafile picture: loading (with the file's size checked before it is read), the natural size,
// and painting through the record player.
#include "platform/metafile.h"

#include <QPainter>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/metafile_player.h"

namespace {

// Moves the bytes into a fresh MetafileData, so the parsed records and the bytes they describe
// live in one shared object. ParseMetafile fills the header fields and walks every record once, so
// a malformed file throws here rather than later when it is painted.
std::shared_ptr<const MetafileData> Parse(std::string bytes) {
  auto data = std::make_shared<MetafileData>();
  data->bytes = std::move(bytes);
  ParseMetafile(*data);
  return data;
}

}  // namespace

TMetafile TMetafile::LoadFromBytes(const std::string& bytes) {
  // The same limit as for files, compared as long long so it matches the type of kMaxFileBytes.
  if (static_cast<long long>(bytes.size()) > kMaxFileBytes) throw EMetafileError("メタファイルが大きすぎます。");
  TMetafile mf;
  try {
    mf.data_ = Parse(bytes);
  } catch (const MetafileFormatError& e) {
    // The parser's MetafileFormatError becomes EMetafileError, the one error type these loaders
    // throw.
    throw EMetafileError(std::string("メタファイルを読み込めません（") + e.what() + "）。");
  }
  return mf;
}

TMetafile TMetafile::LoadFromFile(const std::string& utf8Path) {
  const std::filesystem::path path = std::filesystem::u8path(utf8Path);
  const std::string named = "\"" + utf8Path + "\"";
  std::error_code ec;
  // With an error_code, a missing path, a directory or a failed status check all give false
  // instead of throwing, and each is reported as not found.
  if (!std::filesystem::is_regular_file(path, ec)) {
    throw EMetafileError(named + " が見つかりません。");
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw EMetafileError(named + " を読み込めません。");
  // The size is checked before any byte is read, so an oversized file never gets a buffer.
  if (size > static_cast<std::uintmax_t>(kMaxFileBytes)) throw EMetafileError(named + " はメタファイルとして大きすぎます。");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EMetafileError(named + " を開けません。");
  std::string bytes;
  bytes.resize(static_cast<size_t>(size));
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that shrank between the size check and the read gives a short count and is refused.
  if (in.gcount() != static_cast<std::streamsize>(size)) throw EMetafileError(named + " を読み込めません。");
  // A file that grew while it was read is taken only up to the size checked above.
  TMetafile mf;
  try {
    mf.data_ = Parse(std::move(bytes));
  } catch (const MetafileFormatError& e) {
    throw EMetafileError(named + " はメタファイルとして読めません（" + e.what() + "）。");
  }
  return mf;
}

namespace {

// A metafile file as it was read: its identity, size and time of change, and the picture.
struct ReadMetafile {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  TMetafile picture;
};

bool SameFile(const ReadMetafile& read, const struct stat& now) {
  return read.device == now.st_dev && read.inode == now.st_ino && read.size == now.st_size &&
         read.changed.tv_sec == now.st_mtim.tv_sec && read.changed.tv_nsec == now.st_mtim.tv_nsec;
}

}  // namespace

TMetafile TMetafile::LoadFromFileIfChanged(const std::string& utf8Path) {
  // Lives for the whole program. Each path has at most one entry, because the older one is erased
  // before a new one is pushed.
  static std::vector<ReadMetafile> read;
  struct stat now {};
  // When the status cannot be read, or the path is not a regular file, the cache is neither used
  // nor filled, and LoadFromFile reports the failure itself.
  const bool known = ::stat(utf8Path.c_str(), &now) == 0 && S_ISREG(now.st_mode);
  for (const ReadMetafile& r : read)
    if (known && r.path == utf8Path && SameFile(r, now)) return r.picture;
  // If this throws, nothing below runs and the path's older entry stays. It still matches only a
  // file with that same identity, size and time of change.
  TMetafile picture = LoadFromFile(utf8Path);
  std::erase_if(read, [&utf8Path](const ReadMetafile& r) { return r.path == utf8Path; });
  // The stamp was taken before the read. A file changed during the read therefore keeps the older
  // stamp, and the next call sees a difference and reads it again.
  if (known) read.push_back(ReadMetafile{utf8Path, now.st_dev, now.st_ino, now.st_size, now.st_mtim, picture});
  return picture;
}

// A default-constructed TMetafile has no data and reports 0.
int TMetafile::NaturalWidth() const { return data_ ? data_->naturalWidth : 0; }
int TMetafile::NaturalHeight() const { return data_ ? data_->naturalHeight : 0; }

// A width of zero or less means none was set.
int TMetafile::Width() const { return width_ > 0 ? width_ : NaturalWidth(); }
int TMetafile::Height() const { return height_ > 0 ? height_ : NaturalHeight(); }
void TMetafile::SetWidth(int pixels) { width_ = pixels; }
void TMetafile::SetHeight(int pixels) { height_ = pixels; }

void TMetafile::Paint(QPainter& painter, const TRect& target) const {
  if (!data_) return;
  // The target is passed as left, top, width and height.
  PlayMetafile(*data_, painter, QRectF(target.Left, target.Top, target.Right - target.Left, target.Bottom - target.Top));
}
