// The screen: its size in pixels (taken from the primary screen, settable by tests) and the
// application-wide cursor.
//
//   if (Form1->Left() + Form1->Width() > Screen->Width()) ...
//   Screen->SetCursor(crHourGlass); ... Screen->SetCursor(crDefault);
#pragma once

#include "platform/object.h"

enum TCursor { crDefault = 0, crArrow = -2, crHourGlass = -11, crHandPoint = -21 };

class TScreen : public TObject {
 public:
  TScreen();
  // Size of the primary screen unless a size was set.
  int Width() const;
  int Height() const;
  void SetWidth(int w) { width_ = w; }
  void SetHeight(int h) { height_ = h; }
  void SetSize(int w, int h) { width_ = w; height_ = h; }
  // Back to the primary screen's size.
  void ResetSize() { width_ = -1; height_ = -1; }

  // Application-wide cursor: crDefault lets each window show its own.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);

  // Font resolution of the screen (pixels per inch) used for window fonts.
  int PixelsPerInch() const { return 96; }

 private:
  int width_ = -1;
  int height_ = -1;
  TCursor cursor_ = crDefault;
};

extern TScreen* Screen;
TScreen* InitScreen();
