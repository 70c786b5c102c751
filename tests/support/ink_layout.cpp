/*
 * Records of one drawing pass go in and fault reports come out: CheckInkLayout turns each recorded
 * text into per-character ink boxes through CellInk, each line or rectangle into stroke boxes
 * through StrokeBox, and groups a text's inked characters into terms. It then runs five passes
 * over these lists, for text over text, backgrounds, texts across lines, fraction bars and edges
 * and frame, each comparing boxes with OverlapX and OverlapY against one tolerance. CellInk keeps
 * a cache for the life of the process, so the same text in the same font is laid out only once.
 * The two surface builders fill in the scale, bounds, frame and line pitch that the checks read.
 */
#include "tests/support/ink_layout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform/fonts.h"

namespace kztest {

namespace {

// A box with zero or negative width or height is not Valid, for example a filled rectangle too
// small to have an inside once its one-pixel border is taken off.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool Valid() const { return right > left && bottom > top; }
};

// Overlap of two boxes in each direction (negative when apart).
double OverlapX(const Box& a, const Box& b) { return std::min(a.right, b.right) - std::max(a.left, b.left); }
// For example, spans 0..10 and 8..20 overlap by 2, while spans 0..5 and 8..20 give -3.
double OverlapY(const Box& a, const Box& b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

// ---- Ink of a text ------------------------------------------------------------------------------------

using InkKey = std::tuple<std::string, int, int, bool, bool, std::string>;

// Character boxes relative to the top-left of the text cell.
const std::vector<InkBox>& CellInk(const CanvasRecord& r, int ppi) {
  // Keyed on everything that changes the shape of the ink and not on colour, so recoloured copies
  // share an entry; std::map keeps references stable, so the reference returned stays valid after
  // later insertions.
  static std::map<InkKey, std::vector<InkBox>> cache;
  const InkKey key{r.fontName, r.fontSize, ppi, r.bold, r.underline, r.text};
  const auto known = cache.find(key);
  if (known != cache.end()) return known->second;

  TFont font;
  font.SetName(r.fontName);
  font.SetSize(r.fontSize);
  font.SetBold(r.bold);
  font.SetUnderline(r.underline);
  const QFont qfont = MakeQFont(font, ppi);
  // The ascent is rounded to whole pixels, matching where the canvas puts the baseline under the
  // top of the text cell.
  const double ascent = std::lround(QFontMetricsF(qfont).ascent());
  const QString text = QString::fromStdString(r.text);
  QTextLayout layout(text, qfont);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  std::vector<InkBox> boxes;
  for (int i = 0; i < text.size();) {
    // A surrogate pair is one character, so the ink of a character outside the basic plane becomes
    // one box and not two.
    const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    // Blanks, including the full-width blank, get no box, so the boxes returned line up with the
    // shown characters only.
    if (!character.trimmed().isEmpty() && character != QString::fromUtf8("　")) {
      InkBox ink;
      ink.character = character.toStdString();
      bool any = false;
      for (const QGlyphRun& run : layout.glyphRuns(i, length)) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
          const QRectF bounds = raw.boundingRect(glyphs[g]);
          if (bounds.isEmpty()) continue;
          const double left = positions[g].x() + bounds.left();
          // The glyph position is on the baseline of the laid-out line; taking off the layout's
          // own ascent gives its depth below the line top, and adding the rounded ascent moves it
          // to the canvas baseline. For example, with a rounded ascent of 14 and glyph bounds
          // starting 10 above the baseline, the ink top is 4.
          const double top = ascent + (positions[g].y() - line.ascent()) + bounds.top();
          const double right = left + bounds.width();
          const double bottom = top + bounds.height();
          if (!any) {
            ink.left = left, ink.top = top, ink.right = right, ink.bottom = bottom;
            any = true;
          } else {
            ink.left = std::min(ink.left, left), ink.top = std::min(ink.top, top);
            ink.right = std::max(ink.right, right), ink.bottom = std::max(ink.bottom, bottom);
          }
        }
      }
      // A character whose glyphs all have empty bounds gets no box either.
      if (any) boxes.push_back(ink);
    }
    i += length;
  }
  // The box list is moved into the cache and returned by reference, so callers that change it must
  // copy it first, as TextInk does.
  return cache.emplace(key, std::move(boxes)).first->second;
}

// ---- What a surface holds -----------------------------------------------------------------------------

