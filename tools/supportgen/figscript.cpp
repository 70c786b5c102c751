/*
 * Turns a drawing script with one command per line into EMF or WMF bytes. RenderFigScript drops
 * blank and '#' lines, tokenizes the rest and hands them to an Interpreter. The Interpreter stores
 * def…end groups by name and executes every other line in order against one writer, carrying pen,
 * brush, font, colour, group offset and text cursor from command to command. The writer exists
 * only after "size", so any command that reaches it fails before that. With "spread" and at least
 * one "gap", the whole script runs again in a fresh Interpreter whose gaps share out the room the
 * first run left under the drawing.
 */
#include "tools/supportgen/figscript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "tools/supportgen/figwriter.h"

namespace figgen {

namespace {

// number is the line's place in the whole source, counting the dropped blank and comment lines;
// quoted[k] tells whether tokens[k] came from a quoted string, which "font", "text" and "t" check.
struct Line {
  int number = 0;
  std::vector<std::string> tokens;
  std::vector<bool> quoted;
};

Line Tokenize(const std::string& text, int number) {
  Line line;
  line.number = number;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '"') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == '\\' && i + 1 < text.size()) {
          s += text[i + 1];
          i += 2;
        } else if (text[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          s += text[i++];
        }
      }
      if (!closed) throw FigError("unclosed string");
      line.tokens.push_back(s);
      line.quoted.push_back(true);
    } else {
      std::size_t j = i;
      while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\r') ++j;
      line.tokens.push_back(text.substr(i, j - i));
      line.quoted.push_back(false);
      i = j;
    }
  }
  return line;
}

// A text split at its raised "^{..}" and lowered "_{..}" parts.
struct TextRun {
  std::string text;
  int shift = 0;  // 0 on the line, 1 raised, -1 lowered
};

// Starts with one empty plain run and opens a fresh plain run after each marked part; empty runs
// are dropped at the end. Example: "N/mm^{2}" gives "N/mm" (0), "2" (1) and an empty run that is
// dropped. The first '}' closes a part, so braces do not nest, and a '^' or '_' without a
// following '{' stays plain text.
std::vector<TextRun> SplitRuns(const std::string& text) {
  std::vector<TextRun> runs(1);
  std::size_t i = 0;
  while (i < text.size()) {
    if ((text[i] == '^' || text[i] == '_') && i + 1 < text.size() && text[i + 1] == '{') {
      const std::size_t close = text.find('}', i + 2);
      if (close == std::string::npos) throw FigError("unclosed " + text.substr(i, 2) + " in \"" + text + "\"");
      runs.push_back({text.substr(i + 2, close - i - 2), text[i] == '^' ? 1 : -1});
      runs.push_back({});
      i = close + 1;
    } else {
      runs.back().text += text[i++];
    }
  }
  std::vector<TextRun> kept;
  for (const TextRun& r : runs)
    if (!r.text.empty()) kept.push_back(r);
  return kept;
}

// Raised and lowered parts are drawn at 2/3 of the line's size, the raised ones with their top a
// little above the line's, the lowered ones with their foot a little under the line's.
int SmallHeight(int height) { return std::max(1, static_cast<int>(std::lround(height * 2 / 3.0))); }
// Example at height 12: the small size is 8, a raised run's top is y − 2, and a lowered run's top
// is y + 12 − 8 + 2 = y + 6, so its foot lies two units under the line's foot at y + 12.
int RunTop(int y, int height, int shift) {
  if (shift > 0) return y - static_cast<int>(std::lround(height * 0.15));
  if (shift < 0) return y + height - SmallHeight(height) + static_cast<int>(std::lround(height * 0.15));
  return y;
}

// Script coordinates are source units; they become logical units by adding the offsets of the
// enclosing groups and multiplying by the current "unit".
class Interpreter {
 public:
  // extra: what each "gap" adds to the text cursor, in source units.
  Interpreter(FigKind kind, double extra = 0) : kind_(kind), extra_(extra) {}

