// Every window of the program at its designed client size, with the control rectangles the design
// fixes, and nothing cut or covered: each shown control lies inside its parent's client area and no two
// shown controls of one parent overlap (frames drawn around others excepted).
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/notice_window.h"
#include "datafile/file_window.h"
#include "horizontal/stiffness_window.h"
#include "mainwindow_fixture.h"
#include "sheet/print_settings_window.h"
#include "sheet/result_window.h"

namespace {

struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

Rect RectOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

// Shown controls that stick out of their parent's client area or overlap a shown sibling.
std::vector<std::string> LayoutFaults(const TControl* parent) {
  std::vector<std::string> faults;
  std::vector<const TControl*> shown;
  for (const TControl* c : parent->Children())
    if (c->Visible()) shown.push_back(c);
  // A scroll box's content may be larger than its client area, as long as the scroll range covers it.
  int room_width = parent->ClientWidth(), room_height = parent->ClientHeight();
  if (auto* box = dynamic_cast<const TScrollBox*>(parent)) {
    room_width = std::max(room_width, const_cast<TScrollBox*>(box)->HorzScrollBar().Range());
    room_height = std::max(room_height, const_cast<TScrollBox*>(box)->VertScrollBar().Range());
  }
  for (const TControl* c : shown) {
    const Rect r = RectOf(c);
    if (c->Align() == TAlign::alNone &&
        (r.left < 0 || r.top < 0 || r.left + r.width > room_width || r.top + r.height > room_height)) {
      std::ostringstream s;
      s << c->Name() << " " << r << " outside " << parent->Name() << " " << room_width << " x " << room_height;
      faults.push_back(s.str());
    }
    const auto faults_inside = LayoutFaults(c);
    faults.insert(faults.end(), faults_inside.begin(), faults_inside.end());
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const TControl* a = shown[i];
      const TControl* b = shown[j];
      // Frames are drawn around or under other controls on purpose; aligned controls share the area.
      if (dynamic_cast<const TShape*>(a) != nullptr || dynamic_cast<const TShape*>(b) != nullptr) continue;
      if (a->Align() != TAlign::alNone || b->Align() != TAlign::alNone) continue;
      const Rect ra = RectOf(a), rb = RectOf(b);
      const bool overlap = ra.left < rb.left + rb.width && rb.left < ra.left + ra.width &&
                           ra.top < rb.top + rb.height && rb.top < ra.top + ra.height;
      if (overlap) {
        std::ostringstream s;
        s << a->Name() << " " << ra << " overlaps " << b->Name() << " " << rb;
        faults.push_back(s.str());
      }
    }
  }
  return faults;
}

struct WindowCase {
  const char* what;
  std::function<TForm*()> open;  // puts the window into the state of the case
  int client_width;
  int client_height;
  int outer_height;  // 0: not fixed by the design
  std::vector<std::pair<std::function<TControl*()>, Rect>> rects;
};

using WindowSizes = kztest::ProgramTest;

