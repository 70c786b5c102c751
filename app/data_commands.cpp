#include "app/data_commands.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "app/apply_input_data.h"
#include "app/main_window.h"
#include "app/screen_snapshot.h"
#include "datafile/data_format.h"
#include "datafile/file_identity.h"
#include "datafile/file_window.h"
#include "datafile/text_file.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "platform/application.h"
#include "platform/os.h"
#include "platform/text.h"

std::function<void(CInputData data)> SetInputData = [](CInputData data) { ApplyInputData(*Form1, std::move(data)); };

namespace {

void RestoreIdentity(TForm1& form) {
  RestoreDataFileIdentity();
  form.UpdateCaption();
}

// The screen, as the lines of a data file, into the file window's buffer.
void FillBufferFromScreen(TForm1& form) {
  CInputData data;
  form.GetInputData(data);
  std::vector<std::string> lines;
  WriteInputData(data, lines);
  Form6->Memo1->Lines().Assign(lines);
}

// A hand-typed coating without a weight cannot stand after a load: "Z12" takes its place.
void ReplaceHandTypedCoatingWithoutWeight(TForm1& form) {
  TComboBox* coating = form.ComboBox7;
  const int index = coating->ItemIndex();
  if (index < 0 || coating->Items().Strings(index) != kOtherCoatingText) return;
  if (!form.Edit99->Text().empty()) return;
  coating->SetItemIndex(coating->Items().Count() == 8 ? 1 : 0);
  form.ComboBox7Change(nullptr);
}

// A file that is not a data file gets one message; other errors (the file cannot be opened or read)
// go on to the application's error display.
void ReportLoadFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const EConvertError&) {
    ShowMessage(kUnreadableDataFile);
  } catch (const EDataFileContentError&) {
    ShowMessage(kUnreadableDataFile);
  }
}

}  // namespace

int TForm1::SaveDataAs() {
  FillBufferFromScreen(*this);
  const int result = Form6->SaveDataFileAs();
  if (result == 1) {
    CommitDataFileIdentity();
    SetDataFileInCurrentLayout(true);
    SetModified(false);
  }
  return result;
}

int TForm1::SaveData(const std::string& path) {
  FillBufferFromScreen(*this);
  Form6->SaveDataFile(path);
  CommitDataFileIdentity();
  SetDataFileInCurrentLayout(true);
  SetModified(false);
  return 1;
}

bool SaveBeforeClose(TForm1& form) {
  try {
    // An older layout is never overwritten in the current one without asking for the name, whatever
    // its file is called.
    if (!DataFilePath.empty() && FileExists(DataFilePath) && DataFileInCurrentLayout() &&
        ExtractFileExt(DataFilePath) == ".kd10")
      return form.SaveData(DataFilePath) == 1;
    return form.SaveDataAs() == 1;
  } catch (const std::exception& e) {
    Application->HandleException(e);
    return false;
  }
}

void TForm1::LoadData() {
  const int versionBefore = DataFileVersion;
  const int deckBefore = DeckHeight;
  const int plateBefore = PlateThicknessCode;
  // The screen as it was, for a file that fails while it is being applied.
  std::unique_ptr<TScreenSnapshot> screenBefore;
  try {
    Form6->LoadDataFile(DataFilePath);
    CInputData data;
    if (!ReadInputData(data, Form6->Memo1->Lines().List(), DataFilePath)) {
      RestoreIdentity(*this);
      // Without a current file the caption says that no data was loaded, in the refusal's own words.
      if (DataFilePath.empty()) SetCaption(kNoDataLoadedCaption);
      ::ShowMessage(kOldLayoutRefusal);
      return;
    }
    RefuseValuesFieldsCannotShow(data);
    screenBefore = std::make_unique<TScreenSnapshot>(*this);
    // The handlers that the applier runs read these, so they are set first.
    DataFileVersion = data.DataVersion;
    PlateThicknessCode = data.PlateThicknessCode;
    DeckHeight = data.DeckHeight;
    ReplaceHandTypedCoatingWithoutWeight(*this);
    if (::SetInputData) ::SetInputData(data);
    CommitDataFileIdentity();
    SetDataFileInCurrentLayout(data.DataVersion == kLayoutTagged);
    SetModified(false);
  } catch (...) {
    if (screenBefore) screenBefore->Restore();
    DataFileVersion = versionBefore;
    DeckHeight = deckBefore;
    PlateThicknessCode = plateBefore;
    RestoreIdentity(*this);
    ReportLoadFailure(std::current_exception());
  }
}

void TForm1::BitBtn7Click(TObject* /*Sender*/) {
  if (Modified) {
    const int answer = ::MessageBox(kUnsavedChangesQuestion, kUnsavedChangesCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES && !SaveBeforeClose(*this)) return;
  }
  int cancelled;
  try {
    cancelled = Form6->OpenDataFile();
  } catch (...) {
    RestoreIdentity(*this);
    ReportLoadFailure(std::current_exception());
    return;
  }
  if (cancelled != 1) LoadData();
}

void TForm1::BitBtn8Click(TObject* /*Sender*/) { SaveDataAs(); }
