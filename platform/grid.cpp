// String grid: cells, current cell, in-place editor, owner drawing, column sizing.
#include "platform/grid.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt_bridge.h"

namespace {

// Fill of the current cell while the grid is not focused. When the grid is focused, the current
// cell keeps color_ and gets a focus frame instead.
constexpr TColor kHighlight = RGBColor(0, 120, 215);
// Each column and each row is followed by one line pixel, counted in ColLeft and RowTop.
constexpr int kLine = 1;        // width of a grid line
// A press within 3 px either side of a column's right edge, inside the fixed rows, starts resizing
// that column.
constexpr int kSizingSlack = 3; // how near a column's right line a press starts sizing
constexpr std::uint16_t VK_F2 = 0x71;

class GridWidget : public QWidget {
 public:
  // Qt does not clear the background, because paintEvent draws a full image from Render over the
  // whole widget.
  explicit GridWidget(TStringGrid* grid) : grid_(grid) { setAttribute(Qt::WA_OpaquePaintEvent); }
  // After Detach, painting and mouse moves do nothing instead of calling into the grid.
  void Detach() { grid_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (grid_ == nullptr) return;
    QPainter p(this);
    p.drawImage(0, 0, grid_->Render());
  }
  // Every move is forwarded; HandleMouseDrag ignores it unless a column is being resized.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (grid_ == nullptr) return;
    const QPoint pt = e->position().toPoint();
    TStringGrid* g = grid_;
    Application->Dispatch([&] { g->HandleMouseDrag(pt.x(), pt.y()); });
  }

 private:
  TStringGrid* grid_;
};

// The editor works in UTF-16, so caret positions count UTF-16 code units.
std::u16string ToU16(const std::string& s) { return QStr(s).toStdU16String(); }
std::string FromU16(const std::u16string& s) { return StdStr(QString::fromStdU16String(s)); }

}  // namespace

TStringGrid::TStringGrid(TControl* parent, const std::string& name) : TControl(parent, name) {
  width_ = 320;
  height_ = 120;
  color_ = clWhite;
  col_widths_.assign(static_cast<size_t>(col_count_), default_col_width_);
  row_heights_.assign(static_cast<size_t>(row_count_), default_row_height_);
  // Cells are stored column by column: cells_[col][row].
  cells_.assign(static_cast<size_t>(col_count_), std::vector<std::string>(static_cast<size_t>(row_count_)));
  auto* w = new GridWidget(this);
  // Moves arrive whether or not a button is held.
  w->setMouseTracking(true);
  Attach(w);
}

TStringGrid::~TStringGrid() {
  // From here on, the widget's handlers return at once instead of reaching the grid.
  if (widget_ != nullptr) static_cast<GridWidget*>(widget_)->Detach();
}

// At least one column is kept, and the fixed columns stay fewer than the columns. New columns get
// empty cells, and kept columns keep their text. Example: 5 columns with the current one at 4,
// then SetColCount(3), moves the current column to 2.
void TStringGrid::SetColCount(int n) {
  n = std::max(1, n);
  col_count_ = n;
  col_widths_.resize(static_cast<size_t>(n), default_col_width_);
  cells_.resize(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(row_count_)));
  fixed_cols_ = std::min(fixed_cols_, n - 1);
  col_ = std::clamp(col_, fixed_cols_, n - 1);
  Repaint();
}

// The same rules as SetColCount, for rows: each column is resized to n cells.
void TStringGrid::SetRowCount(int n) {
  n = std::max(1, n);
  row_count_ = n;
  row_heights_.resize(static_cast<size_t>(n), default_row_height_);
  for (auto& column : cells_) column.resize(static_cast<size_t>(n));
  fixed_rows_ = std::min(fixed_rows_, n - 1);
  row_ = std::clamp(row_, fixed_rows_, n - 1);
  Repaint();
}

void TStringGrid::SetFixedCols(int n) {
  // With a single column this clamps to 0. The current column moves right if it has become fixed.
  fixed_cols_ = std::clamp(n, 0, col_count_ - 1);
  col_ = std::max(col_, fixed_cols_);
  Repaint();
}

void TStringGrid::SetFixedRows(int n) {
  fixed_rows_ = std::clamp(n, 0, row_count_ - 1);
  row_ = std::max(row_, fixed_rows_);
  Repaint();
}

void TStringGrid::SetDefaultColWidth(int w) {
  default_col_width_ = std::max(1, w);
  // Every column is reset to the new default, and widths set one by one are lost.
  col_widths_.assign(static_cast<size_t>(col_count_), default_col_width_);
  Repaint();
}