struct Glyph {
  Box box;
  std::string character;
  size_t record = 0;
};

struct Stroke {  // a line, or one edge of a rectangle
  Box box;
  size_t record = 0;
  bool horizontal = false;
  int length = 0;
  double cap = 0;  // how far the pen reaches past the line's ends
};

struct Term {  // characters between blanks and relation signs
  Box box;
  std::string text;
  size_t record = 0;
};

// Plain string comparison against the UTF-8 bytes, so both the full-width and the ASCII forms have
// to be listed.
bool IsTermBreak(const std::string& c) {
  static const char* const kBreaks[] = {"＝", "=", "≦", "≧", "＜", "＞", "<", ">", "≒", "，", ",", "、"};
  return std::any_of(std::begin(kBreaks), std::end(kBreaks), [&](const char* b) { return c == b; });
}

// For example, at 300 dpi (11.81 px per mm) 118 px prints as "10.0".
std::string Mm(const InkSurface& s, double px) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", px / s.pixelsPerMm);
  return buffer;
}

std::string Where(const InkSurface& s, const CanvasRecord& r) {
  if (r.kind == CanvasRecord::Line)
    return "line (" + Mm(s, r.x1) + ", " + Mm(s, r.y1) + ")-(" + Mm(s, r.x2) + ", " + Mm(s, r.y2) + ") mm";
  if (r.kind == CanvasRecord::Rectangle)
    return "box (" + Mm(s, r.x1) + ", " + Mm(s, r.y1) + ")-(" + Mm(s, r.x2) + ", " + Mm(s, r.y2) + ") mm";
  return "\"" + r.text + "\" at (" + Mm(s, r.x1) + ", " + Mm(s, r.y1) + ") mm";
}

Box StrokeBox(int x1, int y1, int x2, int y2, int penWidth) {
  // half is used only when the pen is thicker than one pixel. For example, pen 3 on
  // (10,20)-(50,20) gives the box 8.5,18.5 to 51.5,21.5.
  const double half = std::max(1, penWidth) / 2.0;
  Box b{static_cast<double>(std::min(x1, x2)), static_cast<double>(std::min(y1, y2)),
        static_cast<double>(std::max(x1, x2)), static_cast<double>(std::max(y1, y2))};
  if (penWidth <= 1) {
    b.right += 1, b.bottom += 1;  // one pixel wide
  } else {
    b.left -= half, b.top -= half, b.right += half, b.bottom += half;
  }
  return b;
}

// The same text drawn again in the same place and font prints as one.
bool SameDrawing(const CanvasRecord& a, const CanvasRecord& b) {
  // Underline is not compared, so two texts that differ only in it still count as one drawing.
  return a.text == b.text && a.x1 == b.x1 && a.y1 == b.y1 && a.fontName == b.fontName && a.fontSize == b.fontSize &&
         a.bold == b.bold && a.color == b.color;
}

}  // namespace

std::vector<InkBox> TextInk(const CanvasRecord& text, int fontPixelsPerInch) {
  // A copy of the cached cell boxes, moved from the cell's top-left to the text's recorded x1, y1.
  std::vector<InkBox> out = CellInk(text, fontPixelsPerInch);
  for (InkBox& b : out) b.left += text.x1, b.right += text.x1, b.top += text.y1, b.bottom += text.y1;
  return out;
}

