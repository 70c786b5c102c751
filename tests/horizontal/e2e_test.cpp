// The horizontal sheet end to end. Designs are entered in the main window as a user enters them,
// calculated with 計算, the horizontal sheet brought up with the view switch, and printed through the
// sheet window's print command into a 600-dpi PDF that is read back as text: the head, the design data,
// the blocks' results, one verdict per check as the engine's values call for, the closing message of
// the sheet's family and the page numbers have to be on paper; a remark text too long for the first
// page goes to a second page with all its 20 lines.
//
// With KZ_SHEET_SNAPSHOT_DIR set, the screen image, the PDF and its text are kept there to be looked at.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "engine/calc_input.h"
#include "engine/frame_reactions.h"
#include "engine/horizontal_values.h"
#include "engine/rounding.h"
#include "engine/shared_state.h"
#include "engine/vertical_values.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "sheet/closing.h"
#include "sheet/print_settings.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"
#include "tests/horizontal/hframe_fixture.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/sheet_warm_up.h"
#include "tests/support/tools.h"

namespace {

using namespace hframe;

std::string F(double v) { return FloatToStr(v); }

// ---- The PDF as text --------------------------------------------------------------------------------



class PrintedText {
 public:
  explicit PrintedText(const std::string& text) : text_(text) {
    size_t start = 0;
    int page = 1;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      for (char c : line)
        if (c == '\f') ++page;
      lines_.push_back({page, kztest::WithoutBlanks(line)});
      start = end + 1;
    }
  }
  // The pieces stand in this order on one printed line (of the page given, 0 any page).
  bool Holds(const std::vector<std::string>& pieces, int page = 0) const {
    for (const auto& [p, line] : lines_) {
      if (page != 0 && p != page) continue;
      size_t at = 0;
      bool all = true;
      for (const std::string& piece : pieces) {
        const std::string bare = kztest::WithoutBlanks(piece);
        const size_t found = line.find(bare, at);
        if (found == std::string::npos) {
          all = false;
          break;
        }
        at = found + bare.size();
      }
      if (all) return true;
    }
    return false;
  }
  int Count(const std::string& what, int page = 0) const {
    const std::string bare = kztest::WithoutBlanks(what);
    int n = 0;
    for (const auto& [p, line] : lines_) {
      if (page != 0 && p != page) continue;
      for (size_t at = line.find(bare); at != std::string::npos; at = line.find(bare, at + bare.size())) ++n;
    }
    return n;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::vector<std::pair<int, std::string>> lines_;
};

std::string Joined(const std::vector<std::string>& pieces) {
  std::string s;
  for (const auto& p : pieces) s += p + " | ";
  return s;
}

// ---- What the sheet has to show, from the engine's values ------------------------------------------

// The closing message for the failures of the checks above.
std::string ExpectedClosingMessage(const Design& d, const std::vector<bool>& v) {
  const std::string clear = std::string(24, ' ') + "全てクリアしています。";
  const std::string all = std::string(24, ' ') + "設定を変更して下さい。";
  const std::string out = "の検討でアウトになります。設定を変えて下さい。";
  const std::string outShort = "の検討でアウトです。設定を変えて下さい。";
  if (!d.shear_value) {
    const bool weld = d.connection == kPlugWeld && v[0];
    const size_t k = d.connection == kPlugWeld ? 1 : 0;
    const bool plane = v[k] || v[k + 1];
    const bool joint = v[k + 2] || v[k + 3];
    if (!weld && !plane && !joint) return clear;
    if (weld && plane && joint) return all;
    if (weld && plane) return "「水平せん断耐力・面内せん断力」" + out;
    if (weld && joint) return "「水平せん断耐力・スラブと梁の接合」" + outShort;
    if (plane && joint) return "「面内せん断力・スラブと梁の接合」" + outShort;
    if (weld) return "「水平せん断耐力」" + out;
    if (plane) return "「面内せん断力」" + out;
    return "「スラブと梁の接合」" + out;
  }
  if (d.connection == kHeadedStud) {
    if (!v[0] && !v[1] && !v[2]) return clear;
    if (v[0] && v[1] && v[2]) return all;
    if (v[0] && (v[1] || v[2])) return "「接合間隔・許容せん断耐力」" + outShort;
    if (v[0]) return "「接合間隔」" + out;
    if (v[1] && v[2]) return "「許容せん断耐力」" + outShort;
    return "「許容せん断耐力」" + out;
  }
  const bool joint = v[0] || v[1];
  if (!joint && !v[2]) return clear;
  if (v[0] && v[1] && v[2]) return all;
  if (joint && v[2]) return "「接合部・界面の許容せん断耐力」" + outShort;
  if (joint) return "「接合部許容せん断耐力」" + out;
  return "「界面の許容せん断耐力」" + out;
}

// Texts that the printed sheet of the design in the main window has to show, each as pieces of one line:
// the heads of the two parts and the blocks' results. (The design data are worked out by hand in each
// case.)
std::vector<std::vector<std::string>> ExpectedTexts(const Design& d) {
  std::vector<std::vector<std::string>> e;
  e.push_back({"ＫＺデッキ合成スラブ構造計算", "－水平荷重時－"});
  e.push_back({"《設計仕様・荷重》"});
  if (d.connection == kHeadedStud) {
    e.push_back({"○頭付きスタッドのせん断耐力"});
    e.push_back({"※頭付きスタッドの許容耐力について"});
  } else {
    e.push_back({d.connection == kPlugWeld ? "焼抜き栓溶接の場合、" : "打込み鋲の場合、",
                 "Ｙ方向大梁[Gy]上の最小接合個数(本数)及び位置は、以下の通りです。"});
  }
  e.push_back({"《 計　　算 》"});
  // The blocks' results.
  if (!d.shear_value) {
    if (d.connection == kPlugWeld) {
      e.push_back({"1)焼抜き栓溶接 水平せん断耐力"});
      e.push_back({"Ｑd＝max〔Ｑdx, Ｑdy〕＝" + F(DesignShear) + " N/m"});
      e.push_back({"合成スラブの許容水平せん断耐力", "＝" + F(PlugWeldCapacity) + " N/m",
                   (PlugWeldCapacity >= DesignShear ? "≧Ｑd＝" : "＜Ｑd＝") + F(DesignShear) + "N/m"});
    }
    e.push_back({"面内せん断力"});
    e.push_back({"＝" + F(InPlaneShearStressX),
                 (InPlaneShearStressX <= LimitInPlaneShear ? "≦Ｆs＝" : "＞Ｆs＝") + F(LimitInPlaneShear)});
    e.push_back({"スラブと梁の接合"});
    e.push_back({(MaxConnectorSpacingX >= LimitSpacingX ? "≧Px＝" : "＜Px＝") + IntToStr(LimitSpacingX) + "mm"});
    e.push_back({(MaxConnectorSpacingY >= LimitSpacingY ? "≧Py＝" : "＜Py＝") + IntToStr(LimitSpacingY) + "mm"});
  }
  return e;
}

QString SnapshotDir() { return qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR"); }

// Pixels of the image that differ from the dark sheet background.
int InkPixels(const QImage& image) {
  int n = 0;
  const QRgb background = qRgb(42, 48, 88);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++n;
  return n;
}

// ---- The tests ----------------------------------------------------------------------------------------

enum class Intent { kPasses, kFails };

struct Case {
  const char* name;
  Intent intent;
  Design design;
  std::vector<std::string> remarks;  // with the remarks switch on when not empty
  int page_number_position;
  // The design data as the sheet prints them, worked out from the design's inputs in the test; then
  // figures of the blocks worked out the same way, each as pieces of one printed line; and the checks
  // in the sheet's order, true for a failing one.
  std::vector<std::vector<std::string>> design_data = {};
  std::vector<std::vector<std::string>> worked = {};
  std::vector<bool> fails = {};
};

// The blocks of the sheet and the method and connections they belong to: each is on paper exactly
// when it belongs.
struct Block {
  const char* marker;
  bool rigid, shear_value;            // the methods
  bool plug_weld, headed_stud, shot_pin;  // the connections
};
constexpr Block kBlocks[] = {
    {"□層せん断力係数", true, false, true, true, true},
    {"柱スパン(Ｌx)", true, false, true, true, true},
    {"1)焼抜き栓溶接 水平せん断耐力", true, false, true, false, false},
    {"合成スラブの許容水平せん断耐力", true, false, true, false, false},
    {")面内せん断力", true, false, true, true, true},
    {")スラブと梁の接合(", true, false, true, true, true},
    {"大梁と接合位置（剛床仮定）", true, false, true, true, true},
    {"構面数(Nx)", false, true, true, true, true},
    {"□スラブ伝達水平せん断力", false, true, true, true, true},
    {"接合部許容せん断耐力", false, true, true, false, true},
    {"界面の許容せん断耐力", false, true, true, false, true},
    {"1)接合間隔の確認", false, true, false, true, false},
    {"2)コンクリートスラブ許容せん断耐力", false, true, false, true, false},
    {"構面と接合位置（水平せん断力値）", false, true, true, true, true},
    {"○頭付きスタッドのせん断耐力", true, true, false, true, false},
    {"※頭付きスタッドの許容耐力について", true, true, false, true, false},
    {"焼抜き栓溶接の接合位置", true, true, true, false, false},
    {"打込み鋲の接合位置", true, true, false, false, true},
    {"Ｙ方向大梁[Gy]上の最小接合個数", true, true, true, false, true},
};

class HorizontalEndToEnd : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWindows(); }
  void SetUp() override {
    // The sheet figures the build generates beside the program, when this test program finds them
    // there (it runs from a folder of its own).
    saved_load_data_ = LoadDataDir;
    const std::string built = Application->ExeDir() + "../load_data/";
    if (QFileInfo::exists(QString::fromStdString(built + "fig-beam.wmf"))) LoadDataDir = built;
    ResetPrintSettings();
    TPrintDialog::ClearQueuedAnswers();
    Form3->Hide();
    Form1->Show();
  }
  void TearDown() override {
    TPrintDialog::ClearQueuedAnswers();
    ResetPrintSettings();
    if (Form3->Visible()) Form3->SpeedButton3->UserClick();
    LoadDataDir = saved_load_data_;
  }
  void Run(const Case& c);

