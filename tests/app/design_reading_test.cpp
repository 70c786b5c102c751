// The record a command takes of the main window: what a user typed, chose and clicked arrives in its
// fields as shown, and its named answers (headed studs, plug welds) follow the connection list.
#include <string>

#include "app/design_reading.h"
#include "engine/design_conventions.h"
#include "engine/shown_design.h"
#include "tables_fixture.h"

namespace kztest {
namespace {

using DesignReadingTest = InputScreenTest;

TEST_F(DesignReadingTest, TypedTextsAndChoicesArriveAsShown) {
  TypeInto(Form1->Edit1, "3150");
  TypeInto(Form1->Edit2, "2850");
  TypeInto(Form1->Edit5, "1250");
  TypeInto(Form1->Edit6, "300");
  LeaveField();
  Choose(Form1->ComboBox1, 2);  // Fc 24
  Click(Form1->SpeedButton2);   // two spans
  Click(Form1->RadioButton6);   // shoring
  Click(Form1->SpeedButton5);   // lightweight class 1
  Click(Form1->RadioButton8);   // 1960 N/m² during construction
  Click(Form1->RadioButton10);  // the second crack-control bar choice
  Click(Form1->BitBtn10);       // fire-protection bars on
  ASSERT_EQ(Form1->BitBtn10->Caption(), "耐火補強筋-有 ");

  const TShownDesign d = ShownDesignOf(*Form1);
  EXPECT_EQ(d.DesignSpanText, "3150");
  EXPECT_EQ(d.ConstructionSpanText, "2850");
  EXPECT_EQ(d.FinishLoadText, "1250");
  EXPECT_EQ(d.OtherConstructionLoadText, "300");
  EXPECT_EQ(d.FcText, "24");
  EXPECT_EQ(d.FcIndex, 2);
  EXPECT_TRUE(d.TwoSpan);
  EXPECT_FALSE(d.ThreeSpan);
  EXPECT_FALSE(d.SimpleSpan);
  EXPECT_TRUE(d.Shoring);
  EXPECT_FALSE(d.NoShoring);
  EXPECT_TRUE(d.LightConcrete1);
  EXPECT_FALSE(d.NormalConcrete);
  EXPECT_FALSE(d.LightConcrete2);
  EXPECT_FALSE(d.ConstructionLoad1470);
  EXPECT_EQ(d.CrackRebarChoice, 10);
  EXPECT_TRUE(d.FireBars);
  EXPECT_EQ(d.DeckWeightText, Form1->Edit99->Text());
  EXPECT_EQ(d.CoatingText, Form1->ComboBox7->Text());

  // Switched off again, the bars leave the record; D10-@150 is the choice when no earlier one is on.
  Click(Form1->BitBtn10);
  Click(Form1->RadioButton13);
  const TShownDesign off = ShownDesignOf(*Form1);
  EXPECT_FALSE(off.FireBars);
  EXPECT_EQ(off.CrackRebarChoice, 13);
}

TEST_F(DesignReadingTest, ConnectionListDecidesTheNamedAnswers) {
  ASSERT_TRUE(Form1->CheckBox1->Checked());
  Choose(Form1->ComboBox5, kHeadedStud);
  Choose(Form1->ComboBox6, 2);  // 19 mm on the 50-mm deck
  const TShownDesign studs = ShownDesignOf(*Form1);
  EXPECT_TRUE(studs.HeadedStuds());
  EXPECT_FALSE(studs.PlugWelds());
  EXPECT_EQ(studs.ConnectionIndex, kHeadedStud);
  EXPECT_EQ(studs.ConnectionText, Form1->ComboBox5->Text());
  EXPECT_TRUE(studs.ConnectionOnShow);
  EXPECT_TRUE(studs.HorizontalCheck);
  EXPECT_EQ(studs.StudDiameterIndex, 2);
  EXPECT_EQ(studs.StudDiameterText, Form1->ComboBox6->Text());
  EXPECT_TRUE(studs.StudDiameterOnShow);
  EXPECT_EQ(studs.ConnectorStrengthText, Form1->MaskEdit2->Text());

  Choose(Form1->ComboBox5, kPlugWeld);
  const TShownDesign welds = ShownDesignOf(*Form1);
  EXPECT_FALSE(welds.HeadedStuds());
  EXPECT_TRUE(welds.PlugWelds());
  EXPECT_FALSE(welds.StudDiameterOnShow);

  // With the horizontal check off the connection box is hidden with its block.
  Click(Form1->CheckBox1);
  const TShownDesign plain = ShownDesignOf(*Form1);
  EXPECT_FALSE(plain.HorizontalCheck);
  EXPECT_FALSE(plain.ConnectionOnShow);
}

}  // namespace
}  // namespace kztest
