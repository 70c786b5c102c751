// The vertical sheet end to end. Three designs are entered in the main window as a user enters them
// (typing, clicking, choosing items), calculated with 計算, printed through the sheet window's print
// command into a PDF and the PDF read back as text. Every load, section value, moment, stress,
// deflection and limit on paper is checked against figures worked out by hand from what was typed, and
// the verdicts, in the sheet's order, and the closing message against the hand-worked judgement.
// A smoke run then draws the sheet on screen and on paper for every combination of the switches that
// change its layout.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/tables.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/result_window.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/sheet_warm_up.h"
#include "tests/support/tools.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/vertical_sheet.h"

namespace {

// ---- How a design is judged ----------------------------------------------------------------------------

// The closing messages of the vertical sheet by the three failure flags (construction, design, bars).
std::string ExpectedClosingMessage(bool construction, bool design, bool bars) {
  if (!construction && !design && !bars) return "                        全てクリアしています。";
  if (construction && design) return "　     「施工時」「設計時」共アウトです。設定を変えて下さい。";
  if (construction && bars) return "「施工時」と「ひびわれ防止筋」がアウトになります。設定を変えて下さい。";
  if (design && bars) return "「設計時」と「ひびわれ防止筋」がアウトになります。設定を変えて下さい。";
  if (construction) return "      　 「施工時」でアウトになります。設定を変えて下さい。";
  if (design) return "　　　   「設計時」でアウトになります。設定を変えて下さい。";
  return "      　「ひびわれ防止筋」がアウトです。設定を変えて下さい。";
}

// Whether the engine took the calculation into the creep case and the cantilever.
bool CreepCase() { return SuperimposedLoad > 9800 && CreepCheckOn == 1; }
bool Cantilever() { return CantileverSpan > 0; }

// One verdict of the sheet: the stage of its check (0 construction, 1 design, 2 bars) and whether the
// check fails.
struct Verdict {
  int stage;
  bool failed;
};

bool StageFails(const std::vector<Verdict>& verdicts, int stage) {
  for (const Verdict& v : verdicts)
    if (v.stage == stage && v.failed) return true;
  return false;
}

// ---- A design as the user enters it -----------------------------------------------------------------

enum Support { kThreeSpan = 1, kTwoSpan = 2, kSimpleSpan = 3 };
enum Concrete { kNormal = 4, kLight1 = 5, kLight2 = 6 };

// What a design is meant to show.
enum class Intent { kAllPass, kEveryStageFails, kShoringCantileverCreep };

struct Design {
  const char* name;
  Intent intent;
  int deck;                 // 50 or 75
  int plate;                // item of the plate box: 0 1.0, 1 1.2, 2 1.6 mm
  int coating;              // item of the coating box (its rows follow the plate)
  Support support;
  bool shoring;
  Concrete concrete;
  bool approximate_unit_weight;
  const char* thickness;    // mm above the ribs
  int fc;                   // item of the Fc box: 0 18, 1 21, 2 24
  const char* design_span;  // mm
  const char* construction_span;
  const char* cantilever;
  int building_use;         // item of the use box; 7 "other": the live load is typed
  const char* live;         // typed when building_use is 7
  const char* finish;
  const char* other_construction;
  bool construction_1960;
  int rebar;                // RadioButton9..13
  bool fire;                // fire-protection bars
  int connection;           // 0 plug weld, 1 headed stud, 2 shot pin
  bool horizontal;          // the horizontal-load check stays on
  bool creep;               // the creep check chosen (offered above 9800 N/m²)
  bool title_and_footer;    // printed with a project title and "-n-" at the foot of each page
};

TRadioButton* RebarButton(int n) {
  TForm1* f = Form1;
  TRadioButton* buttons[] = {f->RadioButton9, f->RadioButton10, f->RadioButton11, f->RadioButton12,
                             f->RadioButton13};
  return buttons[n - 9];
}

// Types a value over the field's text as a user does: focus, select the text, type.
void TypeInto(TEdit* edit, const std::string& text) {
  ASSERT_TRUE(edit->UserFocus()) << edit->Name();
  edit->SelectAll();
  ASSERT_TRUE(edit->UserType(text)) << edit->Name();
  ASSERT_EQ(edit->Text(), text) << edit->Name();
}

void Choose(TComboBox* box, int index) {
  if (box->ItemIndex() != index) {
    ASSERT_TRUE(box->UserSelect(index)) << box->Name();
  }
  ASSERT_EQ(box->ItemIndex(), index) << box->Name();
}

void Click(TControl* control) { ASSERT_TRUE(control->UserClick()) << control->Name(); }

void EnterDesign(const Design& d) {
  TForm1* f = Form1;
  ASSERT_TRUE(f->Visible());
  ASSERT_NO_FATAL_FAILURE(Click(d.deck == 75 ? f->RadioButton3 : f->RadioButton1));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox4, d.plate));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox7, d.coating));
  TSpeedButton* support[] = {nullptr, f->SpeedButton1, f->SpeedButton2, f->SpeedButton3};
  ASSERT_NO_FATAL_FAILURE(Click(support[d.support]));
  ASSERT_NO_FATAL_FAILURE(Click(d.shoring ? f->RadioButton6 : f->RadioButton5));
  TSpeedButton* concrete[] = {f->SpeedButton4, f->SpeedButton5, f->SpeedButton6};
  ASSERT_NO_FATAL_FAILURE(Click(concrete[d.concrete - kNormal]));
  ASSERT_NO_FATAL_FAILURE(Click(d.approximate_unit_weight ? f->RadioButton19 : f->RadioButton18));
  // The thickness is typed with the horizontal-load check off: with it on, headed studs and the first
  // digit typed, the program warns that studs need 60 mm of concrete.
  if (f->CheckBox1->Checked()) {
    ASSERT_NO_FATAL_FAILURE(Click(f->CheckBox1));
  }
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit3, d.thickness));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox1, d.fc));
  // The connection is chosen in the horizontal-load block, which the switch shows.
  ASSERT_NO_FATAL_FAILURE(Click(f->CheckBox1));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox5, d.connection));
  if (!d.horizontal) {
    ASSERT_NO_FATAL_FAILURE(Click(f->CheckBox1));
  }
  ASSERT_EQ(f->CheckBox1->Checked(), d.horizontal);
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit1, d.design_span));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit2, d.construction_span));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit7, d.cantilever));
  ASSERT_NO_FATAL_FAILURE(Choose(f->ComboBox2, d.building_use));
  if (d.building_use == kOtherBuildingUse) {
    ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit4, d.live));
  }
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit5, d.finish));
  ASSERT_NO_FATAL_FAILURE(TypeInto(f->Edit6, d.other_construction));
  ASSERT_NO_FATAL_FAILURE(Click(d.construction_1960 ? f->RadioButton8 : f->RadioButton7));
  ASSERT_NO_FATAL_FAILURE(Click(RebarButton(d.rebar)));
  if ((f->BitBtn10->Caption() == vsheet::kFireOn) != d.fire) {
    ASSERT_NO_FATAL_FAILURE(Click(f->BitBtn10));
  }
  ASSERT_EQ(f->BitBtn10->Caption(), d.fire ? vsheet::kFireOn : vsheet::kFireOff);
  // Last: every keystroke in the loads chooses the creep option again.
  if (d.creep) {
    ASSERT_TRUE(f->GroupBox8->Enabled()) << "the creep check is offered above 9800 N/m²";
    ASSERT_NO_FATAL_FAILURE(Click(f->RadioButton14));
  } else if (f->GroupBox8->Enabled()) {
    ASSERT_NO_FATAL_FAILURE(Click(f->RadioButton15));
  }
}