 private:
  std::string saved_load_data_;
};

void HorizontalEndToEnd::Run(const Case& c) {
  const Design& d = c.design;
  ASSERT_NO_FATAL_FAILURE(Enter(d));
  ScriptedUi ui;
  ASSERT_TRUE(Form1->BitBtn1->UserClick());
  for (const ShownMessage& m : ui->messages) ADD_FAILURE() << "message shown: " << m.text;
  ui->messages.clear();
  ASSERT_TRUE(Form3->Visible()) << "計算 opens the sheet window";
  EXPECT_EQ(ConcreteThickness, StrToInt(d.thickness));
  for (const std::string& left : kztest::NotWarmedUp()) ADD_FAILURE() << "not prepared after start-up: " << left;

  // The view switch brings up the horizontal sheet, drawn by the calculation.
  if (Form3->Image1->Visible()) {
    ASSERT_TRUE(Form3->SpeedButton6->Enabled());
    ASSERT_TRUE(Form3->SpeedButton6->UserClick());
    EXPECT_FALSE(Form3->SpeedButton7->Enabled()) << "no fire print from the horizontal sheet";
  }
  ASSERT_TRUE(Form3->Image3->Visible());
  ASSERT_TRUE(Form3->ScrollBox2->Visible());
  EXPECT_FALSE(Form3->Image1->Visible());
  const QImage screen = *Form3->Image3->Bitmap();
  EXPECT_GT(InkPixels(screen), 20000) << "the horizontal sheet is drawn on its image";

  const std::vector<bool> verdicts = c.fails;
  const std::string message = ExpectedClosingMessage(d, verdicts);
  const auto expected = ExpectedTexts(d);

  PageNumberPosition = c.page_number_position;
  Form7->ComboBox1->SetItemIndex(1);
  if (!c.remarks.empty()) {
    Form7->CheckBox1->SetChecked(true);
    Form7->RichEdit1->Lines().Assign(c.remarks);
  }
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("horizontal.pdf").toStdString();
  TPrintDialog::QueuePrintToPdf(pdf, 600);
  ASSERT_TRUE(Form3->SpeedButton2->UserClick());
  for (const ShownMessage& m : ui->messages) ADD_FAILURE() << "message shown: " << m.text;
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
  const int pages = Printer()->PageNumber();
  const PrintedText paper(kztest::PdfLayoutText(pdf));
  ASSERT_FALSE(paper.Text().empty()) << "pdftotext read nothing";

  EXPECT_EQ(paper.Count("－鉛直荷重時－"), 0) << "only the sheet on display is printed";
  for (const auto& e : expected) EXPECT_TRUE(paper.Holds(e)) << "not on paper: " << Joined(e);
  EXPECT_FALSE(c.design_data.empty());
  for (const auto& e : c.design_data) EXPECT_TRUE(paper.Holds(e)) << "not on paper: " << Joined(e);
  for (const auto& e : c.worked) EXPECT_TRUE(paper.Holds(e)) << "not on paper: " << Joined(e);
  for (const Block& b : kBlocks) {
    const bool method = d.shear_value ? b.shear_value : b.rigid;
    const bool connection = d.connection == kPlugWeld ? b.plug_weld : d.connection == kHeadedStud ? b.headed_stud : b.shot_pin;
    EXPECT_EQ(paper.Count(b.marker) > 0, method && connection) << b.marker;
  }
  int ok = 0, ng = 0;
  for (bool failed : verdicts) (failed ? ng : ok) += 1;
  EXPECT_EQ(paper.Count("【 O.K.】"), ok);
  EXPECT_EQ(paper.Count("【不 可】"), ng);
  EXPECT_EQ(paper.Count(message), 1) << message;
  EXPECT_EQ(paper.Count("《 判　　定 》"), 1);
  EXPECT_EQ(paper.Count("全ての計算は、入力値も含め上記記載通りの有効数字を用いて行っています。"), 1);
  EXPECT_EQ(paper.Count("ＺＥＬＭＯ建材株式会社 ["), 1);
  EXPECT_EQ(c.intent == Intent::kFails, ng > 0) << "the design is meant to " << (ng > 0 ? "pass" : "fail");

  const bool remarks_page = c.remarks.size() >= 15;
  EXPECT_EQ(pages, remarks_page ? 2 : 1);
  if (c.page_number_position >= 20) {
    EXPECT_TRUE(paper.Holds({"-1-"}, 1)) << "page-1 bottom number";
    if (remarks_page) {
      EXPECT_TRUE(paper.Holds({"-2-"}, 2));
    }
  }
  if (remarks_page) {
    EXPECT_TRUE(paper.Holds({"《 備   考 》"}, 2));
    for (const std::string& line : c.remarks) EXPECT_TRUE(paper.Holds({line}, 2)) << line;
  } else if (!c.remarks.empty()) {
    EXPECT_TRUE(paper.Holds({"《 備   考 》"}, 1));
  }

  if (!SnapshotDir().isEmpty()) {
    QDir().mkpath(SnapshotDir());
    const QString base = QDir(SnapshotDir()).filePath(QString("horizontal_%1").arg(c.name));
    screen.copy(0, 0, Form3->Image3->Width(), Form3->Image3->Height()).save(base + ".png");
    QFile::remove(base + ".pdf");
    QFile::copy(QString::fromStdString(pdf), base + ".pdf");
    QFile txt(base + ".txt");
    if (txt.open(QIODevice::WriteOnly)) txt.write(QByteArray::fromStdString(paper.Text()));
  }
}