std::vector<InkFault> CheckInkLayout(const InkSurface& s) {
  const std::vector<CanvasRecord>& records = *s.records;
  // At least 1.5 px, and 0.1 mm once the resolution is high enough: on screen 0.1 mm is only 0.28
  // px, so 1.5 wins; at 600 dpi it is 2.36 px.
  const double tolerance = std::max(1.5, 0.1 * s.pixelsPerMm);
  std::vector<InkFault> faults;
  // One report per kind and pair of things: a text over another is one fault, not one per glyph.
  std::set<std::tuple<std::string, size_t, size_t>> reported;
  auto fault = [&](const char* kind, size_t later, size_t earlier, const std::string& message) {
    // The key puts the later record first; a kind and pair already reported adds nothing more.
    if (reported.emplace(kind, later, earlier).second) faults.push_back({kind, s.name + ": " + message});
  };

  // Glyphs, strokes and terms, in drawing order.
  std::vector<Glyph> glyphs;
  std::vector<Stroke> strokes;
  std::vector<Term> terms;
  // firstGlyph[i] is the index of the first glyph of record i, and the last entry is the total
  // count; because glyphs are added in record order, glyphs[0..firstGlyph[i]) are exactly those of
  // earlier records.
  std::vector<size_t> firstGlyph(records.size() + 1, 0);
  for (size_t i = 0; i < records.size(); ++i) {
    const CanvasRecord& r = records[i];
    firstGlyph[i] = glyphs.size();
    if (r.kind == CanvasRecord::Text) {
      Term term;
      bool open = false;
      const std::vector<InkBox>& cell = CellInk(r, s.fontPixelsPerInch);
      // Terms break at blanks as well: the cell ink leaves them out, so a gap in the text's string
      // between two shown characters is looked for through their order in the string.
      const QString text = QString::fromStdString(r.text);
      size_t next = 0;
      for (int c = 0; c < text.size();) {
        const int length = text.at(c).isHighSurrogate() && c + 1 < text.size() ? 2 : 1;
        const std::string character = text.mid(c, length).toStdString();
        c += length;
        const bool blank = text.mid(c - length, length).trimmed().isEmpty() || character == "　";
        // Characters are matched in order with the cell's ink boxes: a blank, a break sign, or a
        // character that is not the next inked one closes the open term.
        if (blank || IsTermBreak(character) || next >= cell.size() || cell[next].character != character) {
          if (open) terms.push_back(term);
          open = false;
          // An inked break sign uses up its box so the characters after it stay aligned; break
          // signs get no Glyph, so no glyph check below looks at them.
          if (!blank && next < cell.size() && cell[next].character == character) ++next;  // a relation sign
          continue;
        }
        const InkBox& ink = cell[next++];
        const Box box{ink.left + r.x1, ink.top + r.y1, ink.right + r.x1, ink.bottom + r.y1};
        glyphs.push_back({box, character, i});
        if (!open) {
          term = Term{box, character, i};
          open = true;
        } else {
          term.box.left = std::min(term.box.left, box.left), term.box.top = std::min(term.box.top, box.top);
          term.box.right = std::max(term.box.right, box.right);
          term.box.bottom = std::max(term.box.bottom, box.bottom);
          term.text += character;
        }
      }
      if (open) terms.push_back(term);
    } else if (r.kind == CanvasRecord::Line) {
      // A zero-length line makes no stroke; firstGlyph for it was already set above.
      if (r.x1 == r.x2 && r.y1 == r.y2) continue;
      strokes.push_back(
          {StrokeBox(r.x1, r.y1, r.x2, r.y2, r.penWidth), i, r.y1 == r.y2, std::abs(r.x2 - r.x1), r.penWidth / 2.0});
    } else if (r.kind == CanvasRecord::Rectangle) {
      // A one-pixel pen fills up to x2 - 1 and y2 - 1, so the edges are placed on those last
      // pixels; the edges are given length 0, which keeps them out of the bar check.
      const int right = r.penWidth <= 1 ? r.x2 - 1 : r.x2;
      const int bottom = r.penWidth <= 1 ? r.y2 - 1 : r.y2;
      const double cap = r.penWidth / 2.0;
      strokes.push_back({StrokeBox(r.x1, r.y1, right, r.y1, r.penWidth), i, true, 0, cap});
      strokes.push_back({StrokeBox(r.x1, bottom, right, bottom, r.penWidth), i, true, 0, cap});
      strokes.push_back({StrokeBox(r.x1, r.y1, r.x1, bottom, r.penWidth), i, false, 0, cap});
      strokes.push_back({StrokeBox(right, r.y1, right, bottom, r.penWidth), i, false, 0, cap});
    }
  }
  firstGlyph[records.size()] = glyphs.size();

  // Text over text.
  for (size_t a = 0; a < glyphs.size(); ++a)
    for (size_t b = a + 1; b < glyphs.size(); ++b) {
      if (glyphs[a].record == glyphs[b].record) continue;
      if (SameDrawing(records[glyphs[a].record], records[glyphs[b].record])) continue;
      const double ox = OverlapX(glyphs[a].box, glyphs[b].box), oy = OverlapY(glyphs[a].box, glyphs[b].box);
      if (ox > tolerance && oy > tolerance)
        fault("text over text", glyphs[b].record, glyphs[a].record,
              "\"" + glyphs[b].character + "\" of " + Where(s, records[glyphs[b].record]) + " over \"" +
                  glyphs[a].character + "\" of " + Where(s, records[glyphs[a].record]) + " (" + Mm(s, ox) + " x " +
                  Mm(s, oy) + " mm)");
    }

  // Backgrounds painted over what was drawn before them.
  for (size_t i = 0; i < records.size(); ++i) {
    const CanvasRecord& r = records[i];
    Box cell;
    if (r.kind == CanvasRecord::Text && r.opaque && r.x2 > r.x1)
      cell = Box{double(r.x1), double(r.y1), double(r.x2), double(r.y1 + r.textHeight)};
    else if (r.kind == CanvasRecord::Rectangle && r.opaque)
      cell = Box{double(r.x1 + 1), double(r.y1 + 1), double(r.x2 - 1), double(r.y2 - 1)};
    else
      continue;
    if (!cell.Valid()) continue;
    // Only glyphs of records drawn before this background can be covered by it.
    for (size_t g = 0; g < firstGlyph[i]; ++g) {
      if (SameDrawing(r, records[glyphs[g].record])) continue;
      const double ox = OverlapX(cell, glyphs[g].box), oy = OverlapY(cell, glyphs[g].box);
      if (ox > tolerance && oy > tolerance)
        fault("background over ink", i, glyphs[g].record,
              "the background of " + Where(s, r) + " over \"" + glyphs[g].character + "\" of " +
                  Where(s, records[glyphs[g].record]) + " (" + Mm(s, ox) + " x " + Mm(s, oy) + " mm)");
    }
    for (const Stroke& st : strokes) {
      // Strokes of this record, for example a filled rectangle's own edges, and of later records
      // are drawn on top, not under.
      if (st.record >= i) continue;
      // Along the line the pen's round end does not count; across it any part of the line does.
      const double along = st.horizontal ? OverlapX(cell, st.box) - st.cap : OverlapY(cell, st.box) - st.cap;
      const double across = st.horizontal ? OverlapY(cell, st.box) : OverlapX(cell, st.box);
      // Example: with a pen of 3 the cap is 1.5, so a background cell that starts where the line
      // ends overlaps it by 1.5 along, and 1.5 - 1.5 = 0 is not a fault.
      if (along > tolerance && across > 0)
        fault("background over ink", i, st.record,
              "the background of " + Where(s, r) + " over " + Mm(s, along) + " mm of the " + Where(s, records[st.record]));
    }
  }

  // Texts across lines.
  for (const Glyph& g : glyphs) {
    if (g.character == "√") continue;
    for (const Stroke& st : strokes) {
      const double ox = OverlapX(g.box, st.box), oy = OverlapY(g.box, st.box);
      // A glyph and a stroke must overlap in both directions before the line counts as running
      // into it.
      if (ox <= 0 || oy <= 0) continue;
      // A line runs into a glyph when it covers part of the glyph's box along more than the
      // tolerance (its round end aside); touching the box across is enough.
      const bool through = st.horizontal ? ox - st.cap > tolerance : oy - st.cap > tolerance;
      if (through)
        fault("text across line", g.record, st.record,
              "\"" + g.character + "\" of " + Where(s, records[g.record]) + " across the " + Where(s, records[st.record]));
    }
  }

  // Bars over their numerators and radicands, under their denominators.
  const double reach = 0.75 * s.linePitchPx;
  for (const Stroke& bar : strokes) {
    // Only real horizontal lines up to 80 mm long are bars; rectangle edges, with length 0, and
    // vertical lines are skipped here.
    if (!bar.horizontal || bar.length == 0 || bar.length > 80 * s.pixelsPerMm) continue;
    const double y = (bar.box.top + bar.box.bottom) / 2;
    for (const Term& t : terms) {
      if (OverlapX(t.box, bar.box) <= tolerance) continue;  // a text starting at the bar's end is not under it
      // A term belongs to the bar when the middle of its text cell is less than 0.75 pitch above or
      // below the bar and its ink stays on that side (the row the bar stands in runs through it).
      const CanvasRecord& r = records[t.record];
      const double middle = r.y1 + r.textHeight / 2.0;
      // On screen the pitch is 17 px, so reach is 12.75 px: a term whose cell middle lies 10 px
      // above the bar and whose ink ends at most the tolerance below the bar's middle counts as a
      // numerator.
      const bool above = t.box.bottom <= y + tolerance && middle < y && y - middle < reach;
      const bool below = t.box.top >= y - tolerance && middle > y && middle - y < reach;
      if (!above && !below) continue;
      if (t.text == "√") continue;
      const double shortLeft = bar.box.left - t.box.left, shortRight = t.box.right - bar.box.right;
      if (shortLeft > tolerance || shortRight > tolerance)
        fault("bar short of text", bar.record, t.record, "the bar " + Where(s, records[bar.record]) + " leaves " +
                                       Mm(s, std::max(shortLeft, shortRight)) + " mm of \"" + t.text + "\" (" +
                                       Where(s, records[t.record]) + ") uncovered");
    }
  }

  // Frame and edges.
  for (const Glyph& g : glyphs) {
    const CanvasRecord& r = records[g.record];
    // Past the edge is reported first; a glyph past the edge is not also reported as past the
    // frame.
    if (g.box.left < s.bounds.Left - tolerance || g.box.top < s.bounds.Top - tolerance ||
        g.box.right > s.bounds.Right + tolerance || g.box.bottom > s.bounds.Bottom + tolerance) {
      fault("text past edge", g.record, g.record, "\"" + g.character + "\" of " + Where(s, r) + " ends at (" + Mm(s, g.box.right) + ", " +
                                  Mm(s, g.box.bottom) + ") mm, past the edge at (" + Mm(s, s.bounds.Right) + ", " +
                                  Mm(s, s.bounds.Bottom) + ") mm");
    } else if (s.frameX && !(s.outsideFrame && s.outsideFrame(r)) &&
               (g.box.left < s.frameX->first - tolerance || g.box.right > s.frameX->second + tolerance)) {
      fault("text past frame", g.record, g.record, "\"" + g.character + "\" of " + Where(s, r) + " reaches " +
                                   Mm(s, g.box.left < s.frameX->first ? g.box.left : g.box.right) +
                                   " mm, outside the frame " + Mm(s, s.frameX->first) + ".." + Mm(s, s.frameX->second) +
                                   " mm");
    }
  }

  return faults;
}

