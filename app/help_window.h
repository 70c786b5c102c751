// The help window: one of nine help pages (pictures from load_data), chosen by the input the user is
// working on. The main window's hooks give it a page whether it is shown or not, so switching HELP on
// shows the page of the input last used; a hidden window only keeps the page and paints it when it
// shows.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/metafile.h"

// 1 right after HELP was switched on: the next page painted gives the focus to the help window once.
extern int HelpJustOpened;
// Height of the background painted under every help page.
constexpr int HelpImageHeight = 1135;

class TForm4 : public TForm {
 public:
  TForm4();

  TScrollBox* ScrollBox1;
  TImage* Image1;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void ScrollBox1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled);

  // Takes a page: reads `file` from load_data first; only when it could be read does the window take
  // the scroll range, the height, the caption (an empty caption keeps the window's) and the picture,
  // 437 px wide and `figureHeight` high, painted at once while the window shows, otherwise when it
  // next shows. Another page than the one held starts at its top. A page that cannot be read leaves
  // the previous one. Never raises. True when the page was taken.
  bool PaintPage(const std::string& file, const std::string& caption, int scrollRange, int windowHeight,
                 int figureHeight);

  // The file of the page the window holds (painted, or to be painted when it shows); empty before
  // any page could be read.
  const std::string& PageFile() const { return page_file_; }

 private:
  void PaintHeldPage();

  TMetafile page_;
  std::string page_file_;
  bool page_painted_ = true;
};

extern TForm4* Form4;