std::vector<std::string> TwentyRemarkLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 20; ++i) lines.push_back("備考" + IntToStr(i) + "：梁接合部の施工要領による");
  return lines;
}

TEST_F(HorizontalEndToEnd, PlugWeldsInTheRigidFloorMethod) {
  Case c{"plug_weld", Intent::kPasses, Design{}, {"梁Ｇ１通り：焼抜き栓溶接", "", "以上"}, 21};
  c.design.lx = "6000";
  c.design.ly = "6000";
  c.design.seismic = "600";
  c.design.ci = "0.200";
  // Normal concrete 100 mm on the 50-mm deck of 1.2 mm (rib concrete 2.33 cm, deck 170.542 N/m²):
  // WDL = ceil(12.33 × 230 + 170.542) = 3007; W = 3007 + 600 + 1000 = 4607, rounded up to 3 figures 4610.
  // Fs = min(1.5 × Fc / 30, 1.5 × (0.49 + Fc / 100)) = min(1.05, 1.05); a plug weld on 1.2 mm: 7.35 kN.
  c.design_data = {
      {"KZ20 -50 -12 (Z12) ］"},
      {"□コンクリート", " Ｆc=21N/mm", "γ=23"},
      {"□デッキ長さ方向 柱スパン(Ｌx)   = 6000 mm"},
      {"□層せん断力係数  Ｃi＝0.2"},
      {"□地震時積載荷重", "600 N/㎡"},
      {"ＷF ＝ 4,610 N/㎡"},
      {"Ｆs= 1.05 N/mm"},
      {"□シャーコネクタ [ 焼抜き栓溶接 ]", "ｑ＝ 7.35 kN"},
  };
  c.worked = {
      {"ＷF ＝ 4,610 N/㎡"},
      // Qdx = Qdy = Ci · W · L / 2 = 0.2 × 4610 × 6 / 2 = 2766 N/m.
      {"Ｑd＝max〔Ｑdx, Ｑdy〕＝2766 N/m"},
      // q1 = Zw × 16100 × t / (Ld × b) = 523 × 16100 × 1.2 / (3 × 600) = 5613.5, to tens 5610;
      // q2' = 0.551 × 63.5 × √(23³ × 21) = 17686 → 17690; q2'' = 1470 × √(6000 / (1.2 × 540)) = 4473 → 4470.
      {"ｑ1＝", "＝5610 N/m"},
      {"＝17690 N/m", "＝ 4470 N/m"},
      {"ｑ1+ｑ2'+ｑ2''＝27770 N/m", "≧Ｑd＝2766N/m", "【 O.K.】"},
      // Q = ½ × 0.2 × 4610 × 6 × 6 = 16596 N; τ = 16596 / (100 × 6000) = 0.028 ≦ 1.05.
      {"×0.2×4610×6×6＝16.596 kN"},
      {"＝0.028", "≦Ｆs＝1.05N/mm2", "【 O.K.】"},
      // The spacing Lx · q / Q = 6000 × 7.35 × 10³ / 16596 = 2657 ≧ 300 and ≧ 200.
      {"＝2657", "≧Px＝300mm", "【 O.K.】"},
      {"＝2657", "≧Py＝200mm", "【 O.K.】"},
  };
  c.fails = {false, false, false, false, false};
  Run(c);
}

