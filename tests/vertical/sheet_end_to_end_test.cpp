// The vertical sheet end to end. Three designs are entered in the main window as a user enters them
// (typing, clicking, choosing items), calculated with 計算, printed through the sheet window's print
// command into a PDF and the PDF read back as text: every value the engine left for the design has to
// be on paper in the sheet's format, with the verdicts and the closing message the failures call for.
// A smoke run then draws the sheet on screen and on paper for every combination of the switches that
// change its layout.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/tables.h"
#include "engine/calc_input.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/form3.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "tests/sheet/paper_fixture.h"
#include "tests/sheet/window_fixture.h"
#include "tests/vertical/slab_case_fixture.h"
#include "vertical/vertical_sheet.h"
#include "tests/support/sheet_warm_up.h"
#include "tests/support/tools.h"

namespace {

// ---- What the judgement of a design has to be, from the engine's values ---------------------------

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

bool CreepCase() { return SuperimposedLoad > 9800 && CreepCheckOn == 1; }
bool Cantilever() { return CantileverSpan > 0; }

// The verdicts the sheet has to draw, in its order, each true when the check fails; and the stage of
// each (0 construction, 1 design, 2 bars).
struct Verdict {
  int stage;
  bool failed;
};

std::vector<Verdict> ExpectedVerdicts(bool studs) {
  std::vector<Verdict> v;
  const double f = DeckSteelF;
  v.push_back({0, ConstructionStress > f});
  v.push_back({0, ConstructionDeflection > LimitDeflConstruction || ConstructionDeflection > LimitDeflAbsolute});
  if (Cantilever()) {
    v.push_back({0, RoundSig4(CantileverConstructionStress * 1000) > f});
    v.push_back({0, CantileverConstructionDeflection > LimitDeflCantileverConstruction ||
                        CantileverConstructionDeflection > LimitDeflAbsolute});
  }
  v.push_back({1, DesignCompStress > LimitConcreteComp});
  v.push_back({1, DesignTensionStress > LimitDeckTension});
  if (CreepCase()) v.push_back({1, CreepBottomStress > 185});
  v.push_back({1, NegativeMomentStress > LimitConcreteTension});
  if (Cantilever()) {
    v.push_back({1, CantileverDesignStress > LimitCantileverTension});
    v.push_back({1, CantileverMomentExceedsMe == 1});
  }
  if (!studs) v.push_back({1, InterfaceShearFlow > ConnectorAllowableShear});
  v.push_back({1, DesignDeflection > LimitDeflDesign});
  if (Cantilever()) v.push_back({1, CantileverDesignDeflection > LimitDeflCantileverDesign});
  v.push_back({2, CrackRebarRatio < LimitCrackRebarRatio});
  return v;
}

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
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::string> lines_;
};

std::string F(double v) { return FloatToStr(v); }

std::string Join(const std::vector<std::string>& pieces) {
  std::string s;
  for (const std::string& p : pieces) s += p;
  return s;
}

// The construction-stage limit text for a deflection d against span/180 (l1) and 20 mm.
std::string DeflectionLimitText(double d, double l1, const char* span) {
  const std::string v = FormatFloat("##0.###", l1);
  const bool over1 = d > l1;
  const bool over2 = d > LimitDeflAbsolute;
  if (!over1 && over2) return " ＞ 20 mm";
  if (over1 && !over2) return std::string(" ＞ ") + span + "/180=" + v + " mm";
  if (over1 && over2) return std::string(" ＞ ") + span + "/180=" + v + ", 20 mm";
  return std::string(" ≦ ") + span + "/180=" + v + ", 20 mm";
}

std::string DeflectionValueText(double d) { return d < 0.001 ? " ≒ 0" : "＝ " + F(d); }

// σ and its root limit with the figures the sheet shows them with.
std::pair<std::string, std::string> RootLimitTexts(double stress, double limit) {
  const bool near = std::fabs(limit * 1000 - stress * 1000) < 100;
  return near ? std::make_pair(F(RoundSig5(stress)), F(RoundSig5(limit)))
              : std::make_pair(F(RoundSig4(stress)), F(RoundSig4(limit)));
}