TEST_F(WindowSizes, EveryWindowHasItsDesignedSizeAndNothingIsCutOrCovered) {
  StartAsUsual();
  ScriptedUi ui;
  std::unique_ptr<TForm> popup, notice, splash;
  const auto horizontal = [](bool on) {
    Form1->CheckBox1->SetChecked(on);
    Form1->ApplyWindowHeight();
  };
  const auto connection = [](int index) {
    Form1->ComboBox5->SetItemIndex(index);
    Form1->ComboBox5Change(nullptr);
    Form1->ApplyWindowHeight();
  };
  const auto remarks = [](bool on) {
    Form7->Show();
    Form7->CheckBox1->SetChecked(on);
    return Form7;
  };
  const std::vector<WindowCase> cases = {
      {"main window, horizontal check on, headed studs", [] { return Form1; }, 789, 592, 631,
       {{[] { return Form1->Panel1; }, {7, 8, 669, 345}}, {[] { return Form1->Panel8; }, {7, 382, 777, 181}}}},
      {"main window, plug weld",
       [&] {
         connection(0);
         return Form1;
       },
       789, 539, 578, {{[] { return Form1->Panel8; }, {7, 382, 777, 126}}}},
      {"main window, horizontal check off",
       [&] {
         connection(1);
         horizontal(false);
         return Form1;
       },
       789, 409, 448, {{[] { return Form1->Panel1; }, {7, 8, 669, 345}}}},
      {"sheet window", [] { return Form3; }, 589, 679, 0,
       {{[] { return Form3->ToolBar1; }, {0, 0, 589, 25}},
        {[] { return Form3->ScrollBox1; }, {0, 25, 589, 654}},
        {[] { return Form3->Image1; }, {0, 0, 565, 1550}},
        {[] { return Form3->SpeedButton4; }, {589 - 96, 0, 96, 25}}}},
      {"busy popup",
       [&] {
         popup.reset(MakeForm<TForm5>(nullptr));
         return popup.get();
       },
       192, 73, 73, {{[&] { return static_cast<TForm5*>(popup.get())->Panel1; }, {0, 0, 192, 73}}}},
      {"print settings with remarks", [&] { return remarks(true); }, 526, 375, 0,
       {{[] { return Form7->Label2; }, {10, 337, Form7->Label2->Width(), Form7->Label2->Height()}},
        {[] { return Form7->Label3; }, {10, 352, Form7->Label3->Width(), Form7->Label3->Height()}},
        {[] { return Form7->BitBtn1; }, {Form7->BitBtn1->Left(), 338, Form7->BitBtn1->Width(), 28}},
        {[] { return Form7->BitBtn2; }, {Form7->BitBtn2->Left(), 338, Form7->BitBtn2->Width(), 28}}}},
      {"print settings without remarks", [&] { return remarks(false); }, 526, 375 - (400 - 244), 0,
       {{[] { return Form7->Label2; }, {10, 180, Form7->Label2->Width(), Form7->Label2->Height()}},
        {[] { return Form7->Label3; }, {10, 195, Form7->Label3->Width(), Form7->Label3->Height()}},
        {[] { return Form7->BitBtn1; }, {Form7->BitBtn1->Left(), 181, Form7->BitBtn1->Width(), 28}},
        {[] { return Form7->BitBtn2; }, {Form7->BitBtn2->Left(), 181, Form7->BitBtn2->Width(), 28}}}},
      {"notice",
       [&] {
         notice.reset(MakeForm<TForm8>(nullptr));
         return notice.get();
       },
       397, 353, 0, {}},
      {"splash",
       [&] {
         splash.reset(MakeForm<TAboutBox>(nullptr));
         return splash.get();
       },
       275, 137, 137, {{[&] { return static_cast<TAboutBox*>(splash.get())->Panel1; }, {0, 0, 275, 137}}}},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    TForm* form = c.open();
    EXPECT_EQ(form->ClientWidth(), c.client_width);
    EXPECT_EQ(form->ClientHeight(), c.client_height);
    if (c.outer_height != 0) {
      EXPECT_EQ(form->Height(), c.outer_height);
    }
    for (const auto& [control, rect] : c.rects) {
      TControl* ctl = control();
      EXPECT_EQ(RectOf(ctl), rect) << ctl->Name();
    }
    for (const std::string& fault : LayoutFaults(form)) ADD_FAILURE() << fault;
    if (form == Form7 && !qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR").isEmpty())
      form->Widget()->grab().save(QDir(qEnvironmentVariable("KZ_SHEET_SNAPSHOT_DIR"))
                                      .filePath(QString("print_settings_%1.png").arg(form->ClientHeight())));
  }
  Form7->Hide();
  // The file window is never shown and has no layout of its own; its buffer stays hidden.
  EXPECT_FALSE(Form6->Visible());
  EXPECT_FALSE(Form6->Memo1->Visible());
}

}  // namespace


namespace {

// The stiffness window's Q stands in the blanks of its label: a clear gap from the words before it
// and from "kN" after it, for the usual value and for the widest the field holds.
TEST_F(WindowSizes, StiffnessWindowQStandsClearOfItsLabel) {
  StartAsUsual();
  ScriptedUi ui;
  Form9->Show();
  const auto* label = static_cast<const QLabel*>(Form9->Label4->Widget());
  const auto* value = static_cast<const QLabel*>(Form9->Label5->Widget());
  const QFontMetrics fm(label->font()), vm(value->font());
  const QString caption = label->text();
  const qsizetype unit_at = caption.lastIndexOf(QStringLiteral("kN"));
  ASSERT_GT(unit_at, 0);
  const QString words = caption.left(unit_at).trimmed();
  EXPECT_EQ(words.toStdString(), "設定スラブ伝達水平せん断力");
  const int words_end = label->x() + fm.horizontalAdvance(words);
  const int unit_start = label->x() + fm.horizontalAdvance(caption.left(unit_at));
  const int blank = fm.horizontalAdvance(QLatin1Char(' '));
  for (const char* q : {"1568", "999999", "0"}) {
    Form9->Label5->SetCaption(q);
    const int right = value->x() + value->width();
    const int left = right - vm.horizontalAdvance(QString::fromUtf8(q));
    EXPECT_GE(left - words_end, blank) << q;
    EXPECT_GE(unit_start - right, blank) << q;
    EXPECT_EQ(value->y(), label->y());
  }
  Form9->Hide();
}

}  // namespace
