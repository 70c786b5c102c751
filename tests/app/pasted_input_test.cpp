// Bad text in the number fields, typed or pasted as a careless or hostile user would: every way in
// passes the field's character rule, and whatever is left is either refused at 計算 or reaches the
// engine as a finite, non-negative, in-range value. (The sanitizer build also checks that nothing on
// the way overflows.)
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/calc_input.h"
#include "platform/text.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using PastedInputTest = InputScreenTest;

// Pastes as the field's context menu does (its "Paste" action calls the line edit's paste slot): the
// road past the key handlers of the layer.
void Paste(TEdit* edit, const std::string& text) {
  ASSERT_TRUE(edit->UserFocus()) << edit->Name();
  edit->SelectAll();
  QApplication::clipboard()->setText(QString::fromStdString(text));
  auto* line = qobject_cast<QLineEdit*>(edit->Widget());
  ASSERT_NE(line, nullptr);
  line->paste();
}

bool HasOnly(const std::string& text, const std::string& allowed) {
  return text.find_first_not_of(allowed) == std::string::npos;
}

TEST_F(PastedInputTest, EveryWayInKeepsTheFieldsNumbersAndTheEngineSane) {
  QApplication::clipboard()->setText("probe");
  if (QApplication::clipboard()->text() != "probe") GTEST_SKIP() << "this platform has no clipboard";
  // Hostile texts meet whichever refusal comes first; the cases check that one says why.
  AllowUnscriptedBoxes refusals;

  auto otherCoating = [] { Choose(Form1->ComboBox7, 7); };     // "他[めっき]": the weight is typed
  auto otherBuildingUse = [] { Choose(Form1->ComboBox2, 7); };  // the live load is typed
  auto shearValueMode = [] { Click(Form1->CheckBox3); };
  auto nothing = [] {};
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<TEdit*()> field;
    bool paste;  // else typed
    std::string text;
  } cases[] = {
      {"negative deck weight pasted", otherCoating, [] { return Form1->Edit99; }, true, "-100000"},
      {"exponent in the deck weight", otherCoating, [] { return Form1->Edit99; }, true, "1e308"},
      {"forty digits of deck weight", otherCoating, [] { return Form1->Edit99; }, true, std::string(40, '7')},
      {"huge thickness typed", nothing, [] { return Form1->Edit3; }, false, "2147483647"},
      {"huge thickness pasted", nothing, [] { return Form1->Edit3; }, true, "2147483647"},
      {"negative thickness pasted", nothing, [] { return Form1->Edit3; }, true, "-80"},
      {"huge finishing load typed", nothing, [] { return Form1->Edit5; }, false, "2147483647"},
      {"huge live load typed", otherBuildingUse, [] { return Form1->Edit4; }, false, "2147483647"},
      {"negative live load pasted", otherBuildingUse, [] { return Form1->Edit4; }, true, "-2900"},
      {"negative span pasted", nothing, [] { return Form1->Edit1; }, true, "-2500"},
      {"signed storey shear typed", nothing, [] { return Form1->MaskEdit1; }, false, "-.500"},
      {"signed storey shear pasted", nothing, [] { return Form1->MaskEdit1; }, true, "-0.500"},
      {"negative transferred shear pasted", shearValueMode, [] { return Form1->MaskEdit4; }, true, "-99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.arrange();
    TEdit* edit = c.field();
    if (c.paste) {
      Paste(edit, c.text);
    } else {
      TypeInto(edit, c.text);
    }
    EXPECT_EQ(edit->Text().find_first_of("-+eE"), std::string::npos) << edit->Text();
    EXPECT_TRUE(HasOnly(Trim(edit->Text()), "0123456789._ ")) << edit->Text();
    LeaveField();
    script_->Clear();
    Calculate();
    if (!EngineRan()) {
      EXPECT_FALSE(Messages().empty()) << "a refusal says why";
      continue;
    }
    EXPECT_TRUE(Messages().empty() || LastMessage().find("注意") != std::string::npos) << LastMessage();
    for (double v : {CalcInput.DeckUnitWeight, CalcInput.LiveLoad, CalcInput.FinishLoad, CalcInput.SuperimposedLoad,
                     CalcInput.DesignSpan, CalcInput.ConstructionSpan, HorizontalInput.StoreyShearCoef,
                     static_cast<double>(CalcInput.ConcreteThickness)}) {
      EXPECT_TRUE(std::isfinite(v) && v >= 0) << v;
    }
    EXPECT_LE(CalcInput.DeckUnitWeight, 9999 + 1000) << "a typed weight is at most 9999 N/m² (plus bars)";
  }
}

}  // namespace
}  // namespace kztest