TEST_F(HorizontalEndToEnd, HeadedStudsThatFailTheirSpacingWithRemarksOnAPageOfTheirOwn) {
  Case c{"headed_studs", Intent::kFails, Design{}, TwentyRemarkLines(), 22};
  c.design.connection = kHeadedStud;
  c.design.deck = 75;
  c.design.concrete = 1;
  c.design.thickness = "120";
  c.design.px = "600";
  c.design.py = "600";
  c.design.two_rows = true;
  // Lightweight class 1 (γ 19) 120 mm on the 75-mm deck of 1.2 mm (rib concrete 3.63 cm, deck Z12 138
  // + bars 43.542 N/m²): ceil(15.63 × 190 + 181.542) = 3152; W = 3152 + 800 + 1000 = 4952, up to
  // 3 figures 4960. Fs = 0.9 × 1.05 = 0.945 for lightweight concrete. Two 16-mm studs 120 mm long
  // through the deck: qs = 56.049 (γ 19, Fc 21), α = 0.85/√2 × (145/75) × (120/75 − 1) = 0.69721,
  // q = 39.078: 39.07 kN.
  c.design_data = {
      {"KZ20 -75 -12 (Z12) ］"},
      {"□コンクリート", "軽量１種", " Ｆc=21N/mm", "γ=19"},
      {"□デッキ長さ方向 柱スパン(Ｌx)   = 7500 mm"},
      {"□層せん断力係数  Ｃi＝0.5"},
      {"□地震時積載荷重", "800 N/㎡"},
      {"ＷF ＝ 4,960 N/㎡"},
      {"Ｆs= 0.945 N/mm"},
      {"□シャーコネクタ [ 頭付きスタッド-２列"},
      {"１本当たり耐力ｑ= 39.07 kN,  スタッド呼び径φ= 16 mm,  スタッド長さＬ= 120 mm"},
  };
  c.worked = {
      // Ac = min(S, 100) × L: 100 × 7500 = 750000 and 100 × 8000 = 800000 mm²; Fs = Fc / 10 = 2.1.
      {"Ａc(x)＝Ｓ･Ｌx＝100×7500＝750000 mm2"},
      {"Fs ＝Fc/10＝2.1N/mm2"},
      // Studs in two rows of q = 39.07 kN: N = ceil(2.1 × 750000 / (2 × 39.07 × 10³)) = ceil(20.16) = 21,
      // spacing 7500 / 21 = 357.1 < 600; ceil(2.1 × 800000 / 78140) = ceil(21.5) = 22, 8000 / 22 = 363.6 < 600.
      {"＝20.16 → 2×21本"},
      {"＝357.1", "＜Px＝600mm", "【不 可】"},
      {"＝21.5 → 2×22本"},
      {"＝363.6", "＜Py＝600mm", "【不 可】"},
  };
  c.fails = {false, false, true, true};
  Run(c);
}

