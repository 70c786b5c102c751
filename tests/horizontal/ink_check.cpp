/*
 * Recomputes where each text record's glyphs land with Qt text layout, from the font recorded on
 * the record, and reports problems as readable strings: text over text or under an opaque cell
 * painted later, horizontal lines through glyphs, root vinculums shorter than their radicand,
 * fraction bars shorter than the text above or below, and ink past the page's right edge. Findings
 * first builds one Ink per inked text record, in drawing order, holding its glyph boxes, their
 * union and any opaque cell. It then runs the pair pass, the line pass and the edge pass over
 * those inks. An empty result means the page raised nothing.
 */
#include "tests/horizontal/ink_check.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/fonts.h"

namespace inkcheck {
namespace {

QFont FontOf(const CanvasRecord& r, int fontPpi) {
  TFont f;
  f.SetName(r.fontName);
  f.SetSize(r.fontSize);
  f.SetBold(r.bold);
  f.SetUnderline(r.underline);
  return MakeQFont(f, fontPpi);
}

// Glyph boxes of the characters [0, chars) of the text (chars < 0: all), placed as the canvas draws
// the text: the top of its cell at (x1, y1), the baseline the rounded ascent below.
std::vector<QRectF> Boxes(const CanvasRecord& r, int fontPpi, int chars) {
  std::vector<QRectF> out;
  const QFont font = FontOf(r, fontPpi);
  const QString text = QString::fromStdString(r.text);
  // The baseline lies the rounded ascent below the cell top; for example, y1 100 with ascent 11.6
  // gives 112.
  const double baseline = r.y1 + std::lround(QFontMetricsF(font).ascent());
  // One line laid out without a width, so the whole text stays on it.
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return out;
  const int length = chars < 0 ? static_cast<int>(text.size()) : chars;
  for (const QGlyphRun& run : line.glyphRuns(0, length)) {
    const QRawFont raw = run.rawFont();
    const auto indexes = run.glyphIndexes();
    const auto positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const QRectF b = raw.boundingRect(indexes[i]);
      // Zero-size boxes, such as spaces, are skipped so they neither count as ink nor widen the
      // union.
      if (b.width() <= 0 || b.height() <= 0) continue;
      // Raw glyph boxes are relative to the glyph's baseline origin and positions to the line top,
      // so subtracting the line's ascent and adding the canvas baseline places them in page
      // pixels.
      out.push_back(b.translated(r.x1 + positions[i].x(), baseline + positions[i].y() - line.ascent()));
    }
  }
  return out;
}

QRectF Union(const std::vector<QRectF>& boxes) {
  QRectF u;
  // Takes the first box as it is rather than uniting with the initial null rect.
  for (const QRectF& b : boxes) u = u.isNull() ? b : u.united(b);
  return u;
}

std::string Mm(double px, int dpi) {
  char buf[32];
  // Turns pixels back into millimetres; 23.622 px at 600 dpi prints as "1.00 mm".
  std::snprintf(buf, sizeof buf, "%.2f mm", px * 25.4 / dpi);
  return buf;
}

struct Ink {
  const CanvasRecord* record;
  std::vector<QRectF> glyphs;
  QRectF box;
  QRectF cell;  // the painted background of an opaque text
};

// Neighbouring glyphs may touch, and a glyph's box is its outline's rounded to whole pixels: overlaps
// up to 1.5 pixels on screen, 0.1 mm on paper, do not count.
double Tolerance(int dpi) { return std::max(1.5, 0.1 * dpi / 25.4); }

// The intersection's width and height come out negative when the rects are apart; only overlaps
// larger than the tolerance on both axes count.
bool Overlap(const QRectF& a, const QRectF& b, double tolerance, double* w = nullptr, double* h = nullptr) {
  const double ww = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  const double hh = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  if (w) *w = ww;
  if (h) *h = hh;
  return ww > tolerance && hh > tolerance;
}

std::string Quote(const CanvasRecord& r) { return "\"" + r.text + "\""; }

const std::string kRootSign = "√";

// The radicand's ink: the text as far as its first "＝" (what follows the radicand on the same text).
QRectF RadicandInk(const CanvasRecord& r, int fontPpi) {
  const QString text = QString::fromStdString(r.text);
  // The radicand's ink stops at the first full-width equals sign; without one, the whole text
  // counts.
  const int eq = static_cast<int>(text.indexOf(QString::fromUtf8("＝")));
  return Union(Boxes(r, fontPpi, eq < 0 ? -1 : eq));
}

}  // namespace

std::vector<QRectF> GlyphBoxes(const CanvasRecord& r, int fontPpi) { return Boxes(r, fontPpi, -1); }
QRectF InkBox(const CanvasRecord& r, int fontPpi) { return Union(GlyphBoxes(r, fontPpi)); }
QRectF PrefixInkBox(const CanvasRecord& r, int fontPpi, int chars) { return Union(Boxes(r, fontPpi, chars)); }

