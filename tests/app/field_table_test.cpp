// Every number field of the main window in one table, in both horizontal modes (rigid floor and
// shear value): typing into it marks the design modified, a value on each limit calculates, and a
// value past a limit (or no number) is refused by 計算 with its message, the focus on the field and
// the limit put back. A field with no number at all raises the conversion error, and the focus stays
// on the button. The values are set as a data file sets them, so that only 計算 checks them.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using T = InputScreenTest;

enum class Mode { kRigidFloor, kShearValue };

struct FieldRow {
  std::string name;
  std::function<TEdit*()> field;
  Mode mode;
  std::string text;     // set into the field
  std::string message;  // "" when 計算 goes through
  std::string reset;    // the field's text after a refusal (the limit), "" to leave as set
  std::function<void()> arrange = [] {};  // what the row needs besides the field
  std::function<TControl*()> focus = nullptr;  // where the refusal leaves the focus (default: the field)
};
void PrintTo(const FieldRow& r, std::ostream* os) { *os << r.name; }

class FieldTableTest : public InputScreenTest, public ::testing::WithParamInterface<FieldRow> {};

void EnterMode(Mode mode) {
  ASSERT_TRUE(Form1->CheckBox1->Checked());
  if ((mode == Mode::kShearValue) != Form1->CheckBox3->Checked()) T::Click(Form1->CheckBox3);
}

TEST_P(FieldTableTest, CalculateAcceptsTheLimitsAndRefusesPastThem) {
  const FieldRow& r = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterMode(r.mode));
  TEdit* edit = r.field();
  {
    // The stud check reacts at once to a thin slab; its box is not what this row looks at.
    AllowUnscriptedBoxes arranging;
    r.arrange();
    edit->SetText(r.text);
  }
  script_->Clear();
  if (!r.message.empty()) ExpectBox(r.message);
  Calculate();
  if (r.message.empty()) {
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_TRUE(EngineRan());
    return;
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{r.message});
  EXPECT_FALSE(EngineRan());
  EXPECT_EQ(Focus(), r.focus ? r.focus() : edit);
  EXPECT_EQ(edit->Text(), r.reset.empty() ? r.text : r.reset);
}

const auto kRigid = Mode::kRigidFloor;
const auto kShear = Mode::kShearValue;

