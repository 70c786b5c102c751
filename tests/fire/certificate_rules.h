// The association's certificates written out from their own text, and the marks their rules give a
// design: the fire tests judge the program's marks against these, never against its own table.
#pragma once

#include <array>
#include <string>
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
