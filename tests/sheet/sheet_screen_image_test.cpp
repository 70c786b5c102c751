// The screen sheet never hides what was drawn: the image grows to hold the whole vertical sheet (the
// judgement box included) and every text, positions unchanged, and the scroll range follows it.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "engine/calc_input.h"
#include "platform/canvas.h"
#include "sheet/calculation_view.h"
#include "sheet/closing.h"
#include "sheet/form3.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "vertical/vertical_sheet.h"
#include "tests/sheet/window_fixture.h"

namespace {

// What the calculate command draws on the vertical sheet's image, recorded.
std::unique_ptr<RecorderDevice> RecordVerticalScreenSheet() {
  auto recorder = std::make_unique<RecorderDevice>(72, 96);
  recorder->records = RecordScreenSheet(&TForm3::VerticalSheetTarget, &DrawVerticalSheet);
  return recorder;
}

class SheetScreenImage : public testing::Test {
 protected:
  void SetUp() override {
    EnsureSheetWindows();
    ResetPrintSettings();
  }
  void TearDown() override { StartUpDesign(); }
  static void StartUpDesign() {
    ScriptedUi ui;
    TForm1& f = *Form1;
    f.RadioButton1->SetChecked(true);
    f.RadioButton5->SetChecked(true);
    f.Edit1->SetText("2500");
    f.Edit2->SetText("2500");
    f.Edit7->SetText("0");
    f.Edit5->SetText("1000");
    f.Edit3->SetText("80");
    f.ComboBox5->SetItemIndex(1);
    f.ComboBox5Change(nullptr);
    f.BitBtn10->SetCaption("耐火補強筋-無 ");
  }
  // A long design that fails: 75-mm deck, shoring, 1000-mm cantilever, creep (a heavy finishing load
  // takes the total over 9800 N/m²), plug weld, 130 mm of concrete, fire-protection bars; the 3000-mm
  // span gives the deflection limit Ld/250 = 12 mm.
  static void LongFailingDesign() {
    ScriptedUi ui;
    TForm1& f = *Form1;
    f.CheckBox1->SetChecked(false);
    f.RadioButton3->SetChecked(true);
    f.RadioButton6->SetChecked(true);
    f.Edit1->SetText("3000");
    f.Edit2->SetText("3000");
    f.Edit7->SetText("1000");
    f.Edit3->SetText("130");
    f.Edit5->SetText("12000");
    ASSERT_TRUE(f.GroupBox8->Enabled());
    f.RadioButton14->SetChecked(true);
    f.ComboBox5->SetItemIndex(0);
    f.ComboBox5Change(nullptr);
    f.BitBtn10->SetCaption("耐火補強筋-有 ");
  }
};

// Light pixels (text or lines on the dark background) of the image in a rectangle.
int LightPixels(const QImage& image, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom && y < image.height(); ++y)
    for (int x = left; x < right && x < image.width(); ++x) n += image.pixelColor(x, y).lightness() > 120;
  return n;
}

const CanvasRecord* FindText(const RecorderDevice& rec, const std::string& part) {
  for (const CanvasRecord& r : rec.records)
    if (r.kind == CanvasRecord::Text && r.text.find(part) != std::string::npos) return &r;
  return nullptr;
}

// x advance of a record's text up to and including `upTo`, in the record's font.
int TextWidthAsDrawn(const CanvasRecord& r, const std::string& upTo) {
  auto canvas = MakeRecorderCanvas(72, 96, nullptr);
  canvas->Font().SetName(r.fontName);
  canvas->Font().SetSize(r.fontSize);
  canvas->Font().SetBold(r.bold);
  return canvas->TextWidth(r.text.substr(0, r.text.find(upTo) + upTo.size()));
}

