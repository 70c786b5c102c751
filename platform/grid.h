// String grid: a table of text cells with fixed (heading) rows and columns, a current cell, an in-place
// editor and owner drawing.
//
//   Grid = new TStringGrid(this, "Grid");
//   Grid->SetColCount(12); Grid->SetRowCount(3);           // one fixed row and column by default
//   Grid->SetOptions(Grid->Options() | goEditing | goColSizing);
//   Grid->SetCells(1, 1, "1.0");  Grid->Cells(12, 1) == "" // a cell the grid does not have reads ""
//   Grid->OnDrawCell = ...;  Grid->OnSelectCell = ...;
//
// Drawing: every cell is painted on the grid's Canvas() (valid while the grid paints), whose brush the
// grid prepares for the cell's state (fixed: FixedColor; the current cell while the grid does not have
// the focus: the highlight colour; otherwise Color) and whose font is the grid's. With an OnDrawCell
// handler the handler paints the cell; without one the grid fills it and writes the text from the left.
// Grid lines (1 px) lie between the cells; the rectangle handed over is the cell without its line.
//
// Current cell: a click on a cell, the arrow keys, Home/End, or SetCol/SetRow move it; each move asks
// OnSelectCell first, which may refuse it. Fixed cells are never current.
//
// Editing (goEditing): a character typed into the grid opens the editor on the current cell with that
// character as its text; Return or the F2 key open it on the cell's text, a click on the current cell of a
// focused grid too. Every change in the editor is written to the cell at once. Return closes the
// editor, Escape closes it and puts the cell's text back as it was when the editor opened; Up/Down
// close it and move; the grid losing the focus closes it. Tab moves the focus to the next control.
//
// Column sizing (goColSizing): dragging the line at the right of a column in a fixed row resizes that
// column; a column is never narrower than 1 px.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

class QImage;

enum TGridDrawFlag : unsigned { gdSelected = 1u << 0, gdFocused = 1u << 1, gdFixed = 1u << 2 };
using TGridDrawState = unsigned;

enum TGridOptionFlag : unsigned {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goEditing = 1u << 4,
  goColSizing = 1u << 5,
};
using TGridOptions = unsigned;

using TDrawCellEvent =
    std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TStringGrid : public TControl {
 public:
  TStringGrid(TControl* parent, const std::string& name);
  ~TStringGrid() override;

  int ColCount() const { return col_count_; }
  void SetColCount(int n);
  int RowCount() const { return row_count_; }
  void SetRowCount(int n);
  int FixedCols() const { return fixed_cols_; }
  void SetFixedCols(int n);
  int FixedRows() const { return fixed_rows_; }
  void SetFixedRows(int n);
  int DefaultColWidth() const { return default_col_width_; }
  // Every column takes the width.
  void SetDefaultColWidth(int w);
  int ColWidths(int col) const;
  void SetColWidths(int col, int w);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int h);
  int RowHeights(int row) const;
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions o);
  TColor FixedColor() const { return fixed_color_; }
  void SetFixedColor(TColor c);
  TColor GridLineColor() const { return line_color_; }
  void SetGridLineColor(TColor c);

  // "" for a cell outside the grid; setting one outside the grid is ignored.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Move the current cell (OnSelectCell may refuse); false when it did not move.
  bool SetCol(int col) { return MoveTo(col, row_); }
  bool SetRow(int row) { return MoveTo(col_, row); }

  bool EditorMode() const { return editing_; }
  // Opens the editor on the current cell's text (with goEditing) or closes it keeping its text.
  void SetEditorMode(bool on);
  // The editor's caret (characters); meaningful while the editor is open.
  int EditorCaret() const { return caret_; }

  // Cell rectangle in the grid's client coordinates (without its grid line).
  TRect CellRect(int col, int row) const;
  // The cell under a point; false outside the cells.
  bool MouseToCell(int x, int y, int& col, int& row) const;

  // The canvas of the paint in progress (null outside painting).
  TCanvas* Canvas() const { return canvas_; }

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;

  bool Focusable() const override { return true; }

  // User simulation: a click on the middle of a cell (focus first, as a press does).
  bool UserClickCell(int col, int row);

  // Layer internals.
  // Paints every cell, the lines, the editor and the focus mark on a canvas of the grid's size.
  void PaintCells(TCanvas& canvas);
  // The grid as it looks now.
  QImage Render();
  void HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool HandleChar(char16_t ch) override;
  void HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) override;
  void HandleMouseDrag(int x, int y);
  void LeaveFocus() override;
  void EnterFocus() override;
  void Repaint();

 private:
  bool MoveTo(int col, int row);
  bool Valid(int col, int row) const { return col >= 0 && col < col_count_ && row >= 0 && row < row_count_; }
  int ColLeft(int col) const;
  int RowTop(int row) const;
  void OpenEditor(const std::string& text, int caret);
  void CloseEditor(bool keep);
  void EditText(const std::u16string& text, int caret);
  std::u16string EditorText16() const;
  // The column whose right line is under x in a fixed row, or -1.
  int SizingColumnAt(int x, int y) const;
  void MoveBy(int dcol, int drow);

  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_cols_ = 1;
  int fixed_rows_ = 1;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  std::vector<int> col_widths_;
  std::vector<int> row_heights_;
  std::vector<std::vector<std::string>> cells_;  // [col][row]
  TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
  TColor fixed_color_ = RGBColor(240, 240, 240);
  TColor line_color_ = RGBColor(160, 160, 160);
  int col_ = 1;
  int row_ = 1;
  bool editing_ = false;
  std::string edit_original_;
  int caret_ = 0;
  int sizing_col_ = -1;
  int sizing_start_x_ = 0;
  int sizing_start_width_ = 0;
  TCanvas* canvas_ = nullptr;
};