TEST_F(HorizontalEndToEnd, ShotPinsInTheRigidFloorMethod) {
  Case c{"shot_pin", Intent::kPasses, Design{}, {}, 20};
  c.design.connection = kShotPin;
  c.design.plate = 2;
  c.design.coating = "Z27";
  c.design.lx = "6000";
  c.design.ly = "6000";
  c.design.ci = "0.200";
  // Normal concrete 100 mm on the 50-mm deck of 1.6 mm (deck Z27 172 + bars 43.542 N/m²):
  // ceil(12.33 × 230 + 215.542) = 3052; W = 3052 + 800 + 1000 = 4852, up to 3 figures 4860. A shot pin
  // on 1.6 mm: 5.30 kN.
  c.design_data = {
      {"KZ20 -50 -16 (Z27) ］"},
      {"□コンクリート", " Ｆc=21N/mm", "γ=23"},
      {"□デッキ長さ方向 柱スパン(Ｌx)   = 6000 mm"},
      {"□層せん断力係数  Ｃi＝0.2"},
      {"□地震時積載荷重", "800 N/㎡"},
      {"ＷF ＝ 4,860 N/㎡"},
      {"Ｆs= 1.05 N/mm"},
      {"□シャーコネクタ [ 打込み鋲 ]", "ｑ＝ 5.3 kN"},
  };
  // τ far below Fs and spacings of some 1.8 m against 300 and 200 mm: every check passes.
  c.fails = {false, false, false, false};
  Run(c);
}

