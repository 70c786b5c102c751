// The remaining control kinds: images, menus, memos, page controls, labels, scroll boxes.
#include <QImage>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <memory>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

class UiControls : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<PlainForm>("Form3");
  }
  std::unique_ptr<PlainForm> form;
};

TEST_F(UiControls, ImageBitmapTakesTheSizeOfTheFirstCanvasAccess) {
  auto* image = new TImage(form.get(), "Image1");
  image->SetBounds(0, 0, 565, 1550);
  EXPECT_EQ(image->Bitmap(), nullptr);
  TCanvas* canvas = image->Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas, image->Canvas());
  ASSERT_NE(image->Bitmap(), nullptr);
  image->SetHeight(1150);  // later size changes keep the bitmap
  EXPECT_EQ(image->Bitmap()->size(), QSize(565, 1550));
  canvas->Brush().SetColor(RGBColor(42, 48, 88));
  canvas->FillRect(TRect{0, 0, 900, 1550});  // beyond the bitmap: clipped
  EXPECT_EQ(image->Bitmap()->pixelColor(564, 1549), QColor(42, 48, 88));
}

// A first bitmap size fixed ahead holds however the image is sized before its bitmap is made; it means
// nothing once the bitmap exists.
TEST_F(UiControls, ImageBitmapSizeFixedAheadOfTheFirstCanvasAccess) {
  auto* image = new TImage(form.get(), "Image1");
  image->SetBounds(0, 0, 565, 1550);
  image->FixFirstBitmapSize();
  EXPECT_EQ(image->Bitmap(), nullptr) << "nothing is made yet";
  image->SetBounds(0, 0, 600, 1150);
  EXPECT_EQ(image->FirstBitmapWidth(), 565);
  EXPECT_EQ(image->FirstBitmapHeight(), 1550);
  ASSERT_NE(image->Canvas(), nullptr);
  EXPECT_EQ(image->Bitmap()->size(), QSize(565, 1550));
  EXPECT_EQ(image->Bitmap()->pixelColor(564, 1549), QColor(Qt::white));
  image->SetBounds(0, 0, 700, 1800);
  image->FixFirstBitmapSize();
  image->Canvas();
  EXPECT_EQ(image->Bitmap()->size(), QSize(565, 1550)) << "the bitmap made is kept";

  auto* unfixed = new TImage(form.get(), "Image3");
  unfixed->SetBounds(0, 0, 565, 1150);
  EXPECT_EQ(unfixed->FirstBitmapHeight(), 1150);
}

// A copy of a bitmap (a snapshot's, say) shares its memory: the memory stays while the copy does,
// though the image has moved on to a new bitmap, and drawing on the image leaves the copy alone.
TEST_F(UiControls, ImageBitmapCopiesKeepTheirPixels) {
  auto* image = new TImage(form.get(), "Image1");
  image->SetBounds(0, 0, 565, 1550);  // a sheet's size: megabytes
  image->Canvas()->Brush().SetColor(RGBColor(42, 48, 88));
  image->Canvas()->FillRect(TRect{0, 0, 565, 1550});
  const QImage first = *image->Bitmap();
  image->RemakeBitmap(clWhite, 700, 1800);
  const QImage second = *image->Bitmap();
  image->Canvas()->Brush().SetColor(clRed);
  image->Canvas()->FillRect(TRect{0, 0, 700, 1800});
  image->RemakeBitmap(clWhite, 800, 2000);
  EXPECT_EQ(first.pixelColor(0, 0), QColor(42, 48, 88));
  EXPECT_EQ(first.pixelColor(564, 1549), QColor(42, 48, 88));
  EXPECT_EQ(second.size(), QSize(700, 1800));
  EXPECT_EQ(second.pixelColor(699, 1799), QColor(Qt::white)) << "drawing after the copy reached it";
  EXPECT_EQ(image->Bitmap()->pixelColor(799, 1999), QColor(Qt::white));
}

// Settings given for an image's canvas before it has a bitmap take effect whenever the canvas is made:
// at the first canvas access, when the bitmap is remade before any access, or at once when it exists.
TEST_F(UiControls, ImageCanvasSetupAppliesWhenTheCanvasIsMade) {
  const auto setup = [](TCanvas& canvas) {
    canvas.Font().SetColor(RGBColor(187, 221, 255));
    canvas.Font().SetSize(11);
  };
  const auto has_setup = [](TImage* image) {
    return image->Canvas()->Font().Color() == RGBColor(187, 221, 255) && image->Canvas()->Font().Size() == 11;
  };
  auto* first_access = new TImage(form.get(), "Image1");
  first_access->SetBounds(0, 0, 565, 1550);
  first_access->SetCanvasSetup(setup);
  EXPECT_EQ(first_access->Bitmap(), nullptr) << "no bitmap until one is needed";
  EXPECT_TRUE(has_setup(first_access));
  EXPECT_EQ(first_access->Bitmap()->size(), QSize(565, 1550));

  auto* remade = new TImage(form.get(), "Image2");
  remade->SetCanvasSetup(setup);
  remade->RemakeBitmap(clWhite);
  EXPECT_TRUE(has_setup(remade));

  auto* existing = new TImage(form.get(), "Image3");
  existing->Canvas()->Pen().SetColor(clRed);
  existing->SetCanvasSetup(setup);
  EXPECT_TRUE(has_setup(existing));
  EXPECT_EQ(existing->Canvas()->Pen().Color(), clRed) << "the rest of the canvas is left alone";
}

