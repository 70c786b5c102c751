// The stiffness-ratio window's grid: how its cells are drawn, how the current cell moves, editing with
// the keyboard and the mouse, and column sizing, driven by real Qt input events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "horizontal/stiffness_window.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "tests/horizontal/stiffness_window_fixture.h"
#include "tests/support/test_wiring.h"

using form9_test::Centre;
using form9_test::SendClick;
using form9_test::SendKey;
using form9_test::SendPress;
using form9_test::SendRelease;
using form9_test::SendText;

namespace {

// The window on its own (no main window: six X and four Y frames), shown.
class StiffnessGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    guard_.emplace();
    wiring_.emplace();
    FrameReactionState = TFrameReactionState();
    Form9 = MakeForm<TForm9>();
    Form9->Show();
    grid = Form9->bl_StringGrid;
    w = grid->Widget();
    selects.clear();
    auto own = grid->OnSelectCell;
    grid->OnSelectCell = [this, own](TObject* s, int c, int r, bool& can) {
      selects.push_back(std::to_string(c) + "," + std::to_string(r));
      own(s, c, r, can);
    };
    script->Clear();
  }
  void TearDown() override {
    delete Form9;
    Form9 = nullptr;
    wiring_.reset();
    guard_.reset();
  }
  void ClickCell(int col, int row) { SendClick(w, Centre(grid->CellRect(col, row))); }

  std::optional<form9_test::SharedStateGuard> guard_;
  std::optional<kztest::WindowsWithoutMainWindow> wiring_;
  ScriptedUi script;
  TStringGrid* grid = nullptr;
  QWidget* w = nullptr;
  std::vector<std::string> selects;
};

TEST_F(StiffnessGrid, EveryCellIsFilledAndItsTextCentredInWhite) {
  grid->SetCells(3, 2, "😀");  // not in the system's code page
  grid->SetCol(2);
  RecorderDevice* rec = nullptr;
  std::unique_ptr<TCanvas> canvas = MakeRecorderCanvas(72, 96, &rec);
  grid->PaintCells(*canvas);

  struct Expected {
    int col, row;
    std::string text;
    TColor fill;
  };
  const TColor heading = grid->FixedColor();
  const TColor cell = grid->Color();
  const TColor highlight = RGBColor(0, 120, 215);  // the current cell of a grid without the focus
  const Expected cases[] = {
      {0, 0, "構面", heading}, {0, 1, " Ｘ ", heading}, {6, 0, "6", heading}, {7, 0, "", heading},
      {1, 1, "1.0", cell},     {2, 1, "1.0", highlight}, {3, 2, "?", cell},   {5, 2, "", cell},
  };
  for (const Expected& e : cases) {
    const TRect r = grid->CellRect(e.col, e.row);
    const auto at = [&](const CanvasRecord& rc) {
      return rc.x1 == r.Left && rc.y1 == r.Top && rc.x2 == r.Right && rc.y2 == r.Bottom;
    };
    bool filled = false, written = false;
    for (size_t i = 0; i < rec->records.size(); ++i) {
      const CanvasRecord& rc = rec->records[i];
      if (rc.kind == CanvasRecord::FillRect && at(rc)) {
        filled = true;
        EXPECT_EQ(rc.color, e.fill) << e.col << "," << e.row;
        ASSERT_LT(i + 1, rec->records.size());
        const CanvasRecord& text = rec->records[i + 1];
        EXPECT_EQ(text.kind, CanvasRecord::DrawTextCentred);
        EXPECT_TRUE(at(text));
        EXPECT_EQ(text.text, e.text) << e.col << "," << e.row;
        EXPECT_EQ(text.color, clWhite);
        EXPECT_EQ(text.fontName, "メイリオ");
        EXPECT_EQ(text.fontHeight, -13);
        written = true;
      }
    }
    EXPECT_TRUE(filled && written) << e.col << "," << e.row;
  }
  // A column the grid does not have reads empty and takes nothing.
  grid->SetCells(12, 1, "5");
  EXPECT_EQ(grid->Cells(12, 1), "");
  // Cells lie side by side with a one-pixel line between them.
  EXPECT_EQ(grid->CellRect(1, 1).Left, grid->CellRect(0, 1).Right + 1);
  EXPECT_EQ(grid->CellRect(1, 1).Right - grid->CellRect(1, 1).Left, 46);
  EXPECT_EQ(grid->CellRect(1, 2).Top, grid->CellRect(1, 1).Bottom + 1);
}

