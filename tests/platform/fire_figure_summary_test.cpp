// The list of certificates at the foot of a fire figure ("■この図の認定一覧") is read as an engineer
// reads it: each row names a certificate and the conditions under which the floor lies inside it. Every
// design a row admits must lie inside that certificate as the certificates themselves state it, at
// every span the row names; a row may be stricter than its certificate, never looser.
//
// The figures are read from load_data as the player draws them (texts with their positions); the
// certificates' rules are written out below from the certificates' own text, not taken from the
// program's fire check.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/metafile.h"
#include "tests/support/text_catcher.h"

namespace {

namespace fs = std::filesystem;

fs::path LoadDataDir() {
  return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "load_data";
}

// ---- the texts of a figure, where the player puts them

struct PlacedText {
  double x;
  double baseline;
  std::string text;
};

std::vector<PlacedText> TextsOf(const std::string& file, int width, int height) {
  const TMetafile mf = TMetafile::LoadFromFile((LoadDataDir() / file).string());
  kztest::TextCatcher device(4000);
  {
    QPainter p(&device);
    mf.Paint(p, TRect{0, 0, width, height});
  }
  std::vector<PlacedText> texts;
  for (const auto& item : device.engine.items) texts.push_back({item.onDevice.x(), item.onDevice.y(), item.text});
  return texts;
}

// One line of the drawing: its texts left to right (a text may reach the player in pieces).
struct Line {
  double baseline;
  std::vector<PlacedText> texts;
};

std::vector<Line> LinesOf(std::vector<PlacedText> texts) {
  std::sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
    return std::lround(a.baseline) != std::lround(b.baseline) ? a.baseline < b.baseline : a.x < b.x;
  });
  std::vector<Line> lines;
  for (const PlacedText& t : texts) {
    if (lines.empty() || std::abs(lines.back().baseline - t.baseline) > 2) lines.push_back({t.baseline, {}});
    lines.back().texts.push_back(t);
  }
  for (Line& l : lines)
    std::sort(l.texts.begin(), l.texts.end(), [](const PlacedText& a, const PlacedText& b) { return a.x < b.x; });
  return lines;
}

// The line's texts by column: each text goes to the last column starting at or left of it.
std::vector<std::string> Cells(const Line& line, const std::vector<double>& columns) {
  std::vector<std::string> cells(columns.size());
  for (const PlacedText& t : line.texts) {
    int column = -1;
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (t.x >= columns[c] - 1) column = static_cast<int>(c);
    if (column >= 0) cells[column] += t.text;
  }
  return cells;
}

std::string TextOf(const Line& line);

// Where the heading `text` starts: the piece of the line it begins with (the player may hand a heading
// over in several pieces).
double XOf(const Line& line, const std::string& text) {
  const std::size_t at = TextOf(line).find(text);
  std::size_t offset = 0;
  for (const PlacedText& t : line.texts) {
    if (offset == at) return t.x;
    offset += t.text.size();
  }
  ADD_FAILURE() << "no heading " << text << " in " << TextOf(line);
  return 0;
}

std::string TextOf(const Line& line) {
  std::string s;
  for (const PlacedText& t : line.texts) s += t.text;
  return s;
}

bool IsCertificateNumber(const std::string& s) {
  return s.size() == 12 && s.rfind("FP", 0) == 0 && s.compare(5, 3, "FL-") == 0;
}

// ---- a row as written, and what it admits

enum Joint { kWeld, kStud, kPin };

struct JointRule {
  std::vector<Joint> kinds;
  bool stud16 = false;   // studs of 16 mm or more
  int stud_min = 0;      // least stud length in mm, 0: none named
  bool px300 = false;    // pitch along the deck at most 300 mm
  bool py300 = false;    // pitch across the deck at most 300 mm
};

