// Input validation: the checks made when a number field is left, the coupling of the design and
// construction spans, the checks of the calculate command, and the calculate command itself.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/tables.h"
#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/frame_reaction_state.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/text.h"
#include "sheet/calculation_view.h"

namespace {

// Number of characters of a UTF-8 text.
size_t CharCount(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// A refusal: the message, the focus back to the field, and its text replaced when a reset is given.
void Refuse(const std::string& message, TControl* field, TEdit* edit = nullptr,
            const std::optional<std::string>& reset = std::nullopt) {
  ShowMessage(message);
  if (field != nullptr) field->SetFocus();
  if (edit != nullptr && reset) edit->SetText(*reset);
}

// Leaving a number field: a text that is not a number is replaced by `missing_reset`; a number above
// the maximum by `maximum_reset`; each after its message, with the focus given back to the field.
struct ExitCheck {
  std::string missing_message;
  std::string missing_reset;
  std::optional<int> maximum;
  std::string maximum_message;
  std::string maximum_reset;
};

void CheckOnExit(TEdit* edit, const ExitCheck& check) {
  int value = 0;
  if (!ReadInt(edit->Text(), value)) {
    Refuse(check.missing_message, edit, edit, check.missing_reset);
  }
  if (!check.maximum) return;
  if (StrToInt(edit->Text()) > *check.maximum) {
    Refuse(check.maximum_message, edit, edit, check.maximum_reset);
  }
}

// A check against a fixed maximum with its own message.
ExitCheck FixedMaximum(const std::string& missing, const std::string& missing_reset, int maximum,
                       const std::string& maximum_message) {
  return {missing, missing_reset, maximum, maximum_message, IntToStr(maximum)};
}

// A check against the spinner's current range; the message names the maximum.
ExitCheck SpinnerMaximum(const std::string& missing, const TUpDown* spinner, const std::string& before,
                         const std::string& after) {
  const std::string maximum = IntToStr(spinner->Max());
  return {missing, IntToStr(spinner->Min()), spinner->Max(), before + maximum + after, maximum};
}

// The masked fields of the storey shear coefficient and the slab shear force: a text that is not a
// number is reported and stays; a zero is reported and replaced by `reset`.
void CheckMaskedOnExit(TMaskEdit* edit, const char* unreadable_message, const char* zero_message,
                       const char* reset) {
  try {
    StrToFloat(edit->Text());
  } catch (const EConvertError&) {
    ShowMessage(unreadable_message);
    return;
  }
  const std::string text = Trim(edit->Text());
  if (text == "." || text == ".0" || text == "0." || StrToFloat(text) == 0) {
    ShowMessage(zero_message);
    edit->SetText(reset);
  }
}

constexpr const char* kCiMessage = "層せん断力係数Ｃiを再設定して下さい。";
constexpr const char* kCiReset = "0.500";
constexpr const char* kShearReset = "111111.11";

// A number field with a spinner range that the calculation relies on.
struct RangeRule {
  TEdit* edit;
  const TUpDown* spinner;
  const char* name;  // as the messages call it
  const char* unit;  // after the number, with its leading blank
  // Loads and the cantilever read as 0 when they hold no number; every other field must hold one.
  bool empty_means_zero;
};

// Design span and construction span: the other field follows when the changed one is shorter, or
// fills an empty one. Only texts of the same length are compared, so typing a number digit by digit
// leaves the other field alone until the number is complete.
void CoupleSpans(TEdit* changed, TEdit* other, bool changed_is_design) {
  const std::string text = changed->Text();
  if (text.empty()) return;
  const std::string other_text = other->Text();
  if (other_text.empty() || other_text == "0") {
    other->SetText(text);
    return;
  }
  if (CharCount(text) != CharCount(other_text)) return;
  const int design = StrToInt(changed_is_design ? text : other_text);
  const int construction = StrToInt(changed_is_design ? other_text : text);
  if (design < construction) other->SetText(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Span coupling: the construction span is never longer than the design span.

void TForm1::Edit1Change(TObject* /*Sender*/) {
  SetModified(true);
  CoupleSpans(Edit1, Edit2, true);
}

void TForm1::Edit2Change(TObject* /*Sender*/) {
  SetModified(true);
  CoupleSpans(Edit2, Edit1, false);
}

// ---------------------------------------------------------------------------------------------------
// Leaving a number field. Lower limits are left to the calculate command.

void TForm1::Edit3Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit3, FixedMaximum("『コンクリート厚』を設定して下さい", IntToStr(UpDown3->Min()), 600,
                                  "計算可能な『コンクリート厚』の最大値は、600 mmです"));
}

void TForm1::Edit4Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit4, FixedMaximum("『積載荷重』を設定して下さい", IntToStr(UpDown4->Min()), 90000,
                                  "計算可能な『積載荷重』の最大値は、90000 N/㎡です"));
}

