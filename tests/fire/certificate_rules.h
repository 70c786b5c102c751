// The association's and the maker's certificates written out from their own text, and the marks their
// rules give a design: the fire tests judge the program's marks against these, never against its own
// table.
#pragma once

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text.h"
#include "tests/fire/fire_fixture.h"

namespace firetest {

// The association's certificate rows as its certificates state them: concrete (lightweight or
// not), hours, the largest span in cm, the least slab thickness in mm and the φ6 mesh the row assumes
// (150 or 100 mm spacing; 0 for no φ6 mesh at all).
struct CertificateRow {
  bool lightweight;
  int hours;
  int span_cm;
  int thickness;
  int mesh;
};
struct CertificateTable {
  int deck;
  bool simple;
  std::vector<CertificateRow> rows;
};
inline const CertificateTable kCertificates[] = {
    {50, false, {{false, 1, 300, 80, 150}, {true, 1, 300, 80, 150}, {false, 2, 270, 95, 100}, {true, 2, 270, 85, 100}}},
    {50, true, {{false, 1, 270, 80, 150}, {true, 1, 270, 80, 150}, {false, 2, 270, 95, 100}, {true, 2, 270, 85, 100}}},
    {75, false,
     {{false, 1, 340, 80, 150}, {false, 1, 360, 90, 100}, {true, 1, 340, 80, 150}, {false, 2, 340, 90, 100},
      {false, 2, 360, 95, 0}, {true, 2, 340, 85, 100}, {true, 2, 360, 90, 0}}},
    {75, true, {{false, 1, 340, 80, 150}, {true, 1, 340, 80, 150}, {false, 2, 340, 90, 100}, {true, 2, 340, 85, 100}}},
};

// The marks of the four association certificates (A001 1 h and A002 2 h continuous, A003 1 h and
// A004 2 h simple), worked from the certificates' rules: the load limit for the span, then the first
// row of the hour that fits concrete, span and thickness, and the mesh it allows. Designs here keep
// the studs' advice silent (16-mm studs at 300 mm, a 1.2-mm plate, thickness up to 130 mm).
inline std::array<bool, 4> CertifiedByTheRules(const Design& d) {
  const double L = d.span / 10.0;  // cm
  const double w1 = StrToFloat(d.live) + StrToFloat(d.finish);
  // Which hours the load admits before the table.
  bool hour1 = false, hour2 = false;
  double P = 0;
  if ((d.deck == 50 && L <= 200) || (d.deck == 75 && L <= 250)) P = 9800;
  else if (d.deck == 75 && L <= 340) P = 5400 * (340 / L) * (340 / L);
  else if (d.deck == 50 && L <= 300) P = 5400 * (270 / L) * (270 / L);
  if (P != 0) {
    hour1 = w1 <= P;
    hour2 = w1 <= P && !(d.deck == 50 && L > 270);
  } else if (d.deck == 75 && L <= 360) {
    hour1 = w1 <= 4400;
    hour2 = w1 <= 5400;
  }
  const bool phi6 = d.rebar_button == 10 || d.rebar_button == 11;
  const bool phi6_150 = d.rebar_button == 10;
  std::array<bool, 4> marks{};
  for (const CertificateTable& table : kCertificates) {
    if (table.deck != d.deck || table.simple != d.simple) continue;
    for (int hours : {1, 2}) {
      if (!(hours == 1 ? hour1 : hour2)) continue;
      for (const CertificateRow& row : table.rows) {
        if (row.hours != hours || row.lightweight != (d.concrete != Normal)) continue;
        if (L > row.span_cm || d.thickness < row.thickness) continue;
        const bool conflict = (row.mesh == 100 && phi6_150) || (row.mesh == 0 && phi6);
        marks[(d.simple ? 2 : 0) + hours - 1] = !conflict;
        break;  // the first fitting row decides
      }
    }
  }
  return marks;
}

// The designs at the limits of a row: at its span and thickness with the mesh it assumes, and 1 cm
// longer.
inline Design AtTheLimitsOf(const CertificateTable& table, const CertificateRow& row) {
  Design d;
  d.deck = table.deck;
  d.simple = table.simple;
  d.concrete = row.lightweight ? Light1 : Normal;
  d.thickness = row.thickness;
  d.span = row.span_cm * 10;
  d.live = "1000";  // w1 = 2000: inside every load limit of these spans
  d.rebar_button = row.mesh == 150 ? 10 : row.mesh == 100 ? 11 : 12;
  if (table.deck == 75) d.stud_length = "110";
  return d;
}

inline std::string RowName(const CertificateTable& table, const CertificateRow& row) {
  return std::to_string(table.deck) + (table.simple ? " simple " : " continuous ") + (row.lightweight ? "LC " : "C ") +
         std::to_string(row.hours) + "h " + std::to_string(row.span_cm) + "/" + std::to_string(row.thickness);
}

}  // namespace firetest

