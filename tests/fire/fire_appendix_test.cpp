// The fire appendix drawn on a recording 600-dpi printer canvas: heading, note, certificate lines and
// their places.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fire/fire_appendix.h"
#include "fire/fire_check.h"
#include "platform/canvas.h"
#include "sheet/output.h"
#include "tests/fire/fire_fixture.h"

namespace {

using namespace firetest;

// A printer-like recording canvas with the pen at (OriginX, 200 mm).
class PaperRecorder {
 public:
  PaperRecorder() {
    canvas_ = MakeRecorderCanvas(600, 600, &recorder_);
    SheetOutputMode = 2;
    SheetCanvas = canvas_.get();
    DotsPerInch = 600;
    PixelsPerMm = 600 / 25.4;
    BaseFontSize = 10;
    TextColor = clBlack;
    OriginX = MmToPx(13);
    startY = MmToPx(200);
    SheetCanvas->Font().SetSize(9);
    SheetCanvas->MoveTo(OriginX, startY);
  }
  ~PaperRecorder() {
    SheetOutputMode = 0;
    SheetCanvas = nullptr;
  }
  std::vector<CanvasRecord> Texts() const {
    std::vector<CanvasRecord> texts;
    for (const auto& r : recorder_->records)
      if (r.kind == CanvasRecord::Text) texts.push_back(r);
    return texts;
  }
  int startY = 0;