void TForm1::Edit5Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit5, FixedMaximum("『仕上げ荷重』の値を設定して下さい", "0", 90000,
                                  "計算可能な『仕上げ荷重』の最大値は、90000 N/㎡です"));
}

void TForm1::Edit6Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit6, FixedMaximum("『施工時/その他荷重』の値を設定して下さい", "0", 90000,
                                  "計算可能な『施工時/その他荷重』の最大値は、90000 N/㎡です"));
}

void TForm1::Edit7Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit7, FixedMaximum("『はね出しスパン』を設定して下さい", IntToStr(UpDown7->Min()), 1500,
                                  "計算可能な『はね出しスパン』の最大値は、1500 mmです"));
}

void TForm1::Edit8Exit(TObject* /*Sender*/) {
  // The stud length has no maximum here: its range follows the deck and the concrete.
  CheckOnExit(Edit8, {"『スタッド長さ』を設定して下さい", IntToStr(UpDown8->Min()), std::nullopt, "", ""});
}

void TForm1::Edit9Exit(TObject* /*Sender*/) {
  // 9999 marks a provisional seismic live load.
  CheckOnExit(Edit9, {"『地震時積載荷重』の値を設定して下さい", "9999", 99999,
                      "『地震時積載荷重』の値を設定して下さい", "9999"});
}

void TForm1::Edit10Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit10, FixedMaximum("『大梁スパン』を設定して下さい", IntToStr(UpDown10->Min()), 50000,
                                   "計算可能な『大梁スパン』の最大値は、50000 mmです"));
}

void TForm1::Edit11Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit11, FixedMaximum("『デッキ長さ方向接合間隔』を設定して下さい", IntToStr(UpDown11->Min()), 600,
                                   "計算可能な『デッキ長さ方向接合間隔』の最大値は、600 mmです"));
}

void TForm1::Edit12Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit12, FixedMaximum("『大梁スパン』を設定して下さい", IntToStr(UpDown12->Min()), 50000,
                                   "計算可能な『大梁スパン』の最大値は、50000 mmです"));
}

void TForm1::Edit13Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit13, SpinnerMaximum("『デッキ幅方向接合間隔』を設定して下さい", UpDown13,
                                     "計算可能な『デッキ幅方向接合間隔』の最大値は、", "mmです"));
}

void TForm1::Edit14Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit14, SpinnerMaximum("『構面数』を設定して下さい", UpDown14, "最大『構面数』は「", "」です"));
}

void TForm1::Edit15Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit15, SpinnerMaximum("『デッキ長さ方向の外端構面距離』を設定して下さい", UpDown15,
                                     "計算可能な『デッキ長さ方向の外端構面距離』の最大値は、", "mmです"));
}

void TForm1::Edit16Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit16, SpinnerMaximum("『デッキ強辺方向接合間隔』を設定して下さい", UpDown16,
                                     "計算可能な『デッキ強辺方向接合間隔』の最大値は、", "mmです"));
}

void TForm1::Edit17Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit17, SpinnerMaximum("『デッキ幅方向の外端構面距離』を設定して下さい", UpDown17,
                                     "計算可能な『デッキ幅方向の外端構面距離』の最大値は、", "mmです"));
}