TEST_F(SheetScreenImage, TheImageHoldsTheWholeLongSheetWithItsJudgementBox) {
  LongFailingDesign();
  DrawCalculationSheets([] { RunEngineOnMainWindow(); });
  const auto rec = RecordVerticalScreenSheet();
  const TImage& image = *Form3->Image1;
  const QImage* bitmap = image.Bitmap();
  ASSERT_NE(bitmap, nullptr);

  // The judgement box lies below the height the design gives a sheet with a cantilever (1530 px) ...
  const CanvasRecord* heading = FindText(*rec, kJudgementHeading);
  ASSERT_NE(heading, nullptr);
  const CanvasRecord* box = nullptr;
  for (const CanvasRecord& r : rec->records)
    if (r.kind == CanvasRecord::Rectangle && r.y1 <= heading->y1 && heading->y1 < r.y2) box = &r;
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->y2, 1530);
  EXPECT_NE(FindText(*rec, "アウトになります"), nullptr) << "the design fails";
  // ... and the image, its bitmap and the scroll range reach past it, so it is drawn and can be seen.
  EXPECT_GE(image.Height(), box->y2);
  EXPECT_GE(bitmap->height(), image.Height());
  EXPECT_GE(bitmap->width(), image.Width());
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Range(), image.Height());
  EXPECT_EQ(Form3->ScrollBox1->HorzScrollBar().Range(), image.Width());
  EXPECT_GT(LightPixels(*bitmap, heading->x1, heading->y1, heading->x2, heading->y1 + heading->textHeight), 30)
      << "the heading is on the image";
  EXPECT_GT(LightPixels(*bitmap, box->x1, box->y2 - 1, box->x2, box->y2), (box->x2 - box->x1) / 2)
      << "the box's bottom edge is on the image";

  // The deflection limit runs past the designed 565-px width: the image is wider and holds all of it.
  const CanvasRecord* limit = FindText(*rec, "Ｌd/250=12 mm");
  ASSERT_NE(limit, nullptr);
  const int limit_end = limit->x1 + TextWidthAsDrawn(*limit, "Ｌd/250=12 mm");
  ASSERT_GT(limit_end, 565);
  EXPECT_GE(image.Width(), limit_end);
  EXPECT_GT(LightPixels(*bitmap, 565, limit->y1, limit_end, limit->y1 + limit->textHeight), 0)
      << "the end of \"12 mm\" is drawn beyond the designed edge";
  for (const CanvasRecord& r : rec->records) {
    if (r.kind == CanvasRecord::Text) {
      EXPECT_LE(r.y1 + r.textHeight, image.Height()) << r.text;
    }
  }
  const QString snapshots = qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR");
  if (!snapshots.isEmpty()) {
    bitmap->copy(0, 0, image.Width(), image.Height()).save(QDir(snapshots).filePath("screen_long_failing.png"));
    // The window scrolled to the end of the sheet, as a user sees it.
    Form3->Show();
    Form3->ScrollBox1->VertScrollBar().SetPosition(image.Height());
    Form3->Widget()->grab().save(QDir(snapshots).filePath("sheet_window_end.png"));
    Form3->Hide();
    Form3->ScrollBox1->VertScrollBar().SetPosition(0);
  }
}

// Whatever was drawn before (a longer or wider sheet, the same one, a shorter one) or is left on the
// bitmap, the image shows exactly the sheet of the design just calculated: the same pixels as its recording played on a new
// image of the image's size.
TEST_F(SheetScreenImage, TheImageShowsExactlyTheSheetWhateverWasDrawnBefore) {
  const struct {
    const char* name;
    void (*enter)();
    bool scribbled;  // the whole bitmap red beforehand, the image at its smallest height
  } steps[] = {{"long", LongFailingDesign, false},
               {"long again", LongFailingDesign, false},
               {"start-up", StartUpDesign, false},
               {"long after a short one", LongFailingDesign, false},
               {"start-up after a long one", StartUpDesign, false},
               {"start-up again", StartUpDesign, false},
               {"long on a scribbled bitmap", LongFailingDesign, true},
               {"start-up on a scribbled bitmap", StartUpDesign, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.enter();
    if (step.scribbled) {
      Form3->Image1->Bitmap()->fill(Qt::red);
      Form3->SetSheetHeight(1150);
    }
    DrawCalculationSheets([] { RunEngineOnMainWindow(); });
    const TImage& image = *Form3->Image1;
    ASSERT_NE(image.Bitmap(), nullptr);
    ASSERT_GE(image.Bitmap()->width(), image.Width());
    ASSERT_GE(image.Bitmap()->height(), image.Height());
    const QImage shown = image.Bitmap()->copy(0, 0, image.Width(), image.Height());

    const auto rec = RecordVerticalScreenSheet();
    QImage fresh(image.Width(), image.Height(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    rec->ReplayOnto(MakeImageCanvas(&fresh)->Device());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x) differing += fresh.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differing, 0) << "image " << image.Width() << " x " << image.Height();
  }
}

TEST_F(SheetScreenImage, ASheetThatFitsKeepsTheDesignedImage) {
  DrawCalculationSheets([] { RunEngineOnMainWindow(); });
  EXPECT_EQ(Form3->Image1->Width(), 565);
  EXPECT_EQ(Form3->Image1->Height(), 1150);
  EXPECT_EQ(Form3->ScrollBox1->VertScrollBar().Range(), 1150);
  EXPECT_EQ(Form3->ScrollBox1->HorzScrollBar().Range(), 565);
}

}  // namespace
