// What a drawn sheet shows, checked for things drawn over one another, from a recording of its drawing
// calls (one printed page or one screen image).
//
// A text's ink is measured as the device draws it: each character's glyph bounds in the recorded font
// at the device's font resolution, placed where the canvas puts the glyph (the top of the text cell at
// the recorded y, the baseline the font's rounded ascent below it). Blanks carry no ink. A fault is
//   - "text over text": a glyph of one text overlaps a glyph of another;
//   - "background over ink": a text drawn with a background (paper: white text cells) or a filled
//     rectangle paints over the ink of a text or the line of a bar or rule drawn before it;
//   - "text across line": a glyph crosses a line (a rule, a frame, a box's edge, a fraction bar); the
//     root sign is exempt, since the bar of a root starts at it;
//   - "bar short of text": a term of a text set right above or below a short horizontal line (a
//     fraction's numerator or denominator, a root's radicand) is not covered by the line from end to
//     end; a term is a run of characters between blanks and relation signs;
//   - "text past frame": a glyph left or right of the frame the sheet is drawn in (paper: 13 to 187 mm
//     from the left of the printable area), page numbers aside;
//   - "text past edge": a glyph outside the image or the printable page.
// Overlaps smaller than the tolerance (a pixel and a half on screen, where the smoothed edges of
// neighbouring glyphs share a pixel; 0.1 mm on paper) do not count: neighbouring glyphs may touch; nor does the round end of a thick line where the text that follows starts. The
// same text drawn again in the same place and font prints as one and is no fault.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kztest {

struct InkSurface {
  std::string name;  // "page 2", "screen", ... as the reports name it
  const std::vector<CanvasRecord>* records = nullptr;
  int fontPixelsPerInch = 96;  // 96 for the screen images, the printer's resolution on paper
  double pixelsPerMm = 72 / 25.4;
  TRect bounds;  // the image or the printable page
  // Left and right edge of the frame every text stays between, device px; none on screen.
  std::optional<std::pair<int, int>> frameX;
  // Texts that stand outside the frame by design (page numbers).
  std::function<bool(const CanvasRecord&)> outsideFrame;
  // Line pitch of the formulas, device px: a text whose cell's middle is within 0.75 pitch of a bar
  // belongs to the bar.
  int linePitchPx = 17;
};

struct InkFault {
  std::string kind;     // one of the kinds above
  std::string message;  // the surface, the texts and their positions in mm
};

// Every fault of one surface, in drawing order of the later of the two things involved.
std::vector<InkFault> CheckInkLayout(const InkSurface& surface);

// A printed page as the sheets print it: the printable page as bounds, the frame 13..187 mm, page
// numbers (the given texts in the page-number rows) exempt from the frame.
InkSurface PrintedPageSurface(const std::string& name, const std::vector<CanvasRecord>& records, int dpi,
                              int pageWidthPx, int pageHeightPx, const std::vector<std::string>& pageNumberTexts);
// A screen image of the given size (72 dpi, fonts at 96 ppi).
InkSurface ScreenImageSurface(const std::string& name, const std::vector<CanvasRecord>& records, int width,
                              int height);

// The ink of one recorded text: one box per character that shows, device px (left, top, right, bottom).
struct InkBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string character;
};
std::vector<InkBox> TextInk(const CanvasRecord& text, int fontPixelsPerInch);

// The faults as lines, "kind: message", for a test's failure output.
std::string Describe(const std::vector<InkFault>& faults);

}  // namespace kztest