// ---- The PDF as text --------------------------------------------------------------------------------



size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// One thing the paper has to show: texts that stand in this order on one printed line.
struct Expectation {
  std::vector<std::string> pieces;
};

class PrintedSheet {
 public:
  explicit PrintedSheet(const std::string& text) : text_(text) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      lines_.push_back(kztest::WithoutBlanks(text.substr(start, end - start)));
      start = end + 1;
    }
  }
  bool Holds(const Expectation& e) const {
    for (const std::string& line : lines_) {
      size_t at = 0;
      bool all = true;
      for (const std::string& piece : e.pieces) {
        const size_t found = line.find(kztest::WithoutBlanks(piece), at);
        if (found == std::string::npos) {
          all = false;
          break;
        }
        at = found + kztest::WithoutBlanks(piece).size();
      }
      if (all) return true;
    }
    return false;
  }
  size_t CountAll(const std::string& what) const {
    size_t n = 0;
    for (const std::string& line : lines_) n += Count(line, kztest::WithoutBlanks(what));
    return n;
  }
  // The verdict marks in the order they stand on paper.
  std::vector<std::string> Marks() const {
    const std::string ok = kztest::WithoutBlanks(kVerdictOk), ng = kztest::WithoutBlanks(kVerdictNg);
    std::vector<std::string> marks;
    for (const std::string& line : lines_) {
      size_t at = 0;
      while (true) {
        const size_t o = line.find(ok, at), n = line.find(ng, at);
        if (o == std::string::npos && n == std::string::npos) break;
        const bool is_ok = n == std::string::npos || (o != std::string::npos && o < n);
        marks.push_back(is_ok ? kVerdictOk : kVerdictNg);
        at = (is_ok ? o + ok.size() : n + ng.size());
      }
    }
    return marks;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::string> lines_;
};

std::string Join(const std::vector<std::string>& pieces) {
  std::string s;
  for (const std::string& p : pieces) s += p;
  return s;
}

// Texts of the sections that do not apply to a design, from what was typed.
std::vector<std::string> AbsentTexts(const Design& d) {
  std::vector<std::string> a;
  const bool studs = d.connection == kHeadedStud;
  const bool cantilever = std::string(d.cantilever) != "0";
  if (studs) a.insert(a.end(), {"τa＝", "ずれ止めのせん断力", "≦τa", "＞τa"});
  if (!cantilever) a.insert(a.end(), {"はね出し", "Ｍc", "注意"});
  if (!d.creep) a.insert(a.end(), {"クリープに対する検討有り", "デッキプレート下縁の最大応力度", "Ｚte"});
  if (!d.shoring) {
    a.insert(a.end(), {"支保工使用", "支保工の反力"});
    if (studs || !d.creep) a.push_back("(n=45)");
  }
  if (!d.horizontal) a.push_back("□鉄骨梁との接合");
  if (!d.fire) a.push_back("□耐火補強筋");
  if (std::stoi(d.thickness) <= 100) a.insert(a.end(), {"（超過分", "施工時用", "合成スラブとしての認定範囲"});
  // With the approximate unit weights the bars are not weighed.
  if (d.approximate_unit_weight) a.insert(a.end(), {"(29.1N/㎡)", "(43.6N/㎡)", "(55.0N/㎡)", "(73.3N/㎡)"});
  return a;
}

// What the printed sheet of a design has to show, worked out by hand from what was typed with the
// section table, the coefficients and the limits written out as numbers: the texts with their figures
// (rounded as the sheet prints them), the verdicts in the order the sheet draws them, and texts that
// must not be printed.
//
// Roundings as the sheet prints them: "three figures" keeps tens from 100 up to 99999 (2573 → 2570,
// 12739.8 → 12740), "up" rounds the same places up (2573 → 2580); "wide" keeps units from 1000 up to
// 99999; "four" and "five" keep that many significant figures at any size. Self-weights are whole N/m²
// rounded up. Section values (cm units, a metre of width) keep three figures; a strip 30 cm wide with
// one rib is worked: As = 0.3 × deck area, d = t + deck centroid depth, t = 10 cm (the composite section
// stops at 100 mm); cracked neutral axis x = (√((nAs)² + 60·nAs·d) − nAs) / 30 (inside t in all three
// designs), In = (30x³/3 + n(As(d − x)² + 0.3·sI)) × 100 / 30, cZc = In / x, cZt = In / ((hd + t − x)·n),
// cSn = As·n·100·(d − x) / 30; the uncracked axis xf = (15t² + (t + h/2)·h·g + h(18 − g)/2·(t + h/3) + nAs·d)
// / (30t + h(g + 18)/2 + nAs) with the rib g wide at the bottom and h = rib height − plate / 100, and
// eZt = (30t³/12 + 30t(xf − t/2)² + g·h³/12 + g·h(t + h/2 − xf)² + (18 − g)h³/36 + (18 − g)h/2·(t + h/3 − xf)²
// + n(As(d − xf)² + 0.3·sI)) × 100 / (30·xf). E = 2.05 × 10⁵ N/mm².
struct HandWorked {
  std::vector<Expectation> texts;
  std::vector<Verdict> verdicts;
  std::vector<std::string> absent;
};

constexpr bool kFails = true;
constexpr bool kPasses = false;

