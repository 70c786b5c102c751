// The help, overview and fire-figure windows with the support files the build makes: each fire figure
// fills the height its window shows it at, whatever deck and reinforcement chose it.
//
// Set KZ_SHEET_SNAPSHOT_DIR to a folder to also get pictures of the three kinds of window there.
#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <string>

#include "help_fixture.h"

namespace {

class SupportWindows : public kztest::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The tests run from build/tests; the program, and load_data beside it, is one folder up.
    Application->SetExeDirForTesting(QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath().toStdString() +
                                     "/");
  }
  void TearDown() override {
    ProgramTest::TearDown();
    Application->SetExeDirForTesting("");
  }
};

void Snapshot(TForm* form, const char* file) {
  const QString dir = qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR");
  if (dir.isEmpty()) return;
  QCoreApplication::processEvents();
  form->Widget()->grab().save(QDir(dir).filePath(QString::fromUtf8(file)));
}

// The lowest row of the figure's height that holds more than the window's background.
int LastDrawnRow(TImage* image, int height) {
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < 437; ++x)
      if (kztest::PixelAt(image, x, y) != RGBColor(42, 48, 88)) return y;
  return -1;
}

TEST_F(SupportWindows, EveryFireFigureFillsItsWindowsHeight) {
  StartAsUsual();
  ScriptedUi ui;
  TForm1& f = *Form1;
  for (bool deck75 : {false, true}) {
    kztest::RealClick(deck75 ? f.RadioButton3 : f.RadioButton1);
    for (bool reinforced : {false, true}) {
      if ((f.BitBtn10->Caption() == "耐火補強筋-有 ") != reinforced) kztest::RealClick(f.BitBtn10);
      for (TBitBtn* button : {f.BitBtn4, f.BitBtn3}) {
        kztest::RealClick(button);
        TFireFigureForm* window = button == f.BitBtn4 ? static_cast<TFireFigureForm*>(Taika1) : Taika2;
        ASSERT_TRUE(window->Visible());
        SCOPED_TRACE(window->Caption() + (deck75 ? " 75" : " 50") + (reinforced ? " T" : ""));
        const int last = LastDrawnRow(window->Image1, FigureHeight);
        EXPECT_GE(last, FigureHeight - 30) << "the figure ends " << FigureHeight - last << " px above its height";
      }
    }
  }
  EXPECT_TRUE(Application->Script().messages.empty());

  // For looking at: the 2-hour figure of the 75-mm deck with reinforcement, scrolled to its end.
  Taika2->ScrollBox1->VertScrollBar().SetPosition(FigureHeight);
  Snapshot(Taika2, "fire_figure_window_end.png");
}

// The built help page and overview open in their windows (and, for looking at, their pictures).
TEST_F(SupportWindows, HelpPageAndOverviewOpenWithTheBuiltFiles) {
  StartAsUsual();
  ScriptedUi ui;
  TForm1& f = *Form1;
  kztest::RealClick(f.Edit7);  // the cantilever field: the spans page
  kztest::RealClick(f.BitBtn6);
  ASSERT_TRUE(Form4->Visible());
  EXPECT_EQ(Form4->Caption(), "ス  パ  ン");
  Snapshot(Form4, "help_window_spans.png");
  kztest::RealClick(f.BitBtn5);
  ASSERT_TRUE(Introduce->Visible());
  EXPECT_EQ(Introduce->RichEdit1->Lines()[0], "KZ check について");
  EXPECT_TRUE(Application->Script().messages.empty());
  Snapshot(Introduce, "overview_window.png");
}

}  // namespace
