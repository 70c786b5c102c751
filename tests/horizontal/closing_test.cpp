// The end of the horizontal sheet: the closing judgement block drawn by the whole sheet, where it
// stands on screen and on paper, and the summary message of the sheet's family chosen from the flags
// the check blocks set while the same sheet was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/frame_reactions.h"
#include "engine/horizontal_values.h"
#include "sheet/closing.h"
#include "tests/horizontal/hframe_fixture.h"
#include "tests/sheet/window_fixture.h"

namespace {

using namespace hframe;

const std::string kClear = std::string(24, ' ') + "全てクリアしています。";
const std::string kChangeAll = std::string(24, ' ') + "設定を変更して下さい。";

class HorizontalClosing : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWindows(); }
  void SetUp() override {
    ResetPrintSettings();
    saved_ = LoadDataDir;
    LoadDataDir = empty_.path().toStdString() + "/";  // no figures: the layout does not depend on them
  }
  void TearDown() override {
    LoadDataDir = saved_;
    ResetPrintSettings();
  }

 private:
  QTemporaryDir empty_;
  std::string saved_;
};

const CanvasRecord* LastRectangle(const std::vector<CanvasRecord>& records) {
  const CanvasRecord* last = nullptr;
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Rectangle) last = &r;
  return last;
}

// With studs on screen the box follows the note on stud strengths 16 mm below its last line; on paper
// it stands at 263 mm from the top of the page whatever the connection, with the file and maker line
// 9.5 mm below it.
TEST_F(HorizontalClosing, BoxFollowsTheStudNoteOnScreenAndStandsAt263MillimetresOnPaper) {
  Design d;
  d.connection = kHeadedStud;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const auto screen = DrawOnScreen();
  const CanvasRecord* last_note =
      FindText(screen, "　令97条・平成12年告示1450号によって定められたコンクリートのせん断強度としています。");
  ASSERT_NE(last_note, nullptr);
  const CanvasRecord* box = LastRectangle(screen);
  ASSERT_NE(box, nullptr);
  const int top = last_note->y1 + Px(16, 72);
  EXPECT_EQ(box->y1, top);
  EXPECT_EQ(box->x1, Px(4, 72));
  EXPECT_EQ(box->x2 - box->x1, Px(190, 72));
  const CanvasRecord* note = FindText(screen, kSignificantFiguresNote);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, 15 + Px(18, 72)) << "the calculation part's origin (0) plus 15 px, 18 mm in";
  // 3.8 mm above the box, or higher where the 8-point note would reach the box's edge.
  EXPECT_EQ(note->y1, std::min(top - Px(3.8, 72), top - std::abs(note->fontHeight) - 1));
  EXPECT_LE(note->y1 + std::abs(note->fontHeight), top);
  EXPECT_EQ(FindTextStarting(screen, "ＺＥＬＭＯ建材株式会社"), nullptr) << "no maker line on screen";

  for (int connection : {kHeadedStud, kShotPin}) {
    SCOPED_TRACE(connection);
    d.connection = connection;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    QTemporaryDir dir;
    const Printed paper = Print(dir);
    const auto& page = paper.pages.at(0);
    const CanvasRecord* pbox = LastRectangle(page);
    ASSERT_NE(pbox, nullptr);
    EXPECT_EQ(pbox->y1, Px(263, 600));
    EXPECT_EQ(pbox->x1, Px(13, 600));
    EXPECT_EQ(pbox->x2 - pbox->x1, Px(174, 600));
    const CanvasRecord* pnote = FindText(page, kSignificantFiguresNote);
    ASSERT_NE(pnote, nullptr);
    EXPECT_EQ(pnote->x1, Px(13, 600) + Px(41, 600));
    EXPECT_EQ(pnote->y1, Px(263, 600) - Px(4.1, 600));
    const CanvasRecord* maker = FindTextStarting(page, "ＺＥＬＭＯ建材株式会社 [");
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->y1, Px(263, 600) + Px(9.5, 600));
  }
}

// The message belongs to the family of the check mode and connection, and reads the flags that the
// blocks of the same drawing set: a large slab shear fails every capacity of the shear-value method.
TEST_F(HorizontalClosing, MessageOfTheFamilyFromTheFlagsOfTheSameDrawing) {
  struct Case {
    const char* name;
    int connection;
    bool shear_value;
    const char* q;
    std::string message;
  } cases[] = {
      {"rigid floor, plug weld", kPlugWeld, false, "  1568", kClear},
      {"shear value, shot pin, small shear", kShotPin, true, "   100", kClear},
      // Joint shear in both directions and the interface: every check of the family fails.
      {"shear value, shot pin, large shear", kShotPin, true, " 90000", kChangeAll},
      // The slab shear fails in both directions, the stud spacing passes: the single name with the short
      // ending.
      {"shear value, studs, large shear", kHeadedStud, true, " 90000",
       "「許容せん断耐力」の検討でアウトです。設定を変えて下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.connection = c.connection;
    d.shear_value = c.shear_value;
    d.q = c.q;
    d.lx = "6000";
    d.ly = "6000";
    d.ci = "0.200";
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    for (int device : {1, 2}) {
      SCOPED_TRACE(device == 1 ? "screen" : "paper");
      std::vector<CanvasRecord> records;
      QTemporaryDir dir;
      if (device == 1) {
        records = DrawOnScreen();
      } else {
        records = Print(dir).pages.at(0);
      }
      EXPECT_EQ(CountText(records, c.message), 1);
      const int flags = c.shear_value ? (c.connection == kHeadedStud ? StudSpacingNG + SlabShearXNG + SlabShearYNG
                                                                     : JointShearXNG + JointShearYNG + InterfaceShearNG)
                                      : PlugWeldShearNG + InPlaneShearNG + ConnectionSpacingNG;
      EXPECT_EQ(CountText(records, "【不 可】"), flags) << "one failed verdict per flag set";
    }
  }
}

}  // namespace
