// The stiffness-ratio window as a user meets it: opened from the main window, ratios typed into the
// grid, reactions worked out, typed over, confirmed or discarded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/horizontal/stiffness_window_fixture.h"
#include "tests/support/unscripted_boxes.h"

using form9_test::Centre;
using form9_test::SendClick;
using form9_test::SendKey;
using form9_test::SendText;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Exact refusal texts for a failing ratio in the X row and in the Y row; the tests below match
// these strings against the log of shown boxes, so any change in the window's wording must be made
// here too.
constexpr const char* kRatioErrorX = "構面X 入力値エラーです。正しく設定して下さい。";
constexpr const char* kRatioErrorY = "構面Y 入力値エラーです。正しく設定して下さい。";

class StiffnessWindow : public form9_test::StiffnessWindowTest {};

using Cells = std::vector<std::string>;

// Checks the window as made at start-up, before it is ever shown: size, colours, grid geometry and
// texts, and the global ratio and reaction values at their starting values.
TEST_F(StiffnessWindow, MadeAtStartWithItsControls) {
  EXPECT_EQ(Form9->Caption(), "水平剛性比");
  EXPECT_EQ(Form9->Width(), 599);
  EXPECT_EQ(Form9->Height(), 375);
  EXPECT_FALSE(Form9->HasCloseBox());
  EXPECT_FALSE(Form9->Visible());
  EXPECT_EQ(Form9->Color(), RGBColor(42, 48, 88));

  TStringGrid* g = Form9->bl_StringGrid;
  // One heading column plus eleven frame columns, matching the ratio indices 1 to 11 checked
  // further down.
  EXPECT_EQ(g->ColCount(), 12);
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->FixedCols(), 1);
  EXPECT_EQ(g->FixedRows(), 1);
  EXPECT_EQ(g->ColWidths(0), 45);
  EXPECT_EQ(g->ColWidths(1), 46);
  EXPECT_EQ(g->ColWidths(11), 45);
  EXPECT_EQ(g->RowHeights(2), 20);
  EXPECT_EQ(g->Font().Name(), "メイリオ");
  EXPECT_EQ(g->Font().Height(), -13);
  EXPECT_EQ(g->Font().Color(), clWhite);
  EXPECT_TRUE(g->Options() & goEditing);
  EXPECT_TRUE(g->Options() & goColSizing);
  EXPECT_EQ(g->Hint(), "それぞれの合成比を設定して下さい。");
  // The grid shows the whole of its last column.
  EXPECT_GE(g->Width(), g->CellRect(11, 2).Right);
  EXPECT_GE(g->Height(), g->CellRect(11, 2).Bottom);

  // Headings and the frame numbers of the default six X and four Y frames.
  EXPECT_EQ(g->Cells(0, 0), "構面");
  EXPECT_EQ(g->Cells(0, 1), " Ｘ ");
  EXPECT_EQ(g->Cells(0, 2), " Ｙ ");
  // Row(0, 7) reads the heading row from column 1 onward: six numbered frames, then a blank
  // heading.
  EXPECT_EQ(Row(0, 7), (Cells{"1", "2", "3", "4", "5", "6", ""}));

  // The grid and the steps first; the result group, picture and notes hidden.
  for (TControl* c : {static_cast<TControl*>(Form9->GroupBox1), static_cast<TControl*>(Form9->Image1),
                      static_cast<TControl*>(Form9->Label8), static_cast<TControl*>(Form9->Label9),
                      static_cast<TControl*>(Form9->Label10)})
    EXPECT_FALSE(c->Visible()) << c->Name();
  EXPECT_TRUE(Form9->StaticText1->Visible());
  EXPECT_TRUE(Form9->StaticText7->Visible());

  // Index 0 is not checked; ratios sit at indices 1 to 11, one per frame column of the grid.
  for (size_t i = 1; i <= 11; ++i) {
    EXPECT_EQ(StiffnessRatioX[i], 1.0);
    EXPECT_EQ(ConfirmedStiffnessRatioY[i], 1.0);
  }
  EXPECT_EQ(ConfirmedReactionX, 0);
  EXPECT_EQ(ConfirmedReactionY, 0);

  struct Texted {
    std::string caption, hint;
  };
  const std::vector<std::pair<Texted, Texted>> buttons = {
      {{Form9->bl_Button1->Caption(), Form9->bl_Button1->Hint()},
       {"反 力 計 算", "各構面の水平剛性比よりRx・Rｙを算出します。"}},
      {{Form9->Button1->Caption(), Form9->Button1->Hint()}, {"確　定", "設定されたRｘ・Rｙの値で検討を行います。"}},
      {{Form9->Button2->Caption(), Form9->Button2->Hint()}, {"破棄終了", "入力値を破棄し、メイン画面へ戻ります。"}},
  };
  // Each button is compared as an (actual, expected) pair, so a failure shows which caption or
  // hint differs.
  for (const auto& [actual, expected] : buttons) {
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.hint, expected.hint);
  }
  EXPECT_EQ(Form9->Label4->Caption(), "設定スラブ伝達水平せん断力          kN");
  EXPECT_EQ(Form9->Label5->Caption(), "1568");
  EXPECT_EQ(Form9->GroupBox1->Caption(), "１構面当たり反力(kN)");
  EXPECT_EQ(Form9->Label2->Caption(), "Ｒy");
  EXPECT_EQ(Form9->Label3->Caption(), "Ｒx");
  EXPECT_EQ(Form9->Label6->Caption(), "Ｘ構面より算出");
  EXPECT_EQ(Form9->Label7->Caption(), "Ｙ構面より算出");
  EXPECT_EQ(Form9->StaticText7->Caption(), "設定順序");
  EXPECT_EQ(Form9->StaticText2->Caption(), "2.右上「反力計算」ボタンをクリック。");
  EXPECT_EQ(Form9->Label10->Caption(), "下図は数値も含め参考例です");
  // Both reaction fields share one six-digit mask with '_' shown for empty positions, as the
  // EditText checks below ("___261") show.
  for (TMaskEdit* e : {Form9->MaskEdit1, Form9->MaskEdit2}) {
    EXPECT_EQ(e->EditMask(), "######;1;_");
    EXPECT_EQ(e->MaxLength(), 6);
    EXPECT_FALSE(e->ImeEnabled());
    EXPECT_EQ(e->Hint(), "該当階の水平せん断力|該当階の構面せん断力を設定。");
  }
  EXPECT_EQ(Form9->MaskEdit1->Text(), "   261");
  EXPECT_EQ(Form9->MaskEdit2->Text(), "   392");
}