std::vector<FieldRow> Rows() {
  const std::string kNoNumber = "'' は有効な整数値ではありません。";
  auto below = [](const char* noun, int limit, const char* unit) {
    return std::string("計算できる") + noun + "は、" + std::to_string(limit) + unit + "以上です。";
  };
  auto above = [](const char* noun, int limit, const char* unit) {
    return std::string("計算できる") + noun + "は、" + std::to_string(limit) + unit + "以下です。";
  };
  auto edit = [](TEdit* TForm1::*member) { return [member] { return Form1->*member; }; };
  auto set = [](TEdit* TForm1::*member, const char* text) { return [member, text] { (Form1->*member)->SetText(text); }; };
  const auto otherUse = [] { T::Choose(Form1->ComboBox2, 7); };  // the live load can be typed

  std::vector<FieldRow> rows;
  // Fields of the vertical check, the same in both modes.
  for (Mode m : {kRigid, kShear}) {
    const std::string tag = m == kRigid ? "_rigid" : "_shear";
    auto add = [&](const std::string& name, FieldRow row) {
      row.name = name + tag;
      row.mode = m;
      rows.push_back(row);
    };
    // Concrete thickness 60..600: below 60 the stud check refuses first.
    add("thickness59", {"", edit(&TForm1::Edit3), m, "59",
                        "[水平荷重時] 頭付きスタッド接合の場合は、コンクリート厚は60ｍｍ以上必要です。", "59"});
    add("thickness60", {"", edit(&TForm1::Edit3), m, "60", "", ""});
    add("thickness600", {"", edit(&TForm1::Edit3), m, "600", "", ""});
    add("thickness601", {"", edit(&TForm1::Edit3), m, "601", "計算できるコンクリート厚さは、600 mm以下です。", "600"});
    add("thicknessEmpty", {"", edit(&TForm1::Edit3), m, "", kNoNumber, "", [] {}, [] { return Form1->BitBtn1; }});
    // Spans 500..50000; the construction span may not exceed the design span.
    add("designSpan499", {"", edit(&TForm1::Edit1), m, "499", "計算できるスパンは、500 mm以上です。", "500",
                          set(&TForm1::Edit2, "499")});
    add("designSpan500", {"", edit(&TForm1::Edit1), m, "500", "", "", set(&TForm1::Edit2, "500")});
    add("designSpan50000", {"", edit(&TForm1::Edit1), m, "50000", "", ""});
    add("designSpan50001", {"", edit(&TForm1::Edit1), m, "50001", "計算できるスパンは、50000 mm以下です。", "50000"});
    add("constructionSpan499", {"", edit(&TForm1::Edit2), m, "499", "計算できるスパンは、500 mm以上です。", "500"});
    add("constructionSpan500", {"", edit(&TForm1::Edit2), m, "500", "", ""});
    // A longer construction span pulls the design span along; a design span of fewer digits does not
    // pull the construction span down, so the order check refuses it.
    add("designShorterThanConstruction", {"", edit(&TForm1::Edit1), m, "999", "スパンの値を正しく入力して下さい。", "", [] {},
                                          [] { return Form1->Edit2; }});
    add("constructionSpan50000", {"", edit(&TForm1::Edit2), m, "50000", "", "", set(&TForm1::Edit1, "50000")});
    add("constructionSpanEmpty", {"", edit(&TForm1::Edit2), m, "", kNoNumber, "", [] {}, [] { return Form1->BitBtn1; }});
    // Cantilever 0..1500; empty means none.
    add("cantileverEmpty", {"", edit(&TForm1::Edit7), m, "", "", ""});
    add("cantilever1500", {"", edit(&TForm1::Edit7), m, "1500", "", ""});
    add("cantilever1501", {"", edit(&TForm1::Edit7), m, "1501", above("『はね出しスパン』", 1500, " mm"), "1500"});
    // Loads 0..90000, empty counts as 0; live and finishing loads together at most 20000.
    // Choosing the typed use puts the focus in the live load, whose own check runs as 計算 takes it.
    add("liveEmpty", {"", edit(&TForm1::Edit4), m, "", "『積載荷重』を設定して下さい", "0", otherUse});
    add("live0", {"", edit(&TForm1::Edit4), m, "0", "", "", otherUse});
    add("liveOverTheLoadLimit", {"", edit(&TForm1::Edit4), m, "19001",
                                 "積載荷重(仕上げ荷重含む)の最大値は、20 kN/㎡ 以下です。", "", otherUse,
                                 [] { return Form1->Edit5; }});
    add("finishEmpty", {"", edit(&TForm1::Edit5), m, "", "", ""});
    add("finishAtTheLoadLimit", {"", edit(&TForm1::Edit5), m, "17100", "", ""});
    add("otherConstructionEmpty", {"", edit(&TForm1::Edit6), m, "", "", ""});
    add("otherConstruction90000", {"", edit(&TForm1::Edit6), m, "90000", "", ""});
    add("otherConstruction90001", {"", edit(&TForm1::Edit6), m, "90001", above("『施工時/その他荷重』", 90000, " N/㎡"), "90000"});
    // The deck weight is typed for the hand-entered coating: 1..9999 N/m².
    const auto handCoating = [] { T::Choose(Form1->ComboBox7, 7); };
    add("deckWeight1", {"", edit(&TForm1::Edit99), m, "1", "", "", handCoating});
    add("deckWeight9999", {"", edit(&TForm1::Edit99), m, "9999", "", "", handCoating});
    add("deckWeight10000", {"", edit(&TForm1::Edit99), m, "10000", "デッキの単位重量を正しく設定して下さい。", "", handCoating});
    add("deckWeightEmpty", {"", edit(&TForm1::Edit99), m, "", "デッキの単位重量を正しく設定して下さい。", "", handCoating});
    // Stud length: 80..100 for 16-mm studs in 80 mm of concrete on the 50-mm deck.
    add("stud80", {"", edit(&TForm1::Edit8), m, "80", "", ""});
    add("stud79", {"", edit(&TForm1::Edit8), m, "79", below("『スタッド長さ』", 80, " mm"), "80"});
    add("stud101", {"", edit(&TForm1::Edit8), m, "101", above("『スタッド長さ』", 100, " mm"), "100"});
  }

  // Rigid-floor fields.
  auto rigid = [&](const char* name, TEdit* TForm1::*member, const char* text, std::string message, const char* reset) {
    rows.push_back({std::string("rigid_") + name, edit(member), kRigid, text, std::move(message), reset});
  };
  rigid("seismic0", &TForm1::Edit9, "0", "", "");
  rigid("seismic99999", &TForm1::Edit9, "99999", "", "");
  rigid("seismic100000", &TForm1::Edit9, "100000", above("『地震時積載荷重』", 99999, " N/㎡"), "99999");
  const auto button = [] { return static_cast<TControl*>(Form1->BitBtn1); };
  rows.push_back({"rigid_seismicEmpty", edit(&TForm1::Edit9), kRigid, "", kNoNumber, "", [] {}, button});
  rigid("spanX499", &TForm1::Edit10, "499", below("『大梁スパン』", 500, " mm"), "500");
  rigid("spanX500", &TForm1::Edit10, "500", "", "");
  rigid("spanX50000", &TForm1::Edit10, "50000", "", "");
  rigid("spanX50001", &TForm1::Edit10, "50001", above("『大梁スパン』", 50000, " mm"), "50000");
  rigid("pitchX49", &TForm1::Edit11, "49", below("『デッキ長さ方向接合間隔』", 50, " mm"), "50");
  rigid("pitchX50", &TForm1::Edit11, "50", "", "");
  rigid("pitchX600", &TForm1::Edit11, "600", "", "");
  rigid("pitchX601", &TForm1::Edit11, "601", above("『デッキ長さ方向接合間隔』", 600, " mm"), "600");
  rigid("spanY499", &TForm1::Edit12, "499", below("『大梁スパン』", 500, " mm"), "500");
  rigid("spanY50000", &TForm1::Edit12, "50000", "", "");
  rigid("spanY50001", &TForm1::Edit12, "50001", above("『大梁スパン』", 50000, " mm"), "50000");
  rigid("pitchY49", &TForm1::Edit13, "49", below("『デッキ幅方向接合間隔』", 50, " mm"), "50");
  rigid("pitchY600", &TForm1::Edit13, "600", "", "");
  rigid("pitchY601", &TForm1::Edit13, "601", above("『デッキ幅方向接合間隔』", 600, " mm"), "600");
  rows.push_back({"rigid_pitchYEmpty", edit(&TForm1::Edit13), kRigid, "", kNoNumber, "", [] {}, button});
  rows.push_back({"ciZero", [] { return static_cast<TEdit*>(Form1->MaskEdit1); }, kRigid, "0.000",
                  "層せん断力係数Ｃiを再設定して下さい。", "0.500"});
  rows.push_back({"ciSmallest", [] { return static_cast<TEdit*>(Form1->MaskEdit1); }, kRigid, "0.001", "", ""});

  // Shear-value fields.
  auto shear = [&](const char* name, TEdit* TForm1::*member, const char* text, std::string message, const char* reset) {
    rows.push_back({std::string("shear_") + name, edit(member), kShear, text, std::move(message), reset});
  };
  shear("framesX1", &TForm1::Edit14, "1", below("『構面数』", 2, ""), "2");
  shear("framesX2", &TForm1::Edit14, "2", "", "");
  shear("framesX11", &TForm1::Edit14, "11", "", "");
  shear("framesX12", &TForm1::Edit14, "12", above("『構面数』", 11, ""), "11");
  shear("framesY1", &TForm1::Edit19, "1", below("『構面数』", 2, ""), "2");
  shear("framesY11", &TForm1::Edit19, "11", "", "");
  shear("framesY12", &TForm1::Edit19, "12", above("『構面数』", 11, ""), "11");
  rows.push_back({"shear_framesYEmpty", edit(&TForm1::Edit19), kShear, "", kNoNumber, "", [] {}, button});
  shear("outerX499", &TForm1::Edit15, "499", below("『デッキ長さ方向の外端構面距離』", 500, " mm"), "500");
  shear("outerX500", &TForm1::Edit15, "500", "", "");
  shear("outerX50001", &TForm1::Edit15, "50001", above("『デッキ長さ方向の外端構面距離』", 50000, " mm"), "50000");
  shear("pitchX49", &TForm1::Edit16, "49", below("『デッキ強辺方向接合間隔』", 50, " mm"), "50");
  shear("pitchX600", &TForm1::Edit16, "600", "", "");
  shear("pitchX601", &TForm1::Edit16, "601", above("『デッキ強辺方向接合間隔』", 600, " mm"), "600");
  shear("outerY499", &TForm1::Edit17, "499", below("『デッキ幅方向の外端構面距離』", 500, " mm"), "500");
  shear("outerY50000", &TForm1::Edit17, "50000", "", "");
  shear("outerY50001", &TForm1::Edit17, "50001", above("『デッキ幅方向の外端構面距離』", 50000, " mm"), "50000");
  shear("pitchY49", &TForm1::Edit18, "49", below("『デッキ幅方向接合間隔』", 50, " mm"), "50");
  shear("pitchY50", &TForm1::Edit18, "50", "", "");
  shear("pitchY601", &TForm1::Edit18, "601", above("『デッキ幅方向接合間隔』", 600, " mm"), "600");
  rows.push_back({"slabShearEmpty", [] { return static_cast<TEdit*>(Form1->MaskEdit4); }, kShear, "      ",
                  "スラブ伝達水平せん断力を入力して下さい。", "      "});
  rows.push_back({"slabShearZero", [] { return static_cast<TEdit*>(Form1->MaskEdit4); }, kShear, "     0",
                  "スラブ伝達水平せん断力を再設定して下さい。", "111111"});
  rows.push_back({"slabShearOne", [] { return static_cast<TEdit*>(Form1->MaskEdit4); }, kShear, "     1", "", ""});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldTableTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<FieldRow>& info) { return info.param.name; });