struct Row {
  std::string text;  // as written, for the reports
  std::string certificate;
  std::vector<bool> supports;  // simple?
  int span_lo_mm = 500;        // the least span the program takes
  int span_hi_mm = 0;
  std::vector<bool> lightweights;
  int fc_lo = 18, fc_hi = 24;  // the program's strengths unless the row names a range
  int t_min = 0;
  int t_max = 600;  // the program's thickest slab unless the row names a limit
  bool thickness_is_composite = false;  // t' (thickness up to 100 mm counted)
  bool no_phi6_150 = false, no_phi6 = false;
  int load_kind = 0;  // 1, 2, 3: w1, w2, w3
  bool load_by_formula = false;
  double load_limit = 0;
  int plate = 10;  // the thinnest plate the row admits, x 10
  JointRule joints;
};

bool Take(std::string& s, const std::string& prefix) {
  if (s.rfind(prefix, 0) != 0) return false;
  s.erase(0, prefix.size());
  return true;
}

int TakeNumber(std::string& s) {
  std::size_t n = 0;
  while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
  if (n == 0) throw std::runtime_error("a number expected at \"" + s + "\"");
  const int v = std::stoi(s.substr(0, n));
  s.erase(0, n);
  return v;
}

void Expect(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// Cells: number, support, span, concrete, thickness, mesh; then load, plate, connection.
Row ParseRow(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  Row r;
  for (const auto& c : first) r.text += c + " | ";
  for (const auto& c : second) r.text += c + " | ";
  r.certificate = first[0];
  Expect(IsCertificateNumber(r.certificate), "certificate number");

  const std::string support = first[1];
  if (support == "連続") r.supports = {false};
  else if (support == "単純") r.supports = {true};
  else if (support == "単純/連続") r.supports = {false, true};
  else throw std::runtime_error("support " + support);

  std::string span = first[2];
  if (Take(span, "L≦")) {
    r.span_hi_mm = TakeNumber(span) * 10;
  } else {
    const int lo = TakeNumber(span) * 10;
    if (Take(span, "＜L≦")) r.span_lo_mm = lo + 1;
    else if (Take(span, "≦L≦")) r.span_lo_mm = lo;
    else throw std::runtime_error("span " + first[2]);
    r.span_hi_mm = TakeNumber(span) * 10;
  }
  Expect(span.empty(), "span " + first[2]);

  std::string concrete = first[3];
  if (Take(concrete, "普通・軽量")) r.lightweights = {false, true};
  else if (Take(concrete, "普通")) r.lightweights = {false};
  else if (Take(concrete, "軽量")) r.lightweights = {true};
  else throw std::runtime_error("concrete " + first[3]);
  if (Take(concrete, "Fc")) {
    r.fc_lo = TakeNumber(concrete);
    Expect(Take(concrete, "～"), "Fc range");
    r.fc_hi = TakeNumber(concrete);
  }
  Take(concrete, "(S梁)");  // the supporting beams' note: no rule of the check
  Expect(concrete.empty(), "concrete " + first[3]);

  std::string t = first[4];
  if (Take(t, "t'≧")) {
    r.thickness_is_composite = true;
    r.t_min = TakeNumber(t);
  } else if (Take(t, "t≧")) {
    r.t_min = TakeNumber(t);
  } else {
    r.t_min = TakeNumber(t);
    Expect(Take(t, "≦t≦"), "thickness " + first[4]);
    r.t_max = TakeNumber(t);
  }
  Expect(t.empty(), "thickness " + first[4]);

  const std::string mesh = first[5];
  if (mesh == "φ6-150不可") r.no_phi6_150 = true;
  else if (mesh == "φ6不可") r.no_phi6 = true;
  else Expect(mesh == "－", "mesh " + mesh);

  std::string load = second[0];
  Expect(Take(load, "w"), "load " + second[0]);
  r.load_kind = TakeNumber(load);
  Expect(Take(load, "≦"), "load " + second[0]);
  if (Take(load, "表の式")) r.load_by_formula = true;
  else r.load_limit = TakeNumber(load);
  Expect(load.empty(), "load " + second[0]);

  if (second[1] == "1.2以上") r.plate = 12;
  else Expect(second[1] == "－", "plate " + second[1]);

  std::string joint = second[2];
  if (joint == "－") {
    r.joints.kinds = {kWeld, kPin, kStud};
  } else {
    while (true) {
      if (Take(joint, "溶")) r.joints.kinds.push_back(kWeld);
      else if (Take(joint, "鋲")) r.joints.kinds.push_back(kPin);
      else if (Take(joint, "ス")) r.joints.kinds.push_back(kStud);
      else throw std::runtime_error("connection " + second[2]);
      if (!Take(joint, "・")) break;
    }
    if (Take(joint, "(")) {
      while (!Take(joint, ")")) {
        if (Take(joint, "径16以上")) r.joints.stud16 = true;
        else if (Take(joint, "長さ")) {
          r.joints.stud_min = TakeNumber(joint);
          Expect(Take(joint, "以上"), "stud length");
        } else {
          throw std::runtime_error("connection " + second[2]);
        }
        Take(joint, "、");
      }
    }
    if (Take(joint, "、Px・Py≦300")) r.joints.px300 = r.joints.py300 = true;
    else if (Take(joint, "、Py≦300")) r.joints.py300 = true;
    Expect(joint.empty(), "connection " + second[2]);
  }
  return r;
}

// The rows of a figure's list, or nothing when it has none; the certificate numbers drawn above it.
struct Summary {
  std::vector<Row> rows;
  std::set<std::string> shown;  // the certificates the figure shows
};

Summary SummaryOf(const std::string& file, int height) {
  const std::vector<Line> lines = LinesOf(TextsOf(file, 438, height));
  Summary s;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    if (TextOf(lines[i]) == "■この図の認定一覧") break;
    for (const PlacedText& t : lines[i].texts)
      if (IsCertificateNumber(t.text)) s.shown.insert(t.text);
  }
  for (; i < lines.size() && TextOf(lines[i]).rfind("認定番号", 0) != 0; ++i) {}
  if (i + 1 >= lines.size()) return s;
  const Line& head1 = lines[i];
  const Line& head2 = lines[i + 1];
  const std::vector<double> columns1 = {XOf(head1, "認定番号"), XOf(head1, "支持"), XOf(head1, "スパン"),
                                        XOf(head1, "コンクリート"), XOf(head1, "厚さ"), XOf(head1, "溶接金網")};
  const std::vector<double> columns2 = {XOf(head2, "荷重"), XOf(head2, "板厚"), XOf(head2, "鉄骨梁との接合")};
  for (i += 2; i + 1 < lines.size(); i += 2) {
    const std::vector<std::string> first = Cells(lines[i], columns1);
    if (!IsCertificateNumber(first[0])) break;
    const std::vector<std::string> second = Cells(lines[i + 1], columns2);
    try {
      s.rows.push_back(ParseRow(first, second));
    } catch (const std::exception& e) {
      ADD_FAILURE() << file << ": unreadable row (" << e.what() << "): " << first[0] << " " << first[1];
    }
  }
  return s;
}