TEST_F(UiControls, MenuItemsClickOnlyWhenTheyAndTheirParentsAreEnabled) {
  auto* menu = new TMainMenu(form.get(), "MainMenu1");
  auto* file = new TMenuItem(menu, "File", "ファイル(&F)");
  auto* print = new TMenuItem(file, "N1", "計算書の印刷");
  auto* fire = new TMenuItem(file, "N2", "印刷(耐火付)");
  auto* view = new TMenuItem(menu, "N3", "表示切替");
  print->OnClick = log.Note("N1");
  fire->OnClick = log.Note("N2");
  view->OnClick = log.Note("N3");
  EXPECT_FALSE(view->UserClick());  // the window is not shown
  form->Show();
  fire->SetEnabled(false);
  EXPECT_TRUE(print->UserClick());
  EXPECT_FALSE(fire->UserClick());
  EXPECT_TRUE(view->UserClick());  // a top-level item without a sub-menu is clickable
  file->SetEnabled(false);
  EXPECT_FALSE(print->UserClick());
  EXPECT_EQ(log.events, (Events{"N1", "N3"}));
  EXPECT_EQ(menu->Count(), 2);
  EXPECT_EQ(file->Count(), 2);
}

TEST_F(UiControls, MemoTypingUpdatesItsLinesAndAPressMovesTheCaretFirst) {
  auto* memo = new TRichEdit(form.get(), "RichEdit1");
  memo->SetBounds(0, 0, 300, 200);
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  memo->Lines().Add("first");
  memo->Lines().Add("second");
  EXPECT_EQ(changes, 0);  // list edits from code fire nothing
  form->Show();
  memo->SetFocus();
  memo->SetCaretLine(1);
  EXPECT_TRUE(memo->UserType("!"));
  EXPECT_EQ(memo->Lines()[1], "!second");
  EXPECT_TRUE(memo->UserKey(13));
  EXPECT_TRUE(memo->UserType("x"));
  EXPECT_EQ(memo->Lines().Count(), 3);
  EXPECT_EQ(memo->Lines()[2], "xsecond");
  EXPECT_GE(changes, 3);

  int line_at_press = -1;
  memo->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { line_at_press = memo->CaretLine(); };
  memo->SetCaretLine(2);
  memo->UserMouseDown(4, 4);
  EXPECT_EQ(line_at_press, 0);
}

// Lines added from code one at a time show exactly the list, whatever the widget held before (lines of
// an earlier fill, text typed by the user), with the caret at the start and nothing to undo, as when
// the whole list is set.
TEST_F(UiControls, MemoShowsLinesAddedOneByOneAsTheWholeList) {
  auto* memo = new TRichEdit(form.get(), "RichEdit1");
  memo->SetBounds(0, 0, 300, 200);
  auto* widget = static_cast<QPlainTextEdit*>(memo->Widget());
  form->Show();
  const auto fill = [&](const std::vector<std::string>& lines) {
    memo->Lines().Clear();
    for (const std::string& line : lines) memo->Lines().Add(line);
  };
  const auto shown = [&] { return widget->toPlainText().toStdString(); };

  fill({"", "二行目", "", "last"});
  EXPECT_EQ(shown(), "\n二行目\n\nlast");
  fill({"one"});
  EXPECT_EQ(shown(), "one");
  memo->SetCaretLine(0);
  widget->moveCursor(QTextCursor::End);
  memo->Lines().Add("two");
  EXPECT_EQ(shown(), "one\ntwo");
  EXPECT_EQ(widget->textCursor().position(), 0);
  EXPECT_FALSE(widget->document()->isUndoAvailable());

  memo->SetFocus();
  memo->SetCaretLine(1);
  ASSERT_TRUE(memo->UserType("x"));
  memo->Lines().Add("three");
  EXPECT_EQ(shown(), "one\nxtwo\nthree");
  memo->Lines().Insert(1, "between");
  memo->Lines().Add("four");
  EXPECT_EQ(shown(), "one\nbetween\nxtwo\nthree\nfour");
  EXPECT_EQ(memo->Text(), "one\r\nbetween\r\nxtwo\r\nthree\r\nfour\r\n");
}

TEST_F(UiControls, PageControlShowsOnlyTheActivePage) {
  auto* pages = new TPageControl(form.get(), "PageControl1");
  pages->SetTabsVisible(false);
  std::vector<TTabSheet*> sheets;
  for (int i = 0; i < 4; ++i) sheets.push_back(new TTabSheet(pages, "TabSheet" + std::to_string(i + 1)));
  auto* label = new TLabel(sheets[2], "Label6");
  form->Show();
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_FALSE(label->Showing());
  pages->SetActivePageIndex(2);
  EXPECT_TRUE(label->Showing());
  EXPECT_EQ(static_cast<QTabWidget*>(pages->Widget())->currentIndex(), 2);
}

TEST_F(UiControls, LabelClicksAndReportsMouseMoves) {
  auto* link = new TLabel(form.get(), "Label38");
  link->SetCaption("本プログラムのご利用について");
  link->OnClick = log.Note("click");
  link->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
    log.events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  EXPECT_GT(link->Width(), 40);  // sized to its caption
  form->Show();
  EXPECT_TRUE(link->UserClick());
  link->UserMouseMove(3, 4);
  EXPECT_EQ(log.events, (Events{"click", "move 3,4"}));
  EXPECT_EQ(form->ActiveControl(), nullptr);  // labels never take the focus
}

TEST_F(UiControls, ScrollBoxPositionIsClampedToItsRange) {
  auto* box = new TScrollBox(form.get(), "ScrollBox1");
  box->SetBounds(0, 0, 454, 539);
  auto& bar = box->VertScrollBar();
  bar.SetRange(2097);
  bar.SetPosition(-50);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetPosition(100000);
  EXPECT_EQ(bar.Position(), 2097 - box->ClientHeight());
  bar.SetRange(300);  // shorter than the box: nothing to scroll
  EXPECT_EQ(bar.Position(), 0);
}

}  // namespace