TEST_F(StiffnessGrid, ArrowKeysMoveTheCurrentCellWithinTheEditableCells) {
  ClickCell(2, 1);
  ASSERT_TRUE(grid->Focused());
  EXPECT_EQ(selects, (std::vector<std::string>{"2,1"}));
  struct Step {
    int key;
    int col, row;
  };
  const Step steps[] = {
      {Qt::Key_Right, 3, 1}, {Qt::Key_Down, 3, 2}, {Qt::Key_Down, 3, 2},  // no row below
      {Qt::Key_Up, 3, 1},    {Qt::Key_Up, 3, 1},                          // the heading row is not current
      {Qt::Key_Home, 1, 1},  {Qt::Key_Left, 1, 1},                        // nor the heading column
      {Qt::Key_End, 11, 1},
  };
  for (const Step& s : steps) {
    SendKey(w, s.key);
    EXPECT_EQ(grid->Col(), s.col) << s.key;
    EXPECT_EQ(grid->Row(), s.row) << s.key;
  }
  // A refusal from the select-cell event keeps the current cell.
  grid->OnSelectCell = [](TObject*, int, int, bool& can) { can = false; };
  SendKey(w, Qt::Key_Left);
  EXPECT_EQ(grid->Col(), 11);
  // Clicks on heading cells select nothing.
  ClickCell(4, 0);
  EXPECT_EQ(grid->Col(), 11);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(StiffnessGrid, TypingEditsTheCurrentCell) {
  ClickCell(1, 1);
  // A typed character replaces the text; the cell follows every key.
  SendText(w, "2.");
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "2.");
  SendText(w, "5");
  SendKey(w, Qt::Key_Return, "\r");
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "2.5");

  // Return opens the editor on the text with the caret at its end; Escape puts the text back.
  SendKey(w, Qt::Key_Return, "\r");
  ASSERT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->EditorCaret(), 3);
  SendText(w, "0");
  EXPECT_EQ(grid->Cells(1, 1), "2.50");
  SendKey(w, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), "2.5");

  // The function key that opens the editor, caret moves, delete and backspace.
  SendKey(w, Qt::Key_F2);
  ASSERT_TRUE(grid->EditorMode());
  SendKey(w, Qt::Key_Home);
  SendKey(w, Qt::Key_Delete);
  EXPECT_EQ(grid->Cells(1, 1), ".5");
  SendKey(w, Qt::Key_End);
  SendKey(w, Qt::Key_Backspace, "\b");
  EXPECT_EQ(grid->Cells(1, 1), ".");
  SendText(w, "75");
  // Down closes the editor and moves.
  SendKey(w, Qt::Key_Down);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Cells(1, 1), ".75");

  // A click on the current cell of the focused grid opens the editor too.
  ClickCell(1, 2);
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 2), "1.0");
}