// ---- the certificates' own rules (the association's ① with its table; the maker's ② to ⑤ and ③R)

struct Design {
  int deck = 50;
  bool reinforced = false;  // fire-protection bars
  bool simple = false;
  double L = 0;  // design span, cm
  bool lightweight = false;
  int t = 80;          // concrete above the ribs, mm
  int mesh = 0;        // 0 φ6-150, 1 φ6-100, 2 D10 bars
  int plate = 12;      // x 10
  Joint joint = kStud;
  int stud_diameter = 16;
  int stud_length = 100;
  int px = 300, py = 300;
  int fc = 21;
  double w1 = 0, w2 = 0, w3 = 0;  // N/m²
};

double Sq(double L) { return (L / 100) * (L / 100); }

// The association's certificate rows: concrete, hours, largest span (cm), least thickness (mm), the
// φ6 mesh the row assumes (150, 100 or 0 for none).
struct AssociationRow {
  bool lightweight;
  int hours;
  int span;
  int t;
  int mesh;
};
std::vector<AssociationRow> AssociationTable(int deck, bool simple) {
  if (deck == 50 && !simple) return {{false, 1, 300, 80, 150}, {true, 1, 300, 80, 150}, {false, 2, 270, 95, 100}, {true, 2, 270, 85, 100}};
  if (deck == 50) return {{false, 1, 270, 80, 150}, {true, 1, 270, 80, 150}, {false, 2, 270, 95, 100}, {true, 2, 270, 85, 100}};
  if (!simple)
    return {{false, 1, 340, 80, 150}, {false, 1, 360, 90, 100}, {true, 1, 340, 80, 150}, {false, 2, 340, 90, 100},
            {false, 2, 360, 95, 0},   {true, 2, 340, 85, 100},  {true, 2, 360, 90, 0}};
  return {{false, 1, 340, 80, 150}, {true, 1, 340, 80, 150}, {false, 2, 340, 90, 100}, {true, 2, 340, 85, 100}};
}

