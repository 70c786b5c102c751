/*
 * Keeps the current data file's path, short name and layout, plus a committed copy of path and
 * name. RestoreDataFileIdentity puts that copy back, and ResetDataFileIdentity empties everything
 * and commits the empty state.
 */
#include "datafile/file_identity.h"

std::string DataFilePath;
std::string DataFileShortName;
int DataFileVersion = -1;

namespace {
std::string committedPath;
std::string committedShortName;
// Stored apart from DataFileVersion; ResetDataFileIdentity clears both.
bool committedInCurrentLayout = false;
}  // namespace

void CommitDataFileIdentity() {
  committedPath = DataFilePath;
  committedShortName = DataFileShortName;
}

void RestoreDataFileIdentity() {
  DataFilePath = committedPath;
  DataFileShortName = committedShortName;
}

void ResetDataFileIdentity() {
  DataFilePath.clear();
  DataFileShortName.clear();
  DataFileVersion = -1;
  committedInCurrentLayout = false;
  CommitDataFileIdentity();
}

void SetDataFileInCurrentLayout(bool current) { committedInCurrentLayout = current; }

bool DataFileInCurrentLayout() { return committedInCurrentLayout; }
