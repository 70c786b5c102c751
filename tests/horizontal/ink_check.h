// Where the texts of a drawn sheet put their ink, and what stands over what: each text of a recording
// is laid out again in the font it was drawn with at the device's font resolution, and every glyph
// gives the box its outline fills (not its advance cell), in device pixels. From those boxes:
//   - two texts whose glyph boxes overlap,
//   - a horizontal line (a fraction bar, a root's vinculum, a rule) running through a glyph,
//   - a fraction bar shorter than its numerator or denominator, a vinculum shorter than its radicand,
//   - a text whose ink passes a right edge (the frame of the printed sheet).
// Each finding is one readable line naming the texts and by how much (mm).
#pragma once

#include <QRectF>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace inkcheck {

// The glyph boxes of a text record, drawn at fontPpi, in device pixels.
std::vector<QRectF> GlyphBoxes(const CanvasRecord& r, int fontPpi);
// Their union (empty for a blank text).
QRectF InkBox(const CanvasRecord& r, int fontPpi);
// The ink of the first `chars` characters of the text (its prefix), as drawn with the whole text.
QRectF PrefixInkBox(const CanvasRecord& r, int fontPpi, int chars);

struct Page {
  std::vector<CanvasRecord> records;
  int dpi = 72;        // device pixels per inch
  int fontPpi = 96;    // resolution the fonts are drawn at
  double pitchMm = 6;  // line pitch of the formulas (fraction parts sit within 0.4 of it of their bar)
  int rightEdge = -1;  // no ink right of this x (device px); < 0: not checked
};

// Every finding on the page, each prefixed with its kind: "overlap", "through", "short bar",
// "short root", "past edge".
std::vector<std::string> Findings(const Page& page);

}  // namespace inkcheck
