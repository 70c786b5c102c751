// The drawing sources of the support files: one command per line, turned into an EMF or a
// placeable WMF.
//
//   # comment
//   size W H [UPI]          frame in logical units (pixels at the drawn size); UPI for WMF (600)
//   unit F                  later coordinates are multiplied by F (e.g. pixels per mm)
//   font FACE H [bold]      FACE gothic, pgothic or a quoted name; H em height in logical units
//   color R G B             text colour
//   pen none | pen R G B [W] [dash]
//   brush none | brush R G B
//   line X1 Y1 X2 Y2        poly X Y X Y ...        fill X Y X Y ... (polygon, pen and brush)
//   rect L T R B            oval L T R B
//   text X Y "str" [center|right]
//   flow Y PITCH            text cursor and line pitch;  t X "str" [center|right]  draws a line of
//                           text at the cursor and moves it down one pitch;  skip N  moves it by N
//   def NAME ... end        a reusable group;  use NAME DX DY  draws it shifted by DX, DY
//   spread M                the "gap" lines share out the room under the drawing, so that it
//                           ends M above the bottom of the frame;  gap [W]  one such place (weight W)
//
// In a text, "^{..}" is raised and "_{..}" lowered, both at 2/3 of the size: "N/mm^{2}", "σ_{c}".
//
// A coordinate written "@N" means the text cursor plus N. Everything drawn must lie inside the
// frame: a drawing or text that would not fit is an error, so a source cannot outgrow its size.
#pragma once

#include <string>
#include <vector>

namespace figgen {

enum class FigKind { Emf, Wmf };

struct FigResult {
  std::string bytes;
  int width = 0;
  int height = 0;
  double lastCursor = 0;            // where the text cursor ended, in source units
  std::vector<std::string> texts;   // every text drawn, in drawing order (UTF-8)
};

// Throws FigError with "name:line: message".
FigResult RenderFigScript(const std::string& source, FigKind kind, const std::string& name);

}  // namespace figgen
