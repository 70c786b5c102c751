// Paths of the data-file fixtures and small file helpers for the data-file tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace datafile_test {

inline std::string FixturePath(const std::string& name) {
  return std::string(KZ_TEST_SOURCE_DIR) + "/datafile/fixtures/" + name;
}

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace datafile_test