HandWorked HandWorkedFigures(const std::string& design) {
  if (design == "all_pass") {
    return {
        {// 75-mm deck of 1.2 mm with Z27 coating: 142 N/m² from the weight table; F 235 (only an uncoated
         // 1.2-mm plate has 205).
         {{"KZ20 -75 -12 (Z27) ］"}},
         {{"□デッキプレート", "基準強度 Ｆ=235N/mm"}},
         {{"単位重量 142N/㎡"}},
         {{"□コンクリート  普通   Ｆc=24N/mm", "γ=23  S=120mm"}},
         {{"設計時 (Ｌd) = 3.6m、", "施工時 (Ｌw) = 3.6m"}},
         {{"□２連梁、支保工無し"}},
         {{"□ひび割れ防止筋 D10-@200(55.0N/㎡)"}},
         // Office 2900 + finishing 1000 + (120 - 100) mm x 23 kN/m³ = 460: 4360.
         {{"□積載荷重", "2,900 N/㎡"}},
         {{"仕上げ荷重", "1,000 N/㎡"}},
         {{"（超過分", "460 N/㎡)"}},
         {{"ＷLL ＝", "4,360 N/㎡"}},
         // Deck 142 + bars five figures of 54.91724 = 54.917; ceil((100 / 10 + 3.63) × 23 × 10 + 196.917)
         // = 3332, up 3340; on site the full 120 mm: ceil((12 + 3.63) × 230 + 196.917) = 3792, shown 3790;
         // total 3332 + 4360 = 7692, up 7700.
         {{"□合成スラブ自重Ｗ", "3,340 N/㎡"}},
         {{"〃  （施工時用", "3,790 N/㎡)"}},
         {{"ＷTL ＝", "7,700 N/㎡"}},
         {{"□作業荷重", "1,470 N/㎡"}},
         // As = 0.3 × 16.71, d = 10 + 3.81, n = 15: x = 6.183 cm, In = 24905 → 24900 cm⁴, cZc = 4028 → 4030,
         // cZt = In / ((7.5 + 10 - x) × 15) = 146.7 → 147, cSn = 1912 → 1910; g 11, h 7.5 - 0.12:
         // xf = 8.236, eZt = 4870. sZe 36.3, sI 163 from the table; C 1.2 for a 75-mm deck not on one span.
         {{"□cＺc=4,030x10", "(n=15)", "□cＩn=24,900 x10", "(n=15)", "□sＺe=36.3 x10"}},
         {{"□cＺt=147 x10", "(n=15)", "□eＺt=4,870 x10", "(n=15)", "□sＩ =163 x10", "(C=1.2)"}},
         {{"□cＳn=1,910 x10", "(n=15)"}},
         // Construction, two spans: M = 0.125 × 3.6² × (3792 + 1470) / 1000 = 8.524 kN·m, three figures
         // 8520 N·m; σ = 8.52 / 36.3 × 1000 = 234.7 ≦ 235.
         {{"(3790+1470)×3.6", "＝8520 N･m"}},
         {{"Ｍmax", "8520", "10"}},
         {{"sＺe", "36.3", "10"}},
         {{"＝234.7 ≦ F=235 N/mm"}},
         // δ = 1.2 × 3.6⁴ × 5262 / 185 / 2.05 / 163 = 17.1565 mm, kept as 171565 → 171600 (four figures
         // from 100000 up) / 10⁴ = 17.16, under 3600 / 180 = 20 and 20 mm.
         {{"wＷ", "1.2×5260×3.6"}},
         {{"185sＥ･sＩ", "185×2.05×10", "×163"}},
         {{"＝ 17.16 ≦ Ｌw/180=20, 20 mm"}},
         // Design: M = 0.125 × 3.6² × 7692 = 12461 N·m; σc = 12461 / 4030 = 3.092 ≦ Fc / 3 = 8;
         // σt = 12461 / 147 = 84.77 ≦ 235 / 1.5 = 156.67.
         {{"合成スラブとしての認定範囲は１００mm迄です。超過分を積載荷重として計算します。"}},
         {{"×7690×3.6", "＝12461 N･m"}},
         {{"cＺc", "4030"}},
         {{"＝3.092 ≦ Ｆc/3.0=8 N/mm"}},
         {{"cＺt", "147"}},
         {{"＝84.77 ≦ F/1.5=156.67 N/mm"}},
         // Me = 3.6² × 4360 / 12 = 4708.8 → 4709; σ = 4708.8 / 4870 = 0.9669 ≦ 0.62√24 = 3.037.
         {{"×4360×3.6", "＝4709 N･m"}},
         {{"eＺt", "4870"}},
         {{"＝0.9669 ≦ 0.62", "Fc＝3.037 N/mm"}},
         // δ = 1.5 × 5 / 384 × 3.6⁴ × 4360 / (2.05 × 24900 / 15) = 4.203 ≦ 3600 / 250 = 14.4.
         {{"3)たわみ(変形増大係数κ=1.5)"}},
         {{"1.5×5×4360×3.6"}},
         {{"384･sＥ･cＩn/ｎ", "384×2.05×10", "×24900/15"}},
         {{"＝4.203 ≦ Ｌd/250=14.4 mm"}},
         // D10 at 200: 0.71 / 20 / 120 × 1000 = 0.2958 % ≧ 0.2.
         {{"4)ひび割れ防止筋 [D10-@200 使用(аt=71m㎡)]"}},
         {{"аt", "71"}},
         {{"200･Ｓ", "200×120"}},
         {{"×100＝0.2958 ≧ 0.2％"}}},
        {{0, kPasses},   // 1) σ 234.7 ≦ 235
         {0, kPasses},   // 2) δ 17.16 ≦ 20, 20
         {1, kPasses},   // 1) σc 3.092 ≦ 8
         {1, kPasses},   // 1) σt 84.77 ≦ 156.67
         {1, kPasses},   // 2) σ 0.9669 ≦ 3.037
         {1, kPasses},   // 3) δ 4.203 ≦ 14.4
         {2, kPasses}},  // 4) Pt 0.2958 ≧ 0.2
        // 120 mm with D10 under 9800 N/m²: no recommendation.
        {"推奨します"}};
  }
  if (design == "all_stages_fail") {
    return {
        {// 50-mm deck of 1.0 mm, Z12 (a 1.0-mm plate has no uncoated row): 107 N/m²; F 235.
         {{"KZ20 -50 -10 (Z12) ］"}},
         {{"□デッキプレート", "基準強度 Ｆ=235N/mm"}},
         {{"単位重量 107N/㎡"}},
         // Lightweight class 1, 19 kN/m³ + 1 in the approximate method.
         {{"□コンクリート  軽量１種  Ｆc=18N/mm", "γ=20  S=100mm"}},
         // Shot pins on a 1.0-mm plate in Fc 18.
         {{"□ずれ止めの許容せん断耐力 τa＝134N/mm/m"}},
         {{"設計時 (Ｌd) = 4.5m、", "施工時 (Ｌw) = 4.5m"}},
         {{"□単純梁、支保工無し"}},
         {{"□ひび割れ防止筋 6φ-150x150"}},
         {{"□鉄骨梁との接合  打込み鋲"}},
         // Typed 5000 + 1500, nothing above 100 mm; on site 1470 + 490 (1960) + 500 typed = 2460.
         {{"□積載荷重", "5,000 N/㎡"}},
         {{"仕上げ荷重", "1,500 N/㎡"}},
         {{"ＷLL ＝", "6,500 N/㎡"}},
         // The deck as entered (approximate method, bars not added): ceil((10 + 2.33) × 20 × 10 + 107)
         // = 2573, up 2580; total 2573 + 6500 = 9073, up 9080.
         {{"□合成スラブ自重Ｗ", "2,580 N/㎡"}},
         {{"ＷTL ＝", "9,080 N/㎡"}},
         {{"□施工時荷重", "2,460 N/㎡"}},
         // As = 0.3 × 12.83, d = 10 + 2.51, n = 15: x = 5.277 cm, In = 15802 → 15800, cZc = 2995 → 2990,
         // cZt = In / ((5 + 10 - x) × 15) = 108.3 → 108, cSn = 1392 → 1390; g 10, h 5 - 0.10: xf = 7.178,
         // eZt = 3571 → 3570. sZe 22.2, sI 55.7 from the table; C 1.0 on one span.
         {{"□cＺc=2,990x10", "(n=15)", "□cＩn=15,800 x10", "(n=15)", "□sＺe=22.2 x10"}},
         {{"□cＺt=108 x10", "(n=15)", "□eＺt=3,570 x10", "(n=15)", "□sＩ =55.7 x10", "(C=1.0)"}},
         {{"□cＳn=1,390 x10", "(n=15)"}},
         // Construction, one span: w = 2573 + 2460 = 5033; M = 0.125 × 4.5² × 5033 / 1000 = 12.7398 kN·m,
         // three figures 12740 N·m; σ = 12.74 / 22.2 × 1000 = 573.87 → 573.9 > 235.
         {{"(2570+2460)×4.5", "＝12740 N･m"}},
         {{"Ｍmax", "12740", "10"}},
         {{"sＺe", "22.2", "10"}},
         {{"＝573.9 ＞ F=235 N/mm"}},
         // δ = 1.0 × 5 / 384 × 4.5⁴ × 5033 / 2.05 / 55.7 = 235.346 mm, kept as 2353459 → 2353000 / 10⁴ =
         // 235.3, over 4500 / 180 = 25 and over 20 mm.
         {{"5wＷ", "1×5×5030×4.5"}},
         {{"384sＥ･sＩ", "384×2.05×10", "×55.7"}},
         {{"＝ 235.3 ＞ Ｌw/180=25, 20 mm"}},
         // Design: M = 0.125 × 4.5² × 9073 = 22966.0 → 22966 N·m; σc = 22966 / 2990 = 7.681 > 18 / 3 = 6;
         // σt = 22966 / 108 = 212.6 > 156.67.
         {{"×9070×4.5", "＝22966 N･m"}},
         {{"cＺc", "2990"}},
         {{"＝7.681 ＞ Ｆc/3.0=6 N/mm"}},
         {{"cＺt", "108"}},
         {{"＝212.6 ＞ F/1.5=156.67 N/mm"}},
         // Me = 4.5² × 6500 / 12 = 10968.75 → 10969; σ = 10968.75 / 3570 = 3.0725 → 3.072 > 0.62√18 = 2.630
         // (four figures: more than 0.1 apart).
         {{"×6500×4.5", "＝10969 N･m"}},
         {{"eＺt", "3570"}},
         {{"＝3.072 ＞ 0.62", "Fc＝2.63 N/mm"}},
         // Q = 0.5 × 6500 × 4.5 = 14625 N; τ = 14625 × 1390 / 15800 / 10 = 128.663 ≦ 134.
         {{"3)ずれ止めのせん断力"}},
         {{"×6500×4.5＝14625 N"}},
         {{"cＳn", "1390", "10"}},
         {{"＝14625×", "＝128.663 ≦τa=134 N/mm/m"}},
         {{"cＩn", "15800", "10"}},
         // δ = 1.5 × 5 / 384 × 4.5⁴ × 6500 / (2.05 × 15800 / 15) = 24.109 → 24.11 > 4500 / 250 = 18.
         {{"4)たわみ(変形増大係数κ=1.5)"}},
         {{"1.5×5×6500×4.5"}},
         {{"384･sＥ･cＩn/ｎ", "384×2.05×10", "×15800/15"}},
         {{"＝24.11 ＞ Ｌd/250=18 mm"}},
         // φ6 at 150 chosen: 0.28 / 15 / 100 × 1000 = 0.18667 → 0.1867 % < 0.2.
         {{"5)ひび割れ防止筋 [6φ-150x150 使用(аt=28m㎡)]"}},
         {{"аt", "28"}},
         {{"150･Ｓ", "150×100"}},
         {{"×100＝0.1867 ＜ 0.2％"}}},
        {{0, kFails},    // 1) σ 573.9 > 235
         {0, kFails},    // 2) δ 235.3 > 25, 20
         {1, kFails},    // 1) σc 7.681 > 6
         {1, kFails},    // 1) σt 212.6 > 156.67
         {1, kFails},    // 2) σ 3.072 > 2.63
         {1, kPasses},   // 3) τ 128.663 ≦ 134
         {1, kFails},    // 4) δ 24.11 > 18
         {2, kFails}},   // 5) Pt 0.1867 < 0.2
        // 100 mm with 6500 N/m²: no recommendation.
        {"推奨します"}};
  }
  // shoring_cantilever_creep
  return {
      {// 50-mm deck of 1.6 mm, Z12: 169 N/m²; F 235.
       {{"KZ20 -50 -16 (Z12) ］"}},
       {{"□デッキプレート", "基準強度 Ｆ=235N/mm"}},
       {{"単位重量 169N/㎡"}},
       {{"□コンクリート  普通   Ｆc=21N/mm", "γ=23  S=130mm"}},
       // Plug welds on a 1.6-mm plate in Fc 21.
       {{"□ずれ止めの許容せん断耐力 τa＝231N/mm/m"}},
       {{"設計時 (Ｌd) = 4m、", "施工時 (Ｌw) = 4m"}},
       {{"はね出し部(Ｌc) = 1m"}},
       {{"□３連梁、支保工使用"}},
       {{"□ひび割れ防止筋 D10-@150(73.3N/㎡)"}},
       {{"□耐火補強筋  D13@300(32.6N/㎡)"}},
       {{"□鉄骨梁との接合  焼抜き栓溶接"}},
       // Typed 7500 + 2000 + (130 - 100) mm x 23 kN/m³ = 690: 10190, over 9800, so creep is offered.
       {{"□積載荷重", "7,500 N/㎡"}},
       {{"仕上げ荷重", "2,000 N/㎡"}},
       {{"（超過分", "690 N/㎡)"}},
       {{"ＷLL ＝", "10,190 N/㎡"}},
       // Deck 169 + five figures of (73.22298666666667 + 32.52538916666666) = 105.75: 274.75.
       // ceil((100 / 10 + 2.33) × 23 × 10 + 274.75) = 3111, up 3120; on site the full 130 mm:
       // ceil((13 + 2.33) × 230 + 274.75) = 3801, shown 3800; total 3111 + 10190 = 13301, up 13310.
       {{"□合成スラブ自重Ｗ", "3,120 N/㎡"}},
       {{"〃  （施工時用", "3,800 N/㎡)"}},
       {{"ＷTL ＝", "13,310 N/㎡"}},
       {{"□作業荷重", "1,470 N/㎡"}},
       // As = 0.3 × 20.46, d = 10 + 2.53. n = 15: x = 6.222 cm, In = 21547 → 21500, cZc = 3463 → 3460,
       // cSn = 1936 → 1940. n = 45 (creep, plug welds): x = 8.555, In = 39338 → 39300,
       // cZt = In / ((5 + 10 - x) × 45) = 135.6 → 136, cSn = 3660. g 10, h 5 - 0.16: xf = 7.567,
       // eZt = 3838 → 3840. sZe 34.4, sI 87.1, Zte 35.3 from the table; C 1.0 for the 50-mm deck.
       {{"《断面性能》（クリープに対する検討有り）"}},
       {{"□cＺc=3,460x10", "(n=15)", "□cＩn=21,500 x10", "(n=15)", "□sＺe=34.4 x10"}},
       {{"□cＺt=136 x10", "(n=45)", "□eＺt=3,840 x10", "(n=15)", "□sＩ =87.1 x10", "(C=1.0)"}},
       {{"□cＳn=1,940 x10", "(n=15)"}},
       {{"3n=39,300 x10", "(n=45)", "3n=3,660 x10", "(n=45)", "□Ｚte=35.3 x10"}},
       // Construction on shoring: two spans of 2 m worked as three, coefficient 0.1; w = 3801 + 1470 = 5271;
       // M = 0.1 × 2² × 5271 / 1000 = 2.1084 kN·m, three figures 2110 N·m; σ = 2.11 / 34.4 × 1000 = 61.34.
       {{"支保工使用のため，スパンが1/2の2連梁として計算します。"}},
       {{"(3800+1470)×2", "＝2110 N･m"}},
       {{"Ｍmax", "2110", "10"}},
       {{"sＺe", "34.4", "10"}},
       {{"＝61.34 ≦ F=235 N/mm"}},
       // δ = 1.0 × 2⁴ × 5271 / 145 / 2.05 / 87.1 = 3.2574 → 3.257 under 2000 / 180 = 11.111 and 20 mm.
       {{"wＷ", "1×5270×2"}},
       {{"145sＥ･sＩ", "145×2.05×10", "×87.1"}},
       {{"＝ 3.257 ≦ Ｌw/180=11.111, 20 mm"}},
       // Cantilever on site: M = 0.5 × 1² × 5271 / 1000 = 2.6355 kN·m, shown 2640; σ of the unrounded
       // moment 2.6355 / 34.4 × 1000 = 76.61.
       {{"1A)はね出し部曲げモーメント"}},
       {{"(3801+1470)×1", "＝2640 N･m"}},
       {{"Ｍ_Cmax", "2640", "10"}},
       {{"＝76.61 ≦ F=235 N/mm"}},
       // δ = 1.0 × 1⁴ × 5271 / 2.05 / 87.1 / 8 = 3.690 under 1000 / 180 = 5.556 and 20 mm.
       {{"2A)はね出し部たわみ"}},
       {{"1×5271×1"}},
       {{"8･sＥ･sＩ", "8×2.05×10", "×87.1"}},
       {{"＝ 3.69 ≦ Ｌc/180=5.556, 20 mm"}},
       // Design: M = 0.125 × 4² × 13301 = 26602 N·m; σc = 26602 / 3460 = 7.688 > 21 / 3 = 7;
       // σt on the creep modulus 26602 / 136 = 195.6 > 156.67.
       {{"合成スラブとしての認定範囲は１００mm迄です。超過分を積載荷重として計算します。"}},
       {{"×13300×4", "＝26602 N･m"}},
       {{"cＺc", "3460"}},
       {{"＝7.688 ＞ Ｆc/3.0=7 N/mm"}},
       {{"cＺt(n=45)", "136"}},
       {{"＝195.6 ＞ F/1.5=156.67 N/mm"}},
       // Creep, three spans: MDL = 8 / 100 × 4² × 3111 / 1000 = 3.982 kN·m, MLL = 1 / 8 × 4² × 10190 / 1000
       // = 20.38; 3.982 / 35.3 = 0.1128, 20.38 / 136 = 0.1499 (four figures each), σ = 262.7 > 185.
       {{"デッキプレート下縁の最大応力度"}},
       {{"＝3982 N･m", "＝20380 N･m"}},
       {{"3982", "10", "20380", "10"}},
       {{"Ｚte", "cＺt(n=45)", "35.3", "10", "136"}},
       {{"＝262.7 ＞ 185 N/mm"}},
       // Me with shoring carries the slab too: 4² × 13301 / 12 = 17734.7 → 17735; σ = 17734.7 / 3840 = 4.618
       // > 0.62√21 = 2.841.
       {{"×13300×4", "＝17735 N･m"}},
       {{"eＺt", "3840"}},
       {{"＝4.618 ＞ 0.62", "Fc＝2.841 N/mm"}},
       // Mc = 1² × 13301 / 2 = 6650.5 → 6651; σ = 6650.5 / 3840 = 1.732 > 0.12√21 = 0.5499; Mc ≦ Me.
       {{"2A)はね出し部曲げモーメント"}},
       {{"×13300×1", "＝6651 N･m"}},
       {{"＝1.732 ＞ 0.12", "Fc＝0.5499 N/mm"}},
       {{"※ Ｍc≦Ｍe", "【 O.K.】"}},
       // Q = 0.5 × 10190 × 4 = 20380 N; V = 5 / 8 × 3111 × 4 = 7777.5 → 7778, Qw = V / 2 = 3888.75 → 3889;
       // τ = 3888.75 × 3660 / 39300 / 10 + 20380 × 1940 / 21500 / 10 = 36.218 + 183.894 = 220.112,
       // shown with five figures 220.11 ≦ 231.
       {{"3)ずれ止めのせん断力"}},
       {{"×10190×4＝20380 N"}},
       {{"支保工の反力 Ｖ＝", "×3110×4＝7778N ,", "Ｑw＝", "Ｖ＝3889N"}},
       {{"cＳ", "cＳn", "3660", "10", "1940", "10"}},
       {{"＝3889×", " +20380×"}},
       {{"cＩ", "cＩn", "39300", "10", "21500", "10"}},
       {{"＝220.11 ≦τa=231 N/mm/m"}},
       // With shoring the slab weighs on the composite section: δ = 1.5 × 5 / 384 × 4⁴ × 13301
       // / (2.05 × 21500 / 15) = 22.634 → 22.63 > 4000 / 250 = 16.
       {{"4)たわみ(変形増大係数κ=1.5)"}},
       {{"1.5×5×13300×4"}},
       {{"384･sＥ･cＩn/ｎ", "384×2.05×10", "×21500/15"}},
       {{"＝22.63 ＞ Ｌd/250=16 mm"}},
       // δ = 1.5 × 1⁴ × 13301 / (2.05 × 21500 / 15) / 8 = 0.84876 → 0.8488 ≦ 1000 / 250 = 4.
       {{"4A)はね出し部たわみ(変形増大係数κ=1.5)"}},
       {{"1.5×13300×1"}},
       {{"8×sＥ･cＩn/ｎ", "8×2.05×10", "×21500/15"}},
       {{"＝0.8488 ≦ Ｌc/250=4 mm"}},
       // D10 at 150: 0.71 / 15 / 130 × 1000 = 0.3641 % ≧ 0.2; more than 125 mm: two layers advised.
       {{"5)ひび割れ防止筋 [D10-@150 使用(аt=71m㎡)]"}},
       {{"аt", "71"}},
       {{"150･Ｓ", "150×130"}},
       {{"×100＝0.3641 ≧ 0.2％"}},
       {{"コンクリート厚が大きいため、鉄筋の二段配筋を推奨します。"}},
       {{"注意", "1)はね出し側の梁はＴ型のＲＣ片持ち梁として、別途充分な補強鉄筋を配筋して下さい。"}},
       {{"2)集中荷重となる壁等が配置される場合は、必ず受け梁を設けて下さい。"}}},
      {{0, kPasses},   // 1) σ 61.34 ≦ 235
       {0, kPasses},   // 1A) σ 76.61 ≦ 235
       {0, kPasses},   // 2) δ 3.257 ≦ 11.111, 20
       {0, kPasses},   // 2A) δ 3.69 ≦ 5.556, 20
       {1, kFails},    // 1) σc 7.688 > 7
       {1, kFails},    // 1) σt 195.6 > 156.67
       {1, kFails},    // 1) creep σ 262.7 > 185
       {1, kFails},    // 2) σ 4.618 > 2.841
       {1, kFails},    // 2A) σ 1.732 > 0.5499
       {1, kPasses},   // 2A) Mc 6651 ≦ Me 17735
       {1, kPasses},   // 3) τ 220.11 ≦ 231
       {1, kFails},    // 4) δ 22.63 > 16
       {1, kPasses},   // 4A) δ 0.8488 ≦ 4
       {2, kPasses}},  // 5) Pt 0.3641 ≧ 0.2
      // Over 9800 N/m² with D10 bars, 130 mm: only the two-layer advice.
      {"鉄筋配筋を推奨します。"}};
}

