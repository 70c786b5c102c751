// The program started with a load_data folder of its own: small pictures for every help page and fire
// figure, each one solid colour so that a test can tell from the window's pixels which file was drawn
// and how tall, and a short overview text with the two link lines. Plus real Qt input events.
#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cstdint>
#include <map>
#include <string>

#include "app/fire_figure_windows.h"
#include "app/globals.h"
#include "app/help_window.h"
#include "app/overview_window.h"
#include "mainwindow_fixture.h"
#include "platform/canvas.h"

namespace kztest {

// ----- a minimal enhanced metafile -------------------------------------------------------------------

inline void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 100 × 100 px picture (10 mm at 10 px/mm) filled with one colour: a solid brush and a rectangle
// over the whole frame.
inline std::string SolidEmf(TColor colour) {
  std::string records;
  // EMR_CREATEBRUSHINDIRECT: handle 1, solid, colour.
  PutU32(records, 39);
  PutU32(records, 24);
  PutU32(records, 1);
  PutU32(records, 0);
  PutU32(records, colour);
  PutU32(records, 0);
  // EMR_SELECTOBJECT handle 1.
  PutU32(records, 37);
  PutU32(records, 12);
  PutU32(records, 1);
  // EMR_RECTANGLE over the frame.
  PutU32(records, 43);
  PutU32(records, 24);
  for (std::uint32_t v : {0u, 0u, 100u, 100u}) PutU32(records, v);
  // EMR_EOF.
  PutU32(records, 14);
  PutU32(records, 20);
  PutU32(records, 0);
  PutU32(records, 16);
  PutU32(records, 20);

  const std::uint32_t header_size = 88;
  std::string emf;
  PutU32(emf, 1);  // EMR_HEADER
  PutU32(emf, header_size);
  for (std::uint32_t v : {0u, 0u, 99u, 99u}) PutU32(emf, v);      // bounds, px
  for (std::uint32_t v : {0u, 0u, 1000u, 1000u}) PutU32(emf, v);  // frame, 0.01 mm
  PutU32(emf, 0x464D4520);                                        // " EMF"
  PutU32(emf, 0x10000);
  PutU32(emf, header_size + static_cast<std::uint32_t>(records.size()));
  PutU32(emf, 5);  // records, header and end included
  PutU32(emf, 2);  // handles (16 bits) and the reserved 16 bits
  PutU32(emf, 0);  // description
  PutU32(emf, 0);
  PutU32(emf, 0);  // palette entries
  PutU32(emf, 1000);  // reference device, px
  PutU32(emf, 1000);
  PutU32(emf, 100);  // reference device, mm
  PutU32(emf, 100);
  return emf + records;
}

// ----- the support files ---------------------------------------------------------------------------

inline const std::map<std::string, TColor>& FigureColours() {
  static const std::map<std::string, TColor> colours = [] {
    std::map<std::string, TColor> m;
    for (int i = 0; i <= 8; ++i) m["KZ_tag" + std::to_string(i) + ".emf"] = RGBColor(200, 20 * i + 10, 40);
    int k = 0;
    for (const char* hours : {"taika1-", "taika2-"})
      for (const char* deck : {"50", "75"})
        for (const char* rebar : {"", "T"}) {
          m[std::string(hours) + deck + rebar + ".emf"] = RGBColor(30, 60, 20 * k + 50);
          ++k;
        }
    return m;
  }();
  return colours;
}

inline constexpr TColor kWindowBackground = 5779498;  // RGB (42, 48, 88)

// Lines of the overview fixture; the answer link is line 4, the index link line 5.
inline std::string OverviewRtf() {
  return std::string(
             "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0 Gothic;}}\\f0\\fs24 "
             "KZ check \\u27010?\\u35201?\\par\n"
             "first line of the overview\\par\n"
             "second line\\par\n"
             "third line\\par\n"
             "Q&A answers: ") +
         kAnswerPageUrl + "\\par\nQ&A index: " + kIndexPageUrl + "\\par\nthe end\\par\n}";
}

inline TColor PixelAt(TImage* image, int x, int y) {
  const QImage* bitmap = image->Bitmap();
  if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width() || y >= bitmap->height()) return 0xFFFFFFFF;
  const QRgb p = bitmap->pixel(x, y);
  return RGBColor(qRed(p), qGreen(p), qBlue(p));
}

// The program with its own load_data folder (full unless a test removes or spoils files).
class HelpProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    exe_dir_ = TempPath("exe/");
    load_data_ = exe_dir_ + "load_data/";
    ForceDirectories(load_data_);
    for (const auto& [name, colour] : FigureColours()) WriteFileBytes(load_data_ + name, SolidEmf(colour));
    WriteFileBytes(load_data_ + "GENERAL.RTF", OverviewRtf());
    Application->SetExeDirForTesting(exe_dir_);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    Application->SetExeDirForTesting("");
  }

  std::string SupportFile(const std::string& name) const { return load_data_ + name; }

  std::string exe_dir_;
  std::string load_data_;
};

// ----- real input events ---------------------------------------------------------------------------

// Where the mouse goes for a control: a text box takes it on its text area.
inline QWidget* MouseTarget(TControl* c) {
  if (auto* text = qobject_cast<QPlainTextEdit*>(c->Widget())) return text->viewport();
  return c->Widget();
}

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline QPoint Centre(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// The left button goes down on the control and comes up away from it (a press, no click).
inline void RealPress(TControl* c) {
  QWidget* w = MouseTarget(c);
  SendMouse(w, QEvent::MouseButtonPress, Centre(w), Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(-20, -20), Qt::NoButton);
}

// A click in the middle of the control.
inline void RealClick(TControl* c) {
  QWidget* w = MouseTarget(c);
  SendMouse(w, QEvent::MouseButtonPress, Centre(w), Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, Centre(w), Qt::NoButton);
}

inline void RealKey(TControl* c, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(c->Widget(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(c->Widget(), &release);
}

}  // namespace kztest