// The shear-value method with the engine's default reactions (Q over the frame counts).
// Q = 1568 kN over Nx = 6 and Ny = 4 frames, Ltx = 35 m, Lty = 22.4 m, Px = 300 and Py = 200 mm,
// normal concrete of Fc 21 and 100 mm (the interface depth Sa is 63.5 mm, the normal concrete's,
// below 100).
TEST_F(HorizontalEndToEnd, ShotPinsJudgedAgainstTheDefaultFrameReactions) {
  Case c{"shear_value_shot_pin", Intent::kPasses, Design{}, {}, 21};
  c.design.connection = kShotPin;
  c.design.shear_value = true;
  c.design_data = {
      {"KZ20 -50 -12 (Z12) ］"},
      {"□コンクリート", " Ｆc=21N/mm", "γ=23"},
      {"□デッキ長手方向 構面数(Nx) = 6"},
      {"□シャーコネクタ [ 打込み鋲 ]", "ｑ＝ 4 kN"},
  };
  c.worked = {
      // The default reactions: Qx = Q / Ny = 1568 / 4 = 392, Qy = Q / Nx = 1568 / 6 = 261.3 (whole kN shown).
      {"Ｑx＝392 kN", "Ｑy＝261 kN"},
      // The shot pin's strength for a 1.2-mm plate, from the connection table: 4 kN.
      {"ｑ＝ 4 kN"},
      // Qc = trunc(q / Px · Ltx) = trunc(4 / 0.3 × 35) = trunc(466.7) = 466 ≧ 392.
      {"(4/0.3)×35", "＝ 466kN", "≧Ｑx＝392kN", "【 O.K.】"},
      // Qc = trunc(q / Py · Lty) = trunc(4 / 0.2 × 22.4) = 448 ≧ 261.
      {"(4/0.2)×22.4", "＝ 448kN", "≧Ｑy＝261kN", "【 O.K.】"},
      // Qi = trunc(1/3 · Fc/10 · 0.6 · Sa · Lty) = trunc(1/3 × 2.1 × 0.6 × 63.5 × 22.4) = trunc(597.4) = 597.
      {"(1/3)×(21/10)×0.6×63.5×22.4", "＝ 597kN", "≧Ｑy＝261kN"},
  };
  c.fails = {false, false, false};
  Run(c);
}

