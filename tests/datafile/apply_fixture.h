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

inline void DumpControls(const TControl* parent, std::ostringstream& out) {
  for (const TControl* c : parent->Children()) {
    out << c->Name() << " v" << c->Visible() << " e" << c->Enabled() << " @" << c->Left() << ',' << c->Top() << ','
        << c->Width() << ',' << c->Height() << " f" << c->Font().Color() << '/' << c->Font().Bold() << " h["
        << c->Hint() << ']';
    if (auto* m = dynamic_cast<const TMaskEdit*>(c)) out << " t[" << m->EditText() << "] r" << m->ReadOnly();
    else if (auto* e = dynamic_cast<const TEdit*>(c)) out << " t[" << e->Text() << "] r" << e->ReadOnly();
    if (auto* b = dynamic_cast<const TButtonControl*>(c)) out << " c[" << b->Caption() << ']';
    if (auto* l = dynamic_cast<const TLabel*>(c)) out << " c[" << l->Caption() << ']';
    if (auto* cb = dynamic_cast<const TCheckBox*>(c)) out << " x" << cb->Checked();
    if (auto* rb = dynamic_cast<const TRadioButton*>(c)) out << " x" << rb->Checked();
    if (auto* sb = dynamic_cast<const TSpeedButton*>(c)) out << " d" << sb->Down();
    if (auto* box = dynamic_cast<const TComboBox*>(c))
      out << " i" << box->ItemIndex() << " [" << box->Items().Text() << ']';
    if (auto* memo = dynamic_cast<const TCustomMemo*>(c))
      out << " n" << memo->Lines().Count() << " [" << memo->Text() << ']';
    if (auto* ud = dynamic_cast<const TUpDown*>(c)) out << " m" << ud->Min() << ".." << ud->Max();
    out << '\n';
    DumpControls(c, out);
  }
}

// What a control holds (its text, check, choice, list, lines), and for a control on show also how it
// shows it (place, look, hint, read-only state, spinner range): what a user can see of a window, and
// the values of the controls that are put away.
inline void DumpShownControls(const TControl* parent, std::ostringstream& out) {
  for (const TControl* c : parent->Children()) {
    const bool shown = c->Showing();
    out << c->Name() << " v" << c->Visible() << " e" << c->Enabled();
    if (shown)
      out << " @" << c->Left() << ',' << c->Top() << ',' << c->Width() << ',' << c->Height() << " f"
          << c->Font().Color() << '/' << c->Font().Bold() << " h[" << c->Hint() << ']';
    if (auto* m = dynamic_cast<const TMaskEdit*>(c)) out << " t[" << m->EditText() << ']';
    else if (auto* e = dynamic_cast<const TEdit*>(c)) out << " t[" << e->Text() << ']';
    if (auto* e = dynamic_cast<const TEdit*>(c); e != nullptr && shown) out << " r" << e->ReadOnly();
    if (auto* b = dynamic_cast<const TButtonControl*>(c)) out << " c[" << b->Caption() << ']';
    if (auto* l = dynamic_cast<const TLabel*>(c); l != nullptr && shown) out << " c[" << l->Caption() << ']';
    if (auto* cb = dynamic_cast<const TCheckBox*>(c)) out << " x" << cb->Checked();
    if (auto* rb = dynamic_cast<const TRadioButton*>(c)) out << " x" << rb->Checked();
    if (auto* sb = dynamic_cast<const TSpeedButton*>(c)) out << " d" << sb->Down();
    if (auto* box = dynamic_cast<const TComboBox*>(c))
      out << " i" << box->ItemIndex() << " [" << box->Items().Text() << ']';
    if (auto* memo = dynamic_cast<const TCustomMemo*>(c))
      out << " n" << memo->Lines().Count() << " [" << memo->Text() << ']';
    if (auto* ud = dynamic_cast<const TUpDown*>(c); ud != nullptr && shown) out << " m" << ud->Min() << ".." << ud->Max();
    out << '\n';
    DumpShownControls(c, out);
  }
}

// The main window and the print-settings window as DumpShownControls sees them, with the main window's
// size and caption.
inline std::string ShownScreenText() {
  std::ostringstream out;
  out << "Form1 " << Form1->Width() << 'x' << Form1->Height() << " [" << Form1->Caption() << "]\n";
  DumpShownControls(Form1, out);
  out << "Form7\n";
  DumpShownControls(Form7, out);
  return out.str();
}

// Every control of the main window and of the print-settings window, one line each, and the windows'
// sizes and captions.
inline std::string ScreenText() {
  std::ostringstream out;
  out << "Form1 " << Form1->Width() << 'x' << Form1->Height() << " [" << Form1->Caption() << "]\n";
  DumpControls(Form1, out);
  out << "Form7 " << Form7->Width() << 'x' << Form7->Height() << '\n';
  DumpControls(Form7, out);
  return out.str();
}

}  // namespace datafile_test