namespace firetest {

// The maker's certificates as their fire-resistance schemes state them: ② (no fire-protection
// reinforcement, 1 and 2 hours, on the live and finishing load w2), ⑤ (50-mm deck) and ③ (75-mm deck)
// without reinforcement, ④ and ③R with it (2 hours, on the slab's load w3).
enum Joints { kWeld = 1, kStuds = 2, kPin = 4 };
enum Support { kEitherSupport, kContinuousOnly, kSimpleOnly };
struct MakerCertificate {
  int state;            // its verdict's place in the check's results
  const char* number;
  const char* support_text;  // the panel row's head
  int deck;
  bool reinforced;      // with fire-protection reinforcement
  Support support;
  bool lightweight;
  int span_min, span_max;  // cm (span_min 0: no least span)
  int t_min, t_max;        // slab thickness in mm (t_max 0: no largest)
  int joints;              // the connections it admits
  int stud_min;            // least stud length in mm (0: any)
  bool stud16;             // studs of 16 mm or more
  bool py300;              // pitch across the deck at most 300 mm
  bool no_phi6_150;        // not with the φ6-150 mesh
  int fc_min, fc_max;      // Fc range (0: none)
  bool slab_load;          // judged on w3 (slab + superimposed), else on w2
  double (*permissible)(double L);  // N/m² for the span L in cm
  // Whether load w passes at span L; nullptr: w ≤ permissible(L).
  bool (*fits)(double L, double w);
  int load_break;          // the span (cm) where the permissible load changes its formula, or 0
};

inline double Sq(double L) { return (L / 100) * (L / 100); }

inline const MakerCertificate kMakerCertificates[] = {
    // ②: normal concrete and Py ≤ 300 for every certificate.
    {4, "FP060FL-B101", "単純/連続：", 50, false, kEitherSupport, false, 0, 270, 80, 0, kWeld | kPin | kStuds, 80, false,
     true, false, 0, 0, false, [](double) { return 5400.0; }, nullptr, 0},
    {6, "FP060FL-B102", "単純/連続：", 50, false, kEitherSupport, false, 0, 300, 80, 0, kWeld | kPin | kStuds, 80, false,
     true, false, 0, 0, false, [](double) { return 3500.0; }, nullptr, 0},
    {8, "FP060FL-B103", "単純/連続：", 50, false, kEitherSupport, false, 0, 270, 80, 0, kStuds, 80, true, true, false, 0,
     0, false, [](double) { return 7000.0; }, nullptr, 0},
    {5, "FP060FL-B104", "単純/連続：", 75, false, kEitherSupport, false, 0, 300, 80, 0, kWeld | kStuds, 105, false, true,
     false, 0, 0, false, [](double) { return 5400.0; }, nullptr, 0},
    {7, "FP060FL-B105", "単純/連続：", 75, false, kEitherSupport, false, 0, 340, 80, 100, kStuds, 0, true, true, false, 0,
     0, false, [](double) { return 3500.0; }, nullptr, 0},
    {9, "FP120FL-B106", "単純/連続：", 75, false, kEitherSupport, false, 0, 250, 90, 0, kWeld | kStuds, 105, false, true,
     true, 0, 0, false, [](double) { return 6000.0; }, nullptr, 0},
    // ⑤: headed studs of 16 mm or more, at least 80 long; normal concrete, Fc 15 to 42; 17520 up to 237 cm,
    // then 98490 / L².
    {14, "FP120FL-B112", "単純/連続：", 50, false, kEitherSupport, false, 0, 300, 80, 0, kStuds, 80, true, false, false,
     15, 42, true, [](double L) { return L <= 237 ? 17520 : 98490 / Sq(L); }, nullptr, 237},
    {15, "FP120FL-B111", "連続支持 ：", 50, false, kContinuousOnly, false, 0, 340, 80, 0, kStuds, 80, true, false, false,
     15, 42, true, [](double L) { return L <= 237 ? 17520 : 98490 / Sq(L); }, nullptr, 237},
    // ③ normal: studs 16 mm or more and at least 110 long with Py ≤ 300, not with φ6-150; 22850 below 240 cm,
    // then 131600 / L².
    {10, "FP120FL-B107", "単純/連続：", 75, false, kEitherSupport, false, 0, 320, 80, 0, kStuds, 110, true, true, true, 0,
     0, true, [](double L) { return L < 240 ? 22850 : 131600 / Sq(L); }, nullptr, 239},
    {11, "FP120FL-B108", "連続支持 ：", 75, false, kContinuousOnly, false, 0, 360, 80, 0, kStuds, 110, true, true, true,
     0, 0, true, [](double L) { return L < 240 ? 22850 : 131600 / Sq(L); }, nullptr, 239},
    // ③ lightweight: studs 16 mm or more and at least 110 long, Fc 18 to 40; 125500 / L², at most 21790
    // below 240 cm.
    {12, "FP120FL-B109", "単純/連続：", 75, false, kEitherSupport, true, 0, 320, 80, 0, kStuds, 110, true, false, false,
     18, 40, true, [](double L) { return L < 240 && 125500 / Sq(L) > 21790 ? 21790 : 125500 / Sq(L); }, nullptr, 239},
    {13, "FP120FL-B110", "連続支持 ：", 75, false, kContinuousOnly, true, 0, 360, 80, 0, kStuds, 110, true, false, false,
     18, 40, true, [](double L) { return L < 240 && 125500 / Sq(L) > 21790 ? 21790 : 125500 / Sq(L); }, nullptr, 239},
    // ④: studs 16 mm or more and at least 110 long with Py ≤ 300, not with φ6-150.
    {16, "FP120FL-B117", "連続支持 ：", 75, true, kContinuousOnly, false, 0, 360, 90, 0, kStuds, 110, true, true, true, 0,
     0, true, [](double) { return 16400.0; }, nullptr, 0},
    {17, "FP120FL-B118", "単純/連続：", 75, true, kEitherSupport, false, 0, 320, 90, 0, kStuds, 110, true, true, true, 0,
     0, true, [](double) { return 16400.0; }, nullptr, 0},
    // Up to 300 cm 22760; beyond, 204800 / L² less the load, cut to a whole number, must not be negative.
    {18, "FP120FL-B119", "連続支持 ：", 75, true, kContinuousOnly, true, 0, 360, 85, 0, kStuds, 110, true, true, true, 0,
     0, true, [](double L) { return L <= 300 ? 22760 : 204800 / Sq(L); },
     [](double L, double w) { return L <= 300 ? w <= 22760 : static_cast<long>(204800 / Sq(L) - w) >= 0; }, 300},
    {19, "FP120FL-B120", "単純/連続：", 75, true, kEitherSupport, true, 0, 320, 85, 0, kStuds, 110, true, true, true, 0, 0,
     true, [](double) { return 15800.0; }, nullptr, 0},
    // ③R: simple support from 320 to 360 cm; studs 16 mm or more and at least 110 long with Py ≤ 300, not
    // with φ6-150.
    {20, "FP120FL-B113", "単純支持 ：", 75, true, kSimpleOnly, false, 320, 360, 80, 0, kStuds, 110, true, true, true, 0, 0,
     true, [](double L) { return 131600 / Sq(L); }, nullptr, 0},
    {21, "FP120FL-B114", "単純支持 ：", 75, true, kSimpleOnly, true, 320, 360, 80, 0, kStuds, 110, true, true, true, 0, 0,
     true, [](double L) { return 125500 / Sq(L); }, nullptr, 0},
};

// A design for the maker's certificates: the main window's design, the slab's load w3 set after the
// calculation, and Fc set after it where the main window's three strengths cannot reach a limit
// (0: the strength chosen in the window).
struct MakerDesign {
  std::string name;
  Design d;
  double w3 = 9000;
  int fc = 0;
};

inline int FcOf(const MakerDesign& m) { return m.fc != 0 ? m.fc : 18 + 3 * m.d.fc_index; }

// w2: live and finishing load, and above 100 mm of concrete the weight of the part above (about 23 N/m²
// a mm for normal concrete; the designs here pass 100 mm by 1 mm at most, far from any load limit).
inline double LiveAndFinishing(const Design& d) {
  return StrToFloat(d.live) + StrToFloat(d.finish) + (d.thickness > 100 ? 23.0 * (d.thickness - 100) : 0.0);
}

// The certificate's rule: every condition of its row holds.
inline bool MakerCertifiedByTheRules(const MakerCertificate& c, const MakerDesign& m) {
  const Design& d = m.d;
  const double L = d.span / 10.0;
  const bool studs = d.connection == HeadedStud;
  const int joint = d.connection == PlugWeld ? kWeld : studs ? kStuds : kPin;
  if (d.deck != c.deck || d.fire != c.reinforced) return false;
  if ((c.support == kContinuousOnly && d.simple) || (c.support == kSimpleOnly && !d.simple)) return false;
  if ((d.concrete != Normal) != c.lightweight) return false;
  if (L < c.span_min || L > c.span_max) return false;
  if (d.thickness < c.t_min || (c.t_max != 0 && d.thickness > c.t_max)) return false;
  if ((c.joints & joint) == 0) return false;
  if (studs && (std::atoi(d.stud_length.c_str()) < c.stud_min || (c.stud16 && d.diameter_index == 0))) return false;
  if (c.py300 && std::atoi(d.pitch_y.c_str()) > 300) return false;
  if (c.no_phi6_150 && d.rebar_button == 10) return false;
  if (c.fc_min != 0 && (FcOf(m) < c.fc_min || FcOf(m) > c.fc_max)) return false;
  const double w = c.slab_load ? m.w3 : LiveAndFinishing(d);
  return c.fits != nullptr ? c.fits(L, w) : w <= c.permissible(L);
}

// The certificate's load made `offset` N/m² above its permissible load at the design's span: w2 through
// the live load, w3 directly.
inline void LoadBeside(const MakerCertificate& c, MakerDesign& m, double offset) {
  const double P = c.permissible(m.d.span / 10.0);
  if (c.slab_load) {
    m.w3 = P + offset;
  } else {
    m.d.live = std::to_string(static_cast<int>(P + offset) - StrToInt(m.d.finish));
  }
}

// A design inside every limit of the certificate: its deck, support, concrete and reinforcement,
// 20 cm inside its span (the middle of a span range), 95 mm of concrete (90 where 100 is the most),
// headed studs (every certificate admits them) of 16 mm at pitches 300/300, long enough for the deck,
// D10 bars, Fc 21, its load 500 N/m² below the permissible one.
inline MakerDesign InsideEveryLimitOf(const MakerCertificate& c) {
  MakerDesign m;
  Design& d = m.d;
  d.deck = c.deck;
  d.fire = c.reinforced;
  d.simple = c.support == kSimpleOnly;
  d.concrete = c.lightweight ? Light1 : Normal;
  d.span = (c.span_min != 0 ? (c.span_min + c.span_max) / 2 : c.span_max - 20) * 10;
  d.thickness = c.t_max != 0 ? 90 : 95;
  d.live = "2000";
  d.rebar_button = 12;
  d.stud_length = c.deck == 75 ? "110" : "100";
  LoadBeside(c, m, -500);
  m.name = std::string(c.number) + " inside";
  return m;
}

// The designs just inside and just outside each limit of the certificate: span, thickness, load (at
// the inside design's span and on both sides of a change of formula), mesh, connection, stud diameter
// and length, concrete, support, Fc, Py and deck. The load of each design stays 500 N/m² below the
// permissible load at its span, except where the load is the limit moved.
inline std::vector<MakerDesign> AtTheLimitsOf(const MakerCertificate& c) {
  const MakerDesign inside = InsideEveryLimitOf(c);
  std::vector<MakerDesign> designs = {inside};
  auto add = [&](const std::string& what, auto change) {
    MakerDesign m = inside;
    m.name = std::string(c.number) + " " + what;
    change(m.d);
    LoadBeside(c, m, -500);
    designs.push_back(m);
  };
  const int span_max = c.span_max * 10, span_min = c.span_min * 10;
  add("span at its largest", [&](Design& d) { d.span = span_max; });
  add("span 1 cm longer", [&](Design& d) { d.span = span_max + 10; });
  if (span_min != 0) {
    add("span at its least", [&](Design& d) { d.span = span_min; });
    add("span 1 cm shorter", [&](Design& d) { d.span = span_min - 10; });
  }
  add("at its least thickness", [&](Design& d) { d.thickness = c.t_min; });
  add("1 mm thinner", [&](Design& d) { d.thickness = c.t_min - 1; });
  if (c.t_max != 0) {
    add("at its largest thickness", [&](Design& d) { d.thickness = c.t_max; });
    add("1 mm thicker", [&](Design& d) { d.thickness = c.t_max + 1; });
  }
  std::vector<int> load_spans = {inside.d.span};
  if (c.load_break != 0) load_spans.insert(load_spans.end(), {c.load_break * 10, c.load_break * 10 + 10});
  const std::vector<double> offsets = !c.slab_load ? std::vector<double>{0, 1}
                                      : c.fits != nullptr ? std::vector<double>{-0.01, 0.01, 0.99, 1.01}
                                                          : std::vector<double>{-0.01, 0.01};
  for (int span : load_spans) {
    for (double offset : offsets) {
      MakerDesign m = inside;
      m.d.span = span;
      LoadBeside(c, m, offset);
      m.name = std::string(c.number) + " " + std::to_string(span / 10) + " cm, load " + FloatToStr(offset) +
               " above its limit";
      designs.push_back(m);
    }
  }
  add("φ6-150 mesh", [](Design& d) { d.rebar_button = 10; });
  add("φ6-100 mesh", [](Design& d) { d.rebar_button = 11; });
  add("plug welds", [](Design& d) { d.connection = PlugWeld; d.pitch_y = "200"; });
  add("shot pins", [](Design& d) { d.connection = ShotPin; d.pitch_y = "200"; });
  add("headed studs", [](Design& d) { d.connection = HeadedStud; d.pitch_y = "300"; });
  if ((c.joints & kStuds) != 0) {
    add("13-mm studs", [](Design& d) { d.diameter_index = 0; });
    if (c.stud_min != 0) {
      add("studs at their least length", [&](Design& d) { d.stud_length = std::to_string(c.stud_min); });
      add("studs 1 mm shorter", [&](Design& d) { d.stud_length = std::to_string(c.stud_min - 1); });
    }
  }
  add("the other concrete", [&](Design& d) { d.concrete = c.lightweight ? Normal : Light1; });
  if (c.lightweight) add("the second lightweight concrete", [](Design& d) { d.concrete = Light2; });
  add("the other support", [](Design& d) { d.simple = !d.simple; });
  add("the other deck", [](Design& d) { d.deck = d.deck == 50 ? 75 : 50; });
  if (c.py300) {
    add("Py 300", [](Design& d) { d.pitch_y = "300"; });
    add("Py 301", [](Design& d) { d.pitch_y = "301"; });
  }
  if (c.fc_min != 0) {
    add("Fc 18", [](Design& d) { d.fc_index = 0; });
    add("Fc 24", [](Design& d) { d.fc_index = 2; });
    for (int fc : {c.fc_min - 1, c.fc_min, c.fc_max, c.fc_max + 1}) {
      MakerDesign m = inside;
      m.fc = fc;
      m.name = std::string(c.number) + " Fc " + std::to_string(fc);
      designs.push_back(m);
    }
  }
  return designs;
}

// After the calculation: the slab's load and, where the design names one, Fc.
inline void SetLoadAndFc(const MakerDesign& m) {
  SetSlabLoad(m.w3);
  if (m.fc != 0) ConcreteFc = m.fc;
}

// The certificate's number and its mark by the rule, as the panel and the appendix write it.
inline std::string MarkedByTheRule(const MakerCertificate& c, const MakerDesign& m) {
  return std::string(c.number) + " [" + (MakerCertifiedByTheRules(c, m) ? " ○ " : " × ") + "]";
}

// Every certificate's designs at its limits, each design once.
inline std::vector<MakerDesign> EveryMakerCertificateAtItsLimits() {
  std::vector<MakerDesign> all;
  std::set<std::string> seen;
  for (const MakerCertificate& c : kMakerCertificates) {
    for (const MakerDesign& m : AtTheLimitsOf(c)) {
      const Design& d = m.d;
      const std::string key = std::to_string(d.deck) + d.live + "/" + d.finish + "/" + d.stud_length + "/" + d.pitch_y +
                              "/" + std::to_string(d.fire) + std::to_string(d.simple) + std::to_string(d.concrete) +
                              "/" + std::to_string(d.span) + "/" + std::to_string(d.thickness) + "/" +
                              std::to_string(d.rebar_button) + std::to_string(d.connection) +
                              std::to_string(d.diameter_index) + "/" + std::to_string(m.w3) + "/" +
                              std::to_string(FcOf(m)) + "/" + std::to_string(m.fc != 0);
      if (seen.insert(key).second) all.push_back(m);
    }
  }
  return all;
}

}  // namespace firetest
