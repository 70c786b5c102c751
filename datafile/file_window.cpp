/*
 * Runs the hidden file window. OpenDataFile and SaveDataFileAs run the dialogs and pass the chosen
 * path to LoadDataFile or SaveDataFile, which call the text-file reader or writer and update the
 * shared path and short name. Once DataFilePath is set, both dialogs start in that file's folder.
 */
#include "datafile/file_window.h"

#include <cstdio>

#include "datafile/file_identity.h"
#include "datafile/text_file.h"
#include "platform/os.h"

TForm6* Form6 = nullptr;

namespace {
constexpr const char* kDataExtension = ".kd10";
}

TLineBufferMemo::TLineBufferMemo(TControl* parent, const std::string& name) : TMemo(parent, name) {
  // The memo treats its text box as holding the lines already, so changing the lines leaves it alone.
  showing_lines_ = true;
}

// The flag is cleared only for this one ShowLines call, so later changes to the lines again leave
// the text box alone.
void TLineBufferMemo::FillTextBox() {
  showing_lines_ = false;
  ShowLines();
  showing_lines_ = true;
}

TForm6::TForm6() : TForm("Form6") {
  Memo1 = new TLineBufferMemo(this, "Memo1");
  Memo1->SetVisible(false);
  // The text box is filled only when the window shows, so loads and saves never pay for it.
  OnShow = [this](TObject*) { Memo1->FillTextBox(); };

  open_dialog_ = std::make_unique<TOpenDialog>("OpenDialog1");
  // The raw pointers alias dialogs owned by the unique_ptr members and freed with the window.
  OpenDialog1 = open_dialog_.get();
  OpenDialog1->SetFilter("データファイル(*.kd10)|*.kd10|旧バージョンデータファイル(*.kdt)|*.kdt");
  OpenDialog1->SetDefaultExt("*.kd10");

  // The save commands add ".kd10" themselves; the dialog's default extension only helps a typed name.
  save_dialog_ = std::make_unique<TSaveDialog>("SaveDialog1");
  SaveDialog1 = save_dialog_.get();
  SaveDialog1->SetFilter("データファイル(*.kd10)|*.kd10");
  SaveDialog1->SetDefaultExt("kd10");
  SaveDialog1->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);

  // Until a data file is known the dialogs start in the user's own folder.
  OpenDialog1->SetInitialDir("%UserProfile%");
  SaveDialog1->SetInitialDir("%UserProfile%");
}

TForm6::~TForm6() {
  // The global is cleared only while it still points at this window.
  if (Form6 == this) Form6 = nullptr;
}

int TForm6::OpenDataFile() {
  if (!DataFilePath.empty()) OpenDialog1->SetInitialDir(ExtractFileDir(DataFilePath));
  if (!OpenDialog1->Execute()) return 1;
  // The path is stored before reading; LoadDataFile updates only the short name.
  DataFilePath = OpenDialog1->FileName();
  LoadDataFile(DataFilePath);
  return 0;
}

int TForm6::LoadDataFile(const std::string& path) {
  // ReadDataFileText raises EFileError or EDataFileContentError before Assign, so a failed read
  // leaves the buffer and the short name as they were.
  Memo1->Lines().Assign(ReadDataFileText(path));
  DataFileShortName = ExtractFileName(path);
  return 1;
}

std::string TForm6::TimeStampedName(const LocalDateTime& when) {
  char name[64];
  std::snprintf(name, sizeof name, "KZ%d%02d%02d-%02d%02d%02d%s", when.year - 2000, when.month, when.day,
                when.hour, when.minute, when.second, kDataExtension);
  return name;
}

int TForm6::SaveDataFileAs() {
  if (!DataFilePath.empty()) {
    SaveDialog1->SetInitialDir(ExtractFileDir(DataFilePath));
    // Proposes the current name with its extension changed, e.g. "plan.kdt" becomes "plan.kd10".
    SaveDialog1->SetFileName(ChangeFileExt(ExtractFileName(DataFilePath), kDataExtension));
  } else {
    SaveDialog1->SetFileName(TimeStampedName(Now()));
  }
  if (!SaveDialog1->Execute()) return 2;

  std::string name = SaveDialog1->FileName();
  // The extension is added only when ".kd10" appears nowhere in the name.
  if (name.find(kDataExtension) == std::string::npos) name += kDataExtension;
  SaveDataFile(name);
  return 1;
}

int TForm6::SaveDataFile(const std::string& path) {
  // The file is written first, so the path and short name change only when the write raises
  // nothing.
  WriteDataFileText(path, Memo1->Lines().List());
  DataFilePath = path;
  DataFileShortName = ExtractFileName(path);
  return 1;
}
