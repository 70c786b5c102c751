// The fire-resistance certificate check: which certificates the slab on the screen satisfies for 1 and
// 2 hours, with or without fire-protection reinforcement.
//
// The certificates come in fire-resistance schemes (耐火仕様): the industry association's (fire-resistance scheme ①, judged from
// the table of admissible spans and slab thicknesses held by the hidden window TForm10) and the maker's
// (②, ③, ④, ⑤ and ③R, judged from their spans, thicknesses, connections and permissible loads). The
// check reads the design as the main window showed it (engine/shown_design.h) and the engine's results;
// it writes its verdicts into FireResults below and the marks into the result panel TFormTK. The printed fire appendix reuses
// the verdicts.
//
// A rule that needs a field of the main window that is not on show (the connection and stud data live
// in the horizontal-load block, which is hidden while that check is off) or that does not hold a whole
// number fails; its certificate gets ×. The check itself never raises for such a field, so that it can
// run before every print.
#pragma once

#include <string>

class TMemo;

// Number of certificate verdicts.
inline constexpr int kFireCertCount = 22;

// The hours of a certificate: 1 or 2 hours of fire resistance.
enum class FireHours { One, Two };

// The hours of association certificate `index` (0..3): 0 and 2 are the 1-hour ones, 1 and 3 the
// 2-hour ones.
FireHours AssociationHours(int index);

// What the fire check found for the design, read by its panel and by the printed fire appendix.
struct TFireResults {
  // Verdict per certificate.
  //   0..3  association certificates FP060FL-A001 (1 h, continuous support), FP120FL-A002 (2 h,
  //         continuous), FP060FL-A003 (1 h, simple support), FP120FL-A004 (2 h, simple):
  //         0 fails, 1 load admissible (table row still to be found), 2 admissible with a matching table
  //         row, 3 undecided, 4 not for this support.
  //   4..21 maker certificates: 0 fails, 2 passes.
  int CertStates[kFireCertCount] = {};
  // N/m²: SlabSelfWeightConstruction - SlabSelfWeight when the concrete is thicker than 100 mm, else 0.
  // Added to the load of fire-resistance scheme ②.
  double ExcessWeight = 0;
  // N/m²: the permissible load of the formula certificates last checked (③/⑤, ④ or ③R) for the
  // design's concrete and support; the reference line of the panel shows it.
  double PermissibleLoad = 0;
  // Stud advice: -1 horizontal-load check off; 1 span above 340 cm without headed studs; 2 headed studs
  // with a span above 340 cm and a 13-mm stud or a pitch above 300 mm; 0 none. A positive value turns
  // every association mark to ×.
  int StudAdvice = 0;
  // Matched table rows of 1 h / 2 h whose mesh rule conflicts with the crack-control bar.
  int MeshConflict1h = 0;
  int MeshConflict2h = 0;
  // 1 when a simple-support association certificate matched with lightweight concrete.
  int BeamCaution = 0;

  int& MeshConflicts(FireHours hours) { return hours == FireHours::One ? MeshConflict1h : MeshConflict2h; }
};
extern TFireResults FireResults;

// Support kinds of ScanCertificateTable.
inline constexpr int kScanSimpleSupport = 1;
inline constexpr int kScanContinuous = 2;

// The whole check: the excess weight, fire-resistance scheme ① and then, by the fire-protection reinforcement,
// ④ and ③R or ② and ③/⑤, each followed by its panel writer; the panel's page and reference line.
// Makes the fire windows when they do not exist yet.
void RunFireCheck();
// Shows the check's result panel modally (made when it does not exist yet).
void ShowFirePanel();

// Fire-resistance scheme ①: states 0..3, the stud advice, the mesh conflicts and the beam caution.
void CheckFireSpec1();
// Scans lines 0 .. lineCount - 1 of a certificate table (stopping at "DATA_END" or at the memo's last
// line) for the support kind (kScanSimpleSupport or kScanContinuous).
void ScanCertificateTable(const TMemo* memo, int lineCount, int kind);
void ShowFireSpec1();

// The maker's fire-resistance schemes. Each check first sets its states to 0.
void CheckFireSpec2();      // states 4..9
void ShowFireSpec2();
void CheckFireSpec3And5();  // states 10..13 on the 75-mm deck, 14..15 on the 50-mm deck
void ShowFireSpec3And5();
void CheckFireSpec4();      // states 16..19
void ShowFireSpec4();
void CheckFireSpec3R();     // states 20..21
void ShowFireSpec3R();

// " ○ " or " × ".
const char* FireMark(bool applies);
// Whether association state `index` (0..3) is shown as applying: state 2, no mesh conflict of its hour
// and no stud advice.
bool AssociationApplies(int index);
// Whether maker state `index` (4..21) applies.
bool MakerApplies(int index);

// The advice line of the panel for the current results.
std::string FirePanelAdvice();
// The note printed beside the fire appendix's heading for the current results.
std::string FireAppendixNote();