// ---- The test -----------------------------------------------------------------------------------------

QString SnapshotDir() { return qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR"); }

class VerticalEndToEndPrint : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureSheetWindows(); }
  void SetUp() override {
    KZ_REQUIRE_TOOL("pdftotext");
    ResetPrintSettings();
    TPrintDialog::ClearQueuedAnswers();
    Form3->Hide();
    Form1->Show();
  }
  void TearDown() override {
    TPrintDialog::ClearQueuedAnswers();
    ResetPrintSettings();
    // Back to the input window as the user goes back: the sheet window's close command.
    if (Form3->Visible()) Form3->SpeedButton3->UserClick();
  }

  void EnterCalculateAndPrint(const Design& d);
};

void VerticalEndToEndPrint::EnterCalculateAndPrint(const Design& d) {
  ScriptedUi ui;
  ASSERT_NO_FATAL_FAILURE(EnterDesign(d));
  ASSERT_TRUE(Form1->BitBtn1->UserClick());
  for (const ShownMessage& m : ui->messages) ADD_FAILURE() << "message shown: " << m.text;
  ui->messages.clear();
  ASSERT_TRUE(Form3->Visible()) << "計算 opens the sheet window";
  ASSERT_FALSE(Form1->Visible());
  for (const std::string& left : kztest::NotWarmedUp()) ADD_FAILURE() << "not prepared after start-up: " << left;

  // The design reached the engine as it was typed.
  EXPECT_EQ(DeckHeight, d.deck);
  EXPECT_EQ(ConcreteThickness, StrToInt(d.thickness));
  EXPECT_EQ(DesignSpan, StrToInt(d.design_span) / 10.0);
  EXPECT_EQ(ConstructionSpan, StrToInt(d.construction_span) / 10.0);
  EXPECT_EQ(CantileverSpan, StrToInt(d.cantilever) / 10.0);
  EXPECT_EQ(CreepCheckOn, d.creep ? 1 : 0);

  const HandWorked worked = HandWorkedFigures(d.name);
  const bool construction_ng = StageFails(worked.verdicts, 0);
  const bool design_ng = StageFails(worked.verdicts, 1);
  const bool bars_ng = StageFails(worked.verdicts, 2);

  QTemporaryDir dir;
  const std::string pdf = dir.filePath("sheet.pdf").toStdString();
  if (d.title_and_footer) {
    PrintTitle = "第三倉庫棟 増築";
    PageNumberPosition = 21;
    Form7->ComboBox1->SetItemIndex(1);
  }
  TPrintDialog::QueuePrintToPdf(pdf, 600);
  ASSERT_TRUE(Form3->SpeedButton2->UserClick());
  for (const ShownMessage& m : ui->messages) ADD_FAILURE() << "message shown: " << m.text;
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
  const int pages = Printer()->PageNumber();
  const PrintedSheet paper(kztest::PdfLayoutText(pdf));
  ASSERT_FALSE(paper.Text().empty()) << "pdftotext read nothing";
  EXPECT_EQ(ConstructionSpan, StrToInt(d.construction_span) / 10.0) << "never left halved by the shored stage";

  // The flags of the printed sheet are those of the hand-worked verdicts.
  EXPECT_EQ(ConstructionStageNG, construction_ng ? 1 : 0);
  EXPECT_EQ(DesignStageNG, design_ng ? 1 : 0);
  EXPECT_EQ(CrackRebarNG, bars_ng ? 1 : 0);

  for (const Expectation& e : worked.texts)
    EXPECT_TRUE(paper.Holds(e)) << "hand-worked, not on paper: " << Join(e.pieces);
  for (const std::string& absent : AbsentTexts(d)) EXPECT_EQ(paper.CountAll(absent), 0u) << "on paper: " << absent;
  for (const std::string& absent : worked.absent) EXPECT_EQ(paper.CountAll(absent), 0u) << "on paper: " << absent;

  std::vector<std::string> marks;
  for (const Verdict& v : worked.verdicts) marks.push_back(v.failed ? kVerdictNg : kVerdictOk);
  EXPECT_EQ(paper.Marks(), marks) << "the verdicts in the order of the sheet";
  EXPECT_EQ(paper.CountAll(ExpectedClosingMessage(construction_ng, design_ng, bars_ng)), 1u);
  EXPECT_EQ(paper.CountAll("全ての計算は、入力値も含め上記記載通りの有効数字を用いて行っています。"), 1u);
  EXPECT_EQ(paper.CountAll("《 判　　定 》"), 1u);
  EXPECT_EQ(paper.CountAll("ＺＥＬＭＯ建材株式会社 ["), 1u);
  EXPECT_EQ(Count(paper.Text(), "\f"), static_cast<size_t>(pages)) << "one page break per printed page";
  if (d.title_and_footer) {
    for (int page = 1; page <= pages; ++page) EXPECT_TRUE(paper.Holds({{"-" + IntToStr(page) + "-"}}));
    EXPECT_TRUE(paper.Holds({{"物件名： 第三倉庫棟 増築"}}));
  }

  // The intent of the design.
  switch (d.intent) {
    case Intent::kAllPass:
      EXPECT_FALSE(construction_ng || design_ng || bars_ng);
      break;
    case Intent::kEveryStageFails:
      EXPECT_TRUE(construction_ng && design_ng && bars_ng);
      break;
    case Intent::kShoringCantileverCreep:
      EXPECT_TRUE(Form1->RadioButton6->Checked());
      EXPECT_TRUE(CreepCase());
      EXPECT_TRUE(Cantilever());
      break;
  }

  if (!SnapshotDir().isEmpty()) {
    QDir().mkpath(SnapshotDir());
    const QString base = QDir(SnapshotDir()).filePath(QString("e2e_%1").arg(d.name));
    Form3->Image1->Bitmap()->copy(0, 0, Form3->Image1->Width(), Form3->Image1->Height()).save(base + ".png");
    QFile::remove(base + ".pdf");
    QFile::copy(QString::fromStdString(pdf), base + ".pdf");
    QFile txt(base + ".txt");
    if (txt.open(QIODevice::WriteOnly)) txt.write(QByteArray::fromStdString(paper.Text()));
  }
}

