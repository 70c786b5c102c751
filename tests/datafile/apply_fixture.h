// The main window with its print-settings window and the program's own applier, and helpers that
// write data files (from a fixture with some values changed, or from a record) and open them as a user
// does: "データ読込  " and the file chosen in the open dialog.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/data_commands.h"
#include "app/main_window.h"
#include "datafile/data_format.h"
#include "datafile/text_file.h"
#include "engine/input_data.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "sheet/print_settings_window.h"
#include "tests/datafile/fixture_files.h"
#include "tests/datafile/main_window_fixture.h"

namespace datafile_test {

inline constexpr const char* kConcreteRangeNotice = "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。";

class ApplyTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(::SetInputData) << "the program applies loaded files";
    Ui().Clear();
  }

  // The program as just started: new windows, no file, no reactions.
  void FreshStart() {
    kztest::DeleteProgramWindows();
    ResetDataFileIdentity();
    ResetFrameRatios();
    FrameReactionState = TFrameReactionState();
    kztest::MakeProgramWindows();
    Form1->Show();
    Ui().Clear();
  }

  // "データ読込  ", then `path` in the open dialog; unsaved changes are not saved. `boxes`: the boxes
  // the load itself is expected to show, each named by a piece of its text.
  void Open(const std::string& path, const std::vector<std::string>& boxes = {}) {
    if (Form1->Modified) Ui().Answer(kUnsavedChangesQuestion, IDNO);
    for (const std::string& box : boxes) ExpectBox(box);
    Ui().fileAnswers.push_back(path);
    ASSERT_TRUE(Form1->BitBtn7->UserClick());
    ASSERT_TRUE(Ui().fileAnswers.empty());
  }

  // Messages shown by the load, without the question about unsaved changes.
  std::vector<std::string> LoadMessages() {
    std::vector<std::string> out;
    for (const std::string& text : Ui().MessageTexts())
      if (text != kUnsavedChangesQuestion) out.push_back(text);
    return out;
  }

  // A tagged fixture with the values of some tags replaced, written as `name` in the test's folder.
  std::string TaggedFile(const std::string& name, const std::string& fixture,
                         const std::map<int, std::string>& values) {
    std::vector<std::string> lines = ReadDataFileText(FixturePath(fixture));
    std::map<int, std::string> left = values;
    for (std::string& line : lines) {
      if (line.size() < 4 || line[3] != ':') continue;
      const int tag = std::stoi(line.substr(0, 3));
      auto it = left.find(tag);
      if (it == left.end()) continue;
      line = line.substr(0, 4) + it->second;
      left.erase(it);
    }
    EXPECT_TRUE(left.empty()) << "tags not in " << fixture;
    const std::string path = Path(name);
    WriteDataFileText(path, lines);
    return path;
  }

  // A positional fixture with some lines (by index) replaced, written as `name`.
  std::string PositionalFile(const std::string& name, const std::string& fixture,
                             const std::map<int, std::string>& lines_at) {
    std::vector<std::string> lines = ReadDataFileText(FixturePath(fixture));
    for (const auto& [index, text] : lines_at) {
      if (static_cast<int>(lines.size()) <= index) lines.resize(index + 1);
      lines[index] = text;
    }
    const std::string path = Path(name);
    WriteDataFileText(path, lines);
    return path;
  }

  // The file that the program writes for `data`.
  std::string RecordFile(const std::string& name, const CInputData& data) {
    std::vector<std::string> lines;
    WriteInputData(data, lines);
    const std::string path = Path(name);
    WriteDataFileText(path, lines);
    return path;
  }
};

// The design conditions on the screen.
inline CInputData FromScreen() {
  CInputData d;
  Form1->GetInputData(d);
  return d;
}

// What each control holds (its text, check, choice, list, lines) and how it shows it (place, look,
// hint, read-only state, spinner range), one line each. `details_on_show_only`: how a control shows
// its value only for a control on show, which is what a user can see of a window, with the values of
// the controls that are put away.
inline void DumpControls(const TControl* parent, std::ostringstream& out, bool details_on_show_only = false) {
  for (const TControl* c : parent->Children()) {
    const bool details = !details_on_show_only || c->Showing();
    out << c->Name() << " v" << c->Visible() << " e" << c->Enabled();
    if (details)
      out << " @" << c->Left() << ',' << c->Top() << ',' << c->Width() << ',' << c->Height() << " f"
          << c->Font().Color() << '/' << c->Font().Bold() << " h[" << c->Hint() << ']';
    if (auto* m = dynamic_cast<const TMaskEdit*>(c)) out << " t[" << m->EditText() << ']';
    else if (auto* e = dynamic_cast<const TEdit*>(c)) out << " t[" << e->Text() << ']';
    if (auto* e = dynamic_cast<const TEdit*>(c); e != nullptr && details) out << " r" << e->ReadOnly();
    if (auto* b = dynamic_cast<const TButtonControl*>(c)) out << " c[" << b->Caption() << ']';
    if (auto* l = dynamic_cast<const TLabel*>(c); l != nullptr && details) out << " c[" << l->Caption() << ']';
    if (auto* cb = dynamic_cast<const TCheckBox*>(c)) out << " x" << cb->Checked();
    if (auto* rb = dynamic_cast<const TRadioButton*>(c)) out << " x" << rb->Checked();
    if (auto* sb = dynamic_cast<const TSpeedButton*>(c)) out << " d" << sb->Down();
    if (auto* box = dynamic_cast<const TComboBox*>(c))
      out << " i" << box->ItemIndex() << " [" << box->Items().Text() << ']';
    if (auto* memo = dynamic_cast<const TCustomMemo*>(c))
      out << " n" << memo->Lines().Count() << " [" << memo->Text() << ']';
    if (auto* ud = dynamic_cast<const TUpDown*>(c); ud != nullptr && details)
      out << " m" << ud->Min() << ".." << ud->Max();
    out << '\n';
    DumpControls(c, out, details_on_show_only);
  }
}

// Every control of the main window and of the print-settings window, one line each, and the windows'
// sizes and captions.
inline std::string ScreenText(bool details_on_show_only = false) {
  std::ostringstream out;
  out << "Form1 " << Form1->Width() << 'x' << Form1->Height() << " [" << Form1->Caption() << "]\n";
  DumpControls(Form1, out, details_on_show_only);
  out << "Form7 " << Form7->Width() << 'x' << Form7->Height() << '\n';
  DumpControls(Form7, out, details_on_show_only);
  return out.str();
}

// What a user can see of the main window and the print settings, and the values of the controls that
// are put away.
inline std::string ShownScreenText() { return ScreenText(true); }

}  // namespace datafile_test