// Opening centres the window on the screen and fills the grid from the frame counts; with every
// default ratio at 1.0, the reaction button shares the shear of 1568 evenly.
TEST_F(StiffnessWindow, DefaultFramesGiveQOverTheirNumber) {
  OpenWindow();
  EXPECT_EQ(Form9->Left(), (Screen->Width() - 599) / 2);
  EXPECT_EQ(Form9->Top(), (Screen->Height() - 375) / 2);
  EXPECT_EQ(Row(1), (Cells{"1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "", "", "", "", ""}));
  EXPECT_EQ(Row(2), (Cells{"1.0", "1.0", "1.0", "1.0", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Form9->Label5->Caption(), "1568");
  EXPECT_FALSE(Form9->GroupBox1->Visible());

  Click(Form9->bl_Button1);
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___261");
  EXPECT_EQ(Form9->MaskEdit2->EditText(), "___392");
  // The six X frames give 1568 / 6 ≈ 261.33, stored as is while the field shows 261.
  EXPECT_DOUBLE_EQ(FrameReactionY, 1568.0 / 6);  // kept unrounded
  // FrameReactionX comes from the four Y frames: 1568 / 4 = 392 exactly.
  EXPECT_DOUBLE_EQ(FrameReactionX, 392);
  EXPECT_EQ(StiffnessRatioSumX, 6);
  EXPECT_EQ(StiffnessRatioSumY, 4);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_TRUE(Form9->GroupBox1->Visible());
  EXPECT_TRUE(Form9->Image1->Visible());
  EXPECT_TRUE(Form9->Label8->Visible());
  // After working out, the step notes are hidden and the result group, picture and note take their
  // place.
  EXPECT_FALSE(Form9->StaticText1->Visible());
  EXPECT_FALSE(Form9->StaticText7->Visible());
}

// Edit14 sets three X frames and Edit19 two Y frames, so the headings stop after frame 3.
TEST_F(StiffnessWindow, RatiosTypedIntoTheGridShareQ) {
  TypeInto(Form1->Edit14, "3");
  TypeInto(Form1->Edit19, "2");
  SetShear("   900");
  OpenWindow();
  EXPECT_EQ(Row(0, 4), (Cells{"1", "2", "3", ""}));
  TypeCell(2, 1, "1.5");
  TypeCell(3, 1, "2");
  TypeCell(5, 1, "7");  // beyond the three X frames: not read
  TypeCell(2, 2, ".5");
  EXPECT_EQ(Row(1, 5), (Cells{"1.0", "1.5", "2", "", "7"}));

  Click(Form9->bl_Button1);
  EXPECT_THAT(Ui().MessageTexts(), IsEmpty());
  // Only the three X frames count: 1.0 + 1.5 + 2.0 = 4.5, and the largest is 2.0; the 7 in column
  // 5 is ignored.
  EXPECT_EQ(StiffnessRatioSumX, 4.5);
  EXPECT_EQ(StiffnessRatioMaxX, 2.0);
  EXPECT_DOUBLE_EQ(FrameReactionY, 400);  // 900 × 2.0 / 4.5
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___400");
  EXPECT_DOUBLE_EQ(FrameReactionX, 600);  // 900 × 1.0 / 1.5
  EXPECT_EQ(StiffnessRatioX[3], 2.0);
  // Column 5 lies beyond the frames, so its stored ratio keeps 1.0.
  EXPECT_EQ(StiffnessRatioX[5], 1.0);

  // Confirmed, then shown again: the column beyond the frames is blank, the ratios as confirmed.
  Click(Form9->Button1);
  ASSERT_FALSE(Form9->Visible());
  OpenWindow();
  EXPECT_EQ(Row(1, 5), (Cells{"1.0", "1.5", "2.0", "", ""}));
  EXPECT_EQ(Row(2, 3), (Cells{"1.0", ".5", ""}));
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___400");
  EXPECT_EQ(Form9->MaskEdit2->EditText(), "___600");
}

// Two X frames at 0.5 and 0.4 sum to 0.9; this sum is reported with kRatioErrorX, yet the reaction
// is still worked out and FrameReactionsSet is raised.
TEST_F(StiffnessWindow, RatiosSummingToOneOrLessAreReportedAndStillWorkedOut) {
  // The messages are what this test checks, from the log of shown boxes.
  kztest::AllowUnscriptedBoxes boxes;
  TypeInto(Form1->Edit14, "2");
  OpenWindow();
  TypeCell(1, 1, ".5");
  TypeCell(2, 1, ".4");
  Click(Form9->bl_Button1);
  EXPECT_THAT(Ui().MessageTexts(), ElementsAre(kRatioErrorX));
  // 1568 / 0.9 × 1.0 (the largest ratio counts as 1.0), written without the "_" fill.
  EXPECT_DOUBLE_EQ(FrameReactionY, 1568 / 0.9);
  // 1568 / 0.9 ≈ 1742.2 lands left-aligned as "1742  ", unlike the right-aligned "___400" of a
  // normal result.
  EXPECT_EQ(Form9->MaskEdit1->Text(), "1742  ");
  EXPECT_EQ(Form9->MaskEdit2->EditText(), "___392");
  EXPECT_EQ(FrameReactionsSet, 1);
}

// After one working-out, each case sets Ry's field, focuses it and tabs out; leaving the field
// reports a zero or empty entry but never writes FrameReactionY.
TEST_F(StiffnessWindow, TypedReactionIsCheckedWhenLeft) {
  // The messages are what this test checks, from the log of shown boxes.
  kztest::AllowUnscriptedBoxes boxes;
  OpenWindow();
  Click(Form9->bl_Button1);
  Ui().Clear();
  struct Case {
    std::string typed;
    std::vector<std::string> messages;
    std::string after;
  };
  const Case cases[] = {
      {"     0", {"反力を再設定して下さい。"}, "111111"},
      {"", {"正しく入力して下さい。"}, "______"},
      {"   250", {}, "___250"},
  };
  // SetText skips the keys; the message log is cleared after the focusing click, so only messages
  // raised by leaving the field are compared.
  for (const Case& c : cases) {
    Form9->MaskEdit1->SetText(c.typed);
    SendClick(Form9->MaskEdit1->Widget(), QPoint(3, 5));
    ASSERT_TRUE(Form9->MaskEdit1->Focused());
    Ui().Clear();
    SendKey(Form9->MaskEdit1->Widget(), Qt::Key_Tab, "\t");  // leaves the field
    EXPECT_FALSE(Form9->MaskEdit1->Focused()) << c.typed;
    EXPECT_EQ(Ui().MessageTexts(), c.messages) << c.typed;
    EXPECT_EQ(Form9->MaskEdit1->EditText(), c.after) << c.typed;
    // FrameReactionY keeps 1568 / 6 from the working-out before the loop.
    EXPECT_EQ(FrameReactionY, 1568.0 / 6) << "nothing is stored when a field is left";
  }
}

// A reaction is a positive force: the fields take no minus sign, typed or set.
TEST_F(StiffnessWindow, ReactionFieldsTakeNoSign) {
  // A typed "-250" loses its minus and fills from the left as "250___"; a set "  -300" loses it
  // too; confirming then takes 250 and 300 from the fields.
  OpenWindow();
  Click(Form9->bl_Button1);
  Form9->MaskEdit1->SetText("");
  SendClick(Form9->MaskEdit1->Widget(), QPoint(3, 5));
  SendText(Form9->MaskEdit1->Widget(), "-250");
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "250___");
  Form9->MaskEdit2->SetText("  -300");
  EXPECT_EQ(Form9->MaskEdit2->EditText().find('-'), std::string::npos);
  Form9->MaskEdit2->SetText("   300");
  Click(Form9->Button1);
  EXPECT_FALSE(Form9->Visible());
  EXPECT_EQ(FrameReactionY, 250);
  EXPECT_EQ(FrameReactionX, 300);
}

// Confirm copies the field values into the reaction and confirmed reaction globals, records both
// frame counts, copies ratios to the confirmed arrays, ticks the main window's CheckBox3 and marks
// it modified.
TEST_F(StiffnessWindow, ConfirmPutsTheFieldsInForceAndReturns) {
  OpenWindow();
  TypeCell(1, 1, "2");
  Click(Form9->bl_Button1);
  // The user overrides the worked-out Ry.
  Form9->MaskEdit1->SetText("   500");
  // Cleared first, so the Modified check below proves that Confirm sets it.
  Form1->SetModified(false);
  Click(Form9->Button1);

  EXPECT_FALSE(Form9->Visible());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form1->CheckBox3->Checked());
  EXPECT_TRUE(Form1->Modified);
  EXPECT_EQ(FrameReactionY, 500);
  EXPECT_EQ(ConfirmedReactionY, 500);
  // Only Ry was typed over; Rx keeps its worked-out 392.
  EXPECT_EQ(FrameReactionX, 392);
  EXPECT_EQ(ConfirmedReactionX, 392);
  EXPECT_EQ(ReactionFrameCountX, 6);
  EXPECT_EQ(ReactionFrameCountY, 4);
  EXPECT_EQ(ConfirmedStiffnessRatioX[1], 2.0);
  EXPECT_EQ(StiffnessRatioX[1], 2.0);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(FrameReactionsByEngine, 0);
}

TEST_F(StiffnessWindow, ConfirmWithoutWorkingOutFirstWorksTheReactionsOutFromTheGrid) {
  // The hidden fields still hold their start-up texts (261, 392); the grid says otherwise.
  TypeInto(Form1->Edit14, "3");
  SetShear("   900");
  OpenWindow();
  ASSERT_FALSE(Form9->GroupBox1->Visible());
  TypeCell(2, 1, "1.5");
  TypeCell(3, 1, "2");
  Click(Form9->Button1);
  EXPECT_FALSE(Form9->Visible());
  // Same grid as the earlier test: 900 × 2.0 / 4.5 = 400.
  EXPECT_DOUBLE_EQ(FrameReactionY, 400);
  EXPECT_DOUBLE_EQ(FrameReactionX, 225);  // 900 / 4
  EXPECT_EQ(ConfirmedReactionY, 400);
  // Edit14 gave three X frames; the confirmed shear is the 900 set above.
  EXPECT_EQ(ReactionFrameCountX, 3);
  EXPECT_EQ(ReactionTransferShear, 900);
}

// Each case makes one input bad after a valid edit and presses a button; exactly one message
// appears, and the reaction state, stored ratios, fields and visibility stay as they were.
TEST_F(StiffnessWindow, RefusedInputsStoreNothing) {
  // The messages are what this test checks, from the log of shown boxes.
  kztest::AllowUnscriptedBoxes boxes;
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string message;
    TButton* (*button)();
  };
  const auto work_out = [] { return Form9->bl_Button1; };
  const auto confirm = [] { return Form9->Button1; };
  const std::vector<Case> cases = {
      {"zero ratio, reaction button", [] { StiffnessWindowTest::TypeCell(3, 1, "0"); }, kRatioErrorX, work_out},
      {"negative ratio, confirm", [] { StiffnessWindowTest::TypeCell(2, 2, "-1"); }, kRatioErrorY, confirm},
      {"empty ratio, reaction button",
       [] {
         // The click makes cell (4,2), holding "1.0", current; three backspaces remove its three
         // characters and Return ends the edit, leaving the cell empty.
         SendClick(StiffnessWindowTest::GridWidget(), Centre(Form9->bl_StringGrid->CellRect(4, 2)));
         SendKey(StiffnessWindowTest::GridWidget(), Qt::Key_Backspace, "\b");
         SendKey(StiffnessWindowTest::GridWidget(), Qt::Key_Backspace, "\b");
         SendKey(StiffnessWindowTest::GridWidget(), Qt::Key_Backspace, "\b");
         SendKey(StiffnessWindowTest::GridWidget(), Qt::Key_Return, "\r");
       },
       kRatioErrorY, work_out},
      {"empty shear, reaction button", [] { StiffnessWindowTest::SetShear("      "); },
       "スラブ伝達水平せん断力を入力して下さい。", work_out},
      {"zero shear, confirm", [] { StiffnessWindowTest::SetShear("     0"); },
       "スラブ伝達水平せん断力を再設定して下さい。", confirm},
  };
  for (const Case& c : cases) {
    // Each case resets the shear and reopens the window, because the previous case discarded it.
    SetShear("  1568");
    OpenWindow();
    TypeCell(1, 1, "1.5");  // a valid edit before the bad one: not stored either
    c.spoil();
    // Snapshots taken after the bad input but before the click, so the comparisons check only what
    // the button wrote.
    const TFrameReactionState before = FrameReactionState;
    const FrameRatioArray ratios = StiffnessRatioX;
    Ui().Clear();
    Click(c.button());
    EXPECT_THAT(Ui().MessageTexts(), ElementsAre(c.message)) << c.what;
    EXPECT_TRUE(FrameReactionState == before) << c.what;
    EXPECT_EQ(StiffnessRatioX, ratios) << c.what;
    // The valid "1.5" typed into cell (1,1) before the bad input is not stored either.
    EXPECT_EQ(StiffnessRatioX[1], 1.0) << c.what;
    EXPECT_FALSE(Form9->GroupBox1->Visible()) << c.what;
    // The hidden field still holds its start-up text.
    EXPECT_EQ(Form9->MaskEdit1->Text(), "   261") << c.what;
    EXPECT_TRUE(Form9->Visible()) << c.what;
    // Discarding leads back without storing anything.
    Click(Form9->Button2);
    ASSERT_TRUE(Form1->Visible());
    // Discarding after a refusal leaves FrameReactionsSet at 0.
    EXPECT_EQ(FrameReactionsSet, 0) << c.what;
  }
}

// Four X frames; "x" in column 3 is the failing cell even though column 1 was typed after it.
TEST_F(StiffnessWindow, FailingRatioCellIsSelected) {
  // The messages are what this test checks, from the log of shown boxes.
  kztest::AllowUnscriptedBoxes boxes;
  TypeInto(Form1->Edit14, "4");
  OpenWindow();
  TypeCell(3, 1, "x");
  TypeCell(1, 1, "1");
  Click(Form9->bl_Button1);
  // The failing cell becomes the grid's current cell, and the grid takes the focus.
  EXPECT_EQ(Form9->bl_StringGrid->Col(), 3);
  EXPECT_EQ(Form9->bl_StringGrid->Row(), 1);
  EXPECT_TRUE(Form9->bl_StringGrid->Focused());
}

TEST_F(StiffnessWindow, DiscardAfterWorkingOutPutsBackWhatWasInForce) {
  // Nothing in force yet: discarding a computation leaves nothing marked as set.
  OpenWindow();
  TypeCell(1, 1, "3");
  Click(Form9->bl_Button1);
  ASSERT_EQ(FrameReactionsSet, 1);
  Click(Form9->Button2);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form9->Visible());
  EXPECT_EQ(FrameReactionsSet, 0);
  EXPECT_EQ(StiffnessRatioX[1], 1.0);

  // Reactions confirmed earlier stay in force through a discarded computation.
  OpenWindow();
  Click(Form9->bl_Button1);
  Form9->MaskEdit1->SetText("   300");
  Form9->MaskEdit2->SetText("   450");
  Click(Form9->Button1);
  ASSERT_EQ(FrameReactionY, 300);
  OpenWindow();
  EXPECT_EQ(Form9->MaskEdit1->EditText(), "___300");
  TypeCell(1, 1, "5");
  Click(Form9->bl_Button1);
  // Ratio 5 changes the worked-out Ry, so the checks below show that discarding put 300 back.
  ASSERT_NE(FrameReactionY, 300);
  // Cleared so that Modified staying false shows that Discard does not mark the main window.
  Form1->SetModified(false);
  Click(Form9->Button2);
  EXPECT_EQ(FrameReactionY, 300);
  EXPECT_EQ(FrameReactionX, 450);
  EXPECT_EQ(FrameReactionsSet, 1);
  EXPECT_EQ(FrameReactionsByEngine, 0);
  // The typed 5 is dropped from StiffnessRatioX as well.
  EXPECT_EQ(StiffnessRatioX[1], 1.0);
  EXPECT_FALSE(Form1->Modified);
}

// Stored ratios such as 10/7 survive showing and confirming exactly, so cells that are not edited
// do not pass their shown text back into the stored values.
TEST_F(StiffnessWindow, RatiosNotEditedSurviveShowingAndConfirming) {
  StiffnessRatioX[1] = ConfirmedStiffnessRatioX[1] = 1.25;
  StiffnessRatioY[2] = ConfirmedStiffnessRatioY[2] = 10.0 / 7.0;
  OpenWindow();
  EXPECT_EQ(Form9->bl_StringGrid->Cells(1, 1), "1.25");
  Click(Form9->Button1);
  EXPECT_EQ(StiffnessRatioX[1], 1.25);
  EXPECT_EQ(StiffnessRatioY[2], 10.0 / 7.0);
  EXPECT_EQ(ConfirmedStiffnessRatioX[1], 1.25);
}

// After one confirm at shear 1568 with six X frames, CheckInputs passes only while both stay as
// confirmed; when both change, the last message shown is the frame-count refusal.
TEST_F(StiffnessWindow, RefusalWhenFrameCountsOrShearChangeAfterConfirming) {
  // The messages are what this test checks, from the log of shown boxes.
  kztest::AllowUnscriptedBoxes boxes;
  OpenWindow();
  Click(Form9->bl_Button1);
  Click(Form9->Button1);
  ASSERT_EQ(ReactionTransferShear, 1568);
  struct Case {
    const char* what;
    std::string nx, shear;
    const char* refusal;  // nullptr: none
  };
  const Case cases[] = {
      {"unchanged", "6", "  1568", nullptr},
      {"frame count changed", "5", "  1568", "「構面数変更」のため、反力値の再設定が必要です。"},
      {"shear changed", "6", "  2000", "「水平せん断力Ｑ変更」のため、反力値の再設定が必要です。"},
      {"both changed", "5", "  2000", "「構面数変更」のため、反力値の再設定が必要です。"},
  };
  for (const Case& c : cases) {
    Form1->Edit14->SetText(c.nx);
    SetShear(c.shear);
    Ui().Clear();
    // CheckInputs returns true exactly in the case where no refusal is expected.
    EXPECT_EQ(Form1->CheckInputs(), c.refusal == nullptr) << c.what;
    const std::string shown = Ui().MessageTexts().empty() ? "" : Ui().MessageTexts().back();
    EXPECT_EQ(shown, c.refusal == nullptr ? "" : c.refusal) << c.what;
  }
}

}  // namespace
