#include "tools/supportgen/figscript.h"

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "tools/supportgen/figwriter.h"

namespace figgen {

namespace {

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

class Interpreter {
 public:
  Interpreter(FigKind kind) : kind_(kind) {}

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

  int line_ = 0;

 private:
  static void Need(const Line& l, std::size_t n) {
    if (l.tokens.size() < n) throw FigError("too few arguments for " + l.tokens[0]);
  }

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
    if (!s.empty() && s[0] == '@') return cursor_ + (s.size() > 1 ? Number(s.substr(1)) : 0.0);
    return Number(s);
  }

  int X(const std::string& s) const { return Logical(Coord(s) + dx_); }
  int Y(const std::string& s) const { return Logical(Coord(s) + dy_); }
  int Logical(double v) const { return static_cast<int>(std::lround(v * unit_)); }

  void CheckPoint(int x, int y) const {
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

  void DrawText(const std::string& xs, double y_source, const std::string& text,
                const std::string& align) {
    const int w = TextWidth(text, font_height_);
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
    W().Text(x, y, text);
    if (!text.empty()) texts_.push_back(text);
  }

  void Execute(const Line& l) {
    const std::string& cmd = l.tokens[0];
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

FigResult RenderFigScript(const std::string& source, FigKind kind, const std::string& name) {
  std::vector<Line> lines;
  std::istringstream in(source);
  std::string text;
  int number = 0;
  Interpreter interp(kind);
  try {
    while (std::getline(in, text)) {
      ++number;
      interp.line_ = number;
      std::size_t first = text.find_first_not_of(" \t\r");
      if (first == std::string::npos || text[first] == '#') continue;
      lines.push_back(Tokenize(text, number));
    }
    interp.Run(lines);
    return interp.Finish();
  } catch (const FigError& e) {
    throw FigError(name + ":" + std::to_string(interp.line_) + ": " + e.what());
  }
}

}  // namespace figgen