std::string RebarBarText(double area, int pitch) {
  if (area == 0.71 && pitch == 20) return "D10-@200";
  if (area == 0.71 && pitch == 15) return "D10-@150";
  if (area == 0.28 && pitch == 15) return "6φ-150x150";
  return "6φ-100x100";
}

std::string RebarWeightText(double area, int pitch) {
  if (area == 0.71 && pitch == 20) return "(55.0N/㎡)";
  if (area == 0.71 && pitch == 15) return "(73.3N/㎡)";
  if (area == 0.28 && pitch == 15) return "(29.1N/㎡)";
  return "(43.6N/㎡)";
}

// Everything with a value that the printed sheet of the design in the main window has to show,
// built from the engine's results with the sheet's formats.
std::vector<Expectation> ExpectedTexts() {
  TForm1* f = Form1;
  const bool studs = f->ComboBox5->ItemIndex() == kHeadedStud;
  const bool shoring = f->RadioButton6->Checked();
  const bool simple = f->SpeedButton3->Down();
  const bool two_span = f->SpeedButton2->Down();
  const bool creep = CreepCase();
  const bool thick = ConcreteThickness > 100;
  const std::string ld = F(DesignSpan / 100);
  const std::string lc = F(CantileverSpan / 100);
  const std::string lw_shown = F((shoring ? ConstructionSpan / 2 : ConstructionSpan) / 100);
  const std::string steel = Format("F=%.0f", DeckSteelF);
  std::vector<Expectation> e;
  auto add = [&](std::vector<std::string> pieces) { e.push_back({std::move(pieces)}); };

  // Title and design conditions.
  std::string coating = f->ComboBox7->Items().Strings(f->ComboBox7->ItemIndex());
  add({"KZ20 -" + IntToStr(DeckHeight) + " -" + IntToStr(PlateThicknessCode) +
       (coating == "他[めっき]" ? std::string() : " (" + coating + ")") + " ］"});
  add({"□デッキプレート", "基準強度 Ｆ=" + Format("%.0f", DeckSteelF) + "N/mm"});
  add({"単位重量 " + f->Edit99->Text() + "N/㎡"});
  const std::string kind = f->SpeedButton5->Down() ? "軽量１種 " : f->SpeedButton6->Down() ? "軽量２種 " : "普通  ";
  add({"□コンクリート  " + kind + " Ｆc=" + IntToStr(ConcreteFc) + "N/mm",
       "  γ=" + F(RoundSig4(ConcreteUnitWeight)) + "  S=" + IntToStr(ConcreteThickness) + "mm"});
  if (!studs) add({"□ずれ止めの許容せん断耐力 τa＝" + F(ConnectorAllowableShear) + "N/mm/m"});
  add({"設計時 (Ｌd) = " + ld + "m、", "施工時 (Ｌw) = " + F(ConstructionSpan / 100) + "m"});
  if (Cantilever()) add({"はね出し部(Ｌc) = " + lc + "m"});
  add({std::string("□") + (two_span ? "２連梁" : simple ? "単純梁" : "３連梁") +
       (shoring ? "、支保工使用" : "、支保工無し")});
  add({"□ひび割れ防止筋 " + RebarBarText(CrackRebarArea, CrackRebarPitch) +
       (UnitWeightMode == 0 ? RebarWeightText(CrackRebarArea, CrackRebarPitch) : std::string())});
  if (f->BitBtn10->Caption() == vsheet::kFireOn) add({"□耐火補強筋  D13@300(32.6N/㎡)"});
  if (f->CheckBox1->Checked()) add({"□鉄骨梁との接合  " + f->ComboBox5->Items().Strings(f->ComboBox5->ItemIndex())});
  add({"□積載荷重", FormatFloat("##,##0", LiveLoad) + " N/㎡"});
  add({"仕上げ荷重", FormatFloat("##,##0", FinishLoad) + " N/㎡"});
  if (thick) {
    add({"（超過分", FormatFloat("##,##0", RoundSig(SlabSelfWeightConstruction - SlabSelfWeight)) + " N/㎡)"});
    add({"〃  （施工時用", FormatFloat("##,##0", RoundSig(SlabSelfWeightConstruction)) + " N/㎡)"});
  }
  add({"＝ ", FormatFloat("##,##0", SuperimposedLoad) + " N/㎡"});
  add({"□合成スラブ自重Ｗ", FormatFloat("##,##0", RoundUpSig(SlabSelfWeight)) + " N/㎡"});
  add({"＝ ", FormatFloat("###,##0", RoundUpSig(SlabSelfWeight + SuperimposedLoad)) + " N/㎡"});
  add({f->Edit6->Text() == "0" ? "□作業荷重" : "□施工時荷重", FormatFloat("##,##0", ConstructionLoad) + " N/㎡"});

  // Section properties.
  add({creep ? "《断面性能》（クリープに対する検討有り）" : "《断面性能》"});
  add({"□cＺc=" + FormatFloat("##,##0", CompositeZc) + "x10", "(n=15)",
       "□cＩn=" + FormatFloat("##,##0", CompositeIn) + " x10", "(n=15)",
       "□sＺe=" + FormatFloat("##0.#", DeckModulus) + " x10"});
  add({"□cＺt=" + FormatFloat("##,##0.#", creep ? CompositeZtCreep : CompositeZt) + " x10",
       creep && !studs ? "(n=45)" : "(n=15)", "□eＺt=" + FormatFloat("##,##0", CompositeEZt) + " x10", "(n=15)",
       "□sＩ =" + FormatFloat("##0.#", DeckInertia) + " x10",
       (DeckHeight == 75 && !simple) ? "(C=1.2)" : "(C=1.0)"});
  add({"□cＳn=" + FormatFloat("##,##0", CompositeSn) + " x10"});
  if (creep) add({"□Ｚte=" + FormatFloat("##0.#", DeckModulusBottom) + " x10"});
  if (shoring && !studs) {
    add({"3n=" + FormatFloat("##,##0", CompositeIn45) + " x10", "(n=45)",
         "3n=" + FormatFloat("##,##0", CompositeSn45) + " x10", "(n=45)"});
  }

  // Construction stage.
  if (shoring) add({"支保工使用のため，スパンが1/2の2連梁として計算します。"});
  const std::string m_construction = F(RoundSig(ConstructionMoment * 1000));
  add({"(" + F(RoundSig(SlabSelfWeightConstruction)) + "+" + F(ConstructionLoad) + ")×" + lw_shown,
       "＝" + m_construction + " N･m"});
  add({"Ｍmax", m_construction, "10"});
  add({"sＺe", F(DeckModulus), "10"});
  add({"＝" + F(ConstructionStress) + (ConstructionStress <= DeckSteelF ? " ≦ " : " ＞ ") + steel + " N/mm"});
  const std::string factor = F(DeflectionCoefC) + (simple ? "×5×" : "×");
  add({std::string(simple ? "5w" : "w") + "Ｗ", factor + F(RoundSig(SlabSelfWeightConstruction + ConstructionLoad)) +
                                                  "×" + lw_shown});
  add({std::string(simple ? "384" : two_span ? "185" : "145") + "sＥ･sＩ",
       std::string(simple ? "384" : two_span ? "185" : "145") + "×2.05×10", "×" + F(DeckInertia)});
  add({DeflectionValueText(ConstructionDeflection) +
       DeflectionLimitText(ConstructionDeflection, LimitDeflConstruction, "Ｌw")});
  if (Cantilever()) {
    const std::string m = F(RoundSig(CantileverConstructionMoment * 1000));
    const double s = RoundSig4(CantileverConstructionStress * 1000);
    add({"1A)はね出し部曲げモーメント"});
    add({"(" + F(SlabSelfWeightConstruction) + "+" + F(ConstructionLoad) + ")×" + lc, "＝" + m + " N･m"});
    add({"Ｍ_Cmax", m, "10"});
    add({"＝" + F(s) + (s <= DeckSteelF ? " ≦ " : " ＞ ") + steel + " N/mm"});
    add({"2A)はね出し部たわみ"});
    add({F(DeflectionCoefCw) + "×" + F(SlabSelfWeightConstruction + ConstructionLoad) + "×" + lc});
    add({"8･sＥ･sＩ", "8×2.05×10", "×" + F(DeckInertia)});
    add({DeflectionValueText(CantileverConstructionDeflection) +
         DeflectionLimitText(CantileverConstructionDeflection, LimitDeflCantileverConstruction, "Ｌc")});
  }

  // Design stage, positive moment.
  if (thick) add({"合成スラブとしての認定範囲は１００mm迄です。超過分を積載荷重として計算します。"});
  add({"×" + F(RoundSig(SlabSelfWeight + SuperimposedLoad)) + "×" + ld, "＝" + F(DesignMoment) + " N･m"});
  add({"cＺc", F(CompositeZc)});
  add({"＝" + F(DesignCompStress) + (DesignCompStress <= LimitConcreteComp ? " ≦ Ｆc/" : " ＞ Ｆc/") + "3.0=" +
       F(LimitConcreteComp) + " N/mm"});
  add({creep ? (studs ? "cＺt(n=15)" : "cＺt(n=45)") : "cＺt", F(DesignTensionModulus)});
  const double tension = std::fabs(LimitDeckTension * 100 - DesignTensionStress * 100) < 100
                             ? RoundSig5(DesignTensionStress)
                             : RoundSig4(DesignTensionStress);
  add({"＝" + F(tension) + (DesignTensionStress <= LimitDeckTension ? " ≦ " : " ＞ ") +
       Format("F/1.5=%.2f", LimitDeckTension) + " N/mm"});
  if (creep) {
    const std::string md = F(RoundSig4(CreepDeadMoment * 1000));
    const std::string ml = F(RoundSig4(CreepLiveMoment * 1000));
    add({"デッキプレート下縁の最大応力度"});
    add({"＝" + md + " N･m", "＝" + ml + " N･m"});
    add({md, "10", ml, "10"});
    add({"Ｚte", studs ? "cＺt(n=15)" : "cＺt(n=45)", F(DeckModulusBottom), "10", F(DesignTensionModulus)});
    add({"＝" + F(RoundSig4(CreepBottomStress)) + (CreepBottomStress <= 185 ? " ≦ " : " ＞ ") + "185 N/mm"});
  }

  // Design stage, negative moment and cantilever.
  add({"×" + F(RoundSig(NegativeMomentLoad)) + "×" + ld, "＝" + F(RoundSigWide(NegativeMoment)) + " N･m"});
  add({"eＺt", F(CompositeEZt)});
  auto [sigma, limit] = RootLimitTexts(NegativeMomentStress, LimitConcreteTension);
  add({"＝" + sigma + (NegativeMomentStress <= LimitConcreteTension ? " ≦ " : " ＞ ") + "0.62", "Fc＝" + limit + " N/mm"});
  if (Cantilever()) {
    add({"2A)はね出し部曲げモーメント"});
    add({"×" + F(RoundSig(SlabSelfWeight + SuperimposedLoad)) + "×" + lc,
         "＝" + F(RoundSigWide(CantileverDesignMoment)) + " N･m"});
    auto [cs, cl] = RootLimitTexts(CantileverDesignStress, LimitCantileverTension);
    add({"＝" + cs + (CantileverDesignStress <= LimitCantileverTension ? " ≦ " : " ＞ ") + "0.12", "Fc＝" + cl + " N/mm"});
    add({CantileverMomentExceedsMe == 1 ? "※ Ｍc>Ｍe [支持縁の負曲げモーメントが内側スパンの負曲げモーメントより大]"
                                        : " ※ Ｍc≦Ｍe   "});
  }

  // Shear flow at the connectors.
  const std::string ta = "=" + F(ConnectorAllowableShear) + " N/mm/m";
  const std::string tcmp = InterfaceShearFlow <= ConnectorAllowableShear ? " ≦τa" : " ＞τa";
  if (!studs) {
    add({"3)ずれ止めのせん断力"});
    add({"×" + F(RoundSig(SuperimposedLoad)) + "×" + ld + "＝" + F(RoundSigWide(InterfaceShearForce)) + " N"});
    if (!shoring) {
      add({"cＳn", F(CompositeSn), "10"});
      add({"＝" + F(RoundSigWide(InterfaceShearForce)) + "×"});
      add({"cＩn", F(CompositeIn), "10"});
      add({"＝" + F(InterfaceShearFlow) + tcmp + ta});
    } else {
      add({"支保工の反力 Ｖ＝", "×" + F(RoundSig(SlabSelfWeight)) + "×" + ld + "＝" + F(RoundSig4(ShoringReaction)) +
                                   "N ,",
           "Ｑw＝", "Ｖ＝" + F(RoundSig4(ShoringReaction / 2)) + "N"});
      add({"cＳ", "cＳn", F(CompositeSn45), "10", F(CompositeSn), "10"});
      add({"＝" + F(RoundSig4(ShoringReaction / 2)) + "×", " +" + F(RoundSigWide(InterfaceShearForce)) + "×"});
      add({"cＩ", "cＩn", F(CompositeIn45), "10", F(CompositeIn), "10"});
      add({"＝" + F(RoundSig5(InterfaceShearFlow)) + tcmp + ta});
    }
  }

  // Deflections, crack-control bars, advice and notes.
  const std::string n = studs ? "3" : "4";
  const double w = shoring ? SlabSelfWeight + SuperimposedLoad : SuperimposedLoad;
  add({n + ")たわみ(変形増大係数κ=1.5)"});
  add({"1.5×5×" + F(RoundSig(w)) + "×" + ld});
  add({"384･sＥ･cＩn/ｎ", " 384×" + F(RoundSig4(SteelYoungModulus)) + "×10", "×" + F(CompositeIn) + "/15 "});
  auto design_deflection = [](double d, double lim, const char* span) {
    return (d < 0.001 ? std::string("≒ 0") : "＝" + F(d)) + (d <= lim ? " ≦ " : " ＞ ") + span + "/250=" +
           FormatFloat("##0.###", lim) + " mm";
  };
  add({design_deflection(DesignDeflection, LimitDeflDesign, "Ｌd")});
  if (Cantilever()) {
    add({n + "A)はね出し部たわみ(変形増大係数κ=1.5)"});
    add({"1.5×" + F(RoundSig(SlabSelfWeight + SuperimposedLoad)) + "×" + lc});
    add({"8×sＥ･cＩn/ｎ", " 8×" + F(RoundSig4(SteelYoungModulus)) + "×10", "×" + F(CompositeIn) + "/15 "});
    add({design_deflection(CantileverDesignDeflection, LimitDeflCantileverDesign, "Ｌc")});
  }
  const std::string bars = studs ? "4" : "5";
  const std::string at = CrackRebarArea == 0.71 ? "71" : "28";
  add({bars + ")ひび割れ防止筋 [" + RebarBarText(CrackRebarArea, CrackRebarPitch) + " 使用(аt=" + at + "m㎡)]"});
  add({"аt", F(CrackRebarArea * 100)});
  add({IntToStr(CrackRebarPitch * 10) + "･Ｓ", IntToStr(CrackRebarPitch * 10) + "×" + IntToStr(ConcreteThickness)});
  add({"×100＝" + F(CrackRebarRatio) + (CrackRebarRatio >= LimitCrackRebarRatio ? " ≧ " : " ＜ ") + "0.2％"});
  if (SuperimposedLoad > 9800 && CrackRebarArea == 0.28) {
    add({"積載荷重が大きいため、鉄筋配筋を推奨します。"});
  } else if (ConcreteThickness > 125) {
    add({"コンクリート厚が大きいため、鉄筋の二段配筋を推奨します。"});
  } else if (thick && CrackRebarArea == 0.28) {
    add({"ひび割れの恐れがありますので、鉄筋配筋を推奨します。"});
  }
  if (Cantilever()) {
    add({"注意", "1)はね出し側の梁はＴ型のＲＣ片持ち梁として、別途充分な補強鉄筋を配筋して下さい。"});
    add({"2)集中荷重となる壁等が配置される場合は、必ず受け梁を設けて下さい。"});
  }
  return e;
}

