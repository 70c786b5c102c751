// The floor the sheet benchmarks measure against: recorded drawing calls played straight onto one open
// QPainter with the canvas's pixel rules, each text drawn once at the advance its recording measured
// (never measured again), fonts looked up in a small table. No device in the program can draw the same
// calls with less work than this.
#pragma once

#include <QFont>
#include <QPainter>

#include <string>
#include <vector>

#include "platform/canvas.h"

class LeanReplay {
 public:
  explicit LeanReplay(int fontPixelsPerInch) : font_ppi_(fontPixelsPerInch) {}
  void Play(QPainter& painter, const std::vector<CanvasRecord>& records);

 private:
  struct Font {
    FontName name;
    int size = 0;
    bool bold = false;
    bool underline = false;
    QFont font;
    int ascent = 0;
    int descent = 0;
  };
  const Font& FontFor(const CanvasRecord& r);
  int font_ppi_;
  std::vector<Font> fonts_;
};
