// The current data file and the layout of the last file read. Declared here, beside the commands that
// set them; the main window's caption, the closing block of the sheets and the handlers that depend on
// the layout read them.
#pragma once

#include <string>

// Full path of the current data file (native); empty until a file is opened, saved or named on the
// command line and read successfully.
extern std::string DataFilePath;
// File-name part of the path of the file last read or saved; printed in the closing block of the sheets.
extern std::string DataFileShortName;
// -1 until a file has been read; then the layout of the last file read: 5 tagged, 0 "Remarks430",
// 1 "Remarks", 9 unmarked, 10 unmarked *.kd10.
extern int DataFileVersion;

// The identity of the last successful load or save: a load that fails puts it back, so that a file
// that could not be read never becomes the target of a later save.
void CommitDataFileIdentity();
void RestoreDataFileIdentity();
// No current data file and no file read, as at start-up.
void ResetDataFileIdentity();
// Whether the committed file holds today's layout: true once it was saved by this program or read as
// a tagged file. Only such a file may be overwritten without asking for a name.
void SetDataFileInCurrentLayout(bool current);
bool DataFileInCurrentLayout();