TEST_F(StiffnessGrid, ColumnsAreSizedByDraggingTheirLineInTheHeadingRow) {
  const TRect heading = grid->CellRect(3, 0);
  const QPoint line(heading.Right, (heading.Top + heading.Bottom) / 2);
  SendPress(w, line);
  QMouseEvent move(QEvent::MouseMove, QPointF(line + QPoint(20, 0)), w->mapToGlobal(QPointF(line + QPoint(20, 0))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  EXPECT_EQ(grid->ColWidths(3), 65);
  SendRelease(w, line + QPoint(20, 0));
  EXPECT_EQ(grid->ColWidths(3), 65);
  EXPECT_EQ(grid->CellRect(4, 1).Left, grid->CellRect(3, 1).Right + 1);

  // The same line in a row of ratios selects a cell instead.
  const TRect ratio = grid->CellRect(3, 1);
  SendClick(w, QPoint(ratio.Right, (ratio.Top + ratio.Bottom) / 2));
  EXPECT_EQ(grid->ColWidths(3), 65);
}

// The window in the running program, where the shear comes from the main window.
class StiffnessGridInProgram : public form9_test::StiffnessWindowTest {};

TEST_F(StiffnessGridInProgram, LeavingTheGridKeepsWhatWasTyped) {
  OpenWindow();
  TStringGrid* grid = Form9->bl_StringGrid;
  QWidget* w = GridWidget();
  const auto ClickCell = [&](int col, int row) { SendClick(w, Centre(grid->CellRect(col, row))); };
  ClickCell(4, 2);
  SendText(w, "3");
  ASSERT_TRUE(grid->EditorMode());
  SendKey(w, Qt::Key_Tab, "\t");
  EXPECT_FALSE(grid->Focused());
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(4, 2), "3");
  // A button pressed straight from the editor finds the cell already written.
  ClickCell(2, 2);
  SendText(w, "4");
  SendClick(Form9->bl_Button1->Widget(), QPoint(5, 5));
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(StiffnessRatioY[2], 4.0);
  EXPECT_EQ(StiffnessRatioY[4], 3.0);
}

// However the user ends an edit, the typed ratio is the cell's and the one the window stores: keys,
// a click on another cell, a click into another window, a click on the button.
TEST_F(StiffnessGridInProgram, EveryWayOfEndingAnEditKeepsTheTypedRatio) {
  OpenWindow();
  TStringGrid* grid = Form9->bl_StringGrid;
  QWidget* w = GridWidget();
  const auto At = [&](int col, int row) { return Centre(grid->CellRect(col, row)); };
  // Another top-level window of the desktop with a field that takes the focus.
  QWidget other;
  auto* field = new QLineEdit(&other);
  other.resize(200, 60);
  other.show();
  struct Ender {
    const char* what;
    int col, row;
    const char* typed;
    bool closes;  // the editor closes (a click into another window leaves it open for the return)
    std::function<void()> end;
  } enders[] = {
      {"Return", 1, 1, "1.5", true, [&] { QTest::keyClick(w, Qt::Key_Return); }},
      {"Down", 2, 1, "2.5", true, [&] { QTest::keyClick(w, Qt::Key_Down); }},
      {"Up", 3, 2, "3.5", true, [&] { QTest::keyClick(w, Qt::Key_Up); }},
      {"Tab", 4, 1, "0.5", true, [&] { QTest::keyClick(w, Qt::Key_Tab); }},
      {"a click on another cell", 5, 1, "1.25", true, [&] { QTest::mouseClick(w, Qt::LeftButton, {}, At(1, 2)); }},
      {"a click into another window", 6, 1, "2.75", false,
       [&] {
         QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
         other.activateWindow();
         field->setFocus(Qt::ActiveWindowFocusReason);
         QApplication::processEvents();
       }},
      {"a click on the button", 2, 2, "4", true, [&] {
         QTest::mouseClick(Form9->bl_Button1->Widget(), Qt::LeftButton, {},
                           QPoint(Form9->bl_Button1->Width() / 2, Form9->bl_Button1->Height() / 2));
       }},
  };
  for (const Ender& e : enders) {
    SCOPED_TRACE(e.what);
    if (!grid->Focused()) {
      Form9->Show();
      grid->SetFocus();
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, At(e.col, e.row));
    ASSERT_EQ(grid->Col(), e.col);
    ASSERT_EQ(grid->Row(), e.row);
    // A click on the cell that was current opens the editor on its text: close it to type afresh.
    if (grid->EditorMode()) QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClicks(w, e.typed);
    ASSERT_TRUE(grid->EditorMode());
    e.end();
    EXPECT_EQ(grid->EditorMode(), !e.closes);
    EXPECT_EQ(grid->Cells(e.col, e.row), e.typed);
  }
  // The button stored every ratio typed before it (row 1: X frames, row 2: Y frames).
  for (const Ender& e : enders) {
    SCOPED_TRACE(e.what);
    EXPECT_EQ((e.row == 1 ? StiffnessRatioX : StiffnessRatioY)[e.col], StrToFloat(e.typed));
  }
}

TEST_F(StiffnessGridInProgram, WindowLooksAsDrawn) {
  TypeInto(Form1->Edit14, "3");
  TypeInto(Form1->Edit19, "2");
  SetShear("   900");
  OpenWindow();
  TStringGrid* grid = Form9->bl_StringGrid;
  // With ratios and reactions: the result view with the example picture.
  if (const char* dir = std::getenv("KZ_SCREENSHOT_DIR"))
    Form9->Widget()->grab().toImage().save(QString(dir) + "/form9_steps.png");
  TypeCell(2, 1, "1.5");
  TypeCell(3, 1, "2.0");
  Click(Form9->bl_Button1);
  ASSERT_EQ(Form9->MaskEdit1->EditText(), "___400");
  ASSERT_TRUE(Form9->Image1->Visible());
  const QImage shot = Form9->Widget()->grab().toImage();
  if (const char* dir = std::getenv("KZ_SCREENSHOT_DIR")) shot.save(QString(dir) + "/stiffness_window.png");

  const auto pixel_at = [&](TControl* c, int x, int y) {
    const QPoint p = c->Widget()->mapTo(Form9->Widget(), QPoint(x, y));
    const QRgb px = shot.pixel(p);
    return RGBColor(qRed(px), qGreen(px), qBlue(px));
  };
  // A ratio cell's corner is the cell colour, a heading cell's the heading colour.
  const TRect cell = grid->CellRect(5, 2);
  EXPECT_EQ(pixel_at(grid, cell.Left + 2, cell.Top + 2), grid->Color());
  const TRect head = grid->CellRect(5, 0);
  EXPECT_EQ(pixel_at(grid, head.Left + 2, head.Top + 2), grid->FixedColor());
  // The text of a cell is white, centred: white pixels in the cell's middle band and none at its edges.
  const TRect text_cell = grid->CellRect(2, 1);
  int white_middle = 0;
  for (int x = text_cell.Left + 12; x < text_cell.Right - 12; ++x)
    for (int y = text_cell.Top + 3; y < text_cell.Bottom - 3; ++y)
      white_middle += pixel_at(grid, x, y) == clWhite ? 1 : 0;
  EXPECT_GT(white_middle, 5);
  // The example picture: drawn (not blank) on its white ground.
  int dark = 0;
  for (int x = 0; x < Form9->Image1->Width(); ++x)
    for (int y = 0; y < Form9->Image1->Height(); ++y) dark += pixel_at(Form9->Image1, x, y) != clWhite ? 1 : 0;
  EXPECT_GT(dark, 500);
  EXPECT_EQ(pixel_at(Form9->Image1, 3, 30), clWhite);

  if (const char* dir = std::getenv("KZ_SCREENSHOT_DIR")) {
    TypeCell(1, 2, "1.25");
    SendClick(grid->Widget(), Centre(grid->CellRect(1, 2)));
    form9_test::SendText(grid->Widget(), "0");
    Form9->Widget()->grab().toImage().save(QString(dir) + "/form9_editing.png");
  }
}

}  // namespace