const Design kAllPass = {"all_pass", Intent::kAllPass, 75, 1, 2, kTwoSpan, false, kNormal, false, "120", 2, "3600",
                         "3600", "0", 2, "", "1000", "0", false, 12, false, 1, false, false, false};
const Design kAllStagesFail = {"all_stages_fail", Intent::kEveryStageFails, 50, 0, 0, kSimpleSpan, false, kLight1,
                               true, "100", 0, "4500", "4500", "0", 7, "5000", "1500", "500", true, 10, false, 2,
                               true, false, false};
const Design kShoringCantileverCreep = {"shoring_cantilever_creep", Intent::kShoringCantileverCreep, 50, 2, 1,
                                        kThreeSpan, true, kNormal, false, "130", 1, "4000", "4000", "1000", 7,
                                        "7500", "2000", "0", false, 13, true, 0, true, true, true};

// 75-mm deck of 1.2 mm (Z27) on two spans, headed studs, the horizontal-load check off, a 120-mm slab
// of Fc 24 with office loads: every check passes (the deck stress 234.7 just under F = 235).
TEST_F(VerticalEndToEndPrint, AllChecksPass) { EnterCalculateAndPrint(kAllPass); }

// 1.0-mm deck on a 4.5-m simple span, lightweight concrete of Fc 18 with approximate unit weights,
// typed loads, 1960 N/m² plus 500 on site, φ6 bars at 150 mm, shot pins: every stage fails.
TEST_F(VerticalEndToEndPrint, EveryStageFails) { EnterCalculateAndPrint(kAllStagesFail); }