// The association's permissible load w1 as its tables give it, and whether the load lets the
// certificate of `hours` and support through (before its table).
double AssociationFormula(int deck, double L) {
  if (deck == 75) return L <= 250 ? 9800 : 5400 * (340 / L) * (340 / L);
  return L <= 200 ? 9800 : 5400 * (270 / L) * (270 / L);
}
bool AssociationLoadPasses(const Design& d, int hours) {
  const double L = d.L;
  double P = 0;
  if ((d.deck == 50 && L <= 200) || (d.deck == 75 && L <= 250)) P = 9800;
  else if (d.deck == 75 && L <= 340) P = 5400 * (340 / L) * (340 / L);
  else if (d.deck == 50 && L <= 300) P = 5400 * (270 / L) * (270 / L);
  if (P != 0) {
    if (d.w1 > P) return false;
    return !(d.deck == 50 && L > 270) || (hours == 1 && !d.simple);
  }
  if (d.deck == 75 && L <= 360 && !d.simple) return hours == 1 ? d.w1 <= 4400 : d.w1 <= 5400;
  return false;
}

bool AssociationAdmits(const std::string& number, const Design& d) {
  const int hours = number.compare(0, 5, "FP060") == 0 ? 1 : 2;
  const bool simple = number == "FP060FL-A003" || number == "FP120FL-A004";
  if (d.simple != simple || d.plate == 10) return false;
  if (!AssociationLoadPasses(d, hours)) return false;
  bool found = false;
  for (const AssociationRow& row : AssociationTable(d.deck, d.simple)) {
    if (row.hours != hours || row.lightweight != d.lightweight || d.L > row.span || d.t < row.t) continue;
    if ((row.mesh == 100 && d.mesh == 0) || (row.mesh == 0 && d.mesh != 2)) return false;
    found = true;
    break;
  }
  if (!found) return false;
  // On steel beams a span above 340 cm needs headed studs of 16 mm or more at pitches up to 300 mm.
  if (d.L > 340 && (d.joint != kStud || d.stud_diameter == 13 || d.px > 300 || d.py > 300)) return false;
  return true;
}

struct MakerRule {
  const char* number;
  int deck;
  bool reinforced;
  int support;  // 0 both, 1 continuous only, 2 simple only
  int concrete;  // 0 normal, 1 lightweight
  double span_min, span_max;
  int t_min, t_max;  // t_min applies to t' when composite
  bool composite;    // t' (up to 100 mm) rather than t
  std::vector<Joint> joints;
  int stud_min;  // least stud length
  bool stud16;
  bool py300;
  bool no_phi6_150;
  int fc_min, fc_max;  // 0: none
  int load_kind;
  double (*permissible)(double L);
  bool (*fits)(double L, double w);  // nullptr: w <= permissible(L)
};