  // A "def" collects the following lines, up to one that is exactly "end", as the body of the
  // named group, replacing any earlier group of that name; the body is checked only when a "use"
  // executes it. line_ is set before each command so that a failure can name its line.
  void Run(const std::vector<Line>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      if (l.tokens.empty()) continue;
      line_ = l.number;
      if (l.tokens[0] == "def") {
        Need(l, 2);
        std::vector<Line> body;
        ++i;
        while (i < lines.size() && !(lines[i].tokens.size() == 1 && lines[i].tokens[0] == "end")) {
          body.push_back(lines[i]);
          ++i;
        }
        if (i == lines.size()) throw FigError("def without end");
        defs_[l.tokens[1]] = body;
        continue;
      }
      Execute(l);
    }
  }

  FigResult Finish() {
    if (!writer_) throw FigError("no size given");
    FigResult r;
    r.bytes = writer_->Finish();
    r.width = width_;
    r.height = height_;
    r.lastCursor = cursor_;
    r.texts = texts_;
    return r;
  }

  // Read by RenderFigScript after a FigError; inside a group it holds the failing line of the
  // group's body.
  int line_ = 0;
  // Logical units; CheckPoint updates it before testing the frame, hence mutable for the const
  // helpers.
  mutable int lowest_ = 0;  // the lowest logical y drawn on
  // Counted on every run and on each execution of a group; in the first run the gaps move nothing.
  double gaps_ = 0;       // the weights of the "gap" lines met
  // Negative until "spread" is given; the margin is in source units and only the last "spread"
  // counts.
  double fill_margin_ = -1;  // "spread M": the gaps share the height under the drawing but M
  double Unit() const { return unit_; }
  int Height() const { return height_; }

 private:
  static void Need(const Line& l, std::size_t n) {
    if (l.tokens.size() < n) throw FigError("too few arguments for " + l.tokens[0]);
  }

  // std::stod must consume the whole token, so "12mm" fails, and its invalid-argument and
  // out-of-range exceptions become the same FigError.
  double Number(const std::string& s) const {
    std::size_t used = 0;
    double v = 0;
    try {
      v = std::stod(s, &used);
    } catch (const std::exception&) {
      throw FigError("not a number: " + s);
    }
    if (used != s.size()) throw FigError("not a number: " + s);
    return v;
  }

  // A coordinate in source units, "@N" relative to the text cursor.
  double Coord(const std::string& s) const {
    // A bare "@" is the cursor itself and "@-4" four units above it, read when the command
    // executes.
    if (!s.empty() && s[0] == '@') return cursor_ + (s.size() > 1 ? Number(s.substr(1)) : 0.0);
    return Number(s);
  }

  // Example: with unit 3.78 inside "use g 10 0", the x token "5" becomes lround(15 × 3.78) =
  // lround(56.7) = 57.
  int X(const std::string& s) const { return Logical(Coord(s) + dx_); }
  int Y(const std::string& s) const { return Logical(Coord(s) + dy_); }
  int Logical(double v) const { return static_cast<int>(std::lround(v * unit_)); }

  // The frame is inclusive, so x == width_ or y == height_ is accepted.
  void CheckPoint(int x, int y) const {
    lowest_ = std::max(lowest_, y);
    if (x < 0 || y < 0 || x > width_ || y > height_) {
      throw FigError("point " + std::to_string(x) + "," + std::to_string(y) +
                     " lies outside the frame " + std::to_string(width_) + "x" +
                     std::to_string(height_));
    }
  }

  Writer& W() const {
    if (!writer_) throw FigError("size must come first");
    return *writer_;
  }

  Color ColorArgs(const Line& l, std::size_t at) const {
    Need(l, at + 3);
    Color c;
    c.r = static_cast<std::uint8_t>(Number(l.tokens[at]));
    c.g = static_cast<std::uint8_t>(Number(l.tokens[at + 1]));
    c.b = static_cast<std::uint8_t>(Number(l.tokens[at + 2]));
    return c;
  }

  // Coordinate pairs after the command word become points, each checked against the frame; with
  // none the list is empty and the writer rejects it.
  std::vector<Pt> Points(const Line& l) const {
    if ((l.tokens.size() - 1) % 2 != 0) throw FigError("odd number of coordinates");
    std::vector<Pt> pts;
    for (std::size_t k = 1; k + 1 < l.tokens.size(); k += 2) {
      Pt p{X(l.tokens[k]), Y(l.tokens[k + 1])};
      CheckPoint(p.x, p.y);
      pts.push_back(p);
    }
    return pts;
  }

  // The width is summed run by run at each run's own height, then x moves left by all of it for
  // "right" or by half, rounded down, for "center". Example at height 12: "N/mm^{2}" is four
  // half-width characters of 6 plus "2" at 8 worth 4, so w = 28 and "center" shifts x by 14. The
  // whole box is checked first, then each run's top and foot; marked runs switch to the small font
  // and back.
  void DrawText(const std::string& xs, double y_source, const std::string& text,
                const std::string& align) {
    const std::vector<TextRun> runs = SplitRuns(text);
    const int small = SmallHeight(font_height_);
    int w = 0;
    for (const TextRun& r : runs) w += TextWidth(r.text, r.shift != 0 ? small : font_height_);
    int x = X(xs);
    if (align == "center") {
      x -= w / 2;
    } else if (align == "right") {
      x -= w;
    } else if (!align.empty()) {
      throw FigError("unknown alignment " + align);
    }
    const int y = Logical(y_source + dy_);
    CheckPoint(x, y);
    CheckPoint(x + w, y + font_height_);
    for (const TextRun& r : runs) {
      const int h = r.shift != 0 ? small : font_height_;
      const int top = RunTop(y, font_height_, r.shift);
      CheckPoint(x, top);
      CheckPoint(x, top + h);
      if (r.shift != 0) {
        FontSpec f = font_;
        f.height = h;
        W().SetFont(f);
      }
      W().Text(x, top, r.text);
      if (r.shift != 0) W().SetFont(font_);
      texts_.push_back(r.text);
      x += TextWidth(r.text, h);
    }
  }

  void Execute(const Line& l) {
    const std::string& cmd = l.tokens[0];
    // The new writer is given the current pen, brush, font and text colour at once, so drawing
    // that comes before any of those commands uses the defaults. A fourth token sets units per
    // inch for WMF only.
    if (cmd == "size") {
      Need(l, 3);
      if (writer_) throw FigError("size given twice");
      width_ = static_cast<int>(Number(l.tokens[1]));
      height_ = static_cast<int>(Number(l.tokens[2]));
      if (kind_ == FigKind::Emf) {
        writer_ = std::make_unique<EmfWriter>(width_, height_);
      } else {
        const int upi = l.tokens.size() > 3 ? static_cast<int>(Number(l.tokens[3])) : 600;
        writer_ = std::make_unique<WmfWriter>(width_, height_, upi);
      }
      W().SetPen(pen_);
      W().SetBrush(brush_);
      W().SetFont(font_);
      W().SetTextColor(text_color_);
    } else if (cmd == "unit") {
      Need(l, 2);
      unit_ = Number(l.tokens[1]);
    } else if (cmd == "font") {
      Need(l, 3);
      if (l.quoted[1]) {
        font_.face = l.tokens[1];
      } else if (l.tokens[1] == "gothic") {
        font_.face = "ＭＳ ゴシック";
      } else if (l.tokens[1] == "pgothic") {
        font_.face = "ＭＳ Ｐゴシック";
      } else {
        throw FigError("unknown font " + l.tokens[1]);
      }
      font_.height = static_cast<int>(Number(l.tokens[2]));
      font_.bold = l.tokens.size() > 3 && l.tokens[3] == "bold";
      font_height_ = font_.height;
      W().SetFont(font_);
    } else if (cmd == "color") {
      text_color_ = ColorArgs(l, 1);
      W().SetTextColor(text_color_);
    } else if (cmd == "pen") {
      Need(l, 2);
      PenSpec p;
      if (l.tokens[1] == "none") {
        p.none = true;
      } else {
        p.color = ColorArgs(l, 1);
        if (l.tokens.size() > 4) p.width = static_cast<int>(Number(l.tokens[4]));
        p.dashed = l.tokens.size() > 5 && l.tokens[5] == "dash";
      }
      pen_ = p;
      W().SetPen(p);
    } else if (cmd == "brush") {
      Need(l, 2);
      BrushSpec b;
      if (l.tokens[1] != "none") {
        b.none = false;
        b.color = ColorArgs(l, 1);
      }
      brush_ = b;
      W().SetBrush(b);
    } else if (cmd == "line") {
      Need(l, 5);
      const Pt a{X(l.tokens[1]), Y(l.tokens[2])}, b{X(l.tokens[3]), Y(l.tokens[4])};
      CheckPoint(a.x, a.y);
      CheckPoint(b.x, b.y);
      W().Line(a, b);
    } else if (cmd == "poly") {
      W().Polyline(Points(l));
    } else if (cmd == "fill") {
      W().Polygon(Points(l));
    } else if (cmd == "rect" || cmd == "oval") {
      Need(l, 5);
      const int x1 = X(l.tokens[1]), y1 = Y(l.tokens[2]), x2 = X(l.tokens[3]), y2 = Y(l.tokens[4]);
      CheckPoint(x1, y1);
      CheckPoint(x2, y2);
      if (cmd == "rect") {
        W().Rectangle(x1, y1, x2, y2);
      } else {
        W().Ellipse(x1, y1, x2, y2);
      }
    } else if (cmd == "text") {
      Need(l, 4);
      if (!l.quoted[3]) throw FigError("text needs a quoted string");
      DrawText(l.tokens[1], Coord(l.tokens[2]), l.tokens[3], l.tokens.size() > 4 ? l.tokens[4] : "");
    } else if (cmd == "flow") {
      Need(l, 3);
      cursor_ = Coord(l.tokens[1]);
      pitch_ = Number(l.tokens[2]);
    } else if (cmd == "t") {
      Need(l, 3);
      if (!l.quoted[2]) throw FigError("t needs a quoted string");
      DrawText(l.tokens[1], cursor_, l.tokens[2], l.tokens.size() > 3 ? l.tokens[3] : "");
      cursor_ += pitch_;
    } else if (cmd == "skip") {
      Need(l, 2);
      cursor_ += Number(l.tokens[1]);
    } else if (cmd == "gap") {
      const double weight = l.tokens.size() > 1 ? Number(l.tokens[1]) : 1.0;
      gaps_ += weight;
      // A wide gap gets a faint rule across its middle, so that the blocks read as separate.
      if (weight * extra_ >= 24) {
        const int y = Logical(cursor_ + weight * extra_ / 2 + dy_);
        W().SetPen(PenSpec{false, Color{90, 100, 150}, 1, false});
        W().Line(Pt{8, y}, Pt{width_ - 8, y});
        W().SetPen(pen_);
      }
      cursor_ += weight * extra_;
    } else if (cmd == "spread") {
      Need(l, 2);
      fill_margin_ = Number(l.tokens[1]);
    } else if (cmd == "use") {
      Need(l, 4);
      const auto it = defs_.find(l.tokens[1]);
      if (it == defs_.end()) throw FigError("unknown group " + l.tokens[1]);
      const double ox = Coord(l.tokens[2]), oy = Coord(l.tokens[3]);
      const double save_dx = dx_, save_dy = dy_, save_cursor = cursor_;
      const int save_line = line_;
      dx_ += ox;
      dy_ += oy;
      for (const Line& inner : it->second) {
        line_ = inner.number;
        if (!inner.tokens.empty()) Execute(inner);
      }
      dx_ = save_dx;
      dy_ = save_dy;
      cursor_ = save_cursor;
      line_ = save_line;
    } else {
      throw FigError("unknown command " + cmd);
    }
  }

  FigKind kind_;
  double extra_ = 0;
  std::unique_ptr<Writer> writer_;
  int width_ = 0, height_ = 0;
  double unit_ = 1.0;
  double dx_ = 0, dy_ = 0;
  double cursor_ = 0, pitch_ = 16;
  PenSpec pen_{false, Color{255, 255, 255}, 1, false};
  BrushSpec brush_;
  FontSpec font_;
  int font_height_ = 12;
  Color text_color_{255, 255, 255};
  std::map<std::string, std::vector<Line>> defs_;
  std::vector<std::string> texts_;
};

}  // namespace

