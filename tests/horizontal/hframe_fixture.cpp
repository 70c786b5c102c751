/*
 * Enters a horizontal-check design by driving the main window's controls as a user would, runs the
 * calculate path, then draws the horizontal sheet onto a recorder canvas or through the printer,
 * and offers lookups over the recorded canvas calls. Calls go in order: Enter, then Calculate,
 * then DrawOnScreen or Print, since drawing reads what the engine left. Drawing and printing share
 * the globals SheetOutputMode and PageCounter; each sets them before drawing and puts the mode
 * back to 0 once the draw returns.
 */
#include "tests/horizontal/hframe_fixture.h"

#include <cmath>

#include "app/main_window.h"
#include "horizontal/horizontal_sheet.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/result_window.h"
#include "tests/sheet/window_fixture.h"
#include "vertical/vertical_sheet.h"

namespace hframe {
namespace {

// Enter tolerates any shown message that contains this text; any other message fails the test.
constexpr const char* kConcreteRangeWarning =
    "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。";

void Click(TControl* c) { ASSERT_TRUE(c->UserClick()) << c->Name(); }

// Selects only when the index differs, so an item already chosen fires no selection; the final
// assert catches a box that refuses or changes the choice.
void Choose(TComboBox* box, int index) {
  if (box->ItemIndex() != index) {
    ASSERT_TRUE(box->UserSelect(index)) << box->Name();
  }
  ASSERT_EQ(box->ItemIndex(), index) << box->Name();
}

void ChooseText(TComboBox* box, const std::string& text) {
  // Looks the item up by text so tests need not know the item order; a missing text fails fatally
  // before anything is selected.
  const int index = box->Items().IndexOf(text);
  ASSERT_GE(index, 0) << box->Name() << " has no item " << text;
  ASSERT_NO_FATAL_FAILURE(Choose(box, index));
}

// Types over the field's text as a user does; an empty text leaves the field as the program set it.
void TypeInto(TEdit* edit, const std::string& text) {
  if (text.empty() || edit->Text() == text) return;
  ASSERT_TRUE(edit->UserFocus()) << edit->Name();
  // Selecting all first makes the typed text replace the whole content rather than being inserted
  // at the caret.
  edit->SelectAll();
  ASSERT_TRUE(edit->UserType(text)) << edit->Name();
  ASSERT_EQ(edit->Text(), text) << edit->Name();
}

void SetChecked(TCheckBox* box, bool checked) {
  // A click toggles, so it is made only when the state differs.
  if (box->Checked() != checked) {
    ASSERT_NO_FATAL_FAILURE(Click(box));
  }
  ASSERT_EQ(box->Checked(), checked) << box->Name();
}

}  // namespace

void EnsureWindows() { EnsureSheetWindows(); }

void Enter(const Design& d) {
  TForm1* f = Form1;
  // ui collects the messages shown while it lives; Enter checks them at its end.
  ScriptedUi ui;
  if (!f->Visible()) f->Show();
  // Deck 75 picks RadioButton3; any other value, the default 50 included, picks RadioButton1.
  ASSERT_NO_FATAL_FAILURE(Click(d.deck == 75 ? f->RadioButton3 : f->RadioButton1));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox4, d.plate));
  ASSERT_NO_FATAL_FAILURE(ChooseText(f->ComboBox7, d.coating));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit99, d.deck_weight));
  // d.concrete indexes this array directly, so it must be 0, 1 or 2.
  TSpeedButton* concrete[] = {f->SpeedButton4, f->SpeedButton5, f->SpeedButton6};
  ASSERT_NO_FATAL_FAILURE(Click(concrete[d.concrete]));
  // The thickness is typed with the horizontal check off: with studs on, the first digit typed would
  // already be judged against the studs' minimum thickness.
  ASSERT_NO_FATAL_FAILURE(SetChecked(f->CheckBox1, false));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit3, d.thickness));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox1, d.fc));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit1, d.design_span));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit2, d.design_span));
  ASSERT_NO_FATAL_FAILURE(SetChecked(f->CheckBox1, true));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox5, d.connection));
  ASSERT_NO_FATAL_FAILURE(SetChecked(f->CheckBox3, d.shear_value));
  if (d.shear_value) {
    // Written with SetText rather than typed, unlike the edits that follow.
    f->MaskEdit4->SetText(d.q);
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit14, d.nx));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit15, d.ltx));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit16, d.sx));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit19, d.ny));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit17, d.lty));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit18, d.sy));
  } else {
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit10, d.lx));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit11, d.px));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit12, d.ly));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit13, d.py));
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit9, d.seismic));
    f->MaskEdit1->SetText(d.ci);
  }
  // Stud options are set only for headed studs; other connections leave these controls as they
  // are.
  if (d.connection == kHeadedStud) {
    ASSERT_NO_FATAL_FAILURE(SetChecked(f->CheckBox2, d.two_rows));
    ASSERT_NO_FATAL_FAILURE(Click(d.through_deck ? f->RadioButton16 : f->RadioButton17));
    if (!d.stud_length.empty()) {
      ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit8, d.stud_length));
    }
  }
  // Leave the last field so that its exit check runs, as the calculate button's click would.
  ASSERT_TRUE(f->BitBtn1->UserFocus());
  // A message passes only if it contains the warning text, so the concrete-range warning is
  // allowed and any other message is reported.
  for (const ShownMessage& m : ui->messages)
    if (m.text.find(kConcreteRangeWarning) == std::string::npos) ADD_FAILURE() << "message shown: " << m.text;
}