void TForm1::Edit18Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit18, SpinnerMaximum("『デッキ幅方向接合間隔』を設定して下さい", UpDown18,
                                     "計算可能な『デッキ幅方向接合間隔』の最大値は、", "mmです"));
}

void TForm1::Edit19Exit(TObject* /*Sender*/) {
  CheckOnExit(Edit19, SpinnerMaximum("『構面数』を設定して下さい", UpDown19, "最大『構面数』は「", "」です"));
}

void TForm1::MaskEdit1Exit(TObject* /*Sender*/) { CheckMaskedOnExit(MaskEdit1, kCiMessage, kCiMessage, kCiReset); }

void TForm1::MaskEdit4Exit(TObject* /*Sender*/) {
  CheckMaskedOnExit(MaskEdit4, kShearMissingMessage, kShearZeroMessage, kShearReset);
}

// ---------------------------------------------------------------------------------------------------
// The checks of the calculate command. The first that fails shows its message and moves the focus.

bool TForm1::CheckInputs() {
  // The deck weight: whole newtons per square metre from 1 to 9999, whichever coating row is chosen
  // and however the text got there (the table, typed, pasted, loaded).
  {
    std::string weight = Trim(Edit99->Text());
    const bool digits = !weight.empty() && std::all_of(weight.begin(), weight.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) weight.erase(0, std::min(weight.find_first_not_of('0'), weight.size() - 1));
    if (!digits || weight.size() > 4 || weight == "0") {
      Refuse("デッキの単位重量を正しく設定して下さい。", Edit99);
      return false;
    }
  }

  // Headed studs in concrete too thin for them.
  if (StudCheckState == 22 && DeckHeight == 50) {
    Refuse("KZ20-50デッキで頭付きスタッド 径22mm使用の場合、\nコンクリート厚さは70mm以上必要です。", Edit3);
    return false;
  }
  if (StudCheckState == 1) {
    Refuse("[水平荷重時] 頭付きスタッド接合の場合は、コンクリート厚は60ｍｍ以上必要です。", Edit3);
    return false;
  }

  if (StrToInt(Edit2->Text()) > StrToInt(Edit1->Text())) {
    Refuse("スパンの値を正しく入力して下さい。", Edit2);
    return false;
  }

  // Thickness and spans within what the calculation covers.
  struct Limit {
    TEdit* edit;
    bool below;  // a lower limit (else an upper one)
    int limit;
    const char* message;
  };
  const Limit limits[] = {
      {Edit3, true, 60, "計算できるコンクリート厚さは、60 mm以上です。"},
      {Edit3, false, 600, "計算できるコンクリート厚さは、600 mm以下です。"},
      {Edit1, true, 500, "計算できるスパンは、500 mm以上です。"},
      {Edit2, true, 500, "計算できるスパンは、500 mm以上です。"},
      {Edit1, false, 50000, "計算できるスパンは、50000 mm以下です。"},
      {Edit2, false, 50000, "計算できるスパンは、50000 mm以下です。"},
  };
  for (const Limit& l : limits) {
    const int value = StrToInt(l.edit->Text());
    if (l.below ? value < l.limit : value > l.limit) {
      Refuse(l.message, l.edit, l.edit, IntToStr(l.limit));
      return false;
    }
  }

  if (TotalLoad > 20000) {
    Refuse("積載荷重(仕上げ荷重含む)の最大値は、20 kN/㎡ 以下です。", Edit5);
    return false;
  }

  const bool horizontal = CheckBox1->Checked();
  const bool shear_value = CheckBox3->Checked();
  if (horizontal && !shear_value) {
    if (Trim(MaskEdit1->Text()).empty() || StrToFloat(MaskEdit1->Text()) == 0) {
      Refuse(kCiMessage, MaskEdit1, MaskEdit1, kCiReset);
      return false;
    }
  }
  if (horizontal && shear_value) {
    // The slab shear Q divides into the frames' reactions: it must be there and not zero.
    if (Trim(MaskEdit4->Text()).empty()) {
      Refuse(kShearMissingMessage, MaskEdit4);
      return false;
    }
    if (StrToFloat(MaskEdit4->Text()) == 0) {
      Refuse(kShearZeroMessage, MaskEdit4, MaskEdit4, kShearReset);
      return false;
    }
  }

  // Every other number in use within its spinner's range: below the minimum it is set to the
  // minimum, above the maximum to the maximum.
  std::vector<RangeRule> ranges = {
      {Edit7, UpDown7, "『はね出しスパン』", " mm", true},
      {Edit4, UpDown4, "『積載荷重』", " N/㎡", true},
      {Edit5, UpDown5, "『仕上げ荷重』", " N/㎡", true},
      {Edit6, UpDown6, "『施工時/その他荷重』", " N/㎡", true},
  };
  if (horizontal && !shear_value) {
    ranges.insert(ranges.end(), {
                                    {Edit9, UpDown9, "『地震時積載荷重』", " N/㎡", false},
                                    {Edit10, UpDown10, "『大梁スパン』", " mm", false},
                                    {Edit11, UpDown11, "『デッキ長さ方向接合間隔』", " mm", false},
                                    {Edit12, UpDown12, "『大梁スパン』", " mm", false},
                                    {Edit13, UpDown13, "『デッキ幅方向接合間隔』", " mm", false},
                                });
  }
  if (horizontal && shear_value) {
    ranges.insert(ranges.end(), {
                                    {Edit14, UpDown14, "『構面数』", "", false},
                                    {Edit15, UpDown15, "『デッキ長さ方向の外端構面距離』", " mm", false},
                                    {Edit16, UpDown16, "『デッキ強辺方向接合間隔』", " mm", false},
                                    {Edit19, UpDown19, "『構面数』", "", false},
                                    {Edit17, UpDown17, "『デッキ幅方向の外端構面距離』", " mm", false},
                                    {Edit18, UpDown18, "『デッキ幅方向接合間隔』", " mm", false},
                                });
  }
  if (horizontal && ComboBox5->ItemIndex() == kHeadedStud) {
    ranges.push_back({Edit8, UpDown8, "『スタッド長さ』", " mm", false});
  }
  for (const RangeRule& r : ranges) {
    const int value = r.empty_means_zero ? StrToIntDef(r.edit->Text(), 0) : StrToInt(r.edit->Text());
    const int minimum = r.spinner->Min();
    const int maximum = r.spinner->Max();
    if (value < minimum) {
      Refuse(std::string("計算できる") + r.name + "は、" + IntToStr(minimum) + r.unit + "以上です。", r.edit, r.edit,
             IntToStr(minimum));
      return false;
    }
    if (value > maximum) {
      Refuse(std::string("計算できる") + r.name + "は、" + IntToStr(maximum) + r.unit + "以下です。", r.edit, r.edit,
             IntToStr(maximum));
      return false;
    }
  }

  // Reactions the user set belong to the frame counts and the slab shear they were set with: once
  // either has changed they no longer describe the floor, and the calculation waits until they are
  // confirmed again (or the shear-value method is left). The engine's own reactions follow both anyway,
  // and without the horizontal-load check no reaction is used.
  if (horizontal && shear_value) {
    const ReactionStaleness stale = FrameReactionsStale(StrToInt(Edit14->Text()), StrToInt(Edit19->Text()),
                                                        StrToFloatDef(Trim(MaskEdit4->Text()), 0));
    if (stale == ReactionStaleness::kFrameCountsChanged) {
      Refuse("「構面数変更」のため、反力値の再設定が必要です。", BitBtn9);
      return false;
    }
    if (stale == ReactionStaleness::kShearChanged) {
      Refuse("「水平せん断力Ｑ変更」のため、反力値の再設定が必要です。", BitBtn9);
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------
// The calculate command: the checks, then the engine and the sheets with the busy popup up.

void TForm1::BitBtn1Click(TObject* /*Sender*/) {
  if (!CheckInputs()) return;
  FirstShowDone = 1;
  TakeShownDesign();
  ShowCalculationSheets([this] {
    StudCheckState = 0;
    PrepareCalcInput();
    CalcCompositeSection();
    CalcVerticalChecks();
  });
}