// The same frames with plug welds and Q = 3000 kN, the Y frames 15 m apart: the interface of the
// slab cannot carry the Y frames' share.
TEST_F(HorizontalEndToEnd, PlugWeldsInTheShearValueMethodFailAtTheInterface) {
  Case c{"shear_value_plug_weld", Intent::kFails, Design{}, {}, 21};
  c.design.connection = kPlugWeld;
  c.design.shear_value = true;
  c.design.q = "  3000";
  c.design.lty = "15000";
  c.design_data = {
      {"KZ20 -50 -12 (Z12) ］"},
      {"□コンクリート", " Ｆc=21N/mm", "γ=23"},
      {"□デッキ長手方向 構面数(Nx) = 6"},
      {"□シャーコネクタ [ 焼抜き栓溶接 ]", "ｑ＝ 7.35 kN"},
  };
  c.worked = {
      // Qx = 3000 / 4 = 750, Qy = 3000 / 6 = 500.
      {"Ｑx＝750 kN", "Ｑy＝500 kN"},
      // The plug weld's strength for a 1.2-mm plate, from the connection table: 7.35 kN.
      {"ｑ＝ 7.35 kN"},
      // Qc = trunc(7.35 / 0.3 × 35) = trunc(857.5) = 857 ≧ 750.
      {"(7.35/0.3)×35", "＝ 857kN", "≧Ｑx＝750kN", "【 O.K.】"},
      // Qc = trunc(7.35 / 0.2 × 15) = trunc(551.25) = 551 ≧ 500.
      {"(7.35/0.2)×15", "＝ 551kN", "≧Ｑy＝500kN", "【 O.K.】"},
      // Qi = trunc(1/3 × 2.1 × 0.6 × 63.5 × 15) = trunc(400.05) = 400 < 500.
      {"(1/3)×(21/10)×0.6×63.5×15", "＝ 400kN", "＜Ｑy＝500kN"},
      {"「界面の許容せん断耐力」の検討でアウトになります。設定を変えて下さい。"},
  };
  c.fails = {false, false, true};
  Run(c);
}