int TStringGrid::ColWidths(int col) const {
  // Outside the range this returns the default width; SetColWidths ignores the column there.
  if (col < 0 || col >= col_count_) return default_col_width_;
  return col_widths_[static_cast<size_t>(col)];
}

void TStringGrid::SetColWidths(int col, int w) {
  if (col < 0 || col >= col_count_) return;
  col_widths_[static_cast<size_t>(col)] = std::max(1, w);
  Repaint();
}

void TStringGrid::SetDefaultRowHeight(int h) {
  default_row_height_ = std::max(1, h);
  row_heights_.assign(static_cast<size_t>(row_count_), default_row_height_);
  Repaint();
}

int TStringGrid::RowHeights(int row) const {
  if (row < 0 || row >= row_count_) return default_row_height_;
  return row_heights_[static_cast<size_t>(row)];
}

void TStringGrid::SetOptions(TGridOptions o) {
  options_ = o;
  // Turning off goEditing closes an open editor and keeps its text.
  if (!(o & goEditing) && editing_) CloseEditor(true);
  Repaint();
}

void TStringGrid::SetFixedColor(TColor c) {
  fixed_color_ = c;
  Repaint();
}

void TStringGrid::SetGridLineColor(TColor c) {
  line_color_ = c;
  Repaint();
}

