// The frame of the horizontal sheet, drawn whole onto a recorder (screen) or printed at 600 dpi: the
// head and its frame, the connector line, the strength title, the figures and their labels, the note on
// stud strengths, the remarks on page 1 or on a page of their own, the page numbers and the clearing of
// the judgement flags.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "engine/calc_input.h"
#include "platform/metafile.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/output.h"
#include "sheet/pages.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "tests/horizontal/hframe_fixture.h"
#include "tests/platform/metafile_bytes.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/unscripted_boxes.h"

namespace {

using namespace hframe;

// Worked: 8 × 72 / 25.4 = 22.68, truncated to 22. The frame-height test checks that the
// design-conditions frame's top edge on the screen recorder sits exactly here.
constexpr int kScreenOriginY = 22;  // trunc(8 mm × 72 / 25.4)

// Print settings are reset both before and after each test, so a page-number position, start page,
// title or remarks state that one test sets does not carry over into the next.
class HorizontalFrame : public testing::Test {
 protected:
  // The windows are made once for the whole suite. Each test then puts its own design into them
  // through EnterAndCalculate, and the later drawings depend on that call.
  static void SetUpTestSuite() { EnsureWindows(); }
  void SetUp() override { ResetPrintSettings(); }
  void TearDown() override { ResetPrintSettings(); }
};

// The pen's y just before records[index] was drawn: texts leave the pen on their own y, lines at their
// end; rectangles, fills and pictures do not move it.
int PenYBefore(const std::vector<CanvasRecord>& records, size_t index) {
  // Walks backwards from index − 1 down to 0; the post-decrement keeps the unsigned counter from
  // wrapping. An index of 0 skips the loop entirely.
  for (size_t i = index; i-- > 0;) {
    if (records[i].kind == CanvasRecord::Text) return records[i].y1;
    if (records[i].kind == CanvasRecord::Line) return records[i].y2;
  }
  // No text or line comes before the record, so the pen is taken to be at 0.
  return 0;
}

// Matches only Text records with exactly the same string. When nothing matches it returns
// records.size(), which is why each caller asserts the result is below size() before indexing with
// it.
size_t IndexOf(const std::vector<CanvasRecord>& records, const std::string& text) {
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].kind == CanvasRecord::Text && records[i].text == text) return i;
  return records.size();
}

// The first rectangle drawn on a page that is not the background fill: the design-conditions frame (no
// project title is set in these tests).
const CanvasRecord* FirstRectangle(const std::vector<CanvasRecord>& records) {
  // The first Rectangle in drawing order. When a project title is set, that is the title box
  // instead, as PageNumbersAndTitleOfTheFirstPage expects.
  for (const auto& r : records)
    if (r.kind == CanvasRecord::Rectangle) return &r;
  // No rectangle at all; every caller asserts non-null before using the result.
  return nullptr;
}

// Switches the remarks on before assigning the lines. RemarksSwitchedOffPrintNothing switches them
// off again afterwards, so that only the check box decides whether remarks print.
void SetRemarks(const std::vector<std::string>& lines) {
  Form7->CheckBox1->SetChecked(true);
  Form7->RichEdit1->Lines().Assign(lines);
}

// ---- Head -----------------------------------------------------------------------------------------------