const MakerRule kMakerRules[] = {
    {"FP060FL-B101", 50, false, 0, 0, 0, 270, 80, 0, true, {kWeld, kPin, kStud}, 80, false, true, false, 0, 0, 2,
     [](double) { return 5400.0; }, nullptr},
    {"FP060FL-B102", 50, false, 0, 0, 0, 300, 80, 0, true, {kWeld, kPin, kStud}, 80, false, true, false, 0, 0, 2,
     [](double) { return 3500.0; }, nullptr},
    {"FP060FL-B103", 50, false, 0, 0, 0, 270, 80, 0, true, {kStud}, 80, true, true, false, 0, 0, 2,
     [](double) { return 7000.0; }, nullptr},
    {"FP060FL-B104", 75, false, 0, 0, 0, 300, 80, 0, true, {kWeld, kStud}, 105, false, true, false, 0, 0, 2,
     [](double) { return 5400.0; }, nullptr},
    {"FP060FL-B105", 75, false, 0, 0, 0, 340, 80, 100, false, {kStud}, 0, true, true, false, 0, 0, 2,
     [](double) { return 3500.0; }, nullptr},
    {"FP120FL-B106", 75, false, 0, 0, 0, 250, 90, 0, false, {kWeld, kStud}, 105, false, true, true, 0, 0, 2,
     [](double) { return 6000.0; }, nullptr},
    {"FP120FL-B112", 50, false, 0, 0, 0, 300, 80, 0, true, {kStud}, 80, true, false, false, 15, 42, 3,
     [](double L) { return L <= 237 ? 17520 : 98490 / Sq(L); }, nullptr},
    {"FP120FL-B111", 50, false, 1, 0, 0, 340, 80, 0, true, {kStud}, 80, true, false, false, 15, 42, 3,
     [](double L) { return L <= 237 ? 17520 : 98490 / Sq(L); }, nullptr},
    {"FP120FL-B107", 75, false, 0, 0, 0, 320, 80, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double L) { return L < 240 ? 22850 : 131600 / Sq(L); }, nullptr},
    {"FP120FL-B108", 75, false, 1, 0, 0, 360, 80, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double L) { return L < 240 ? 22850 : 131600 / Sq(L); }, nullptr},
    {"FP120FL-B109", 75, false, 0, 1, 0, 320, 80, 0, true, {kStud}, 110, true, false, false, 18, 40, 3,
     [](double L) { return L < 240 ? std::min(21790.0, 125500 / Sq(L)) : 125500 / Sq(L); }, nullptr},
    {"FP120FL-B110", 75, false, 1, 1, 0, 360, 80, 0, true, {kStud}, 110, true, false, false, 18, 40, 3,
     [](double L) { return L < 240 ? std::min(21790.0, 125500 / Sq(L)) : 125500 / Sq(L); }, nullptr},
    {"FP120FL-B117", 75, true, 1, 0, 0, 360, 90, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double) { return 16400.0; }, nullptr},
    {"FP120FL-B118", 75, true, 0, 0, 0, 320, 90, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double) { return 16400.0; }, nullptr},
    {"FP120FL-B119", 75, true, 1, 1, 0, 360, 85, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double L) { return L <= 300 ? 22760 : 204800 / Sq(L); },
     [](double L, double w) { return L <= 300 ? w <= 22760 : std::trunc(204800 / Sq(L) - w) >= 0; }},
    {"FP120FL-B120", 75, true, 0, 1, 0, 320, 85, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double) { return 15800.0; }, nullptr},
    {"FP120FL-B113", 75, true, 2, 0, 320, 360, 80, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double L) { return 131600 / Sq(L); }, nullptr},
    {"FP120FL-B114", 75, true, 2, 1, 320, 360, 80, 0, true, {kStud}, 110, true, true, true, 0, 0, 3,
     [](double L) { return 125500 / Sq(L); }, nullptr},
};

const MakerRule* MakerRuleOf(const std::string& number) {
  for (const MakerRule& m : kMakerRules)
    if (number == m.number) return &m;
  return nullptr;
}

bool MakerAdmits(const MakerRule& m, const Design& d) {
  if (d.deck != m.deck || d.reinforced != m.reinforced) return false;
  if ((m.support == 1 && d.simple) || (m.support == 2 && !d.simple)) return false;
  if (d.lightweight != (m.concrete == 1)) return false;
  if (d.L < m.span_min || d.L > m.span_max) return false;
  const int t = m.composite ? std::min(d.t, 100) : d.t;
  if (t < m.t_min || (m.t_max != 0 && t > m.t_max)) return false;
  if (std::find(m.joints.begin(), m.joints.end(), d.joint) == m.joints.end()) return false;
  if (d.joint == kStud && (d.stud_length < m.stud_min || (m.stud16 && d.stud_diameter == 13))) return false;
  if (m.py300 && d.py > 300) return false;
  if (m.no_phi6_150 && d.mesh == 0) return false;
  if (m.fc_min != 0 && (d.fc < m.fc_min || d.fc > m.fc_max)) return false;
  const double w = m.load_kind == 2 ? d.w2 : d.w3;
  return m.fits != nullptr ? m.fits(d.L, w) : w <= m.permissible(d.L);
}