// Typing into any field of either mode marks the design modified, in the flag and in the caption.
using FieldModifiedMark = InputScreenTest;

TEST_F(FieldModifiedMark, TypingIntoEveryFieldOfEitherModeMarksTheDesignModified) {
  struct Field {
    const char* name;
    std::function<TEdit*()> edit;
    Mode mode;
    const char* typed;
    std::function<void()> arrange = [] {};
  };
  const auto otherUse = [] { T::Choose(Form1->ComboBox2, 7); };
  const auto handCoating = [] { T::Choose(Form1->ComboBox7, 7); };
  const Field fields[] = {
      {"thickness", [] { return Form1->Edit3; }, kRigid, "90"},
      {"design span", [] { return Form1->Edit1; }, kRigid, "3000"},
      {"construction span", [] { return Form1->Edit2; }, kShear, "2000"},
      {"cantilever", [] { return Form1->Edit7; }, kRigid, "300"},
      {"live load", [] { return Form1->Edit4; }, kRigid, "3000", otherUse},
      {"finishing load", [] { return Form1->Edit5; }, kShear, "1200"},
      {"other construction load", [] { return Form1->Edit6; }, kRigid, "100"},
      {"deck weight", [] { return Form1->Edit99; }, kRigid, "150", handCoating},
      {"stud length", [] { return Form1->Edit8; }, kShear, "90"},
      {"seismic live load", [] { return Form1->Edit9; }, kRigid, "700"},
      {"girder span X", [] { return Form1->Edit10; }, kRigid, "6000"},
      {"pitch X", [] { return Form1->Edit11; }, kRigid, "250"},
      {"girder span Y", [] { return Form1->Edit12; }, kRigid, "6000"},
      {"pitch Y", [] { return Form1->Edit13; }, kRigid, "250"},
      {"Ci", [] { return static_cast<TEdit*>(Form1->MaskEdit1); }, kRigid, "0250"},
      {"frames X", [] { return Form1->Edit14; }, kShear, "7"},
      {"outer frames X", [] { return Form1->Edit15; }, kShear, "30000"},
      {"shear pitch X", [] { return Form1->Edit16; }, kShear, "250"},
      {"outer frames Y", [] { return Form1->Edit17; }, kShear, "20000"},
      {"shear pitch Y", [] { return Form1->Edit18; }, kShear, "250"},
      {"frames Y", [] { return Form1->Edit19; }, kShear, "5"},
      {"slab shear", [] { return static_cast<TEdit*>(Form1->MaskEdit4); }, kShear, "2000"},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    ASSERT_NO_FATAL_FAILURE(EnterMode(f.mode));
    f.arrange();
    Form1->SetModified(false);
    ASSERT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し]");
    TypeInto(f.edit(), f.typed);
    EXPECT_TRUE(Form1->Modified);
    EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し(更新)]");
  }
  EXPECT_TRUE(Messages().empty()) << "no typed value was refused";
}

}  // namespace
}  // namespace kztest
