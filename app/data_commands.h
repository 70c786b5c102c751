// The save and load commands of the main window, built on the file window (TForm6):
//   "データ保存  " and the close prompt       TForm1::SaveDataAs / TForm1::SaveData
//   "データ読込  "                             TForm1::BitBtn7Click
//   the command line at the first idle moment  TForm1::LoadData after setting DataFilePath
//
// A save writes a new file beside the target and puts it in place in one step, so a failed save leaves
// the earlier file as it was, shows the error and keeps the design marked as modified. A load that
// fails (a file that cannot be read, is damaged, or is an old layout this version refuses) shows one
// message and changes nothing: the current file stays the save target it was before.
#pragma once

#include <functional>
#include <string>

#include "engine/input_data.h"

class TForm1;

inline constexpr const char* kOldLayoutRefusal = "本ヴァージョンでは、ver6.0以降は対応していません。";
// The main window's caption after a refused file when no data file stays current.
inline constexpr const char* kNoDataLoadedCaption = "KZ check [ データ読込無し ]";
inline constexpr const char* kUnreadableDataFile = "このファイルはデータファイルとして読み込めませんでした。";
inline constexpr const char* kUnsavedChangesQuestion = "データが編集されています。\n閉じる前に保存しますか？";
inline constexpr const char* kUnsavedChangesCaption = "確認";

// Writes a record read from a data file into the screen: ApplyInputData (app/apply_input_data.h)
// on the main window. While it is empty a load reads and checks the file, makes it the current data
// file, records its layout, rib height and plate code, and marks the design as unmodified, without
// touching a control. A load that fails while the record is being applied puts the screen back as it
// was before the load.
extern std::function<void(CInputData data)> SetInputData;

// The "save" answer of the question asked before another file is opened over unsaved changes (the
// close prompt's rule): the current file is overwritten only when it exists and is a *.kd10 file;
// otherwise the name is asked for. true when saved; false when the dialog was cancelled or the save
// failed (the error has been shown).
bool SaveBeforeClose(TForm1& form);

// The commands themselves are methods of the main window (app/main_window.h), defined in data_commands.cpp:
//   TForm1::SaveDataAs()      1 saved, 2 cancelled; errors raised
//   TForm1::SaveData(path)    1; errors raised
//   TForm1::LoadData()        loads DataFilePath
//   TForm1::BitBtn7Click      "データ読込  ": the question over unsaved changes, the open dialog, LoadData
//   TForm1::BitBtn8Click      "データ保存  ": SaveDataAs