// Shoring, a 1-m cantilever and the creep check under more than 9800 N/m², plug welds, fire-protection
// bars, a 130-mm slab; printed with a title and page numbers at the foot.
TEST_F(VerticalEndToEndPrint, ShoringCantileverAndCreep) { EnterCalculateAndPrint(kShoringCantileverCreep); }

// ---- Smoke: every layout switch on screen and on paper ------------------------------------------------

// A check block of the sheet: its heading and how many verdicts it draws.
struct Block {
  std::string heading;  // the heading text, or its start for the bars
  int stage;            // 0 construction, 1 design, 2 bars
  size_t verdicts;
};

std::vector<Block> ExpectedBlocks(bool studs, bool cantilever, bool creep) {
  std::vector<Block> b = {{"1)正負曲げモーメント", 0, 1}};
  if (cantilever) b.push_back({"1A)はね出し部曲げモーメント", 0, 1});
  b.push_back({"2)たわみ", 0, 1});
  if (cantilever) b.push_back({"2A)はね出し部たわみ", 0, 1});
  b.push_back({"1)正曲げモーメント", 1, creep ? 3u : 2u});
  b.push_back({"2)負曲げモーメント", 1, 1});
  if (cantilever) b.push_back({"2A)はね出し部曲げモーメント", 1, 2});
  if (!studs) b.push_back({"3)ずれ止めのせん断力", 1, 1});
  const std::string n = studs ? "3" : "4";
  b.push_back({n + ")たわみ(変形増大係数κ=1.5)", 1, 1});
  if (cantilever) b.push_back({n + "A)はね出し部たわみ(変形増大係数κ=1.5)", 1, 1});
  b.push_back({std::string(studs ? "4" : "5") + ")ひび割れ防止筋", 2, 1});
  return b;
}

