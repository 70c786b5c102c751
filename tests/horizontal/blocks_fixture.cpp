#include "tests/horizontal/blocks_fixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/form1.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "horizontal/sheet_flags.h"
#include "platform/application.h"
#include "platform/text.h"
#include "sheet/output.h"
#include "tests/support/unscripted_boxes.h"
#include "vertical/vertical_sheet.h"

namespace hblocks {

namespace {

TForm1* MainWindow() {
  if (Form1 == nullptr) Form1 = new TForm1();
  return Form1;
}

void Check(TCheckBox* box, bool on) {
  box->SetChecked(on);
}

}  // namespace

void EnterAndCalculate(const FloorCase& c) {
  TForm1* f = MainWindow();
  ScriptedUi ui;
  // The range notice may come from several of the handlers below; every text is checked at the end.
  std::optional<kztest::AllowUnscriptedBoxes> notices;
  if (c.range_warning) notices.emplace();

  // Deck, plate and coating.
  (c.deck == 75 ? f->RadioButton3 : f->RadioButton1)->SetChecked(true);
  f->ComboBox4->SetItemIndex(c.plate_index);
  f->ComboBox4Change(nullptr);
  f->ComboBox7->SetItemIndex(c.coating_index);
  f->ComboBox7Change(nullptr);
  f->Edit99->SetText("127");

  // Three spans of 3000 mm without shoring, the loads of an office.
  f->SpeedButton1->SetDown(true);
  f->SpeedButton1Click(nullptr);
  f->RadioButton5->SetChecked(true);
  f->Edit1->SetText("3000");
  f->Edit2->SetText("3000");
  f->Edit7->SetText("0");
  f->Edit4->SetText("2900");
  f->Edit5->SetText("1000");
  f->Edit6->SetText("0");
  f->RadioButton7->SetChecked(true);
  f->RadioButton12->SetChecked(true);

  // Concrete.
  TSpeedButton* concrete = c.concrete == 1 ? f->SpeedButton5 : c.concrete == 2 ? f->SpeedButton6 : f->SpeedButton4;
  concrete->SetDown(true);
  if (concrete == f->SpeedButton4) f->SpeedButton4Click(nullptr);
  if (concrete == f->SpeedButton5) f->SpeedButton5Click(nullptr);
  if (concrete == f->SpeedButton6) f->SpeedButton6Click(nullptr);
  f->RadioButton18->SetChecked(true);
  f->Edit3->SetText(IntToStr(c.thickness));
  f->ComboBox1->SetItemIndex(c.fc_index);
  f->ComboBox1Change(nullptr);

  // The horizontal-load block.
  Check(f->CheckBox1, true);
  f->ComboBox5->SetItemIndex(static_cast<int>(c.connection));
  f->ComboBox5Change(nullptr);
  Check(f->CheckBox3, c.shear_value);
  f->Edit10->SetText(c.span_x);
  f->Edit11->SetText(c.pitch_x);
  f->Edit12->SetText(c.span_y);
  f->Edit13->SetText(c.pitch_y);
  f->Edit9->SetText(c.seismic_live);
  f->MaskEdit1->SetText(c.ci);
  f->MaskEdit4->SetText(c.slab_shear);
  f->Edit14->SetText(c.frames_x);
  f->Edit19->SetText(c.frames_y);
  f->Edit15->SetText(c.outer_x);
  f->Edit17->SetText(c.outer_y);
  f->Edit16->SetText(c.shear_pitch_x);
  f->Edit18->SetText(c.shear_pitch_y);
  if (c.connection == Connection::HeadedStud) {
    TComboBox* diameter = c.deck == 50 ? f->ComboBox6 : f->ComboBox3;
    diameter->SetItemIndex(c.diameter_index);
    if (c.deck == 50)
      f->ComboBox6Change(nullptr);
    else
      f->ComboBox3Change(nullptr);
    Check(f->CheckBox2, c.two_rows);
    (c.through_deck ? f->RadioButton16 : f->RadioButton17)->SetChecked(true);
  }

  for (const std::string& text : ui->MessageTexts()) {
    EXPECT_TRUE(c.range_warning) << text;
    EXPECT_EQ(text, "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。");
  }
  if (c.range_warning) {
    EXPECT_FALSE(ui->MessageTexts().empty());
  }
  ASSERT_EQ(DeckHeight, c.deck);
  TakeShownDesign();
  PrepareCalcInput();
  CalcCompositeSection();
  CalcVerticalChecks();
  SetVerticalSheetTexts();
}

RecordedBlock::RecordedBlock(int mode) : mode_(mode) {
  const bool screen = mode == 1;
  canvas_ = MakeRecorderCanvas(screen ? 72 : 600, screen ? 96 : 600, &recorder_);
  SheetOutputMode = mode;
  SheetCanvas = canvas_.get();
  DotsPerInch = screen ? 72 : 600;
  PixelsPerMm = DotsPerInch / 25.4;
  TextColor = screen ? clWhite : clBlack;
  BaseFontSize = 10;
  OriginX = screen ? 0 : MmToPx(13);
  OriginY = screen ? 300 : 3000;
  LinePitch = screen ? 6 : 4;
  LineCursor = screen ? 6 : 4;
  FractionBarFactor = screen ? 0.45 : 0.48;
  CheckFailed = 0;
  JudgeColumn = 0;
  SectionEndCursor = -1;
  canvas_->Font().SetSize(BaseFontSize);
  canvas_->Font().SetColor(TextColor);
  canvas_->Pen().SetWidth(PenWidthFor(6));
  ClearHorizontalSheetFlags();
}

RecordedBlock::~RecordedBlock() {
  SheetOutputMode = 0;
  SheetCanvas = nullptr;
}

std::vector<CanvasRecord> RecordedBlock::Texts() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Text) out.push_back(r);
  return out;
}

std::vector<CanvasRecord> RecordedBlock::Lines() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : recorder_->records)
    if (r.kind == CanvasRecord::Line) out.push_back(r);
  return out;
}

std::vector<std::string> RecordedBlock::TextStrings() const {
  std::vector<std::string> out;
  for (const CanvasRecord& r : Texts()) out.push_back(r.text);
  return out;
}

size_t RecordedBlock::Find(const std::string& text, size_t from) const {
  const auto texts = Texts();
  for (size_t i = from; i < texts.size(); ++i)
    if (texts[i].text == text) return i;
  ADD_FAILURE() << "no text \"" << text << "\"";
  return texts.empty() ? 0 : texts.size() - 1;
}

bool RecordedBlock::Has(const std::string& text) const {
  const auto texts = Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const CanvasRecord& r) { return r.text == text; });
}

std::vector<CanvasRecord> RecordedBlock::Verdicts() const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : Texts())
    if (r.text == kVerdictOk || r.text == kVerdictNg) out.push_back(r);
  return out;
}

int Px(double mm) { return MmToPx(mm); }

int Row(int cursor) { return OriginY + MmToPx(cursor); }

bool HasLine(const std::vector<CanvasRecord>& lines, int x1, int x2, int y) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const CanvasRecord& r) { return r.x1 == x1 && r.x2 == x2 && r.y1 == y && r.y2 == y; });
}

std::vector<std::string> TextRun(const std::vector<CanvasRecord>& texts, size_t first, size_t count) {
  std::vector<std::string> out;
  for (size_t i = first; i < first + count && i < texts.size(); ++i) out.push_back(texts[i].text);
  return out;
}

int BarY(int baseline, const CanvasRecord& r) {
  return baseline + static_cast<int>(std::trunc(std::fabs(r.fontHeight * FractionBarFactor)));
}

}  // namespace hblocks