bool IsAssociation(const std::string& number) { return number.compare(8, 1, "A") == 0; }

bool Admits(const std::string& number, const Design& d) {
  if (IsAssociation(number)) return d.reinforced == (number == "FP060FL-A003" || number == "FP120FL-A004") &&
                                        AssociationAdmits(number, d);
  const MakerRule* m = MakerRuleOf(number);
  return m != nullptr && MakerAdmits(*m, d);
}

// The load "表の式" stands for: the certificate's permissible load as its table gives it.
std::optional<double> TableFormula(const std::string& number, int deck, double L) {
  if (IsAssociation(number)) return AssociationFormula(deck, L);
  const MakerRule* m = MakerRuleOf(number);
  if (m == nullptr || (m->permissible(0) == m->permissible(1000))) return std::nullopt;  // a fixed load
  return m->permissible(L);
}

// The designs at the edges of what a row admits, one span after another: the least thickness (and the
// largest), each mesh and connection it does not exclude at the laxest stud, pitch, plate and strength
// it allows, the load at its limit and every load it does not name far beyond any limit. The first
// design the row admits and its certificate does not, or "".
std::string FirstAdmittedOutside(const Row& r, int deck, bool reinforced) {
  const double kHuge = 1e9;
  for (int span = r.span_lo_mm; span <= r.span_hi_mm; ++span) {
    const double L = span / 10.0;
    double limit = r.load_limit;
    if (r.load_by_formula) {
      const std::optional<double> f = TableFormula(r.certificate, deck, L);
      if (!f) return "\"表の式\": the certificate's table gives no formula";
      limit = *f;
    }
    for (bool simple : r.supports)
      for (bool lightweight : r.lightweights)
        for (int t : {r.t_min, r.t_max})
          for (int mesh = 0; mesh < 3; ++mesh) {
            if ((mesh == 0 && (r.no_phi6_150 || r.no_phi6)) || (mesh == 1 && r.no_phi6)) continue;
            for (Joint joint : r.joints.kinds)
              for (int fc : {r.fc_lo, r.fc_hi}) {
                Design d;
                d.deck = deck;
                d.reinforced = reinforced;
                d.simple = simple;
                d.L = L;
                d.lightweight = lightweight;
                d.t = t;
                d.mesh = mesh;
                d.plate = r.plate;
                d.joint = joint;
                d.stud_diameter = r.joints.stud16 ? 16 : 13;
                d.stud_length = r.joints.stud_min != 0 ? r.joints.stud_min : deck == 50 ? 80 : 105;
                d.px = r.joints.px300 ? 300 : 600;
                // Plug welds and shot pins sit in the deck's valleys at the fixed pitch of 200 mm.
                d.py = joint != kStud ? 200 : r.joints.py300 ? 300 : 600;
                d.fc = fc;
                d.w1 = r.load_kind == 1 ? limit : kHuge;
                d.w2 = r.load_kind == 2 ? limit : kHuge;
                d.w3 = r.load_kind == 3 ? limit : kHuge;
                if (!Admits(r.certificate, d)) {
                  std::ostringstream why;
                  why << "L " << L << " cm, " << (simple ? "simple" : "continuous") << ", "
                      << (lightweight ? "lightweight" : "normal") << " t " << t << ", mesh "
                      << (mesh == 0 ? "φ6-150" : mesh == 1 ? "φ6-100" : "D10") << ", joint " << joint
                      << ", Fc " << fc << ", w" << r.load_kind << " " << limit;
                  return why.str();
                }
              }
          }
  }
  return "";
}

struct FireFigure {
  const char* file;
  int height;
  int deck;
  bool reinforced;
};

// The figures that carry a list at their foot.
const FireFigure kListedFigures[] = {
    {"taika1-50.emf", 2097, 50, false}, {"taika1-75.emf", 1929, 75, false}, {"taika2-50.emf", 1304, 50, false},
    {"taika2-75.emf", 3390, 75, false}, {"taika2-75T.emf", 3636, 75, true},
};