// number counts every source line, blank and comment lines included, so messages name lines as
// written. at_line is the reading position while tokenizing and takes the interpreter's line_ when
// a run fails; a FigError from Finish carries the last line read.
FigResult RenderFigScript(const std::string& source, FigKind kind, const std::string& name) {
  std::vector<Line> lines;
  std::istringstream in(source);
  std::string text;
  int number = 0;
  int at_line = 0;
  try {
    while (std::getline(in, text)) {
      ++number;
      at_line = number;
      std::size_t first = text.find_first_not_of(" \t\r");
      if (first == std::string::npos || text[first] == '#') continue;
      lines.push_back(Tokenize(text, number));
    }
    // Drawn once as written; with "spread", drawn again with the room left under the drawing shared
    // out among the gaps, so that the drawing ends the margin above the bottom of its frame.
    Interpreter first(kind);
    try {
      first.Run(lines);
    } catch (const FigError&) {
      at_line = first.line_;
      throw;
    }
    // Without a margin or without gaps, the first drawing is the result, its gaps having taken no
    // room.
    if (first.fill_margin_ < 0 || first.gaps_ <= 0) return first.Finish();
    // Frame height less the margin less the lowest logical y, back in source units. Example:
    // height 800, unit 2, "spread 10" and lowest 600 give (800 − 20 − 600) / 2 = 90; with weights
    // summing to 3, each unit of weight gets 30.
    const double room = (first.Height() - first.fill_margin_ * first.Unit() - first.lowest_) / first.Unit();
    if (room <= 0) return first.Finish();
    // A fresh interpreter redraws from the start, since the first writer already holds the
    // unspread drawing.
    Interpreter spread(kind, room / first.gaps_);
    try {
      spread.Run(lines);
    } catch (const FigError&) {
      at_line = spread.line_;
      throw;
    }
    return spread.Finish();
  } catch (const FigError& e) {
    throw FigError(name + ":" + std::to_string(at_line) + ": " + e.what());
  }
}

}  // namespace figgen
