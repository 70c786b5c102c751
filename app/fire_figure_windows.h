// The fire figure viewers: the figure of the fire-resistance certificate that fits the chosen deck and
// fire-protection reinforcement, 1 hour (TTaika1, lower left of the screen) and 2 hours (TTaika2, lower
// right). The main window's buttons "耐火-１時間" and "耐火-２時間" fill and show them.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

// Height in px of the fire figure shown last.
extern int FigureHeight;

// What the two viewers share: a scroll box over one tall picture.
class TFireFigureForm : public TForm {
 public:
  TScrollBox* ScrollBox1;
  TImage* Image1;

  void ScrollBox1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);

  // Reads `file` from load_data first; only when it could be read: FigureHeight := height, the window
  // 500 px high, the picture painted 438 px wide and `height` high, scrolled to the top, the window
  // shown and focused. Otherwise nothing changes and the reason is returned in `error`.
  bool ShowFigure(const std::string& file, int height, std::string& error);

 protected:
  TFireFigureForm(const std::string& name, const std::string& caption, int imageHeight);
};

class TTaika1 : public TFireFigureForm {
 public:
  TTaika1();
  void FormShow(TObject* Sender);
};

class TTaika2 : public TFireFigureForm {
 public:
  TTaika2();
  void FormShow(TObject* Sender);
};

extern TTaika1* Taika1;
extern TTaika2* Taika2;