InkSurface PrintedPageSurface(const std::string& name, const std::vector<CanvasRecord>& records, int dpi,
                              int pageWidthPx, int pageHeightPx, const std::vector<std::string>& pageNumberTexts) {
  InkSurface s;
  s.name = name;
  // Only the address of records is kept, so the vector must outlive every check made on this
  // surface.
  s.records = &records;
  s.fontPixelsPerInch = dpi;
  s.pixelsPerMm = dpi / 25.4;
  s.bounds = TRect{0, 0, pageWidthPx, pageHeightPx};
  // The frame ends are cut to whole pixels, for example 13 mm at 300 dpi is 153.5 px and becomes
  // 153.
  s.frameX = std::make_pair(static_cast<int>(13 * s.pixelsPerMm), static_cast<int>(187 * s.pixelsPerMm));
  const double band = 12 * s.pixelsPerMm;
  // The texts are captured by copy. A text is exempt only when its y1 lies within 12 mm of the top
  // or bottom of the page and it equals one of the given page-number texts exactly.
  s.outsideFrame = [pageNumberTexts, band, pageHeightPx](const CanvasRecord& r) {
    const bool inBand = r.y1 < band || r.y1 > pageHeightPx - band;
    return inBand && std::find(pageNumberTexts.begin(), pageNumberTexts.end(), r.text) != pageNumberTexts.end();
  };
  // For example, at 600 dpi 4 mm is 94.49 px and becomes a pitch of 94.
  s.linePitchPx = static_cast<int>(4 * s.pixelsPerMm);
  return s;
}

InkSurface ScreenImageSurface(const std::string& name, const std::vector<CanvasRecord>& records, int width,
                              int height) {
  InkSurface s;
  s.name = name;
  s.records = &records;
  s.fontPixelsPerInch = 96;
  // The screen is measured at 72 px per inch while its fonts are laid out at 96 ppi; no frame is
  // set, so the frame check is skipped for screen images.
  s.pixelsPerMm = 72 / 25.4;
  s.bounds = TRect{0, 0, width, height};
  s.linePitchPx = static_cast<int>(6 * s.pixelsPerMm);
  return s;
}

std::string Describe(const std::vector<InkFault>& faults) {
  std::string out;
  // Each fault ends in a newline, and no faults give an empty string.
  for (const InkFault& f : faults) out += f.kind + ": " + f.message + "\n";
  return out;
}

}  // namespace kztest