TEST_F(HorizontalFrame, HeadNamesTheDeckPlateAndCoating) {
  // end is the expected tail of the head. For the "他[めっき]" coating, a deck weight is entered and
  // no coating appears in parentheses; the other two coatings are printed in parentheses after the
  // plate code.
  struct Case {
    int deck;
    int plate;
    const char* coating;
    const char* end;
    const char* deck_weight;
  } cases[] = {
      {75, 1, "Z12", "［ デッキプレート：KZ20 -75 -12 (Z12) ］", ""},
      {50, 2, "Y27[高耐食]", "［ デッキプレート：KZ20 -50 -16 (Y27[高耐食]) ］", ""},
      {50, 1, "他[めっき]", "［ デッキプレート：KZ20 -50 -12 ］", "130"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    Design d;
    d.deck = c.deck;
    d.plate = c.plate;
    d.coating = c.coating;
    d.deck_weight = c.deck_weight;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    // The fixed title, three spaces, then the deck-plate part, all matched as one text record.
    const std::string head = std::string("ＫＺデッキ合成スラブ構造計算 －水平荷重時－   ") + c.end;
    const auto screen = DrawOnScreen();
    const CanvasRecord* s = FindText(screen, head);
    ASSERT_NE(s, nullptr);
    // On screen the head uses Px(4, 72), Px(2.5, 72) and font size 9; on paper the same text uses
    // font size 11.
    EXPECT_EQ(s->x1, Px(4, 72));
    EXPECT_EQ(s->y1, Px(2.5, 72));
    EXPECT_EQ(s->fontSize, 9);

    QTemporaryDir dir;
    const Printed paper = Print(dir);
    const CanvasRecord* p = FindText(paper.pages.at(0), head);
    ASSERT_NE(p, nullptr);
    // No title, no top number: the head's top is 2 mm then −5 mm, the frame 17 mm below that.
    EXPECT_EQ(p->x1, Px(13, 600));
    // The head's text stands 4.5 mm above the frame top, whose position is the −5 mm start plus 17
    // mm.
    EXPECT_EQ(p->y1, Px(-5, 600) + Px(17, 600) - Px(4.5, 600));
    EXPECT_EQ(p->fontSize, 11);
  }
}

// The frame's height by check mode, connection and thickness: on screen 55 mm (+4.5 for plug welds and
// studs) or 45 mm (+5 for studs), +4.5 above 100 mm, each part truncated on its own; on paper 45 or
// 50 mm, 40 or 45 for shot pins, and 40 mm in the shear-value mode whatever the thickness.
TEST_F(HorizontalFrame, DesignConditionsFrameHeightFollowsModeConnectionAndThickness) {
  // Worked example for rigid floor, plug weld, 101 mm: 55 mm gives 155, plug weld 4.5 mm gives 12,
  // and above 100 mm another 4.5 mm gives 12, for 179 in all. Each part is truncated on its own;
  // truncating 64 mm as a whole would give a different sum.
  struct Case {
    bool shear_value;
    int connection;
    const char* thickness;
    int screen_px;  // 72 dpi: 45 → 127, 5 → 14, 55 → 155, 4.5 → 12
    int paper_px;   // 600 dpi: 40 → 944, 45 → 1062, 50 → 1181
  } cases[] = {
      {false, kPlugWeld, "100", 155 + 12, 1062},      {false, kPlugWeld, "101", 155 + 12 + 12, 1181},
      {false, kHeadedStud, "101", 155 + 12 + 12, 1181}, {false, kShotPin, "100", 155, 944},
      {false, kShotPin, "101", 155 + 12, 1062},       {true, kHeadedStud, "100", 127 + 14, 944},
      {true, kHeadedStud, "101", 127 + 14 + 12, 944}, {true, kPlugWeld, "101", 127 + 12, 944},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shear_value ? "shear value, " : "rigid floor, ") + "connection " +
                 std::to_string(c.connection) + ", " + c.thickness + " mm");
    Design d;
    d.shear_value = c.shear_value;
    d.connection = c.connection;
    d.thickness = c.thickness;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    const auto screen = DrawOnScreen();
    const CanvasRecord* frame = FirstRectangle(screen);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->x1, Px(4, 72));
    // Every case starts the frame at the same origin and width; only the height varies.
    EXPECT_EQ(frame->y1, kScreenOriginY);
    EXPECT_EQ(frame->x2, Px(4, 72) + Px(190, 72));
    EXPECT_EQ(frame->y2 - frame->y1, c.screen_px);

    QTemporaryDir dir;
    const Printed paper = Print(dir);
    const CanvasRecord* pframe = FirstRectangle(paper.pages.at(0));
    ASSERT_NE(pframe, nullptr);
    EXPECT_EQ(pframe->x2 - pframe->x1, Px(174, 600));
    EXPECT_EQ(pframe->y2 - pframe->y1, c.paper_px);
    // On paper the frame is drawn with a pen 6 wide.
    EXPECT_EQ(pframe->penWidth, 6);
    // The calculation heading stands half a pitch below the frame.
    const CanvasRecord* heading = FindText(paper.pages.at(0), "《 計　　算 》");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, pframe->y2 + Px(2, 600));
  }
}

// ---- Connector line and strength title ------------------------------------------------------------------