TEST(FireFigureSummary, EveryRowIsAtLeastAsStrictAsItsCertificate) {
  for (const FireFigure& f : kListedFigures) {
    SCOPED_TRACE(f.file);
    const Summary s = SummaryOf(f.file, f.height);
    ASSERT_FALSE(s.rows.empty()) << "no list read";
    std::set<std::string> listed;
    for (const Row& r : s.rows) {
      listed.insert(r.certificate);
      const std::string outside = FirstAdmittedOutside(r, f.deck, f.reinforced);
      EXPECT_EQ(outside, "") << "the row admits a floor its certificate does not: " << r.text;
    }
    EXPECT_EQ(listed, s.shown) << "the list names the certificates the figure shows";
  }
}

// The rules above, at a few points worked by hand from the certificates, so that a slip in writing
// them out does not let a loose row through.
TEST(FireFigureSummary, CertificateRulesAtHandWorkedPoints) {
  Design d;
  d.deck = 75;
  d.L = 350;
  d.t = 90;
  d.mesh = 1;
  d.w1 = 4400;
  d.px = d.py = 300;
  EXPECT_TRUE(Admits("FP060FL-A001", d)) << "75 mm, 350 cm: the row 360/90 with φ6-100 and w1 ≦ 4400";
  d.t = 89;
  EXPECT_FALSE(Admits("FP060FL-A001", d)) << "89 mm is below the 90 the 360-cm row asks";
  d.t = 90;
  d.mesh = 0;
  EXPECT_FALSE(Admits("FP060FL-A001", d)) << "the 360-cm row does not take φ6-150";
  d.mesh = 1;
  d.w1 = 4401;
  EXPECT_FALSE(Admits("FP060FL-A001", d));
  d.lightweight = true;
  d.w1 = 4000;
  EXPECT_FALSE(Admits("FP060FL-A001", d)) << "no lightweight row beyond 340 cm for 1 hour";
  d.lightweight = false;
  d.py = 301;
  EXPECT_FALSE(Admits("FP060FL-A001", d)) << "beyond 340 cm the studs stand at 300 mm or closer";

  Design e;  // 2 hours, 75 mm, 360 cm: 95 mm (90 lightweight) with D10 bars, w1 ≦ 5400
  e.deck = 75;
  e.L = 360;
  e.t = 95;
  e.mesh = 2;
  e.w1 = 5400;
  e.px = e.py = 300;
  EXPECT_TRUE(Admits("FP120FL-A002", e));
  e.mesh = 1;
  EXPECT_FALSE(Admits("FP120FL-A002", e)) << "no φ6 mesh at all";
  e.mesh = 2;
  e.t = 94;
  EXPECT_FALSE(Admits("FP120FL-A002", e));
  e.lightweight = true;
  e.t = 90;
  EXPECT_TRUE(Admits("FP120FL-A002", e));

  Design p;  // 50 mm, 250 cm: P = 5400 × (270/250)² = 6298.56
  p.L = 250;
  p.w1 = 6298;
  EXPECT_TRUE(Admits("FP060FL-A001", p));
  p.w1 = 6299;
  EXPECT_FALSE(Admits("FP060FL-A001", p));

  Design s;  // ④ B119 at 320 cm: 204800 / 3.2² = 20000; 20000.9 still passes, 20001 does not
  s.deck = 75;
  s.reinforced = true;
  s.lightweight = true;
  s.L = 320;
  s.t = 85;
  s.mesh = 2;
  s.stud_length = 110;
  s.w3 = 20000.9;
  EXPECT_TRUE(Admits("FP120FL-B119", s));
  s.w3 = 20001;
  EXPECT_FALSE(Admits("FP120FL-B119", s));
  EXPECT_NEAR(*TableFormula("FP120FL-B109", 75, 230), 21790, 1e-9) << "125500 / 2.3² = 23724 is capped";
  EXPECT_NEAR(*TableFormula("FP120FL-B107", 75, 240), 22847.2222, 1e-3);
  EXPECT_FALSE(TableFormula("FP060FL-B101", 50, 250)) << "a fixed load is no formula";
}

}  // namespace