bool IsVerdict(const std::string& t) { return t == kVerdictOk || t == kVerdictNg; }

// Checks the texts of one drawing of the whole sheet: every block present once and in order, the
// blocks that do not apply absent, each block's verdicts, the flags following the failed verdicts and
// the closing block with the message of the flags. Returns the verdicts in drawing order.
std::vector<std::string> CheckSheetTexts(const std::vector<std::string>& texts, bool studs, bool cantilever,
                                         bool creep) {
  const std::vector<Block> blocks = ExpectedBlocks(studs, cantilever, creep);
  auto count_starting = [&](const std::string& prefix) {
    size_t n = 0;
    for (const std::string& t : texts) n += t.rfind(prefix, 0) == 0;
    return n;
  };
  for (const char* absent : {"1A)はね出し部曲げモーメント", "2A)はね出し部たわみ", "2A)はね出し部曲げモーメント",
                             "3)ずれ止めのせん断力", "3A)はね出し部たわみ", "4A)はね出し部たわみ"}) {
    bool expected = false;
    for (const Block& b : blocks) expected |= b.heading.rfind(absent, 0) == 0;
    if (!expected) {
      EXPECT_EQ(count_starting(absent), 0u) << absent;
    }
  }
  EXPECT_EQ(count_starting("デッキプレート下縁の最大応力度"), creep ? 1u : 0u);
  EXPECT_EQ(count_starting("注意"), cantilever ? 1u : 0u);

  std::vector<size_t> at;
  for (const Block& b : blocks) {
    EXPECT_EQ(count_starting(b.heading), 1u) << b.heading;
    size_t i = at.empty() ? 0 : at.back();
    while (i < texts.size() && texts[i].rfind(b.heading, 0) != 0) ++i;
    if (i == texts.size()) {
      ADD_FAILURE() << "block missing or out of order: " << b.heading;
      return {};
    }
    at.push_back(i);
  }
  size_t note = at.back();
  while (note < texts.size() && texts[note] != kSignificantFiguresNote) ++note;
  if (note == texts.size()) {
    ADD_FAILURE() << "no closing note after the last block";
    return {};
  }
  at.push_back(note);

  std::vector<std::string> verdicts;
  bool failed[3] = {false, false, false};
  size_t before = 0;
  for (size_t i = 0; i < at.front(); ++i) before += IsVerdict(texts[i]);
  EXPECT_EQ(before, 0u) << "verdicts before the first check block";
  for (size_t k = 0; k < blocks.size(); ++k) {
    size_t n = 0;
    for (size_t i = at[k]; i < at[k + 1]; ++i) {
      if (!IsVerdict(texts[i])) continue;
      ++n;
      verdicts.push_back(texts[i]);
      failed[blocks[k].stage] |= texts[i] == kVerdictNg;
    }
    EXPECT_EQ(n, blocks[k].verdicts) << blocks[k].heading;
  }
  EXPECT_EQ(ConstructionStageNG, failed[0] ? 1 : 0);
  EXPECT_EQ(DesignStageNG, failed[1] ? 1 : 0);
  EXPECT_EQ(CrackRebarNG, failed[2] ? 1 : 0);

  size_t after = 0, headings = 0, messages = 0;
  const std::string message = ExpectedClosingMessage(failed[0], failed[1], failed[2]);
  for (size_t i = note; i < texts.size(); ++i) {
    after += IsVerdict(texts[i]);
    headings += texts[i] == kJudgementHeading;
    messages += texts[i] == message;
  }
  EXPECT_EQ(after, 0u) << "verdicts after the closing note";
  EXPECT_EQ(headings, 1u) << "closing block heading";
  EXPECT_EQ(messages, 1u) << "closing message: " << message;
  return verdicts;
}

