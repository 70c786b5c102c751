// Data files on disk: whole-file reading and writing of text lines in code page 932 with CR LF after
// every line. Paths are native; only the contents are code page 932.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be opened, read or written (the message names the file and the reason).
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that can be read but cannot be the text of a data file: bytes that are not code page 932,
// binary contents, or a size no data file comes near.
class EDataFileContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data file is a few kilobytes; anything beyond this is not one.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// The lines of the file as UTF-8, split at CR, LF or CR LF.
std::vector<std::string> ReadDataFileText(const std::string& path);
// The same for the bytes of a file already read (`path` only names it in messages).
std::vector<std::string> DataFileLinesFromBytes(const std::string& bytes, const std::string& path);

// Writes the lines (UTF-8) to the file in code page 932, each followed by CR LF, without a byte-order
// mark. The text goes to a new file in the same folder first, which then replaces the target in one
// step: when anything fails, the previous file is left as it was and EFileError is raised.
void WriteDataFileText(const std::string& path, const std::vector<std::string>& lines);