// Texts of the sections that do not apply to the design in the main window.
std::vector<std::string> AbsentTexts() {
  std::vector<std::string> a;
  const bool studs = Form1->ComboBox5->ItemIndex() == kHeadedStud;
  if (studs) a.insert(a.end(), {"τa＝", "ずれ止めのせん断力", "≦τa", "＞τa"});
  if (!Cantilever()) a.insert(a.end(), {"はね出し", "Ｍc", "注意"});
  if (!CreepCase()) a.insert(a.end(), {"クリープに対する検討有り", "デッキプレート下縁の最大応力度", "Ｚte"});
  if (!Form1->RadioButton6->Checked()) {
    a.insert(a.end(), {"支保工使用", "支保工の反力"});
    if (studs || !CreepCase()) a.push_back("(n=45)");
  }
  if (!Form1->CheckBox1->Checked()) a.push_back("□鉄骨梁との接合");
  if (Form1->BitBtn10->Caption() != vsheet::kFireOn) a.push_back("□耐火補強筋");
  if (ConcreteThickness <= 100) a.insert(a.end(), {"（超過分", "施工時用", "合成スラブとしての認定範囲"});
  return a;
}

// Figures of each design worked out by hand from what was typed, in the sheet's formats: the loads
// (live + finishing + the concrete above 100 mm at its unit weight), the construction load (1470, or
// 1960 with the other construction load added), the spans in metres and the bars.
std::vector<Expectation> HandWorkedTexts(const std::string& design) {
  if (design == "all_pass") {
    // Office 2900 + finishing 1000 + (120 - 100) mm x 23 kN/m³ = 460.
    return {{{"□積載荷重", "2,900 N/㎡"}},
            {{"仕上げ荷重", "1,000 N/㎡"}},
            {{"（超過分", "460 N/㎡)"}},
            {{"＝ ", "4,360 N/㎡"}},
            {{"□作業荷重", "1,470 N/㎡"}},
            {{"設計時 (Ｌd) = 3.6m、", "施工時 (Ｌw) = 3.6m"}},
            {{"□コンクリート  普通   Ｆc=24N/mm", "γ=23  S=120mm"}},
            {{"□ひび割れ防止筋 D10-@200(55.0N/㎡)"}},
            {{"200･Ｓ", "200×120"}},
            // Construction stage on two spans of the 75-mm deck of 1.2 mm (sZe 36.3 cm³, sI 163 cm⁴, C 1.2):
            // deck 142 + bars 55.0 = 197 N/m²; self-weight ceil((120 / 10 + 3.63) × 23 × 10 + 197) = 3792,
            // shown 3790 (three figures); w = 3792 + 1470 = 5262.
            // M = 0.125 × 3.6² × 5262 = 8524 N·m, kept to tens: 8520; σ = 8.52 / 36.3 × 1000 = 234.7 N/mm².
            {{"Ｍmax", "8520", "10"}},
            {{"＝234.7 ≦ F=235 N/mm"}},
            // δ = 1.2 × 3.6⁴ × 5262 / 185 / 2.05 / 163 = 17.1565 mm, kept as 171565 → 171600 (four figures
            // from 100000 up) / 10⁴ = 17.16, under 3600 / 180 = 20 and 20 mm.
            {{"＝ 17.16 ≦ Ｌw/180=20, 20 mm"}},
            // Design stage on the 100 mm the composite section counts: self-weight
            // ceil((100 / 10 + 3.63) × 23 × 10 + 197) = 3332, with the 4360 above 7692 (shown 7690);
            // M = 0.125 × 3.6² × 7692 = 12461 N·m. Cracked section, n = 15, strip 30 cm: As = 0.3 × 16.71,
            // d = 10 + 3.81; x = (√((nAs)² + 60·nAs·d) − nAs) / 30 = 6.183 cm (inside the 10 cm above the
            // ribs); In = (30x³/3 + n(As(d − x)² + 0.3 × 163)) × 100 / 30 = 24905 cm⁴; cZc = In / x = 4028,
            // three figures 4030; σc = 12461 / 4030 = 3.092 N/mm² against Fc / 3 = 8.
            {{"×7690×3.6", "＝12461 N･m"}},
            {{"cＺc", "4030"}},
            {{"＝3.092 ≦ Ｆc/3.0=8 N/mm"}}};
  }
  if (design == "all_stages_fail") {
    // Typed 5000 + 1500, no concrete above 100 mm; 1960 + 500 on site; lightweight 1 approximate: 19 + 1.
    return {{{"□積載荷重", "5,000 N/㎡"}},
            {{"仕上げ荷重", "1,500 N/㎡"}},
            {{"＝ ", "6,500 N/㎡"}},
            {{"□施工時荷重", "2,460 N/㎡"}},
            {{"設計時 (Ｌd) = 4.5m、", "施工時 (Ｌw) = 4.5m"}},
            {{"□コンクリート  軽量１種  Ｆc=18N/mm", "γ=20  S=100mm"}},
            {{"150･Ｓ", "150×100"}}};
  }
  // Typed 7500 + 2000 + (130 - 100) mm x 23 kN/m³ = 690; a 1-m cantilever; D10 at 150 with the fire bars.
  return {{{"□積載荷重", "7,500 N/㎡"}},
          {{"仕上げ荷重", "2,000 N/㎡"}},
          {{"（超過分", "690 N/㎡)"}},
          {{"＝ ", "10,190 N/㎡"}},
          {{"□作業荷重", "1,470 N/㎡"}},
          {{"設計時 (Ｌd) = 4m、", "施工時 (Ｌw) = 4m"}},
          {{"はね出し部(Ｌc) = 1m"}},
          {{"□ひび割れ防止筋 D10-@150(73.3N/㎡)"}},
          {{"□耐火補強筋  D13@300(32.6N/㎡)"}},
          {{"150･Ｓ", "150×130"}}};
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

  const bool studs = d.connection == kHeadedStud;
  const std::vector<Verdict> verdicts = ExpectedVerdicts(studs);
  const bool construction_ng = StageFails(verdicts, 0);
  const bool design_ng = StageFails(verdicts, 1);
  const bool bars_ng = StageFails(verdicts, 2);
  const std::vector<Expectation> expected = ExpectedTexts();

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

  // The flags of the printed sheet are those of the engine's values.
  EXPECT_EQ(ConstructionStageNG, construction_ng ? 1 : 0);
  EXPECT_EQ(DesignStageNG, design_ng ? 1 : 0);
  EXPECT_EQ(CrackRebarNG, bars_ng ? 1 : 0);

  for (const Expectation& e : expected) EXPECT_TRUE(paper.Holds(e)) << "not on paper: " << Join(e.pieces);
  for (const Expectation& e : HandWorkedTexts(d.name))
    EXPECT_TRUE(paper.Holds(e)) << "hand-worked, not on paper: " << Join(e.pieces);
  for (const std::string& absent : AbsentTexts()) EXPECT_EQ(paper.CountAll(absent), 0u) << "on paper: " << absent;

  size_t ok = 0, ng = 0;
  for (const Verdict& v : verdicts) (v.failed ? ng : ok) += 1;
  EXPECT_EQ(paper.CountAll("【 O.K.】"), ok);
  EXPECT_EQ(paper.CountAll("【不 可】"), ng);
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