std::vector<std::string> Findings(const Page& page) {
  std::vector<std::string> out;
  std::vector<Ink> inks;
  for (size_t i = 0; i < page.records.size(); ++i) {
    const CanvasRecord& r = page.records[i];
    if (r.kind != CanvasRecord::Text) continue;
    // Holds a pointer into page.records, so the inks must not outlive the page.
    Ink ink{&r, GlyphBoxes(r, page.fontPpi), {}, {}};
    ink.box = Union(ink.glyphs);
    if (r.opaque) ink.cell = QRectF(r.x1, r.y1, r.x2 - r.x1, r.textHeight);
    // Records with neither ink nor an opaque cell take no part in any check.
    if (ink.box.isNull() && ink.cell.isNull()) continue;
    inks.push_back(std::move(ink));
  }
  const double ppm = page.dpi / 25.4;
  const double tol = Tolerance(page.dpi);
  // The vertical reach for root signs and bars; a 5 mm pitch at 600 dpi gives 0.4 × 5 × 23.622 ≈
  // 47 px.
  const double near = 0.4 * page.pitchMm * ppm;

  // Text over text.
  for (size_t a = 0; a < inks.size(); ++a) {
    for (size_t b = a + 1; b < inks.size(); ++b) {
      const Ink& A = inks[a];
      const Ink& B = inks[b];
      // The same text at the same origin is a repeated draw, not an overlap.
      if (A.record->text == B.record->text && A.record->x1 == B.record->x1 && A.record->y1 == B.record->y1) continue;
      double worst = 0, worstH = 0;
      bool hit = false;
      // The union boxes act as a quick filter before the glyph-by-glyph comparison, which keeps
      // the widest overlap found.
      if (!A.box.isNull() && !B.box.isNull() && Overlap(A.box, B.box, tol)) {
        for (const QRectF& g : A.glyphs)
          for (const QRectF& h : B.glyphs) {
            double w = 0, hh = 0;
            if (Overlap(g, h, tol, &w, &hh)) {
              hit = true;
              if (w > worst) worst = w, worstH = hh;
            }
          }
      }
      // A background painted later covers what is under its cell.
      if (!B.cell.isNull())
        for (const QRectF& g : A.glyphs) {
          double w = 0, hh = 0;
          if (Overlap(g, B.cell, tol, &w, &hh)) hit = true, worst = std::max(worst, w), worstH = std::max(worstH, hh);
        }
      // A pair gives at most one finding, sized by its worst glyph overlap.
      if (hit)
        out.push_back("overlap: " + Quote(*A.record) + " and " + Quote(*B.record) + " by " + Mm(worst, page.dpi) + " x " +
                      Mm(worstH, page.dpi));
    }
  }

  // Horizontal lines: through glyphs, and as bars of fractions and roots.
  for (size_t li = 0; li < page.records.size(); ++li) {
    const CanvasRecord& l = page.records[li];
    // Only horizontal lines of non-zero length are checked.
    if (l.kind != CanvasRecord::Line || l.y1 != l.y2 || l.x1 == l.x2) continue;
    const double x1 = std::min(l.x1, l.x2), x2 = std::max(l.x1, l.x2), y = l.y1;
    const double half = std::max(0.5, l.penWidth / 2.0);
    // A vinculum starts within a root sign and runs on at its top.
    const Ink* sign = nullptr;
    const Ink* radicand = nullptr;
    // A sign matches when the line's left end lies within 1 px of its box and the line is within
    // near of its top; the last match wins, and its radicand is the next text record in drawing
    // order.
    for (size_t k = 0; k < inks.size(); ++k) {
      const Ink& s = inks[k];
      if (s.record->text != kRootSign) continue;
      if (x1 >= s.box.left() - 1 && x1 <= s.box.right() + 1 && std::abs(y - s.box.top()) <= near) {
        sign = &s;
        if (k + 1 < inks.size()) radicand = &inks[k + 1];
      }
    }
    for (const Ink& t : inks) {
      if (&t == sign) continue;
      for (const QRectF& g : t.glyphs)
        if (y - half > g.top() + tol && y + half < g.bottom() - tol && std::min(x2, g.right()) - std::max(x1, g.left()) > tol) {
          out.push_back("through: the line at y " + std::to_string(l.y1) + " from x " + std::to_string(l.x1) + " to " +
                        std::to_string(l.x2) + " crosses " + Quote(*t.record));
          break;
        }
    }
    if (sign != nullptr) {
      if (radicand == nullptr) continue;
      const QRectF r = RadicandInk(*radicand->record, page.fontPpi);
      if (r.isNull()) continue;
      // The vinculum must reach both ends of the radicand's ink, give or take the tolerance.
      if (x1 > r.left() + tol || x2 < r.right() - tol)
        out.push_back("short root: the vinculum over " + Quote(*radicand->record) + " leaves " +
                      Mm(std::max(0.0, x1 - r.left()), page.dpi) + " on the left and " +
                      Mm(std::max(0.0, r.right() - x2), page.dpi) + " on the right uncovered");
      // A root's vinculum is never also checked as a fraction bar.
      continue;
    }
    std::vector<const Ink*> above, below;
    for (const Ink& t : inks) {
      if (t.box.isNull() || std::min(x2, t.box.right()) - std::max(x1, t.box.left()) <= 0) continue;
      if (t.box.bottom() <= y && t.box.bottom() >= y - near) above.push_back(&t);
      if (t.box.top() >= y && t.box.top() <= y + near) below.push_back(&t);
    }
    // A line is taken as a bar only with text both just above and just below it, so a lone rule is
    // skipped.
    if (above.empty() || below.empty()) continue;
    for (const auto* part : {&above, &below})
      for (const Ink* t : *part)
        if (x1 > t->box.left() + tol || x2 < t->box.right() - tol)
          out.push_back("short bar: the bar at y " + std::to_string(l.y1) + " leaves " + Quote(*t->record) + " uncovered by " +
                        Mm(std::max(0.0, x1 - t->box.left()), page.dpi) + " on the left and " +
                        Mm(std::max(0.0, t->box.right() - x2), page.dpi) + " on the right");
  }

  // A negative rightEdge turns the edge check off.
  if (page.rightEdge >= 0)
    for (const Ink& t : inks)
      if (!t.box.isNull() && t.box.right() > page.rightEdge + tol)
        out.push_back("past edge: " + Quote(*t.record) + " by " + Mm(t.box.right() - page.rightEdge, page.dpi));
  return out;
}

}  // namespace inkcheck
