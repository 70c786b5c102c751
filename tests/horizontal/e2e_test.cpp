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

#include "app/form1.h"
#include "app/globals.h"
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
#include "sheet/form3.h"
#include "sheet/form7.h"
#include "sheet/print_settings.h"
#include "tests/horizontal/hframe_fixture.h"
#include "tests/sheet/window_fixture.h"
#include "tests/support/tools.h"
#include "tests/support/sheet_warm_up.h"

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

// Each check of the sheet in its order: true when it fails.
std::vector<bool> ExpectedVerdicts(const Design& d) {
  std::vector<bool> v;
  if (!d.shear_value) {
    if (d.connection == kPlugWeld) v.push_back(PlugWeldCapacity < DesignShear);
    v.push_back(InPlaneShearStressX > LimitInPlaneShear);
    v.push_back(InPlaneShearStressY > LimitInPlaneShear);
    v.push_back(MaxConnectorSpacingX < LimitSpacingX);
    v.push_back(MaxConnectorSpacingY < LimitSpacingY);
  } else if (d.connection == kHeadedStud) {
    v.push_back(JointSpacingX / 1000.0 > MaxConnectorSpacingX || JointSpacingY / 1000.0 > MaxConnectorSpacingX);
    v.push_back(InterfaceCapacityX < FrameReactionX);
    v.push_back(InterfaceCapacityY < FrameReactionY);
  } else {
    v.push_back(JointCapacityX < FrameReactionX);
    v.push_back(JointCapacityY < FrameReactionY);
    v.push_back(InterfaceCapacityY < FrameReactionY);
  }
  return v;
}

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

// Texts that the printed sheet of the design in the main window has to show, each as pieces of one line.
std::vector<std::vector<std::string>> ExpectedTexts(const Design& d) {
  std::vector<std::vector<std::string>> e;
  const std::string coating = Form1->ComboBox7->Text();
  e.push_back({"ＫＺデッキ合成スラブ構造計算", "－水平荷重時－",
               "KZ20 -" + IntToStr(DeckHeight) + " -" + IntToStr(PlateThicknessCode) +
                   (coating == "他[めっき]" ? std::string() : " (" + coating + ")") + " ］"});
  e.push_back({"《設計仕様・荷重》"});
  e.push_back({"□コンクリート", " Ｆc=" + IntToStr(ConcreteFc) + "N/mm", "γ=" + F(RoundSig4(ConcreteUnitWeight))});
  const std::string q = F(ConnectorStrength);
  if (!d.shear_value) {
    e.push_back({"□デッキ長さ方向 柱スパン(Ｌx)   = " + F(GirderSpanX) + " mm"});
    e.push_back({"□層せん断力係数  Ｃi＝" + F(StoreyShearCoef)});
    e.push_back({"□地震時積載荷重", FormatFloat("##,##0", RoundSig(SeismicLiveLoad)) + " N/㎡"});
    e.push_back({"Ｗ", "＝", FormatFloat("###,##0", SeismicFloorWeight) + " N/㎡"});
    e.push_back({"Ｆs= " + F(LimitInPlaneShear) + " N/mm"});
  } else {
    e.push_back({"□デッキ長手方向 構面数(Nx) = " + IntToStr(FrameCountX)});
    e.push_back({"□スラブ伝達水平せん断力[kN] = " + F(SlabTransferShear) + " kN"});
    e.push_back({"最大せん断力", "Ｑx＝" + FormatFloat("#####0", FrameReactionX) + " kN",
                 "Ｑy＝" + FormatFloat("#####0", FrameReactionY) + " kN"});
  }
  if (d.connection == kHeadedStud) {
    e.push_back({"□シャーコネクタ [ 頭付きスタッド"});
    e.push_back({"１本当たり耐力ｑ= " + q + " kN"});
    e.push_back({"○頭付きスタッドのせん断耐力"});
    e.push_back({"※頭付きスタッドの許容耐力について"});
  } else {
    e.push_back({"□シャーコネクタ [ " + Form1->ComboBox5->Text() + " ]", "ｑ＝ " + q + " kN"});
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
  } else if (d.connection != kHeadedStud) {
    e.push_back({"1)デッキプレート長手方向[Gx梁]"});
    e.push_back({" ＝ " + F(JointCapacityX) + "kN",
                 (JointCapacityX >= FrameReactionX ? "≧Ｑx＝" : "＜Ｑx＝") + FormatFloat("#####0", FrameReactionX) + "kN"});
    e.push_back({" ＝ " + F(InterfaceCapacityY) + "kN",
                 (InterfaceCapacityY >= FrameReactionY ? "≧Ｑy＝" : "＜Ｑy＝") +
                     FormatFloat("#####0", FrameReactionY) + "kN"});
  } else {
    e.push_back({"1)接合間隔の確認"});
    e.push_back({"＝" + F(InterfaceCapacityX) + " kN"});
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

  const std::vector<bool> verdicts = ExpectedVerdicts(d);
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
  Run(c);
}

// The shear-value method with the engine's default reactions (Q over the frame counts).
TEST_F(HorizontalEndToEnd, ShotPinsJudgedAgainstTheDefaultFrameReactions) {
  Case c{"shear_value_shot_pin", Intent::kPasses, Design{}, {}, 21};
  c.design.connection = kShotPin;
  c.design.shear_value = true;
  Run(c);
  EXPECT_EQ(FrameReactionX, RoundSig4(SlabTransferShear / FrameCountY));
  EXPECT_EQ(FrameReactionY, RoundSig4(SlabTransferShear / FrameCountX));
}

TEST_F(HorizontalEndToEnd, HeadedStudsInTheShearValueMethod) {
  Case c{"shear_value_studs", Intent::kPasses, Design{}, {}, 0};
  c.design.connection = kHeadedStud;
  c.design.shear_value = true;
  c.design.q = "   300";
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
