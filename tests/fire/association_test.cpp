// The association's certificates: the load limit, the certificate table, the support, the plate, the
// stud advice and the marks and advice of the panel.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fire/certificate_table.h"
#include "fire/fire_check.h"
#include "fire/fire_panel.h"
#include "tests/fire/certificate_rules.h"
#include "tests/fire/fire_fixture.h"

namespace {

using namespace firetest;

struct AssociationCase {
  const char* name;
  std::function<void(Design&)> change;
  std::array<int, 4> states;  // FireResults.CertStates[0..3]
  int conflicts1h;
  int conflicts2h;
  int studAdvice;
  int beamCaution;
  const char* advice;
};

const char* const kLegend = "   適合[○]  不適[×]";

TEST(FireAssociation, TableOfCases) {
  const AssociationCase cases[] = {
      // 50-mm deck, 80 mm, continuous, 250 cm, w1 = 3000 + 1000 = 4000 N/m².
      // P = 5400 × (270 / 250)² = 6298.56 ≥ 4000, L ≤ 270: states (1, 1, 1, 1), continuous → (1, 1, 4, 4).
      // "C 1 300 80 150": 250 ≤ 300, 80 ≤ 80 → state 0 = 2; "C 2 270 95 100" needs 95 mm → state 1 stays 1
      // and becomes 0 at the end of the table.
      {"base", [](Design&) {}, {2, 0, 4, 4}, 0, 0, 0, 0, kLegend},
      // The 1-hour row assumes the φ6-150 mesh: no conflict with that bar either.
      {"mesh 150", [](Design& d) { d.rebar_button = 10; }, {2, 0, 4, 4}, 0, 0, 0, 0, kLegend},
      // w1 = 6000 + 1000 = 7000 > 6298.56: every certificate fails before the table.
      {"load over the limit", [](Design& d) { d.live = "6000"; }, {0, 0, 4, 4}, 0, 0, 0, 0, kLegend},
      // 280 cm: P = 5400 × (270 / 280)² = 5021.2 ≥ 4000, but above 270 cm only the 1-hour certificate
      // stays: (1, 0, 0, 0) → (1, 0, 4, 4); "C 1 300 80 150" → state 0 = 2.
      {"50-mm deck above 270 cm", [](Design& d) { d.span = 2800; }, {2, 0, 4, 4}, 0, 0, 0, 0, kLegend},
      // Beyond 300 cm the 50-mm deck has no limit and no row: all fail.
      {"50-mm deck beyond the table", [](Design& d) { d.span = 3100; }, {0, 0, 4, 4}, 0, 0, 0, 0, kLegend},
      // A 1.0-mm plate: every association certificate fails, whatever the table says.
      {"1.0-mm plate", [](Design& d) { d.plate_index = 0; }, {0, 0, 0, 0}, 0, 0, 0, 0, kLegend},
      {"1.0-mm plate, simple support", [](Design& d) { d.plate_index = 0; d.simple = true; }, {0, 0, 0, 0}, 0, 0, 0, 0, kLegend},
      // Horizontal check off: the advice asks about studs; the mark itself is not turned by it.
      {"horizontal check off", [](Design& d) { d.horizontal = false; }, {2, 0, 4, 4}, 0, 0, -1, 0, "要確認→鉄骨梁の場合、スタッド使用"},
      // Lightweight, simple support: (1, 1, 1, 1) → (4, 4, 1, 1); "LC 1 270 80 150" → state 2 = 2;
      // "LC 2 270 85 100" needs 85 mm → state 3 = 0. A simple-support match with lightweight concrete
      // asks to check the supporting beams.
      {"lightweight simple support", [](Design& d) { d.concrete = Light1; d.simple = true; }, {4, 4, 2, 0}, 0, 0, 0, 1,
       "支持梁(S/RC/SRC)を確認して下さい"},
      // 75-mm deck 90 mm, 350 cm: no load limit; w1 = 4000 ≤ 4400 → (1, 1, 0, 0) → (1, 1, 4, 4).
      // "C 1 340 80 150": 350 > 340; "C 1 360 90 100 450" applies → state 0 = 2 with a conflict (rule 100
      // against φ6-150). "C 2 340 90 100": 350 > 340; "C 2 360 95 0" needs 95 mm → state 1 = 0.
      {"75-mm deck 350 cm with φ6-150",
       [](Design& d) { d.deck = 75; d.thickness = 90; d.span = 3500; d.rebar_button = 10; d.stud_length = "110"; },
       {2, 0, 4, 4}, 1, 0, 0, 0, "溶接金網は耐火内容を確認して下さい"},
      // The same with 95 mm and φ6-100: "C 2 360 95 0 550" applies to the 2-hour certificate, and its rule
      // (no φ6 mesh) conflicts with the φ6-100 mesh.
      {"75-mm deck 350 cm, 95 mm",
       [](Design& d) { d.deck = 75; d.thickness = 95; d.span = 3500; d.stud_length = "110"; },
       {2, 2, 4, 4}, 0, 1, 0, 0, "溶接金網は耐火内容を確認して下さい"},
      // w1 = 4000 + 1000 = 5000 in (4400, 5400]: only the 2-hour certificate may apply → (0, 1, 4, 4);
      // "C 2 360 95 0" with D10 bars → state 1 = 2, no conflict.
      {"75-mm deck 350 cm, 5000 N/m²",
       [](Design& d) { d.deck = 75; d.thickness = 95; d.span = 3500; d.live = "4000"; d.rebar_button = 12; d.stud_length = "110"; },
       {0, 2, 4, 4}, 0, 0, 0, 0, kLegend},
      // The same 4000 N/m² with D10 bars: both rows apply without conflict, but above 340 cm with plug
      // welds the studs advice turns every association mark to ×.
      {"350 cm with plug welds",
       [](Design& d) { d.deck = 75; d.thickness = 95; d.span = 3500; d.rebar_button = 12; d.connection = PlugWeld; d.pitch_y = "200"; },
       {2, 2, 4, 4}, 0, 0, 1, 0, "鉄骨梁との接合は、頭付きスタッド使用"},
      // Above 340 cm with 13-mm studs, or with a pitch above 300 mm: check the studs.
      {"350 cm with 13-mm studs",
       [](Design& d) { d.deck = 75; d.thickness = 95; d.span = 3500; d.rebar_button = 12; d.diameter_index = 0; d.stud_length = "110"; },
       {2, 2, 4, 4}, 0, 0, 2, 0, "頭付きスタッド径・ピッチを確認"},
      {"350 cm with a 310-mm pitch",
       [](Design& d) { d.deck = 75; d.thickness = 95; d.span = 3500; d.rebar_button = 12; d.pitch_x = "310"; d.stud_length = "110"; },
       {2, 2, 4, 4}, 0, 0, 2, 0, "頭付きスタッド径・ピッチを確認"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    c.change(d);
    EnterAndCalculate(d);
    RunFireCheck();
    EXPECT_EQ((std::array<int, 4>{FireResults.CertStates[0], FireResults.CertStates[1], FireResults.CertStates[2], FireResults.CertStates[3]}), c.states);
    EXPECT_EQ(FireResults.MeshConflict1h, c.conflicts1h);
    EXPECT_EQ(FireResults.MeshConflict2h, c.conflicts2h);
    EXPECT_EQ(FireResults.StudAdvice, c.studAdvice);
    EXPECT_EQ(FireResults.BeamCaution, c.beamCaution);
    EXPECT_EQ(FormTK->Label6->Caption(), c.advice);
    // The marks on both deck pages follow the states, the conflicts of the hour and the advice.
    const bool conflictFree1h = c.conflicts1h == 0 && c.studAdvice <= 0;
    const bool conflictFree2h = c.conflicts2h == 0 && c.studAdvice <= 0;
    const char* a001 = c.states[0] == 2 && conflictFree1h ? " ○ " : " × ";
    const char* a002 = c.states[1] == 2 && conflictFree2h ? " ○ " : " × ";
    const char* a003 = c.states[2] == 2 && conflictFree1h ? " ○ " : " × ";
    const char* a004 = c.states[3] == 2 && conflictFree2h ? " ○ " : " × ";
    for (TLabel* row : {FormTK->Label23, FormTK->Label68})
      EXPECT_EQ(row->Caption(), std::string("連続支持 ：FP060FL-A001 [") + a001 + "]");
    for (TLabel* row : {FormTK->Label24, FormTK->Label69})
      EXPECT_EQ(row->Caption(), std::string("連続支持 ：FP120FL-A002 [") + a002 + "]");
    for (TLabel* row : {FormTK->Label25, FormTK->Label84})
      EXPECT_EQ(row->Caption(), std::string("単純支持 ：FP060FL-A003 [") + a003 + "]");
    for (TLabel* row : {FormTK->Label26, FormTK->Label85})
      EXPECT_EQ(row->Caption(), std::string("単純支持 ：FP120FL-A004 [") + a004 + "]");
  }
}

TEST(FireAssociation, TheWorkedExampleReadsAsTheUserSeesIt) {
  Design d;
  EnterAndCalculate(d);
  RunFireCheck();
  EXPECT_EQ(FormTK->Label23->Caption(), "連続支持 ：FP060FL-A001 [ ○ ]");
  EXPECT_EQ(FormTK->Label24->Caption(), "連続支持 ：FP120FL-A002 [ × ]");
  EXPECT_EQ(FormTK->PageControl1->ActivePageIndex(), 0);
}

// The four tables hold the rows of the association's certificates exactly, comments and end marker
// included; the simple-support rows end with a blank.
TEST(FireAssociation, CertificateTablesHoldTheirRows) {
  EnsureFireWindows();
  const std::string heading_c = ";C/LC, R1001/R2001, ｽﾊﾟﾝ, ｽﾗﾌﾞ厚, Mesh(φ6無し=0), 積載荷重[計算式適用(0)]";
  const std::string heading_s = ";C[S,RC,SRC]/LC[S], R1001/R2001, ｽﾊﾟﾝ, ｽﾗﾌﾞ厚, Mesh(φ6無し=0), 積載荷重[計算式適用(0)]";
  EXPECT_EQ(Form10->Memo_C50->Lines().List(),
            (std::vector<std::string>{";R1001-50", heading_c, "C  1 300 80 150 0", "LC 1 300 80 150 0", ";R2001-50",
                                      "C  2 270 95 100 0", "LC 2 270 85 100 0", "DATA_END"}));
  EXPECT_EQ(Form10->Memo_S50->Lines().List(),
            (std::vector<std::string>{";R1002-50", heading_s, "C  1 270 80 150 0 ", "LC 1 270 80 150 0 ", ";R2002-50",
                                      "C  2 270 95 100 0 ", "LC 2 270 85 100 0 ", "DATA_END"}));
  EXPECT_EQ(Form10->Memo_C75->Lines().List(),
            (std::vector<std::string>{";R1001-75", heading_c, "C  1 340 80 150 0", "C  1 360 90 100 450",
                                      "LC 1 340 80 150 0", ";R2001-75", "C  2 340 90 100 0", "C  2 360 95  0  550",
                                      "LC 2 340 85 100 0", "LC 2 360 90  0  550", "DATA_END"}));
  EXPECT_EQ(Form10->Memo_S75->Lines().List(),
            (std::vector<std::string>{";R1002-75", heading_s, "C  1 340 80 150 0 ", "LC 1 340 80 150 0 ", ";R2002-75",
                                      "C  2 340 90 100 0 ", "LC 2 340 85 100 0 ", "DATA_END"}));
  EXPECT_FALSE(Form10->Visible());
}

// The scan reads only well-formed rows, stops at the end marker or at the last line it may read, and
// closes the table either way.
TEST(FireAssociation, TheScanIsBoundedAndSkipsRowsItCannotRead) {
  Design d;
  EnterAndCalculate(d);  // normal concrete 80 mm, 250 cm
  TMemo* memo = Form10->Memo_C50;
  const std::vector<std::string> saved = memo->Lines().List();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int lineCount;
    int state0;
  } cases[] = {
      {"unreadable rows, then a good one, no end marker",
       {"C 1 abc 80 150 0", "C 1 300 80", "C  1 300 80 150 99999999999", "C 3 300 80 150 0", "C 1 300 80 150 0"}, 50, 2},
      {"the end marker stops the scan", {"DATA_END", "C 1 300 80 150 0"}, 2, 0},
      {"the line count stops the scan", {";", "C 1 300 80 150 0"}, 1, 0},
      {"empty table", {}, 8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    memo->Lines().Assign(c.lines);
    FireResults.CertStates[0] = FireResults.CertStates[1] = 1;
    FireResults.CertStates[2] = FireResults.CertStates[3] = 4;
    ScanCertificateTable(memo, c.lineCount, kScanContinuous);
    EXPECT_EQ(FireResults.CertStates[0], c.state0);
    EXPECT_EQ(FireResults.CertStates[1], 0);  // no 2-hour row anywhere: closed as failing
    EXPECT_EQ(FireResults.CertStates[2], 4);
  }
  memo->Lines().Assign(saved);
}

}  // namespace

namespace {

// Designs just inside and just outside every limit of every certificate row (span, thickness, mesh)
// and of the load limits, judged on the panel against the marks the rules give.
TEST(FireAssociation, EveryCertificateRowJudgedOnBothSidesOfItsLimits) {
  std::vector<std::pair<std::string, Design>> designs;
  for (const CertificateTable& table : kCertificates) {
    for (const CertificateRow& row : table.rows) {
      const Design base = AtTheLimitsOf(table, row);
      const std::string name = RowName(table, row);
      designs.push_back({name + " at its limits", base});
      Design longer = base;
      longer.span += 10;
      designs.push_back({name + " 1 cm longer", longer});
      Design thinner = base;
      thinner.thickness -= 1;
      designs.push_back({name + " 1 mm thinner", thinner});
      Design mesh = base;  // the mesh the row does not allow
      mesh.rebar_button = row.mesh == 150 ? 12 : row.mesh == 100 ? 10 : 11;
      if (row.mesh != 150) designs.push_back({name + " other mesh", mesh});
    }
  }
  // The load limits: 50-mm deck at 250 cm P = 5400 × (270/250)² = 6298.56; 75-mm deck at 300 cm
  // P = 5400 × (340/300)² = 6936; 75-mm deck at 350 cm: 4400 (1 h) and 5400 (2 h).
  struct Load {
    int deck, span, thickness;
    const char* live;  // + 1000 finishing
  } loads[] = {{50, 2500, 95, "5298"}, {50, 2500, 95, "5299"}, {75, 3000, 95, "5936"},
               {75, 3000, 95, "5937"}, {75, 3500, 95, "3400"}, {75, 3500, 95, "3401"},
               {75, 3500, 95, "4400"}, {75, 3500, 95, "4401"}};
  for (const Load& l : loads) {
    Design d;
    d.deck = l.deck;
    d.span = l.span;
    d.thickness = l.thickness;
    d.live = l.live;
    d.rebar_button = 12;
    if (l.deck == 75) d.stud_length = "110";
    designs.push_back({"load " + std::to_string(l.deck) + " " + std::to_string(l.span) + " live " + l.live, d});
  }
  for (const auto& [name, d] : designs) {
    SCOPED_TRACE(name);
    EnterAndCalculate(d);
    RunFireCheck();
    ASSERT_EQ(FireResults.StudAdvice, 0);
    const std::array<bool, 4> marks = CertifiedByTheRules(d);
    auto mark = [&](int i) { return std::string(marks[static_cast<size_t>(i)] ? " ○ " : " × "); };
    const std::array<TLabel*, 4> labels = d.deck == 50
        ? std::array<TLabel*, 4>{FormTK->Label23, FormTK->Label24, FormTK->Label25, FormTK->Label26}
        : std::array<TLabel*, 4>{FormTK->Label68, FormTK->Label69, FormTK->Label84, FormTK->Label85};
    EXPECT_EQ(labels[0]->Caption(), "連続支持 ：FP060FL-A001 [" + mark(0) + "]");
    EXPECT_EQ(labels[1]->Caption(), "連続支持 ：FP120FL-A002 [" + mark(1) + "]");
    EXPECT_EQ(labels[2]->Caption(), "単純支持 ：FP060FL-A003 [" + mark(2) + "]");
    EXPECT_EQ(labels[3]->Caption(), "単純支持 ：FP120FL-A004 [" + mark(3) + "]");
  }
}

}  // namespace
