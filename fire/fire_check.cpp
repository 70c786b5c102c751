/*
 * Runs the fire-resistance check of the design as shown and puts its verdicts on the fire panel.
 * CheckFireSpec1 sets the four association certificate states from span, deck height and load,
 * then scans the certificate table of the support type to confirm them against concrete, span,
 * thickness and mesh. ShowFireSpec1 turns the states into marks and advice. All results live in
 * the global FireResults, which the appendix later reads, so CheckFireSpec1 must run before
 * AssociationApplies or ShowFireSpec1.
 */
#include "fire/fire_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/calc_input.h"
#include "engine/design_conventions.h"
#include "engine/shared_state.h"
#include "engine/shown_design.h"
#include "engine/vertical_values.h"
#include "fire/certificate_table.h"
#include "fire/fire_conditions.h"
#include "fire/fire_panel.h"
#include "platform/application.h"
#include "platform/text.h"

TFireResults FireResults;

// Even indices are 1-hour certificates and odd ones 2-hour; for example, index 3 gives Two.
FireHours AssociationHours(int index) { return index % 2 == 0 ? FireHours::One : FireHours::Two; }

namespace fire_conditions {

double Span() { return DesignSpan; }
// DesignSpan is in cm; for example, 300 cm gives 9.
double SpanMetresSquared() {
  const double m = DesignSpan / 100;
  return m * m;
}
bool NormalConcrete() { return ShownDesign.NormalConcrete; }
bool SimpleSupport() { return ShownDesign.SimpleSpan; }
bool Shoring() { return ShownDesign.Shoring; }
// Compares with a tolerance of 1e-9 rather than exact equality of doubles.
bool MeshPhi6() { return std::fabs(CrackRebarArea - 0.28) < 1e-9; }
bool MeshPhi6At150() { return MeshPhi6() && CrackRebarPitch == 15; }

// Only the three recognised connection types pass through; any other index, or a connection choice
// not on show, gives kConnectionUnknown.
int ConnectionType() {
  if (!ShownDesign.ConnectionOnShow) return kConnectionUnknown;
  const int type = ShownDesign.ConnectionIndex;
  return type == kPlugWeld || type == kHeadedStud || type == kShotPin ? type : kConnectionUnknown;
}

bool PitchesTaken() { return ShownDesign.HorizontalCheck; }
bool PitchYWithin300() { return PitchesTaken() && JointSpacingY <= 300; }

bool StudDiameter16OrMore() { return ShownDesign.StudDiameterOnShow && ShownDesign.StudDiameterIndex >= 1; }

bool StudDiameter13() { return ShownDesign.StudDiameterOnShow && ShownDesign.StudDiameterIndex == 0; }

// Text that StrToInt cannot convert counts as too short instead of letting EConvertError escape.
bool StudLengthAtLeast(int mm) {
  if (!ShownDesign.StudLengthOnShow) return false;
  try {
    return StrToInt(ShownDesign.StudLengthText) >= mm;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace fire_conditions

namespace fc = fire_conditions;

namespace {

// One data row of a certificate table.
struct CertificateRow {
  std::string concrete;
  FireHours hours = FireHours::One;
  int span = 0;
  int thickness = 0;
  int mesh = 0;
};

// Whitespace-separated fields of a line, at most `limit`.
std::vector<std::string_view> Fields(std::string_view line, size_t limit) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  // Stops after limit fields, so asking for 1 tests for DATA_END without splitting the rest of the
  // line. A field is pushed only when non-empty, so trailing blanks add nothing.
  while (i < line.size() && fields.size() < limit) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
    const size_t start = i;
    while (i < line.size() && !(line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

bool ParseInt(std::string_view s, int& v) {
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, v);
  // The whole token must be a number, so "80x" fails.
  return ec == std::errc() && ptr == end;
}

// Reads a data row: a concrete word, the hours (1 or 2) and four more whole numbers (the last, a load,
// is not used). False for a row that does not read so, or of other hours; such a row never applies.
bool ReadRow(std::string_view line, CertificateRow& row) {
  // For example, "C  1 270 80 150 0 " gives C, 1, 270, 80, 150 and 0; a line with fewer than six
  // fields is rejected.
  const auto f = Fields(line, 6);
  if (f.size() < 6) return false;
  int hours = 0;
  int load = 0;
  row.concrete = std::string(f[0]);
  if (!ParseInt(f[1], hours) || (hours != 1 && hours != 2)) return false;
  row.hours = hours == 1 ? FireHours::One : FireHours::Two;
  return ParseInt(f[2], row.span) && ParseInt(f[3], row.thickness) && ParseInt(f[4], row.mesh) &&
         ParseInt(f[5], load);
}

// The end of a table: certificates of the scanned support whose load was admissible but that found no
// row fail.
void CloseTable(int kind) {
  // A continuous scan closes indices 0 and 1, a simple one 2 and 3. Only states still at 1 drop to
  // 0; states 2 and 4 are left as they are.
  const int first = kind == kScanContinuous ? 0 : 2;
  for (int i = first; i < first + 2; ++i)
    if (FireResults.CertStates[i] == 1) FireResults.CertStates[i] = 0;
}

// Any deck height other than 75 uses the 50-mm tables.
const TMemo* ContinuousTable() { return DeckHeight == 75 ? Form10->Memo_C75 : Form10->Memo_C50; }
const TMemo* SimpleTable() { return DeckHeight == 75 ? Form10->Memo_S75 : Form10->Memo_S50; }

void SetAssociationStates(int a, int b, int c, int d) {
  FireResults.CertStates[0] = a;
  FireResults.CertStates[1] = b;
  FireResults.CertStates[2] = c;
  FireResults.CertStates[3] = d;
}

void EnsureFireWindows() {
  if (Form10 == nullptr) Application->CreateForm(Form10);
  if (FormTK == nullptr) Application->CreateForm(FormTK);
}

}  // namespace

const char* FireMark(bool applies) { return applies ? " ○ " : " × "; }

// A certificate applies with state 2, no mesh conflict counted for its hours, and StudAdvice at 0
// or -1, so pitches not taken do not block it.
bool AssociationApplies(int index) {
  const int conflicts = FireResults.MeshConflicts(AssociationHours(index));
  return FireResults.CertStates[index] == 2 && conflicts == 0 && FireResults.StudAdvice <= 0;
}

bool MakerApplies(int index) { return FireResults.CertStates[index] == 2; }

void ScanCertificateTable(const TMemo* memo, int lineCount, int kind) {
  // Never reads past the memo's own line count.
  const int lines = std::min(lineCount, memo->Lines().Count());
  for (int i = 0; i < lines; ++i) {
    const std::string line = memo->Lines()[i];
    if (line.rfind(";", 0) == 0) continue;
    const auto first = Fields(line, 1);
    if (!first.empty() && first[0] == "DATA_END") break;
    CertificateRow row;
    if (!ReadRow(line, row)) continue;
    const bool concreteFits = (row.concrete == "C" && fc::NormalConcrete()) || (row.concrete == "LC" && !fc::NormalConcrete());
    // A row fits when its concrete matches, the span does not exceed the row's and the row's least
    // thickness does not exceed ConcreteThickness. For example, normal concrete at 280 cm against
    // "C  2 270 95 100 0" is skipped because 280 > 270.
    if (!concreteFits || fc::Span() > row.span || row.thickness > ConcreteThickness) continue;
    // Rule 100 conflicts with φ6 at pitch 15, and rule 0 with any φ6 mesh. A conflict does not
    // stop the state from becoming 2; it is only counted, and AssociationApplies rejects that
    // hours.
    const bool meshConflict = (row.mesh == 100 && fc::MeshPhi6At150()) || (row.mesh == 0 && fc::MeshPhi6());
    // A row of 1 hour decides the 1-hour certificates, one of 2 hours the 2-hour ones.
    for (int s = 0; s < 4; ++s) {
      // Only states at 1 change, and a match moves them to 2, so the first fitting row decides
      // each certificate and a conflict counts once for it; the other support's certificates, at
      // 4, are skipped.
      if (AssociationHours(s) != row.hours || FireResults.CertStates[s] != 1) continue;
      FireResults.CertStates[s] = 2;
      if (meshConflict) ++FireResults.MeshConflicts(row.hours);
    }
  }
  // A table that ends without its end marker is closed all the same.
  CloseTable(kind);
  // Overrides all four states, including those at 4, after the table has been closed.
  if (PlateThicknessCode == 10) SetAssociationStates(0, 0, 0, 0);
}

void CheckFireSpec1() {
  // State 3 is a placeholder that one of the branches below always replaces.
  SetAssociationStates(3, 3, 3, 3);
  FireResults.MeshConflict1h = FireResults.MeshConflict2h = FireResults.StudAdvice = FireResults.BeamCaution = 0;
  const double L = fc::Span();

  // Stud advice, from the connection and the pitches as the calculation took them.
  if (!fc::PitchesTaken()) {
    // StudAdvice is -1 when no pitches were taken. Beyond 340 cm, connections other than headed
    // studs give 1, and φ13 studs or a pitch above 300 give 2.
    FireResults.StudAdvice = -1;
  } else if (L > 340) {
    if (fc::ConnectionType() != kHeadedStud)
      FireResults.StudAdvice = 1;
    else if (fc::StudDiameter13() || JointSpacingX > 300 || JointSpacingY > 300)
      FireResults.StudAdvice = 2;
  }

  // Load limit of the association's spans (no limit beyond them).
  double limit = 0;
  bool limited = true;
  // For example, a 75-mm deck at L = 300 has a limit of 5400 × (340/300)² ≈ 6936 N/m², and a 50-mm
  // deck at L = 250 has 5400 × (270/250)² ≈ 6299.
  if ((DeckHeight == 50 && L <= 200) || (DeckHeight == 75 && L <= 250))
    limit = 9800;
  else if (DeckHeight == 75 && L <= 340)
    limit = 5400 * (340 / L) * (340 / L);
  else if (DeckHeight == 50 && L <= 300)
    limit = 5400 * (270 / L) * (270 / L);
  else
    limited = false;

  double w1 = LiveLoad + FinishLoad;
  // Above 130 mm, the difference between the construction and composite self-weights is added to
  // the load.
  if (ConcreteThickness > 130) w1 += SlabSelfWeightConstruction - SlabSelfWeight;

  if (limited) {
    // Beyond 270 cm, a 50-mm deck keeps only index 0, continuous 1-hour, pending.
    if (w1 > limit)
      SetAssociationStates(0, 0, 0, 0);
    else if (DeckHeight == 50 && L > 270)
      SetAssociationStates(1, 0, 0, 0);
    else
      SetAssociationStates(1, 1, 1, 1);
  } else if (DeckHeight == 75 && L <= 360) {
    // Spans of 341 to 360 cm on a 75-mm deck: up to 4400 N/m² keeps both continuous certificates
    // pending, and up to 5400 only the 2-hour one.
    if (w1 <= 4400)
      SetAssociationStates(1, 1, 0, 0);
    else if (w1 <= 5400)
      SetAssociationStates(0, 1, 0, 0);
    else
      SetAssociationStates(0, 0, 0, 0);
  } else {
    SetAssociationStates(0, 0, 0, 0);
  }

  // The other support's certificates are set to 4, so the scan and CloseTable leave them alone and
  // AssociationApplies gives them ×.
  if (fc::SimpleSupport()) {
    FireResults.CertStates[0] = FireResults.CertStates[1] = 4;
    ScanCertificateTable(SimpleTable(), 8, kScanSimpleSupport);
  } else {
    FireResults.CertStates[2] = FireResults.CertStates[3] = 4;
    // The 75-mm continuous table has eleven lines; every other table has eight.
    ScanCertificateTable(ContinuousTable(), DeckHeight == 75 ? 11 : 8, kScanContinuous);
  }
}

std::string FirePanelAdvice() {
  const int c = FireResults.MeshConflict1h + FireResults.MeshConflict2h;
  // The first matching message wins: mesh conflicts and beam caution come before stud advice, and
  // the mark legend is the fallback.
  if (c >= 1 && FireResults.BeamCaution == 0) return "溶接金網は耐火内容を確認して下さい";
  if (c == 0 && FireResults.BeamCaution == 1) return "支持梁(S/RC/SRC)を確認して下さい";
  if (c > 0 && FireResults.BeamCaution == 1) return "要確認→溶接金網、梁(S/RC/SRC)";
  if (FireResults.StudAdvice == -1) return "要確認→鉄骨梁の場合、スタッド使用";
  if (FireResults.StudAdvice == 1) return "鉄骨梁との接合は、頭付きスタッド使用";
  if (FireResults.StudAdvice == 2) return "頭付きスタッド径・ピッチを確認";
  return "   適合[○]  不適[×]";
}

// Keeps the order of FirePanelAdvice but adds a shoring variant; StudAdvice -1 has no message here
// and falls to the legend.
std::string FireAppendixNote() {
  const int c = FireResults.MeshConflict1h + FireResults.MeshConflict2h;
  if (c >= 1 && FireResults.BeamCaution == 0) return "溶接金網は耐火内容を確認して下さい";
  if (c == 0 && FireResults.BeamCaution == 1 && fc::Shoring()) return "単純梁は支持梁(S･RC･SRC)の確認要";
  if (c == 0 && FireResults.BeamCaution == 1) return " 支持梁(S/RC/SRC)を確認して下さい";
  if (c > 0 && FireResults.BeamCaution == 1) return " 要確認→溶接金網、梁(S/RC/SRC)";
  if (FireResults.StudAdvice == 1)
    return "スパンが3,400mmを超える場合、KZデッキと鉄骨梁の接合は、頭付きスタッドで接合して下さい。";
  if (FireResults.StudAdvice == 2) return "頭付きスタッドの径(φ16以上)及びピッチ(300以下)を確認して下さい。";
  return "  適合[○]    不適[×]";
}

void ShowFireSpec1() {
  // Must run before FirePanelAdvice below, which reads BeamCaution; it is set when a
  // simple-support certificate passed with lightweight concrete.
  for (int s = 2; s < 4; ++s)
    if (FireResults.CertStates[s] == 2 && !fc::NormalConcrete()) FireResults.BeamCaution = 1;
  // Each certificate's mark goes to two labels.
  FormTK->SetRowMark(FormTK->Label23, FireMark(AssociationApplies(0)));
  FormTK->SetRowMark(FormTK->Label68, FireMark(AssociationApplies(0)));
  FormTK->SetRowMark(FormTK->Label24, FireMark(AssociationApplies(1)));
  FormTK->SetRowMark(FormTK->Label69, FireMark(AssociationApplies(1)));
  FormTK->SetRowMark(FormTK->Label25, FireMark(AssociationApplies(2)));
  FormTK->SetRowMark(FormTK->Label84, FireMark(AssociationApplies(2)));
  FormTK->SetRowMark(FormTK->Label26, FireMark(AssociationApplies(3)));
  FormTK->SetRowMark(FormTK->Label85, FireMark(AssociationApplies(3)));
  FormTK->Label6->SetCaption(FirePanelAdvice());
}

void ShowFirePanel() {
  EnsureFireWindows();
  FormTK->ShowModal();
}

void RunFireCheck() {
  EnsureFireWindows();
  // The threshold here is 100 mm, while CheckFireSpec1 adds the excess weight to its own load only
  // above 130 mm.
  FireResults.ExcessWeight = ConcreteThickness > 100 ? SlabSelfWeightConstruction - SlabSelfWeight : 0.0;
  CheckFireSpec1();
  ShowFireSpec1();
  const bool deck75 = DeckHeight == 75;
  if (ShownDesign.FireBars) {
    // Fire-bar pages are 2 (50-mm) and 3 (75-mm); the others are 0 and 1.
    FormTK->PageControl1->SetActivePageIndex(deck75 ? 3 : 2);
    CheckFireSpec4();
    ShowFireSpec4();
    CheckFireSpec3R();
    ShowFireSpec3R();
    // Clears the reference labels, which only the non-fire-bar path below may refill.
    FormTK->Label7->SetCaption("");
    FormTK->Label12->SetCaption("");
    return;
  }
  FormTK->PageControl1->SetActivePageIndex(deck75 ? 1 : 0);
  CheckFireSpec2();
  ShowFireSpec2();
  CheckFireSpec3And5();
  ShowFireSpec3And5();
  FormTK->Label7->SetCaption("");
  FormTK->Label12->SetCaption("");

  // Reference: the permissible load of the 2-hour formula certificates for a heavy slab on studs.
  const double L = fc::Span();
  const bool spanFits = fc::SimpleSupport() ? L <= 320 : L <= 360;
  // Shown only for a 75-mm deck with headed studs, self-weight plus superimposed load above 7999
  // N/m², and a span within 320 cm (simple) or 360 cm (continuous). For example, L = 340 shows
  // "参考/ 3.4ｍ".
  if (deck75 && ShownDesign.HeadedStuds() && SlabSelfWeight + SuperimposedLoad > 7999 && spanFits) {
    FormTK->Label7->SetCaption("参考/ " + FloatToStr(L / 100) + "ｍ");
    FormTK->Label12->SetCaption(FormatFloat("####0.#", FireResults.PermissibleLoad));
  }
}