void Calculate() {
  ScriptedUi ui;
  // On refusal the report shows the first message shown, or nothing if none was shown.
  ASSERT_TRUE(Form1->CheckInputs()) << (ui->messages.empty() ? std::string() : ui->messages.front().text);
  RunEngineOnMainWindow();
  // Runs after the engine, since the texts come from its results.
  SetVerticalSheetTexts();
}

void EnterAndCalculate(const Design& d) {
  ASSERT_NO_FATAL_FAILURE(Enter(d));
  ASSERT_NO_FATAL_FAILURE(Calculate());
}

std::vector<CanvasRecord> DrawOnScreen() {
  RecorderDevice* recorder = nullptr;
  // The recorder pointer is filled by MakeRecorderCanvas; the records are copied out at return,
  // while the canvas still lives.
  auto canvas = MakeRecorderCanvas(72, 96, &recorder);
  SheetOutputMode = 1;
  // The screen draw counts pages from 0; Print starts from 1.
  PageCounter = 0;
  DrawHorizontalSheet(Form3->HorizontalSheetTarget(canvas.get()));
  SheetOutputMode = 0;
  return recorder->records;
}

Printed Print(const QTemporaryDir& dir) {
  Printed out;
  out.pdf = dir.filePath("horizontal.pdf").toStdString();
  // Resolution and PDF output are set before drawing starts.
  Printer()->SetResolution(600);
  Printer()->SetPdfOutput(out.pdf);
  PageCounter = 1;
  SheetOutputMode = 2;
  try {
    DrawHorizontalSheet(Form3->HorizontalSheetTarget());
  } catch (...) {
    Printer()->Abort();
    SheetOutputMode = 0;
    throw;
  }
  SheetOutputMode = 0;
  for (const auto& page : Printer()->Pages()) out.pages.push_back(page->records);
  return out;
}

std::vector<CanvasRecord> OfKind(const std::vector<CanvasRecord>& records, CanvasRecord::Kind kind) {
  std::vector<CanvasRecord> out;
  for (const auto& r : records)
    if (r.kind == kind) out.push_back(r);
  return out;
}

std::vector<std::string> Texts(const std::vector<CanvasRecord>& records) {
  std::vector<std::string> out;
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Text) out.push_back(r.text);
  return out;
}

const CanvasRecord* FindText(const std::vector<CanvasRecord>& records, const std::string& text) {
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Text && r.text == text) return &r;
  return nullptr;
}

// rfind at position 0 matches only a prefix at the start; an empty prefix matches the first text
// record.
const CanvasRecord* FindTextStarting(const std::vector<CanvasRecord>& records, const std::string& prefix) {
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Text && r.text.rfind(prefix, 0) == 0) return &r;
  return nullptr;
}

int CountText(const std::vector<CanvasRecord>& records, const std::string& text) {
  int n = 0;
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Text && r.text == text) ++n;
  return n;
}

// Truncates toward zero; for example, 10 mm at 600 dpi is 10 × 23.622 = 236.22, which gives 236.
int Px(double mm, int dpi) { return static_cast<int>(std::trunc(mm * (dpi / 25.4))); }

}  // namespace hframe