TEST_F(HorizontalFrame, ConnectorLineNamesTheConnectionAndItsStrengths) {
  struct Case {
    const char* name;
    int connection;
    int deck;
    int plate;
    bool two_rows;
    bool through_deck;
    std::vector<std::string> lines;  // with "{q}" for FloatToStr(ConnectorStrength)
  } cases[] = {
      {"plug weld, 1.0 mm", kPlugWeld, 50, 0, false, true,
       {"□シャーコネクタ [ 焼抜き栓溶接 ]  １カ所当たり短期耐力 ｑ＝ {q} kN  (長期：4 kN)"}},
      {"plug weld, 1.2 mm", kPlugWeld, 50, 1, false, true,
       {"□シャーコネクタ [ 焼抜き栓溶接 ]  １カ所当たり短期耐力 ｑ＝ {q} kN  (長期：4.9 kN)"}},
      {"shot pin, 1.6 mm", kShotPin, 75, 2, false, true,
       {"□シャーコネクタ [ 打込み鋲 ]  １カ所当たり短期耐力 ｑ＝ {q} kN  (長期：3.53 kN)"}},
      {"shot pin, 1.0 mm", kShotPin, 50, 0, false, true,
       {"□シャーコネクタ [ 打込み鋲 ]  １カ所当たり短期耐力 ｑ＝ {q} kN  (長期：2.2 kN)"}},
      {"studs in two rows through the deck", kHeadedStud, 50, 1, true, true,
       {"□シャーコネクタ [ 頭付きスタッド-２列 ] (梁に対しデッキ溝が直交、梁上を連続敷設)",
        "１本当たり耐力ｑ= {q} kN,  スタッド呼び径φ= {d} mm,  スタッド長さＬ= {L} mm"}},
      {"studs on the flange, 75-mm deck", kHeadedStud, 75, 1, false, false,
       {"□シャーコネクタ [ 頭付きスタッド ]",
        "１本当たり耐力ｑ= {q} kN,  スタッド呼び径φ= {d} mm,  スタッド長さＬ= {L} mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.connection = c.connection;
    d.deck = c.deck;
    d.plate = c.plate;
    d.two_rows = c.two_rows;
    d.through_deck = c.through_deck;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    // The expected diameter is read from the main window's combo for the chosen deck: ComboBox6
    // for the 50-mm deck, ComboBox3 otherwise. The test therefore follows whatever the form offers
    // rather than a fixed figure.
    const std::string diameter = c.deck == 50 ? Form1->ComboBox6->Text() : Form1->ComboBox3->Text();
    const auto screen = DrawOnScreen();
    int previous_y = -1;
    // Taken by value, so the placeholder replacements below change only this copy.
    for (std::string line : c.lines) {
      // Replaces only the first occurrence of the key; a line without it stays as it is.
      auto put = [&](const std::string& key, const std::string& value) {
        const size_t at = line.find(key);
        if (at != std::string::npos) line.replace(at, key.size(), value);
      };
      put("{q}", FloatToStr(ConnectorStrength));
      put("{d}", diameter);
      put("{L}", Form1->Edit8->Text());
      const CanvasRecord* r = FindText(screen, line);
      ASSERT_NE(r, nullptr) << line;
      // previous_y of −1 marks the first line, which starts at 15 + Px(7, 72). The stud detail
      // line that follows is indented to 15 + Px(15, 72).
      EXPECT_EQ(r->x1, 15 + Px(previous_y < 0 ? 7 : 15, 72));
      if (previous_y >= 0) {
        // 14 pixels is the 5-mm pitch at 72 dpi given in the frame-height cases.
        EXPECT_EQ(r->y1 - previous_y, 14) << "one pitch of 5 mm lower";
      }
      previous_y = r->y1;
    }
    // Only the headed-stud cases may have the per-stud strength line.
    EXPECT_EQ(FindTextStarting(screen, "１本当たり耐力ｑ=") != nullptr, c.connection == kHeadedStud);
  }
}

TEST_F(HorizontalFrame, StudStrengthTitleMarksLightweightClass2OfFc18AsOutOfRange) {
  // Entering lightweight class 2 concrete with studs shows the range notice on the way; the notice has
  // tests of its own, this one is about the sheet's title.
  kztest::AllowUnscriptedBoxes notices;
  // Only concrete item 2 paired with Fc item 0 expects the out-of-range mark. Concrete 2 with Fc
  // item 1, and concrete items 1 and 0, expect the plain title.
  struct Case {
    int concrete;
    int fc;
    bool marked;
  } cases[] = {{2, 0, true}, {2, 1, false}, {1, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("concrete " + std::to_string(c.concrete) + ", Fc item " + std::to_string(c.fc));
    Design d;
    d.connection = kHeadedStud;
    d.concrete = c.concrete;
    d.fc = c.fc;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    const auto screen = DrawOnScreen();
    const std::string title = std::string("○頭付きスタッドのせん断耐力") + (c.marked ? "[適用範囲外(参考)]" : "");
    const CanvasRecord* r = FindText(screen, title);
    ASSERT_NE(r, nullptr) << title;
    EXPECT_EQ(r->x1, Px(10, 72)) << "the calculation part starts at the image's left edge";
  }
}

// ---- Figures and the note on stud strengths -------------------------------------------------------------

// Without the figure files the labels and the closing box stay where the figure would put them.
TEST_F(HorizontalFrame, MissingFiguresLeaveTheirLabelsAndTheClosingBoxInPlace) {
  // LoadDataDir is pointed at an empty temporary folder so no figure file can be found, and it is
  // set back after the loop.
  const std::string saved = LoadDataDir;
  QTemporaryDir empty;
  LoadDataDir = empty.path().toStdString() + "/";
  for (int connection : {kPlugWeld, kShotPin}) {
    SCOPED_TRACE(connection);
    Design d;
    d.connection = connection;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    const auto screen = DrawOnScreen();
    // No picture records at all when the files are absent.
    EXPECT_TRUE(OfKind(screen, CanvasRecord::Draw).empty());
    const size_t note = IndexOf(screen, "Ｙ方向大梁[Gy]上の最小接合個数(本数)及び位置は、以下の通りです。");
    ASSERT_LT(note, screen.size());
    // Labels are placed relative to the note's y plus Px(12, 72), the same spot where
    // FiguresAreDrawnAtTheirPlacesAndSizes expects the screen figure's top.
    const int baseline = screen[note].y1 + Px(12, 72);
    const int align = Px(30, 72);
    const CanvasRecord* k50 = FindText(screen, "KZ20-50");
    const CanvasRecord* k75 = FindText(screen, "KZ20-75");
    ASSERT_NE(k50, nullptr);
    ASSERT_NE(k75, nullptr);
    EXPECT_EQ(k50->x1, align + Px(1, 72));
    EXPECT_EQ(k50->y1, baseline - Px(3, 72));
    EXPECT_EQ(k75->y1, baseline + Px(33, 72));
    // Exactly four text records reading "600".
    EXPECT_EQ(CountText(screen, "600"), 4);
    const std::string label = connection == kPlugWeld ? "焼抜き栓溶接の接合位置" : "打込み鋲の接合位置";
    // The connection label is drawn twice. The loop below keeps the last match, which is the lower
    // one.
    EXPECT_EQ(CountText(screen, label), 2);
    const CanvasRecord* lower = nullptr;
    for (const auto& r : screen)
      if (r.kind == CanvasRecord::Text && r.text == label) lower = &r;
    EXPECT_EQ(lower->x1, align + Px(64, 72));
    EXPECT_EQ(lower->y1, baseline + Px(36.4, 72));
    EXPECT_EQ(lower->fontSize, 8);
    const auto boxes = OfKind(screen, CanvasRecord::Rectangle);
    // Exactly two rectangles, and the second is the judgement box, which keeps its offset below
    // the missing figure.
    ASSERT_EQ(boxes.size(), 2u) << "the design-conditions frame and the judgement box";
    EXPECT_EQ(boxes[1].y1, baseline + Px(74.8, 72));

    QTemporaryDir dir;
    const Printed paper = Print(dir);
    // Printing without figures still fits on one page and still reaches the judgement heading.
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_TRUE(OfKind(paper.pages[0], CanvasRecord::Draw).empty());
    EXPECT_NE(FindText(paper.pages[0], "《 判　　定 》"), nullptr);
  }
  LoadDataDir = saved;
}

// A load_data folder of its own with the five sheet figures (or a damaged one in place of a figure).
class FigureFolder {
 public:
  // saved_ takes the old LoadDataDir before the redirect. The four WMF files get identical bytes,
  // so in FiguresAreDrawnAtTheirPlacesAndSizes the different printed sizes of fig-beam.wmf and
  // fig_beam_Dirct.wmf are set by the sheet, not by the files.
  FigureFolder() : saved_(LoadDataDir) {
    LoadDataDir = dir_.path().toStdString() + "/";
    Write("fig-pw-disp.emf", EmfBytes(0, 0, 12000, 9000).End());
    for (const char* name : {"fig-beam.wmf", "fig_beam_Dirct.wmf", "fig-pw.wmf", "fig-fas.wmf"})
      Write(name, WmfBytes(0, 0, 1440, 1080, 1440).End());
  }
  // Restores LoadDataDir in the body, before dir_ and its files are removed.
  ~FigureFolder() { LoadDataDir = saved_; }
  // Truncates the file, so writing a name again replaces the figure. A failed open ends only this
  // call, through ASSERT_TRUE.
  void Write(const std::string& name, const std::string& bytes) const {
    QFile f(QString::fromStdString(LoadDataDir + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Path(const std::string& name) const { return LoadDataDir + name; }

 private:
  QTemporaryDir dir_;
  std::string saved_;
};

TEST_F(HorizontalFrame, FiguresAreDrawnAtTheirPlacesAndSizes) {
  FigureFolder figures;
  struct Case {
    const char* name;
    int connection;
    bool shear_value;
    const char* beam;
    int beam_w, beam_h;  // pixels at 600 dpi
    const char* detail;  // "" for none
    int detail_w, detail_h;
  } cases[] = {
      {"plug weld, rigid floor", kPlugWeld, false, "fig-beam.wmf", 1765, 1430, "fig-pw.wmf", 1527, 1159},
      {"shot pin, shear value", kShotPin, true, "fig_beam_Dirct.wmf", 1772, 1327, "fig-fas.wmf", 1499, 1159},
      {"studs, rigid floor", kHeadedStud, false, "fig-beam.wmf", 1765, 1430, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.connection = c.connection;
    d.shear_value = c.shear_value;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));

    const auto screen = DrawOnScreen();
    const auto pictures = OfKind(screen, CanvasRecord::Draw);
    // Studs show no figure on screen; the other connections show exactly one.
    if (c.connection == kHeadedStud) {
      EXPECT_TRUE(pictures.empty()) << "no figure for studs on screen";
    } else {
      ASSERT_EQ(pictures.size(), 1u);
      const size_t note = IndexOf(screen, "Ｙ方向大梁[Gy]上の最小接合個数(本数)及び位置は、以下の通りです。");
      ASSERT_LT(note, screen.size());
      // Both non-stud cases expect the screen figure from fig-pw-disp.emf, drawn at the size that
      // file reports.
      const TMetafile natural = TMetafile::LoadFromFile(figures.Path("fig-pw-disp.emf"));
      EXPECT_EQ(pictures[0].x1, Px(30, 72));
      EXPECT_EQ(pictures[0].y1, screen[note].y1 + Px(12, 72));
      EXPECT_EQ(pictures[0].x2 - pictures[0].x1, natural.Width()) << "its own size on screen";
      EXPECT_EQ(pictures[0].y2 - pictures[0].y1, natural.Height());
    }

    QTemporaryDir dir;
    const Printed paper = Print(dir);
    const auto& page = paper.pages.at(0);
    const auto drawn = OfKind(page, CanvasRecord::Draw);
    // The beam figure only for studs; the beam plus a detail figure for the others.
    ASSERT_EQ(drawn.size(), std::string(c.detail).empty() ? 1u : 2u);
    // The first Draw record exists because of the size assertion above, so this scan stops within
    // the page.
    size_t first = 0;
    while (page[first].kind != CanvasRecord::Draw) ++first;
    // Both printed figures share one top, 10 mm below wherever the pen stood before the first
    // picture.
    const int top = PenYBefore(page, first) + Px(10, 600);
    // The beam figure sits 5 mm inside the left margin; the detail sits 90 mm in.
    EXPECT_EQ(drawn[0].x1, Px(13, 600) + Px(5, 600));
    EXPECT_EQ(drawn[0].y1, top);
    EXPECT_EQ(drawn[0].x2 - drawn[0].x1, c.beam_w);
    EXPECT_EQ(drawn[0].y2 - drawn[0].y1, c.beam_h);
    if (drawn.size() == 2) {
      EXPECT_EQ(drawn[1].x1, Px(13, 600) + Px(90, 600));
      EXPECT_EQ(drawn[1].y1, top);
      EXPECT_EQ(drawn[1].x2 - drawn[1].x1, c.detail_w);
      EXPECT_EQ(drawn[1].y2 - drawn[1].y1, c.detail_h);
    }
  }
}

// A figure put in place of another while the program runs is drawn as it now is, and one taken away
// is left out: what the last calculation read is not drawn again.
TEST_F(HorizontalFrame, AFigureChangedWhileTheProgramRunsIsDrawnAsItNowIs) {
  FigureFolder figures;
  Design d;
  d.connection = kPlugWeld;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const auto first = OfKind(DrawOnScreen(), CanvasRecord::Draw);
  ASSERT_EQ(first.size(), 1u);
  // Smaller bounds plus one extra record, rewritten in place while the program runs.
  figures.Write("fig-pw-disp.emf", EmfBytes(0, 0, 6000, 4500).Rec(18, {1}).End());
  const TMetafile now = TMetafile::LoadFromFile(figures.Path("fig-pw-disp.emf"));
  // Without a width that differs, the check after recalculating could not tell the old figure from
  // the new one.
  ASSERT_NE(now.Width(), first[0].x2 - first[0].x1);
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const auto second = OfKind(DrawOnScreen(), CanvasRecord::Draw);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].x2 - second[0].x1, now.Width());
  EXPECT_EQ(second[0].y2 - second[0].y1, now.Height());
  // After the file is removed, the next calculation must draw no picture, not the figure it read
  // before.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(figures.Path("fig-pw-disp.emf"))));
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  EXPECT_TRUE(OfKind(DrawOnScreen(), CanvasRecord::Draw).empty());
}

// A damaged figure is left out like a missing one; the other figure and the rest of the sheet stay.
TEST_F(HorizontalFrame, DamagedFigureIsLeftOut) {
  FigureFolder figures;
  // With the default design, rigid floor normally prints the beam and the detail figure. Here the
  // detail's file is replaced by unreadable bytes, so only the beam should remain.
  figures.Write("fig-pw.wmf", std::string("\xD7\xCD\xC6\x9A", 4) + std::string(30, '\x7F'));
  Design d;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  QTemporaryDir dir;
  const Printed paper = Print(dir);
  const auto drawn = OfKind(paper.pages.at(0), CanvasRecord::Draw);
  ASSERT_EQ(drawn.size(), 1u);
  // The x of the remaining picture shows it is the beam, not the detail.
  EXPECT_EQ(drawn[0].x1, Px(13, 600) + Px(5, 600)) << "the beam figure";
  EXPECT_NE(FindText(paper.pages[0], "《 判　　定 》"), nullptr);
}

TEST_F(HorizontalFrame, StudNoteStandsBelowTheChecksOnScreenAndBesideTheFigureOnPaper) {
  const std::string saved = LoadDataDir;
  QTemporaryDir empty;
  // An empty figure folder means neither the screen nor the paper has a picture beside the note.
  LoadDataDir = empty.path().toStdString() + "/";
  Design d;
  d.connection = kHeadedStud;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const std::string heading = "※頭付きスタッドの許容耐力について";

  const auto screen = DrawOnScreen();
  EXPECT_TRUE(OfKind(screen, CanvasRecord::Draw).empty()) << "no figure for studs on screen";
  EXPECT_EQ(FindText(screen, "KZ20-50"), nullptr);
  const size_t at = IndexOf(screen, heading);
  ASSERT_LT(at, screen.size());
  // The note starts 12 mm below where the pen stood before its heading.
  const int baseline = PenYBefore(screen, at) + Px(12, 72);
  const int x = Px(12, 72);
  // The heading and six lines, seven records in all, each one 5-mm pitch lower at Px(12, 72).
  for (int k = 0; k <= 6; ++k) {
    const CanvasRecord& r = screen[at + k];
    EXPECT_EQ(r.x1, x) << k;
    EXPECT_EQ(r.y1, baseline + k * Px(5, 72)) << k;
    EXPECT_EQ(r.fontSize, 8) << k;
  }
  EXPECT_EQ(screen[at + 6].text, "　令97条・平成12年告示1450号によって定められたコンクリートのせん断強度としています。");
  // The significant-figures note follows the last note line directly, with nothing in between.
  EXPECT_EQ(screen[at + 7].text, kSignificantFiguresNote) << "the closing block follows the sixth line";

  QTemporaryDir dir;
  const Printed paper = Print(dir);
  const auto& page = paper.pages.at(0);
  const size_t pat = IndexOf(page, heading);
  ASSERT_LT(pat, page.size());
  const int pbaseline = PenYBefore(page, pat) + Px(12, 600);
  // On paper the note stands 85 mm in, beside the figure. Its text is wrapped into eleven records,
  // 0 to 10, at a 4-mm pitch starting 5 mm below the baseline, so the last line's text differs
  // from the screen's.
  for (int k = 0; k <= 10; ++k) {
    const CanvasRecord& r = page[pat + k];
    EXPECT_EQ(r.x1, Px(13, 600) + Px(85, 600)) << k;
    EXPECT_EQ(r.y1, pbaseline + Px(5, 600) + k * Px(4, 600)) << k;
    EXPECT_EQ(r.fontSize, 8) << k;
  }
  EXPECT_EQ(page[pat + 10].text, "　によって定められたコンクリートのせん断強度としています。");
  LoadDataDir = saved;
}

// ---- Remarks and pages ------------------------------------------------------------------------------------

TEST_F(HorizontalFrame, RemarksThatFitArePrintedBelowTheFiguresOnPageOne) {
  Design d;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  SetRemarks({"梁Ｇ１通り", "", "以上"});
  QTemporaryDir dir;
  const Printed paper = Print(dir);
  ASSERT_EQ(paper.pages.size(), 1u);
  const auto& page = paper.pages[0];
  const std::string rule(40, '-');
  // Five spaces, a rule of 40 hyphens, the heading, and the same rule again, all as one text
  // record.
  const size_t at = IndexOf(page, "     " + rule + " 《 備   考 》 " + rule);
  ASSERT_LT(at, page.size());
  // Plug welds in the rigid-floor method: 67 mm below the pen, then 3 mm more.
  int cur = static_cast<int>(std::trunc(PenYBefore(page, at) + 67 * (600 / 25.4)));
  // Each step is truncated separately. 67 mm at 23.622 px/mm adds 1582.68 before truncation.
  cur = static_cast<int>(std::trunc(cur + 3 * (600 / 25.4)));
  EXPECT_EQ(page[at].x1, Px(13, 600));
  EXPECT_EQ(page[at].y1, cur + Px(3.5, 600));
  const char* lines[] = {"梁Ｇ１通り", "", "以上"};
  for (int i = 0; i < 3; ++i) {
    const CanvasRecord& r = page[at + 1 + i];
    EXPECT_EQ(r.text, lines[i]);
    EXPECT_EQ(r.x1, Px(13, 600) + Px(7, 600));
    // Line i stands (1 + 4(i + 1)) mm below cur + 3.5 mm, that is 5, 9 and 13 mm, truncated once.
    // The empty second line still takes its place.
    EXPECT_EQ(r.y1, static_cast<int>(std::trunc((1 + 4 * (i + 1)) * (600 / 25.4) + cur + Px(3.5, 600))));
  }
  // The closing note comes directly after the third remark line.
  EXPECT_EQ(page[at + 4].text, kSignificantFiguresNote);
}

TEST_F(HorizontalFrame, RemarksThatDoNotFitGetAPageOfTheirOwnWithTwentyLines) {
  struct Case {
    const char* name;
    std::vector<std::string> remarks;
  } cases[] = {
      {"fifteen lines", std::vector<std::string>(15, "備考の行")},
      {"only the twentieth line", [] {
         std::vector<std::string> v(19, "");
         v.push_back("二十行目");
         return v;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
    SetRemarks(c.remarks);
    PageNumberPosition = 22;
    QTemporaryDir dir;
    const Printed paper = Print(dir);
    // Where the remarks would start on page 1: 67 + 3 mm below the connection note.
    const CanvasRecord* note = FindTextStarting(paper.pages.at(0), "焼抜き栓溶接の場合、");
    ASSERT_NE(note, nullptr);
    // The fit check is made only for up to 19 lines. For 15 lines, need = 4 × 15 + 5 = 65 mm, and
    // the note's y plus 70 mm plus that must reach 254 mm, which is 6000 px.
    if (c.remarks.size() <= 19) {
      const int need = 4 * static_cast<int>(c.remarks.size()) + 5;
      ASSERT_GE(note->y1 + Px(70, 600) + need * (600 / 25.4), 254 * (600 / 25.4)) << "the remarks must not fit";
    }
    ASSERT_EQ(paper.pages.size(), 2u);
    // Printing two pages still leaves PageCounter at 1 afterwards.
    EXPECT_EQ(PageCounter, 1) << "every printed sheet starts again from page 1";
    // Page 1 carries no remarks rule once the remarks move to their own page.
    EXPECT_EQ(FindTextStarting(paper.pages[0], "     ----"), nullptr);
    const auto& page = paper.pages[1];
    const size_t at = IndexOf(page, "《 備   考 》");
    ASSERT_LT(at, page.size());
    // The second page uses the same −5 + 17 mm origin as page 1 without a top number. The heading
    // stands 3.5 mm above it, and a rule of 100 hyphens sits at it.
    const int origin_y = Px(-5, 600) + Px(17, 600);
    EXPECT_EQ(page[at].x1, Px(13, 600));
    EXPECT_EQ(page[at].y1, origin_y - Px(3.5, 600));
    EXPECT_EQ(page[at + 1].text, std::string(100, '-'));
    EXPECT_EQ(page[at + 1].y1, origin_y);
    // Twenty lines are always printed: in the 15-line case, records 15 to 19 are empty texts.
    for (int i = 0; i < 20; ++i) {
      const CanvasRecord& r = page[at + 2 + i];
      EXPECT_EQ(r.text, i < static_cast<int>(c.remarks.size()) ? c.remarks[i] : "") << i;
      EXPECT_EQ(r.x1, Px(13, 600)) << i;
      EXPECT_EQ(r.y1, static_cast<int>(std::trunc((1 + 4 * (i + 1)) * (600 / 25.4) + origin_y))) << i;
    }
    // The second page's number at the foot, placed as every page footer is.
    const CanvasRecord& number = page[at + 22];
    EXPECT_EQ(number.text, "2");
    // ceil(PageHeightPx − 10 × 23.622 × 0.8), with the 188.98 px subtracted before rounding up.
    // This is a different formula from the foot number of PageNumbersAndTitleOfTheFirstPage, which
    // truncates without the 0.8.
    EXPECT_EQ(number.y1, static_cast<int>(std::ceil(PageHeightPx - 10 * (600 / 25.4) * 0.8)));
  }
}

TEST_F(HorizontalFrame, RemarksSwitchedOffPrintNothing) {
  Design d;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  SetRemarks(std::vector<std::string>(15, "備考"));
  Form7->CheckBox1->SetChecked(false);
  QTemporaryDir dir;
  const Printed paper = Print(dir);
  ASSERT_EQ(paper.pages.size(), 1u);
  EXPECT_EQ(CountText(paper.pages[0], "備考"), 0);
}

TEST_F(HorizontalFrame, PageNumbersAndTitleOfTheFirstPage) {
  Design d;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  // 23.622 pixels per millimetre at 600 dpi.
  const double ppm = 600 / 25.4;

  // Centred at the top in the hyphen style from page 12: a text of 4 bytes, 4 mm wide.
  PageNumberPosition = 11;
  StartPageText = "12";
  Form7->ComboBox1->SetItemIndex(1);
  PrintTitle = "第二工場";
  {
    QTemporaryDir dir;
    const Printed paper = Print(dir);
    ASSERT_EQ(paper.pages.size(), 1u);
    const auto& page = paper.pages[0];
    const CanvasRecord* number = FindText(page, "-12-");
    ASSERT_NE(number, nullptr);
    // Worked: the text is 4 × 23.622 = 94.49 px wide, so x = trunc((PageWidthPx − 94.49) × 0.5).
    EXPECT_EQ(number->x1, static_cast<int>(std::trunc((PageWidthPx - 4 * ppm) * 0.5)));
    EXPECT_EQ(number->y1, Px(4, 600));
    EXPECT_EQ(TopPageNumber, 12);
    const CanvasRecord* box = FirstRectangle(page);
    ASSERT_NE(box, nullptr);
    // The title box stands 5 mm below the top number and is 6 mm high. Its text sits 15 mm in and
    // 1.3 mm below the box's top.
    const int top = Px(4, 600) + Px(5, 600);
    EXPECT_EQ(box->x1, Px(13, 600));
    EXPECT_EQ(box->y1, top);
    EXPECT_EQ(box->y2, top + Px(6, 600));
    const CanvasRecord* title = FindText(page, "物件名： 第二工場");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, Px(15, 600));
    EXPECT_EQ(title->y1, top + Px(1.3, 600));
    const CanvasRecord* head = FindTextStarting(page, "ＫＺデッキ合成スラブ構造計算 －水平荷重時－");
    ASSERT_NE(head, nullptr);
    // With a top number the head starts from 4 mm instead of the −5 mm expected in
    // HeadNamesTheDeckPlateAndCoating.
    EXPECT_EQ(head->y1, Px(4, 600) + Px(17, 600) - Px(4.5, 600));
  }

  // At the foot, right, plain: one font size (10 points read as millimetres) above the bottom.
  ResetPrintSettings();
  PageNumberPosition = 22;
  StartPageText = "3";
  {
    QTemporaryDir dir;
    const Printed paper = Print(dir);
    ASSERT_EQ(paper.pages.size(), 1u);
    // The last text of the page (a "3" may also stand in a formula above).
    const CanvasRecord* number = nullptr;
    for (const auto& r : paper.pages[0])
      if (r.kind == CanvasRecord::Text) number = &r;
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, "3");
    // trunc(PageWidthPx − 13 × 23.622): 1 mm plus 12 mm in from the right edge.
    EXPECT_EQ(number->x1, static_cast<int>(std::trunc(PageWidthPx - 1 * ppm - 12 * ppm)));
    EXPECT_EQ(number->y1, static_cast<int>(std::trunc(PageHeightPx - 10 * ppm)));
    EXPECT_EQ(BottomPageNumber, 3);
    // The counter is back at 1 after the print, as in the two-page remarks test.
    EXPECT_EQ(PageCounter, 1);
  }
}

// ---- Judgement flags --------------------------------------------------------------------------------------

TEST_F(HorizontalFrame, EveryDrawingStartsWithTheJudgementFlagsCleared) {
  Design d;
  ASSERT_NO_FATAL_FAILURE(EnterAndCalculate(d));
  const auto passing = DrawOnScreen();
  ASSERT_EQ(CountText(passing, "【不 可】"), 0) << "the design is meant to pass";
  // Sets all nine judgement flags by address so that the next drawing has to clear each one.
  for (int* flag : {&InPlaneShearNG, &PlugWeldShearNG, &ConnectionSpacingNG, &JointShearXNG, &JointShearYNG,
                    &InterfaceShearNG, &StudSpacingNG, &SlabShearXNG, &SlabShearYNG})
    *flag = 1;
  // A second drawing of the same passing design, with the flags still set from the line above.
  const auto again = DrawOnScreen();
  for (int flag : {InPlaneShearNG, PlugWeldShearNG, ConnectionSpacingNG, JointShearXNG, JointShearYNG,
                   InterfaceShearNG, StudSpacingNG, SlabShearXNG, SlabShearYNG})
    EXPECT_EQ(flag, 0);
  // The clear message appears exactly once, so the verdict came from the new drawing and not from
  // the flags set above.
  EXPECT_EQ(CountText(again, std::string(24, ' ') + "全てクリアしています。"), 1);
}

}  // namespace