TEST_F(HorizontalEndToEnd, HeadedStudsInTheShearValueMethod) {
  Case c{"shear_value_studs", Intent::kPasses, Design{}, {}, 0};
  c.design.connection = kHeadedStud;
  c.design.shear_value = true;
  c.design.q = "   300";
  // 16-mm studs on the 50-mm deck of 100 mm: lengths 80..120 offered, the standard 120 taken.
  c.design_data = {
      {"KZ20 -50 -12 (Z12) ］"},
      {"□コンクリート", " Ｆc=21N/mm", "γ=23"},
      {"□デッキ長手方向 構面数(Nx) = 6"},
      {"□シャーコネクタ [ 頭付きスタッド"},
      {"１本当たり耐力ｑ= 67.84 kN,  スタッド呼び径φ= 16 mm,  スタッド長さＬ= 120 mm"},
  };
  c.worked = {
      // Qx = 300 / 4 = 75, Qy = 300 / 6 = 50.
      {"Ｑx＝75 kN", "Ｑy＝50 kN"},
      // q of a 16-mm stud in normal concrete of Fc 21 (γ 23): sca = π/4 × 16² = 201.1 mm²,
      // Ec = 3.35e4 × (23/24)² × (21/60)^(1/3) = 2.1682e4, 0.5 × 201.1 × √(21 × 21682) = 67849 N, and
      // α = 1.0 for one stud in a 140-mm rib 50 mm high: 67.84 kN.
      {"１本当たり耐力ｑ= 67.84 kN"},
      // The spacing limit q / (S · Fc/10) = 67.84 / (100 × 2.1) = 0.323 m ≧ 0.3 and 0.2 m.
      {"67.84/(100×21/10)", "＝0.323 m", "≧ Px, Py", "【 O.K.】"},
      // Qi = trunc(1/3 × 2.1 × 100 × 35) = 2450 ≧ 75; trunc(1/3 × 2.1 × 100 × 22.4) = 1568 ≧ 50.
      {"(1/3)×(21/10)×100×35", "＝2450 kN", "≧Ｑx＝75 kN", "【 O.K.】"},
      {"(1/3)×(21/10)×100×22.4", "＝1568 kN", "≧Ｑy＝50 kN", "【 O.K.】"},
  };
  c.fails = {false, false, false};
  Run(c);
}

// 計算 draws the horizontal sheet only while the horizontal-load check is on: a drawing clears the
// sheet's judgement flags, so a flag left set shows that no horizontal sheet was drawn.
TEST_F(HorizontalEndToEnd, CalculateDrawsTheHorizontalSheetOnlyWithTheCheckOn) {
  for (bool horizontal : {true, false}) {
    SCOPED_TRACE(horizontal ? "check on" : "check off");
    Design d;
    ASSERT_NO_FATAL_FAILURE(Enter(d));
    if (!horizontal) {
      ASSERT_TRUE(Form1->CheckBox1->UserClick());
    }
    ASSERT_EQ(Form1->CheckBox1->Checked(), horizontal);
    InPlaneShearNG = 1;
    ScriptedUi ui;
    ASSERT_TRUE(Form1->BitBtn1->UserClick());
    for (const ShownMessage& m : ui->messages) ADD_FAILURE() << "message shown: " << m.text;
    ASSERT_TRUE(Form3->Visible());
    EXPECT_EQ(InPlaneShearNG, horizontal ? 0 : 1);
    EXPECT_EQ(Form3->SpeedButton6->Enabled(), horizontal) << "the view switch";
    if (!horizontal) {
      EXPECT_TRUE(Form3->Image1->Visible()) << "the view goes back to the vertical sheet";
    }
    Form3->SpeedButton3->UserClick();
  }
  InPlaneShearNG = 0;
}

}  // namespace