std::string TStringGrid::Cells(int col, int row) const {
  if (!Valid(col, row)) return "";
  return cells_[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (!Valid(col, row)) return;
  cells_[static_cast<size_t>(col)][static_cast<size_t>(row)] = text;
  // The editor shows the cell it edits.
  if (editing_ && col == col_ && row == row_) {
    edit_original_ = text;
    caret_ = static_cast<int>(ToU16(text).size());
  }
  Repaint();
}

// ----- geometry ------------------------------------------------------------------------------------

int TStringGrid::ColLeft(int col) const {
  // Example: with widths 64 and 64, ColLeft(2) = 65 + 65 = 130. Calls past the last column stop at
  // col_count_, so ColLeft(col_count_) is the full width with its last line.
  int x = 0;
  for (int c = 0; c < col && c < col_count_; ++c) x += ColWidths(c) + kLine;
  return x;
}

int TStringGrid::RowTop(int row) const {
  int y = 0;
  for (int r = 0; r < row && r < row_count_; ++r) y += RowHeights(r) + kLine;
  return y;
}

TRect TStringGrid::CellRect(int col, int row) const {
  if (!Valid(col, row)) return TRect{};
  const int x = ColLeft(col);
  const int y = RowTop(row);
  // The rectangle excludes the line pixel on the right and at the bottom.
  return TRect{x, y, x + ColWidths(col), y + RowHeights(row)};
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  for (int c = 0; c < col_count_; ++c) {
    for (int r = 0; r < row_count_; ++r) {
      const TRect cell = CellRect(c, r);
      // The line pixel after a cell counts as that cell, so no pixel between cells misses. All
      // cells are scanned; past the last line the result is false.
      if (x >= cell.Left && x < cell.Right + kLine && y >= cell.Top && y < cell.Bottom + kLine) {
        col = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}

int TStringGrid::SizingColumnAt(int x, int y) const {
  // Sizing works only within the band of fixed rows, so with no fixed rows it never starts.
  // Example: column 0 at width 64 has its edge at 64 and is picked for x from 61 to 67. Where
  // ranges overlap, the lower column wins.
  if (!(options_ & goColSizing) || y < 0 || y >= RowTop(fixed_rows_)) return -1;
  for (int c = 0; c < col_count_; ++c) {
    const int line = ColLeft(c) + ColWidths(c);
    if (x >= line - kSizingSlack && x <= line + kSizingSlack) return c;
  }
  return -1;
}

// ----- current cell --------------------------------------------------------------------------------

bool TStringGrid::MoveTo(int col, int row) {
  // Fixed and out-of-range cells are refused. Moving to the current cell succeeds without asking
  // OnSelectCell.
  if (col < fixed_cols_ || row < fixed_rows_ || col >= col_count_ || row >= row_count_) return false;
  if (col == col_ && row == row_) return true;
  bool can = true;
  if (OnSelectCell) {
    auto handler = OnSelectCell;
    Application->Dispatch([&] { handler(this, col, row, can); });
  }
  // OnSelectCell can refuse the move. An open editor is closed, keeping its text, only once the
  // move goes ahead.
  if (!can) return false;
  if (editing_) CloseEditor(true);
  col_ = col;
  row_ = row;
  Repaint();
  return true;
}

void TStringGrid::MoveBy(int dcol, int drow) {
  // At an edge the target is clamped onto the current cell, and MoveTo then returns with no
  // events.
  const int col = std::clamp(col_ + dcol, fixed_cols_, col_count_ - 1);
  const int row = std::clamp(row_ + drow, fixed_rows_, row_count_ - 1);
  MoveTo(col, row);
}

// ----- editor --------------------------------------------------------------------------------------

void TStringGrid::SetEditorMode(bool on) {
  // The editor opens only with goEditing, with the caret at the end in UTF-16 units.
  if (on && !editing_ && (options_ & goEditing)) {
    const std::string text = Cells(col_, row_);
    OpenEditor(text, static_cast<int>(ToU16(text).size()));
  } else if (!on && editing_) {
    CloseEditor(true);
  }
}

void TStringGrid::OpenEditor(const std::string& text, int caret) {
  // The original is read before EditText overwrites the cell, so Escape can restore it even when
  // `text` differs (a typed character).
  edit_original_ = Cells(col_, row_);
  editing_ = true;
  EditText(ToU16(text), caret);
}

void TStringGrid::CloseEditor(bool keep) {
  if (!editing_) return;
  editing_ = false;
  // The cell already holds the edited text, so only a cancel has to write anything, the original.
  if (!keep) cells_[static_cast<size_t>(col_)][static_cast<size_t>(row_)] = edit_original_;
  Repaint();
}

std::u16string TStringGrid::EditorText16() const { return ToU16(Cells(col_, row_)); }

void TStringGrid::EditText(const std::u16string& text, int caret) {
  // The cell follows the editor at every change.
  cells_[static_cast<size_t>(col_)][static_cast<size_t>(row_)] = FromU16(text);
  caret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
  Repaint();
}

// ----- input ---------------------------------------------------------------------------------------

void TStringGrid::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  if (OnKeyDown) {
    auto handler = OnKeyDown;
    // OnKeyDown runs first and can set key to 0 to swallow the key. A handled key is set to 0 so
    // the caller knows.
    Application->Dispatch([&] { handler(this, key, shift); });
  }
  if (key == 0) return;
  // Shift still counts as plain; Ctrl or Alt does not.
  const bool plain = (shift & (ssCtrl | ssAlt)) == 0;
  if (key == VK_TAB && plain) {
    if (editing_) CloseEditor(true);
    if (form_ != nullptr) form_->FocusNext(!(shift & ssShift));
    key = 0;
    return;
  }
  if (editing_) {
    std::u16string text = EditorText16();
    switch (key) {
      // The caret moves one UTF-16 unit, clamped at both ends.
      case VK_LEFT: EditText(text, caret_ - 1); break;
      case VK_RIGHT: EditText(text, caret_ + 1); break;
      case VK_HOME: EditText(text, 0); break;
      case VK_END: EditText(text, static_cast<int>(text.size())); break;
      case VK_DELETE:
        if (caret_ < static_cast<int>(text.size())) text.erase(static_cast<size_t>(caret_), 1);
        EditText(text, caret_);
        break;
      case VK_RETURN: CloseEditor(true); break;
      case VK_ESCAPE: CloseEditor(false); break;
      // Up and Down keep the edit and move to the next cell.
      case VK_UP: CloseEditor(true); MoveBy(0, -1); break;
      case VK_DOWN: CloseEditor(true); MoveBy(0, 1); break;
      // Other keys are left unhandled, so text arrives through HandleChar.
      default: return;
    }
    key = 0;
    return;
  }
  switch (key) {
    case VK_LEFT: MoveBy(-1, 0); break;
    case VK_RIGHT: MoveBy(1, 0); break;
    case VK_UP: MoveBy(0, -1); break;
    case VK_DOWN: MoveBy(0, 1); break;
    // Home goes to the first non-fixed column and End to the last; the row stays.
    case VK_HOME: MoveTo(fixed_cols_, row_); break;
    case VK_END: MoveTo(col_count_ - 1, row_); break;
    case VK_RETURN:
    case VK_F2:
      // Without goEditing, Return and F2 are left unhandled.
      if (!(options_ & goEditing)) return;
      SetEditorMode(true);
      break;
    case VK_ESCAPE:
      // Escape clicks the form's cancel button and stays unhandled when there is none.
      if (form_ == nullptr || !form_->ClickDefaultButton(true)) return;
      break;
    default: return;
  }
  key = 0;
}

bool TStringGrid::HandleChar(char16_t ch) {
  char16_t key = ch;
  // OnKeyPress can change the character or zero it. The return value is true on every path.
  if (OnKeyPress) {
    auto handler = OnKeyPress;
    Application->Dispatch([&] { handler(this, key); });
  }
  if (key == 0 || !(options_ & goEditing)) return true;
  // Backspace opens a closed editor with the caret at the end, then deletes the unit before the
  // caret.
  if (key == 8) {
    if (!editing_) SetEditorMode(true);
    std::u16string text = EditorText16();
    if (caret_ > 0) {
      text.erase(static_cast<size_t>(caret_ - 1), 1);
      EditText(text, caret_ - 1);
    }
    return true;
  }
  // Other control characters and DEL are ignored.
  if (key < 32 || key == 0x7F) return true;
  if (!editing_) {
    // A typed character replaces the cell's text.
    OpenEditor(FromU16(std::u16string(1, key)), 1);
    return true;
  }
  std::u16string text = EditorText16();
  text.insert(static_cast<size_t>(caret_), 1, key);
  EditText(text, caret_ + 1);
  return true;
}

void TStringGrid::HandleMouseDown(int x, int y, TMouseButton button, TShiftState shift) {
  // The focus is read before the press takes it. A first click on the current cell only focuses
  // the grid; a second one opens the editor.
  const bool had_focus = Focused();
  // The grid takes the focus first; when the control that had it keeps it (a refused entry), the
  // press goes no further.
  if (button == TMouseButton::mbLeft && !TakeFocusForPress()) {
    press_pending_ = false;
    return;
  }
  TControl::HandleMouseDown(x, y, button, shift);
  if (button != TMouseButton::mbLeft) return;
  // Resizing takes precedence over choosing a cell; the start x and the width are recorded.
  const int sizing = SizingColumnAt(x, y);
  if (sizing >= 0) {
    sizing_col_ = sizing;
    sizing_start_x_ = x;
    sizing_start_width_ = ColWidths(sizing);
    return;
  }
  int col = 0, row = 0;
  // Presses outside the cells or on fixed cells do nothing more.
  if (!MouseToCell(x, y, col, row) || col < fixed_cols_ || row < fixed_rows_) return;
  if (col == col_ && row == row_) {
    if (had_focus && (options_ & goEditing) && !editing_) SetEditorMode(true);
    return;
  }
  MoveTo(col, row);
}

void TStringGrid::HandleMouseDrag(int x, int y) {
  (void)y;
  if (sizing_col_ < 0) return;
  // Example: a press at x 64 on a 64 px column, dragged to x 80, gives 80. SetColWidths keeps the
  // width at least 1.
  SetColWidths(sizing_col_, sizing_start_width_ + (x - sizing_start_x_));
}

void TStringGrid::HandleMouseUp(int x, int y, TMouseButton button, TShiftState shift) {
  // The final width comes from the release position, and then resizing ends.
  if (sizing_col_ >= 0) {
    HandleMouseDrag(x, y);
    sizing_col_ = -1;
  }
  TControl::HandleMouseUp(x, y, button, shift);
}

void TStringGrid::LeaveFocus() {
  // The editor closes keeping its text, and the repaint removes the focus mark.
  if (editing_) CloseEditor(true);
  Repaint();
}

void TStringGrid::EnterFocus() { Repaint(); }

bool TStringGrid::UserClickCell(int col, int row) {
  if (!Deliverable() || !Valid(col, row)) return false;
  const TRect r = CellRect(col, row);
  // The click lands at the cell's centre: for the rectangle 65,25,129,49 that is 97,37.
  const int x = (r.Left + r.Right) / 2;
  const int y = (r.Top + r.Bottom) / 2;
  Application->Dispatch([&] { HandleMouseDown(x, y, TMouseButton::mbLeft, ssLeft); });
  // The release is sent only if the press left the grid able to take input. The return value says
  // whether the grid ended up with the focus.
  if (Deliverable()) Application->Dispatch([&] { HandleMouseUp(x, y, TMouseButton::mbLeft, 0); });
  return Focused();
}

// ----- painting ------------------------------------------------------------------------------------

void TStringGrid::Repaint() {
  // Only schedules a paint; Render then draws the whole grid again.
  if (widget_ != nullptr) widget_->update();
}

void TStringGrid::PaintCells(TCanvas& canvas) {
  // canvas_ points to this canvas while cells are drawn, so OnDrawCell handlers drawing on the
  // grid's canvas draw here. It is restored at the end.
  TCanvas* const previous = canvas_;
  canvas_ = &canvas;
  const bool focused = Focused();

  // The background beyond the cells and the lines between them.
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  // The line colour fills the whole cell area and the cells cover it, leaving the 1 px lines
  // visible; both fills stop at the control's size.
  canvas.Brush().SetColor(color_);
  canvas.FillRect(TRect{0, 0, Width(), Height()});
  canvas.Brush().SetColor(line_color_);
  canvas.FillRect(TRect{0, 0, std::min(Width(), ColLeft(col_count_)), std::min(Height(), RowTop(row_count_))});

  for (int c = 0; c < col_count_; ++c) {
    for (int r = 0; r < row_count_; ++r) {
      const TRect rect = CellRect(c, r);
      // Cells that begin past the right or bottom edge are skipped; a cell that shows only partly
      // is still drawn.
      if (rect.Left >= Width() || rect.Top >= Height()) continue;
      TGridDrawState state = 0;
      // Fixed cells are never marked selected.
      const bool fixed = c < fixed_cols_ || r < fixed_rows_;
      if (fixed) state |= gdFixed;
      if (!fixed && c == col_ && r == row_) {
        state |= gdSelected;
        if (focused) state |= gdFocused;
      }
      // Font and brush are reset for every cell, because OnDrawCell may change them. The height is
      // set negative whatever the sign of the grid font's.
      canvas.Font().Assign(Font().AsTFont());
      canvas.Font().SetHeight(-std::abs(Font().Height()));
      canvas.Brush().SetStyle(TBrushStyle::Solid);
      if (fixed) {
        canvas.Brush().SetColor(fixed_color_);
      } else if ((state & gdSelected) && !(state & gdFocused)) {
        canvas.Brush().SetColor(kHighlight);
      } else {
        canvas.Brush().SetColor(color_);
      }
      // A handler draws the whole cell on the prepared brush. Without one, the cell is filled and
      // its text written 2 px in.
      if (OnDrawCell) {
        auto handler = OnDrawCell;
        Application->Dispatch([&] { handler(this, c, r, rect, state); });
      } else {
        canvas.FillRect(rect);
        canvas.Brush().SetStyle(TBrushStyle::Clear);
        canvas.TextOut(rect.Left + 2, rect.Top + 2, Cells(c, r));
      }
    }
  }

  // The editor is drawn after all cells, so it lies over any custom drawing.
  const TRect current = CellRect(col_, row_);
  if (editing_) {
    // The editor: the cell's text from the left with the caret, framed.
    canvas.Font().Assign(Font().AsTFont());
    canvas.Font().SetHeight(-std::abs(Font().Height()));
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetColor(color_);
    canvas.FillRect(current);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    const std::string text = Cells(col_, row_);
    // Text is centred vertically: a 24 px cell with a 12 px font gives a top of Top + 6 - 1 = Top
    // + 5.
    const int text_top = current.Top + std::max(0, (current.Bottom - current.Top - std::abs(Font().Height())) / 2) - 1;
    canvas.TextOut(current.Left + 3, text_top, text);
    // The caret's x is the width of the text before the caret, counted in UTF-16 units, 3 px in
    // like the text.
    const int caret_x =
        current.Left + 3 + canvas.TextWidth(FromU16(ToU16(text).substr(0, static_cast<size_t>(caret_))));
    canvas.Pen().SetColor(Font().Color());
    canvas.Pen().SetWidth(1);
    canvas.MoveTo(caret_x, current.Top + 2);
    canvas.LineTo(caret_x, current.Bottom - 2);
    canvas.Rectangle(current.Left, current.Top, current.Right, current.Bottom);
  } else if (focused) {
    // The focus mark of the current cell.
    canvas.Pen().SetColor(Font().Color());
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    // The focus frame is inset by 1 px inside the current cell.
    canvas.Rectangle(current.Left + 1, current.Top + 1, current.Right - 1, current.Bottom - 1);
  }
  canvas_ = previous;
}

QImage TStringGrid::Render() {
  // The image is at least 1x1, even for a control of zero size.
  QImage image(std::max(1, Width()), std::max(1, Height()), QImage::Format_RGB32);
  image.fill(Qt::white);
  std::unique_ptr<TCanvas> canvas = MakeImageCanvas(&image);
  PaintCells(*canvas);
  // The canvas is released before the image is returned.
  canvas.reset();
  return image;
}
