// Fuzzing the data-file reader: any bytes, under any of the names that choose a layout, must either
// read or raise one of the reader's own errors, never crash or hang. A file that reads is then saved
// again: the saved lines must read back and save to the very same lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "platform/text.h"

namespace {

const char* const kNames[] = {"/data/fuzz.kd10", "/data/fuzz.kdt", "/data/fuzz.dat", "/data/FUZZ.KDT"};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string name = kNames[data[0] % 4];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::vector<std::string> lines;
  try {
    lines = DataFileLinesFromBytes(bytes, name);
  } catch (const EDataFileContentError&) {
    return 0;
  }

  CInputData record;
  bool read = false;
  try {
    read = ReadInputData(record, lines, name);
  } catch (const EConvertError&) {
    return 0;
  } catch (const EDataFileContentError&) {  // it could not be saved again in readable form
    return 0;
  }
  if (!read) {
    Check(record.DataVersion == -1);
    return 0;
  }
  Check(record.DataVersion == 0 || record.DataVersion == 1 || record.DataVersion == 5 ||
        record.DataVersion == 9 || record.DataVersion == 10);

  // Saved as the save commands do, with the current marker.
  record.FormatMarker = kCurrentFormatMarker;
  std::vector<std::string> saved;
  WriteInputData(record, saved);
  Check(saved.size() == static_cast<size_t>(kDataFileLineCount));

  CInputData again;
  Check(ReadInputData(again, saved, "/data/saved.kd10"));
  std::vector<std::string> savedAgain;
  WriteInputData(again, savedAgain);
  Check(saved == savedAgain);
  return 0;
}