std::vector<std::string> DrawOnScreenRecorder() {
  RecorderDevice* recorder = nullptr;
  std::unique_ptr<TCanvas> canvas = MakeRecorderCanvas(72, 96, &recorder);
  // The output state as the calculate command leaves it before drawing.
  SheetOutputMode = 1;
  PageCounter = 0;
  PrintLayoutStuds = PrintLayoutShoring = PrintLayoutThickSlab = PrintLayoutHeavyLoad = 0;
  PrintLayoutFireAppendix = 0;
  RemarkLineCount = 0;
  RemarksDrawn = 0;
  DrawVerticalSheet(Form3->VerticalSheetTarget(canvas.get()));
  SheetOutputMode = 0;
  SheetCanvas = nullptr;
  return recorder->Texts();
}

std::vector<std::string> DrawOnPaper(int& pages) {
  PaperSheet paper(600, false);
  // As the print command: page 1, the layout flags, paper.
  PageCounter = 1;
  PreparePrintLayoutFlags();
  SheetOutputMode = 2;
  DrawVerticalSheet(Form3->VerticalSheetTarget());
  pages = paper.Pages();
  std::vector<std::string> texts;
  for (int p = 0; p < pages; ++p)
    for (const CanvasRecord& r : paper.PageRecords(p))
      if (r.kind == CanvasRecord::Text) texts.push_back(r.text);
  return texts;
}

TEST(VerticalEndToEndSmoke, EveryLayoutSwitchDrawsTheWholeSheetOnScreenAndPaper) {
  EnsureSheetWindows();
  ResetPrintSettings();
  ScriptedUi ui;
  int drawn = 0;
  for (int deck : {50, 75})
    for (vsheet::Support support : {vsheet::Support::ThreeSpan, vsheet::Support::TwoSpan, vsheet::Support::Simple})
      for (bool shoring : {false, true})
        for (int cantilever : {0, 900})
          for (bool creep : {false, true})
            for (vsheet::Connection connection :
                 {vsheet::Connection::PlugWeld, vsheet::Connection::HeadedStud, vsheet::Connection::ShotPin}) {
              vsheet::SlabCase c;
              c.deck = deck;
              c.support = support;
              c.shoring = shoring;
              c.cantilever = cantilever;
              c.creep = creep;
              if (creep) {
                c.live = "7500";
                c.finish = "2500";
              }
              c.connection = connection;
              c.horizontal = true;
              SCOPED_TRACE("deck " + std::to_string(deck) + ", support " + std::to_string(static_cast<int>(support)) +
                           (shoring ? ", shoring" : "") + ", cantilever " + std::to_string(cantilever) +
                           (creep ? ", creep" : "") + ", connection " + std::to_string(static_cast<int>(connection)));
              ASSERT_NO_FATAL_FAILURE(vsheet::EnterAndCalculate(c));
              ASSERT_EQ(CreepCase(), creep);
              ASSERT_EQ(Cantilever(), cantilever > 0);
              const bool studs = connection == vsheet::Connection::HeadedStud;

              std::vector<std::string> screen, paper;
              int pages = 0;
              EXPECT_NO_THROW(screen = DrawOnScreenRecorder());
              const std::vector<std::string> on_screen = CheckSheetTexts(screen, studs, cantilever > 0, creep);
              EXPECT_NO_THROW(paper = DrawOnPaper(pages));
              EXPECT_GE(pages, 1);
              EXPECT_LE(pages, 2);
              const std::vector<std::string> on_paper = CheckSheetTexts(paper, studs, cantilever > 0, creep);
              EXPECT_EQ(on_screen, on_paper) << "the same verdicts on both devices";
              EXPECT_EQ(ConstructionSpan, 300) << "the construction span is never left halved";
              ++drawn;
            }
  EXPECT_EQ(drawn, 144);
  EXPECT_TRUE(ui->messages.empty()) << (ui->messages.empty() ? "" : ui->messages.front().text);
}

}  // namespace
