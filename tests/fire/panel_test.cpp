// The result panel opened as a user opens it: a click on "耐火チェック" in the result window runs the
// check and shows the panel modally on the page of the design's deck and reinforcement; "OK" closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fire/fire_check.h"
#include "fire/fire_panel.h"
#include "sheet/calculation_view.h"
#include "sheet/result_window.h"
#include "tests/fire/fire_fixture.h"

namespace {

using namespace firetest;

// Folder for pictures of the panel to look at (KZ_FIRE_SNAPSHOT_DIR), made when missing, or "" for none.
QString SnapshotDir() {
  const QString dir = qEnvironmentVariable("KZ_FIRE_SNAPSHOT_DIR");
  if (!dir.isEmpty()) QDir().mkpath(dir);
  return dir;
}

struct PanelCase {
  const char* name;
  std::function<void(Design&)> change;
  int page;
  std::vector<std::pair<TLabel* TFormTK::*, std::string>> rows;
  std::string advice;
  std::string reference;
  std::string referenceLoad;
};

class FirePanel : public testing::Test {
 protected:
  void TearDown() override { Form3->Hide(); }
};

TEST_F(FirePanel, OpensFromTheResultWindowOnEachPage) {
  const PanelCase cases[] = {
      // 50-mm deck, 80 mm, 250 cm, studs 16 × 100: A001 by the table, A002 needs 95 mm; ② B101 and B103
      // (w2 4000 ≤ 5400 and 7000), not B102 (3500); ⑤ P = 98490 / 6.25 = 15758.4 above the slab's load.
      {"50-mm deck", [](Design&) {}, 0,
       {{&TFormTK::Label23, "連続支持 ：FP060FL-A001 [ ○ ]"},
        {&TFormTK::Label24, "連続支持 ：FP120FL-A002 [ × ]"},
        {&TFormTK::Label8, "単純/連続：FP060FL-B103 [ ○ ]"},
        {&TFormTK::Label2, "単純/連続：FP060FL-B101 [ ○ ]"},
        {&TFormTK::Label3, "単純/連続：FP060FL-B102 [ × ]"},
        {&TFormTK::Label16, "単純/連続：FP120FL-B112 [ ○ ]"},
        {&TFormTK::Label22, "連続支持 ：FP120FL-B111 [ ○ ]"}},
       "   適合[○]  不適[×]", "", ""},
      // 75-mm deck, 100 mm, 300 cm, studs 19 × 110, D10, live 5000: w1 = 6000 ≤ 5400 × (340/300)² =
      // 6936 → A001/A002 by the table ("C 1 340 80", "C 2 340 90"). ② w2 = 6000 is above B104's 5400
      // and B105's 3500, B106 ends at 250 cm: ×. ③ P = 131600 / 9 = 14622.2 above the slab's load, and the reference
      // line shows it.
      {"75-mm deck",
       [](Design& d) {
         d.deck = 75; d.thickness = 100; d.span = 3000; d.diameter_index = 2; d.stud_length = "110";
         d.pitch_y = "200"; d.rebar_button = 12; d.live = "5000";
       },
       1,
       {{&TFormTK::Label68, "連続支持 ：FP060FL-A001 [ ○ ]"},
        {&TFormTK::Label69, "連続支持 ：FP120FL-A002 [ ○ ]"},
        {&TFormTK::Label54, "単純/連続：FP060FL-B104 [ × ]"},
        {&TFormTK::Label55, "単純/連続：FP060FL-B105 [ × ]"},
        {&TFormTK::Label57, "単純/連続：FP120FL-B106 [ × ]"},
        {&TFormTK::Label48, "単純/連続：FP120FL-B107 [ ○ ]"},
        {&TFormTK::Label49, "連続支持 ：FP120FL-B108 [ ○ ]"},
        {&TFormTK::Label51, "単純/連続：FP120FL-B109 [ × ]"},
        {&TFormTK::Label52, "連続支持 ：FP120FL-B110 [ × ]"}},
       "   適合[○]  不適[×]", "参考/ 3ｍ", "14622.2"},
      // 50-mm deck with fire-protection reinforcement, lightweight, simple support: A003 by "LC 1 270 80",
      // A004 needs 85 mm; lightweight on simple support asks about the beams.
      {"50-mm deck, reinforcement", [](Design& d) { d.fire = true; d.concrete = Light1; d.simple = true; }, 2,
       {{&TFormTK::Label25, "単純支持 ：FP060FL-A003 [ ○ ]"}, {&TFormTK::Label26, "単純支持 ：FP120FL-A004 [ × ]"}},
       "支持梁(S/RC/SRC)を確認して下さい", "", ""},
      // 75-mm deck with reinforcement, normal 100 mm, simple support, 340 cm, studs 19 × 110: w1 4000 ≤
      // 5400 → A003/A004 by "C 1 340 80" and "C 2 340 90"; ③R P = 131600 / 11.56 = 11384.1 above the
      // slab's load; ④ B118 ends at 320 cm, B117/B119 are for continuous support, B120 for lightweight.
      {"75-mm deck, reinforcement",
       [](Design& d) {
         d.deck = 75; d.thickness = 100; d.span = 3400; d.simple = true; d.fire = true; d.diameter_index = 2;
         d.stud_length = "110"; d.pitch_y = "200"; d.rebar_button = 12;
       },
       3,
       {{&TFormTK::Label84, "単純支持 ：FP060FL-A003 [ ○ ]"},
        {&TFormTK::Label85, "単純支持 ：FP120FL-A004 [ ○ ]"},
        {&TFormTK::Label74, "単純/連続：FP120FL-B118 [ × ]"},
        {&TFormTK::Label73, "連続支持 ：FP120FL-B117 [ × ]"},
        {&TFormTK::Label75, "単純/連続：FP120FL-B120 [ × ]"},
        {&TFormTK::Label77, "連続支持 ：FP120FL-B119 [ × ]"},
        {&TFormTK::Label88, "単純支持 ：FP120FL-B113 [ ○ ]"},
        {&TFormTK::Label89, "単純支持 ：FP120FL-B114 [ × ]"}},
       "   適合[○]  不適[×]", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    c.change(d);
    EnterAndCalculate(d);
    ShowCalculationSheets();
    QApplication::processEvents();
    ASSERT_TRUE(Form3->Visible());
    ASSERT_TRUE(Form3->SpeedButton4->Enabled());

    // Leftovers of an earlier check must not survive: the reference line and a foreign page.
    FormTK->Label7->SetCaption("stale");
    FormTK->Label12->SetCaption("stale");
    FormTK->PageControl1->SetActivePageIndex((c.page + 1) % 4);

    int shownPage = -1;
    bool pageShowing = false;
    QColor titleBox;
    std::vector<std::string> seen;
    std::string advice, reference, referenceLoad;
    ScriptedUi ui;
    ui->modalActions.push_back([&](TForm& form) {
      ASSERT_EQ(&form, FormTK);
      QApplication::processEvents();
      shownPage = FormTK->PageControl1->ActivePageIndex();
      pageShowing = FormTK->PageControl1->Pages(c.page)->Showing();
      for (const auto& [row, text] : c.rows) seen.push_back((FormTK->*row)->Caption());
      advice = FormTK->Label6->Caption();
      reference = FormTK->Label7->Caption();
      referenceLoad = FormTK->Label12->Caption();
      const QImage picture = form.Widget()->grab().toImage();
      titleBox = picture.pixelColor(60, 40);
      if (!SnapshotDir().isEmpty()) picture.save(QDir(SnapshotDir()).filePath(QString("fire_panel_%1.png").arg(c.page)));
      QTest::mouseClick(FormTK->BitBtn1->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(Form3->SpeedButton4->Widget(), Qt::LeftButton);

    EXPECT_EQ(ui->modalForms, std::vector<std::string>{"FormTK"});
    EXPECT_EQ(FormTK->ModalResult(), mrOk);  // closed by "OK", not as by Escape
    EXPECT_FALSE(FormTK->Visible());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(shownPage, c.page);
    EXPECT_TRUE(pageShowing);
    EXPECT_EQ(titleBox, QColor(42, 48, 88));
    ASSERT_EQ(seen.size(), c.rows.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], c.rows[i].second);
    EXPECT_EQ(advice, c.advice);
    EXPECT_EQ(reference, c.reference);
    EXPECT_EQ(referenceLoad, c.referenceLoad);
    Form3->Hide();
  }
}

}  // namespace