 private:
  std::unique_ptr<TCanvas> canvas_;
  RecorderDevice* recorder_ = nullptr;
};

const char* const kLegend = "  適合[○]    不適[×]";

struct AppendixCase {
  const char* name;
  std::function<void(Design&)> change;
  std::string note;
  std::vector<std::string> lines;
};

void Deck75(Design& d) {
  d.deck = 75;
  d.thickness = 90;
  d.span = 3000;
  d.diameter_index = 2;
  d.stud_length = "110";
  d.pitch_y = "200";
  d.rebar_button = 12;
}

TEST(FireAppendix, HeadingNoteAndCertificateLines) {
  const AppendixCase cases[] = {
      // 50-mm deck without reinforcement: three lines (association, ②, ⑤).
      {"50-mm deck", [](Design&) {}, kLegend,
       {"FP060FL-A001 [ ○ ]　　FP120FL-A002 [ × ]", "FP060FL-B101 [ ○ ]　　FP060FL-B102 [ × ]　　FP060FL-B103 [ ○ ]",
        "FP120FL-B112 [ ○ ]　　FP120FL-B111 [ ○ ]"}},
      // 75-mm deck, 90 mm, 300 cm, plug welds: w1 4000 ≤ 5400 × (340/300)² → A001 by "C 1 340 80", A002 by
      // "C 2 340 90"; ② B104 (≤ 300 cm, welds, 4000 ≤ 5400), not B105 (studs only) nor B106 (≤ 250 cm);
      // ③ needs studs.
      {"75-mm deck, plug welds", [](Design& d) { Deck75(d); d.connection = PlugWeld; }, kLegend,
       {"FP060FL-A001 [ ○ ]　　FP120FL-A002 [ ○ ]", "FP060FL-B104 [ ○ ]　　FP060FL-B105 [ × ]　　FP120FL-B106 [ × ]",
        "FP120FL-B107 [ × ]　　FP120FL-B108 [ × ]　　FP120FL-B109 [ × ]　　FP120FL-B110 [ × ]"}},
      // 75-mm deck with reinforcement on continuous support: the simple-support association certificates
      // and ③R print ×; ④ B117/B118 for normal concrete of 90 mm up to 320 cm.
      {"75-mm deck, reinforcement, continuous", [](Design& d) { Deck75(d); d.fire = true; }, kLegend,
       {"FP060FL-A003 [ × ]　　FP120FL-A004 [ × ]　　FP120FL-B113 [ × ]　　FP120FL-B114 [ × ]",
        "FP120FL-B117 [ ○ ]　　FP120FL-B118 [ ○ ]　　FP120FL-B119 [ × ]　　FP120FL-B120 [ × ]"}},
      // 50-mm deck with reinforcement: one line. Lightweight on simple support: the beam note.
      {"50-mm deck, reinforcement", [](Design& d) { d.fire = true; d.concrete = Light1; d.simple = true; },
       " 支持梁(S/RC/SRC)を確認して下さい", {"FP060FL-A003 [ ○ ]　　FP120FL-A004 [ × ]"}},
      {"50-mm deck, reinforcement, shoring",
       [](Design& d) { d.fire = true; d.concrete = Light1; d.simple = true; d.shoring = true; },
       "単純梁は支持梁(S･RC･SRC)の確認要", {"FP060FL-A003 [ ○ ]　　FP120FL-A004 [ × ]"}},
      // 85 mm with φ6-150: "LC 2 270 85 100" matches and conflicts with the mesh, and the beams are asked.
      {"mesh and beams", [](Design& d) { d.fire = true; d.concrete = Light1; d.simple = true; d.thickness = 85; d.rebar_button = 10; },
       " 要確認→溶接金網、梁(S/RC/SRC)", {"FP060FL-A003 [ ○ ]　　FP120FL-A004 [ × ]"}},
      // A mesh conflict comes before the stud advice: 350 cm with φ6-150 and 13-mm studs.
      {"mesh before studs",
       [](Design& d) { Deck75(d); d.span = 3500; d.rebar_button = 10; d.diameter_index = 0; },
       "溶接金網は耐火内容を確認して下さい",
       {"FP060FL-A001 [ × ]　　FP120FL-A002 [ × ]", "FP060FL-B104 [ × ]　　FP060FL-B105 [ × ]　　FP120FL-B106 [ × ]",
        "FP120FL-B107 [ × ]　　FP120FL-B108 [ × ]　　FP120FL-B109 [ × ]　　FP120FL-B110 [ × ]"}},
      {"studs above 340 cm with plug welds",
       [](Design& d) { Deck75(d); d.thickness = 95; d.span = 3500; d.connection = PlugWeld; },
       "スパンが3,400mmを超える場合、KZデッキと鉄骨梁の接合は、頭付きスタッドで接合して下さい。",
       {"FP060FL-A001 [ × ]　　FP120FL-A002 [ × ]", "FP060FL-B104 [ × ]　　FP060FL-B105 [ × ]　　FP120FL-B106 [ × ]",
        "FP120FL-B107 [ × ]　　FP120FL-B108 [ × ]　　FP120FL-B109 [ × ]　　FP120FL-B110 [ × ]"}},
      {"13-mm studs above 340 cm", [](Design& d) { Deck75(d); d.thickness = 95; d.span = 3500; d.diameter_index = 0; },
       "頭付きスタッドの径(φ16以上)及びピッチ(300以下)を確認して下さい。",
       {"FP060FL-A001 [ × ]　　FP120FL-A002 [ × ]", "FP060FL-B104 [ × ]　　FP060FL-B105 [ × ]　　FP120FL-B106 [ × ]",
        "FP120FL-B107 [ × ]　　FP120FL-B108 [ × ]　　FP120FL-B109 [ × ]　　FP120FL-B110 [ × ]"}},
      // Horizontal check off: the legend (the panel shows its stud advice instead); no maker certificate
      // can be judged without the connection.
      {"horizontal check off", [](Design& d) { d.horizontal = false; }, kLegend,
       {"FP060FL-A001 [ ○ ]　　FP120FL-A002 [ × ]", "FP060FL-B101 [ × ]　　FP060FL-B102 [ × ]　　FP060FL-B103 [ × ]",
        "FP120FL-B112 [ × ]　　FP120FL-B111 [ × ]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    c.change(d);
    EnterAndCalculate(d);
    RunFireCheck();
    PaperRecorder paper;
    const int y0 = paper.startY;
    DrawFireSuitabilitySummary();
    const auto texts = paper.Texts();
    ASSERT_EQ(texts.size(), 2 + c.lines.size());
    EXPECT_EQ(texts[0].text, "《 耐火認定適応の可否 》");
    EXPECT_EQ(texts[0].x1, OriginX + MmToPx(3));
    EXPECT_EQ(texts[0].y1, y0 + MmToPx(1));
    EXPECT_EQ(texts[0].fontSize, 10);
    EXPECT_EQ(texts[1].text, c.note);
    EXPECT_EQ(texts[1].x1, OriginX + MmToPx(50));
    EXPECT_EQ(texts[1].y1, y0 + MmToPx(1));
    EXPECT_EQ(texts[1].fontSize, 8);
    // The lines 4 mm apart, the first 4 mm below the note's line, 20 mm right of the origin.
    for (size_t i = 0; i < c.lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(texts[2 + i].text, c.lines[i]);
      EXPECT_EQ(texts[2 + i].x1, OriginX + MmToPx(20));
      EXPECT_EQ(texts[2 + i].y1, y0 + MmToPx(1) + MmToPx(4.0 * static_cast<double>(i + 1)));
      EXPECT_EQ(texts[2 + i].fontSize, 10);
    }
    EXPECT_EQ(SheetCanvas->PenPos().y, texts.back().y1);  // the closing block goes on below the last line
  }
}

// The maker certificates are judged again when the appendix is drawn; the association's verdicts are
// those the print command's check left.
TEST(FireAppendix, JudgesTheMakerCertificatesAgain) {
  Design d;
  EnterAndCalculate(d);
  RunFireCheck();
  for (int s = 4; s < kFireCertCount; ++s) FireResults.CertStates[s] = 0;
  FireResults.CertStates[1] = 2;  // as if the association's 2-hour row had matched
  const auto lines = FireAppendixLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "FP060FL-B101 [ × ]　　FP060FL-B102 [ × ]　　FP060FL-B103 [ × ]");
  PaperRecorder paper;
  DrawFireSuitabilitySummary();
  const auto texts = paper.Texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[2].text, "FP060FL-A001 [ ○ ]　　FP120FL-A002 [ ○ ]");
  EXPECT_EQ(texts[3].text, "FP060FL-B101 [ ○ ]　　FP060FL-B102 [ × ]　　FP060FL-B103 [ ○ ]");
  EXPECT_EQ(texts[4].text, "FP120FL-B112 [ ○ ]　　FP120FL-B111 [ ○ ]");
}

}  // namespace
