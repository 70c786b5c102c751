/*
 * Replays recorded canvas calls onto one QPainter with antialiasing off, so every record lands on
 * whole pixels. Play handles each record in order, and FontFor caches fonts so that each name,
 * size, bold and underline combination is built and measured once.
 */
#include "bench/lean_replay.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/fonts.h"

namespace {

// TColor keeps red in its low byte, green in the next and blue in the third; any higher bits are
// dropped.
QColor Colour(TColor c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QPen PenOf(const CanvasRecord& r) {
  // A width of 0 gives a cosmetic one-pixel pen, which Play pairs with its own end-point rules.
  if (r.penWidth <= 1) {
    QPen p(Colour(r.color));
    p.setWidth(0);
    return p;
  }
  return QPen(Colour(r.color), r.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

const LeanReplay::Font& LeanReplay::FontFor(const CanvasRecord& r) {
  for (const Font& f : fonts_) {
    if (f.size == r.fontSize && f.bold == r.bold && f.underline == r.underline && f.name == r.fontName) return f;
  }
  TFont t;
  t.SetPixelsPerInch(font_ppi_);
  t.SetName(r.fontName);
  t.SetSize(r.fontSize);
  t.SetBold(r.bold);
  t.SetUnderline(r.underline);
  Font f;
  f.name = r.fontName;
  f.size = r.fontSize;
  f.bold = r.bold;
  f.underline = r.underline;
  f.font = MakeQFont(t, font_ppi_);
  const QFontMetricsF m(f.font);
  // Ascent and descent are rounded here once, so every text box and baseline uses the same
  // whole-pixel heights.
  f.ascent = static_cast<int>(std::lround(m.ascent()));
  f.descent = static_cast<int>(std::lround(m.descent()));
  // The returned reference holds only until another font is pushed, so Play uses it within one
  // record.
  fonts_.push_back(std::move(f));
  return fonts_.back();
}

void LeanReplay::Play(QPainter& p, const std::vector<CanvasRecord>& records) {
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const CanvasRecord& r : records) {
    switch (r.kind) {
      case CanvasRecord::Text: {
        const Font& f = FontFor(r);
        // The recorded width is the text's advance; the background is that wide and ascent plus
        // descent tall, with the baseline ascent below y1.
        const int advance = r.x2 - r.x1;
        if (r.opaque && advance > 0) p.fillRect(QRect(r.x1, r.y1, advance, f.ascent + f.descent), Colour(r.brushColor));
        p.setFont(f.font);
        p.setPen(Colour(r.color));
        p.drawText(QPointF(r.x1, r.y1 + f.ascent), QString::fromStdString(r.text));
        break;
      }
      case CanvasRecord::Line: {
        if (r.x1 == r.x2 && r.y1 == r.y2) break;
        p.setPen(PenOf(r));
        if (r.penWidth <= 1) {
          // Thin lines leave their end point undrawn: dx=10, dy=3 gives steps=10 and an end at
          // (x1+9, y1+3) after rounding 2.7; a one-step line is just its first pixel.
          const int dx = r.x2 - r.x1, dy = r.y2 - r.y1;
          const int steps = std::max(std::abs(dx), std::abs(dy));
          if (steps == 1) {
            p.drawPoint(r.x1, r.y1);
          } else {
            p.drawLine(r.x1, r.y1, r.x1 + static_cast<int>(std::lround(static_cast<double>(dx) * (steps - 1) / steps)),
                       r.y1 + static_cast<int>(std::lround(static_cast<double>(dy) * (steps - 1) / steps)));
          }
        } else {
          p.drawLine(r.x1, r.y1, r.x2, r.y2);
        }
        break;
      }
      case CanvasRecord::Rectangle: {
        const int x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
        const int y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
        if (x2 - x1 < 1 || y2 - y1 < 1) break;
        if (r.opaque) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Colour(r.brushColor));
        p.setBrush(Qt::NoBrush);
        p.setPen(PenOf(r));
        // A cosmetic outline of QRect width w covers w+1 pixels, so x from 0 to 10 uses width 9 to
        // cover pixels 0 to 9.
        if (r.penWidth <= 1)
          p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        else
          p.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        break;
      }
      case CanvasRecord::FillRect:
        if (r.opaque && r.x2 > r.x1 && r.y2 > r.y1) p.fillRect(QRect(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1), Colour(r.brushColor));
        break;
      case CanvasRecord::DrawTextCentred: {
        if (r.x2 <= r.x1 || r.y2 <= r.y1) break;
        // The recording keeps only the cell: centring needs the one measurement.
        const Font& f = FontFor(r);
        const QString text = QString::fromStdString(r.text);
        const int advance = static_cast<int>(std::lround(QFontMetricsF(f.font).horizontalAdvance(text)));
        p.save();
        p.setClipRect(QRect(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1), Qt::IntersectClip);
        p.setFont(f.font);
        p.setPen(Colour(r.color));
        // Integer halves centre the text: a 100-wide cell with advance 41 starts it at x1+29.
        p.drawText(QPointF(r.x1 + (r.x2 - r.x1 - advance) / 2, r.y1 + (r.y2 - r.y1 - (f.ascent + f.descent)) / 2 + f.ascent),
                   text);
        p.restore();
        break;
      }
      case CanvasRecord::Draw:
        if (r.graphic) {
          // Save and restore keep painter changes made by the graphic from reaching later records.
          p.save();
          r.graphic->Paint(p, TRect{r.x1, r.y1, r.x1 + r.graphic->Width(), r.y1 + r.graphic->Height()});
          p.restore();
        }
        break;
    }
  }
}
