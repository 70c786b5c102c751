// The input groups: option look, the modified mark, the deck and concrete buttons, hints that follow
// the state, and the key filters of the number fields.
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/option_look.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "mainwindow_fixture.h"

namespace {

using kztest::ExpectOkBox;
using kztest::ProgramTest;

// The chosen look needs both the look::kChosen font colour and a bold font; a control with only
// one of them fails.
bool HasChosenLook(const TControl* c) { return c->Font().Color() == look::kChosen && c->Font().Bold(); }
// The plain look is the opposite case: look::kNavy colour with bold off.
bool HasPlainLook(const TControl* c) { return c->Font().Color() == look::kNavy && !c->Font().Bold(); }

// Radio buttons report their state through Checked and speed buttons through Down; any other
// control type counts as not chosen.
bool IsChosen(const TControl* c) {
  if (auto* radio = dynamic_cast<const TRadioButton*>(c)) return radio->Checked();
  if (auto* button = dynamic_cast<const TSpeedButton*>(c)) return button->Down();
  return false;
}

// SelectAll makes the typed text replace the whole field instead of being inserted; the final
// assertion also catches a key filter that silently dropped characters.
void ReplaceText(TEdit* edit, const std::string& text) {
  ASSERT_TRUE(edit->UserFocus());
  edit->SelectAll();
  ASSERT_TRUE(edit->UserType(text));
  ASSERT_EQ(edit->Text(), text);
}

// ---------------------------------------------------------------------------------------------------

using GroupsOptionLook = ProgramTest;

TEST_F(GroupsOptionLook, ClickedOptionTakesTheChosenLookAndTheRestThePlainOne) {
  StartAsUsual();
  TForm1& f = *Form1;
  // Offer the creep group: a heavy finishing load takes the total over 9800 N/m².
  f.Edit5->SetText("7000");
  // RadioButton14 is clicked in the loop below, so the creep group must already be enabled by the
  // 7000 finishing load.
  ASSERT_TRUE(f.GroupBox8->Enabled());

  // Each vector holds every member of one option group; every member except the clicked one must
  // end up unchosen and plain.
  const std::vector<TControl*> deck = {f.RadioButton1, f.RadioButton3};
  const std::vector<TControl*> shoring = {f.RadioButton5, f.RadioButton6};
  const std::vector<TControl*> construction = {f.RadioButton7, f.RadioButton8};
  const std::vector<TControl*> rebar = {f.RadioButton9, f.RadioButton10, f.RadioButton11, f.RadioButton12,
                                        f.RadioButton13};
  const std::vector<TControl*> creep = {f.RadioButton14, f.RadioButton15};
  const std::vector<TControl*> support = {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3};
  const std::vector<TControl*> concrete = {f.SpeedButton4, f.SpeedButton5, f.SpeedButton6};
  const std::vector<TControl*> unit_weight = {f.RadioButton18, f.RadioButton19};
  const std::vector<TControl*> placement = {f.RadioButton16, f.RadioButton17};
  struct Row {
    TControl* clicked;
    const std::vector<TControl*>* group;
  };
  // Rows run in order and each starts from the state the earlier rows left, so RadioButton3 then
  // RadioButton1 checks switching away and back within the deck group.
  const Row rows[] = {
      {f.RadioButton3, &deck},         {f.RadioButton1, &deck},        {f.RadioButton6, &shoring},
      {f.RadioButton8, &construction}, {f.RadioButton9, &rebar},       {f.RadioButton13, &rebar},
      {f.RadioButton14, &creep},       {f.SpeedButton3, &support},     {f.SpeedButton2, &support},
      {f.SpeedButton5, &concrete},     {f.SpeedButton6, &concrete},    {f.RadioButton19, &unit_weight},
      {f.RadioButton16, &placement},   {f.RadioButton17, &placement},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.clicked->Name());
    // Clearing the mark before each click ties the later Modified check to this click alone.
    f.SetModified(false);
    ASSERT_TRUE(row.clicked->UserClick());
    EXPECT_TRUE(IsChosen(row.clicked));
    for (TControl* member : *row.group) {
      if (member == row.clicked) {
        EXPECT_TRUE(HasChosenLook(member)) << member->Name();
      } else {
        EXPECT_FALSE(IsChosen(member)) << member->Name();
        EXPECT_TRUE(HasPlainLook(member)) << member->Name();
      }
    }
    EXPECT_TRUE(f.Modified);
    // The title must carry the modified marker for a session with no data file read.
    EXPECT_EQ(f.Caption(), "KZ check ver.1.0 [データ読込無し(更新)]");
  }
}

TEST_F(GroupsOptionLook, ClickingTheOptionAlreadyChosenKeepsItsLookAndMarksModified) {
  StartAsUsual();
  TForm1& f = *Form1;
  for (TControl* chosen : std::initializer_list<TControl*>{f.RadioButton1, f.SpeedButton1, f.SpeedButton4,
                                                           f.RadioButton18, f.RadioButton11, f.RadioButton5}) {
    SCOPED_TRACE(chosen->Name());
    // This precondition makes the test about keeping the chosen look rather than gaining it.
    ASSERT_TRUE(HasChosenLook(chosen)) << "the default choice starts with the chosen look";
    f.SetModified(false);
    ASSERT_TRUE(chosen->UserClick());
    EXPECT_TRUE(IsChosen(chosen));
    EXPECT_TRUE(HasChosenLook(chosen));
    EXPECT_TRUE(f.Modified);
  }
}

// ---------------------------------------------------------------------------------------------------

using GroupsDeck = ProgramTest;

TEST_F(GroupsDeck, DeckButtonsSetTheRibHeightDiameterBoxAndDeckWeight) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_TRUE(f.RadioButton3->UserClick());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_TRUE(f.ComboBox3->Visible());
  EXPECT_TRUE(f.ComboBox3->Enabled());
  EXPECT_FALSE(f.ComboBox6->Visible());
  EXPECT_FALSE(f.ComboBox6->Enabled());
  // On the 75-mm deck, ComboBox3 replaces ComboBox6 as the diameter list, and the deck weight and
  // stud length change from 127/100 to 138/120.
  EXPECT_EQ(f.Edit99->Text(), "138") << "75-mm deck, plate 1.2, Z12";
  EXPECT_EQ(f.Edit8->Text(), "120") << "75-mm deck, 16-mm studs, 80 mm of concrete";

  ASSERT_TRUE(f.RadioButton1->UserClick());
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_TRUE(f.ComboBox6->Visible());
  EXPECT_FALSE(f.ComboBox3->Visible());
  EXPECT_EQ(f.Edit99->Text(), "127");
  EXPECT_EQ(f.Edit8->Text(), "100");

  // With the horizontal check off the diameter boxes stay as they are.
  ASSERT_TRUE(f.CheckBox1->UserClick());
  ASSERT_TRUE(f.RadioButton3->UserClick());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_TRUE(f.ComboBox6->Visible());
  EXPECT_FALSE(f.ComboBox3->Visible());
  EXPECT_TRUE(Application->Script().messages.empty());
}

TEST_F(GroupsDeck, ThinConcreteRefusalIsClearedBy50mmDeckOnly) {
  StartAsUsual();
  TForm1& f = *Form1;
  // The OK box is expected before typing, because entering 55 raises the 60-mm refusal at once.
  ExpectOkBox(Application->Script(), "60mm以上必要です");
  ReplaceText(f.Edit3, "55");
  ASSERT_EQ(f.StudCheckState, 1) << "studs need 60 mm of concrete";
  ASSERT_FALSE(Application->Script().messages.empty());
  // CheckBox1 is unchecked so that the following deck clicks run with the horizontal check off.
  ASSERT_TRUE(f.CheckBox1->UserClick());
  ASSERT_FALSE(f.CheckBox1->Checked());

  // The 75-mm deck keeps StudCheckState at 1; only the 50-mm deck resets it to 0.
  ASSERT_TRUE(f.RadioButton3->UserClick());
  EXPECT_EQ(f.StudCheckState, 1);
  ASSERT_TRUE(f.RadioButton1->UserClick());
  EXPECT_EQ(f.StudCheckState, 0);
}

// ---------------------------------------------------------------------------------------------------

using GroupsModified = ProgramTest;

TEST_F(GroupsModified, StudDiameterChangeMarksModifiedOnBothDecksAndRecomputesTheLength) {
  StartAsUsual();
  TForm1& f = *Form1;
  struct Row {
    TRadioButton* deck;
    TComboBox* diameter;
    const char* length;  // 19-mm studs in 80 mm of concrete
  };
  // On the 75-mm deck the third diameter gives a length of 110, and on the 50-mm deck it gives
  // 100.
  const Row rows[] = {{f.RadioButton3, f.ComboBox3, "110"}, {f.RadioButton1, f.ComboBox6, "100"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.diameter->Name());
    ASSERT_TRUE(row.deck->UserClick());
    f.SetModified(false);
    // Zeroing StudSetByUser means the expected 1 can only come from the diameter selection.
    StudSetByUser = 0;
    ASSERT_TRUE(row.diameter->UserSelect(2));
    EXPECT_TRUE(f.Modified);
    EXPECT_EQ(f.Caption(), "KZ check ver.1.0 [データ読込無し(更新)]");
    EXPECT_EQ(f.Edit8->Text(), row.length);
    EXPECT_EQ(StudSetByUser, 1);
  }
}

TEST_F(GroupsModified, EmptyingTheSeismicLiveLoadIsNoChangeTypingANumberIs) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_TRUE(f.Edit9->UserFocus());
  f.Edit9->SelectAll();
  // A backspace over the selection empties the field, and an empty field must not set Modified.
  ASSERT_TRUE(f.Edit9->UserKey(u'\b'));
  ASSERT_EQ(f.Edit9->Text(), "");
  EXPECT_FALSE(f.Modified);
  ASSERT_TRUE(f.Edit9->UserType("5"));
  EXPECT_TRUE(f.Modified);
}

TEST_F(GroupsModified, FireReinforcementButtonTogglesItsCaptionAndHint) {
  StartAsUsual();
  TForm1& f = *Form1;
  // Each press flips the caption and the two-part hint between the with and without variants and
  // marks the data modified.
  ASSERT_TRUE(f.BitBtn10->UserClick());
  EXPECT_EQ(f.BitBtn10->Caption(), "耐火補強筋-有 ");
  EXPECT_EQ(f.BitBtn10->Hint(), "耐火補強筋有り|耐火補強筋の使用を切替えます");
  EXPECT_TRUE(f.Modified);
  f.SetModified(false);
  ASSERT_TRUE(f.BitBtn10->UserClick());
  EXPECT_EQ(f.BitBtn10->Caption(), "耐火補強筋-無 ");
  EXPECT_EQ(f.BitBtn10->Hint(), "耐火補強筋無し|耐火補強筋の使用を切替えます");
  EXPECT_TRUE(f.Modified);
}

// ---------------------------------------------------------------------------------------------------

using GroupsConcrete = ProgramTest;

TEST_F(GroupsConcrete, KindAndUnitWeightButtonsRecountTheConcreteAbove100mm) {
  StartAsUsual();
  TForm1& f = *Form1;
  f.Edit3->SetText("200");
  // With a 200-mm thickness the base total is 2900 + 1000 + 100 × 23 = 6200.
  ASSERT_DOUBLE_EQ(f.TotalLoad, 2900 + 1000 + 100 * 23);
  struct Row {
    TControl* clicked;
    double total;
    int unit_weight_mode;
  };
  // Speed buttons keep the current UnitWeightMode and radio buttons set it. Mode 1 is one unit
  // heavier than mode 0 for the same kind: 17 becomes 18, and 19 becomes 20.
  const Row rows[] = {
      {f.SpeedButton6, 2900 + 1000 + 100 * 17, 0},  {f.RadioButton19, 2900 + 1000 + 100 * 18, 1},
      {f.SpeedButton5, 2900 + 1000 + 100 * 20, 1},  {f.RadioButton18, 2900 + 1000 + 100 * 19, 0},
      {f.SpeedButton4, 2900 + 1000 + 100 * 23, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.clicked->Name());
    // Setting StudSetByUser to 1 before every click lets the check show that only the unit-weight
    // radio buttons reset it.
    StudSetByUser = 1;
    ASSERT_TRUE(row.clicked->UserClick());
    EXPECT_DOUBLE_EQ(f.TotalLoad, row.total);
    EXPECT_EQ(UnitWeightMode, row.unit_weight_mode);
    if (dynamic_cast<TRadioButton*>(row.clicked) != nullptr) {
      EXPECT_EQ(StudSetByUser, 0);
    }
  }
}

TEST_F(GroupsConcrete, RangeNoticeForLightweightClass2IsHeldBackWhileLoading) {
  StartAsUsual();
  TForm1& f = *Form1;
  const std::string notice = "注意！　コンクリートの設定が適用範囲外ですが、計算は可能です。";
  ASSERT_TRUE(f.ComboBox1->UserSelect(0));  // Fc 18
  EXPECT_TRUE(Application->Script().messages.empty()) << "normal concrete of Fc 18 is in range";

  // While Loading is set, choosing the lightweight kind with Fc 18 must raise no notice.
  f.Loading = true;
  ASSERT_TRUE(f.SpeedButton6->UserClick());
  EXPECT_TRUE(Application->Script().messages.empty());
  f.Loading = false;

  // Clicking the already chosen lightweight button after loading must show the notice exactly
  // once.
  ExpectOkBox(Application->Script(), notice);
  ASSERT_TRUE(f.SpeedButton6->UserClick());
  ASSERT_EQ(Application->Script().messages.size(), 1u);
  EXPECT_EQ(Application->Script().messages[0].text, notice);

  Application->Script().Clear();
  ExpectOkBox(Application->Script(), notice);
  ASSERT_TRUE(f.ComboBox1->UserSelect(1));
  // Index 1 must stay silent, and switching back to Fc 18 shows the notice once, so the size check
  // counts both selections.
  ASSERT_TRUE(f.ComboBox1->UserSelect(0));
  ASSERT_EQ(Application->Script().messages.size(), 1u) << "choosing Fc 18 for lightweight class 2";
  EXPECT_EQ(Application->Script().messages[0].text, notice);
}

// ---------------------------------------------------------------------------------------------------

using GroupsHints = ProgramTest;

TEST_F(GroupsHints, ThicknessHintOnConcreteButtonPressAndOverTheField) {
  StartAsUsual();
  TForm1& f = *Form1;
  struct Row {
    const char* thickness;
    const char* hint;
  };
  // The boundaries are as follows: 150 is too large, 101 to 120 are computed as 100 mm with the
  // rest counted as load, and 100 gets the plain hint.
  const Row rows[] = {
      {"150", "コンクリート厚|注意! 合成スラブのコンクリ－ト厚としては、数値が大きすぎます。"},
      {"120",
       "コンクリート厚|注意! この場合は、コンクリ－ト厚１００の合成スラブとして算定し，残りが積載荷重として計算されます。"},
      {"101",
       "コンクリート厚|注意! この場合は、コンクリ－ト厚１００の合成スラブとして算定し，残りが積載荷重として計算されます。"},
      {"100", "コンクリート厚|デッキ山上のスラブ厚さを設定します。６０mm以上。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.thickness);
    f.Edit3->SetText(row.thickness);
    // The hint is cleared before both the button press and the hover, so each of them must set the
    // hint on its own.
    f.Edit3->SetHint("");
    ASSERT_TRUE(f.SpeedButton5->UserClick());
    EXPECT_EQ(f.Edit3->Hint(), row.hint);
    f.Edit3->SetHint("");
    f.Edit3->UserHover();
    EXPECT_EQ(f.Edit3->Hint(), row.hint);
  }
}

TEST_F(GroupsHints, SpanLabelsAndFieldExplainTheRangeOnHover) {
  StartAsUsual();
  TForm1& f = *Form1;
  const std::string range = "小梁間スパン|計算可能な範囲は『500～50000mm』です。";
  f.Label3->UserHover();
  EXPECT_EQ(f.Label3->Hint(), range);
  // Hovering over any of the three labels writes the range hint into Label13, which is cleared
  // before each hover.
  for (TLabel* label : {f.Label13, f.Label17, f.Label19}) {
    f.Label13->SetHint("");
    label->UserHover();
    EXPECT_EQ(f.Label13->Hint(), range) << label->Name();
  }
  f.Edit1->UserHover();
  EXPECT_EQ(f.Edit1->Hint(), "小梁間スパン|小梁間スパン。計算可能な範囲は『500～50000mm』です。");
}

TEST_F(GroupsHints, LiveLoadFieldUnlocksOnClickOnlyForAHandTypedUse) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_TRUE(f.Edit4->ReadOnly());
  // SetItemIndex bypasses the list handler, so only the click handler of Edit4 can unlock the
  // field for index 7.
  f.ComboBox2->SetItemIndex(7);  // as a data file leaves it, without the list's own handler
  ASSERT_TRUE(f.Edit4->UserClick());
  EXPECT_FALSE(f.Edit4->ReadOnly());
  EXPECT_TRUE(f.UpDown4->Enabled());
  EXPECT_TRUE(f.Edit4->Focused());

  // With another use selected, a click leaves the field read-only.
  f.ComboBox2->SetItemIndex(2);
  ASSERT_TRUE(f.Edit4->UserClick());
  EXPECT_TRUE(f.Edit4->ReadOnly());
}

// ---------------------------------------------------------------------------------------------------

using GroupsKeys = ProgramTest;

TEST_F(GroupsKeys, NumberFieldsTakeDigitsOnly) {
  StartAsUsual();
  TForm1& f = *Form1;
  // Selecting index 7 makes Edit4 typeable, so its filter is tested instead of its read-only
  // state.
  ASSERT_TRUE(f.ComboBox2->UserSelect(7));  // the live load becomes typeable
  auto check_fields = [&](std::initializer_list<TEdit*> fields) {
    for (TEdit* edit : fields) {
      SCOPED_TRACE(edit->Name());
      const std::string before = edit->Text();
      f.SetModified(false);
      // The string mixes letters, a dot, signs, a space and a full-width character; none of them
      // may reach the field or set Modified.
      edit->UserType("a.-+ Ｘ");
      EXPECT_EQ(edit->Text(), before);
      EXPECT_FALSE(f.Modified);
    }
  };
  check_fields({f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit10,
                f.Edit11, f.Edit12, f.Edit13});
  // Edit14 to Edit19 take part only after CheckBox3 shows them.
  ASSERT_TRUE(f.CheckBox3->UserClick());  // shows the shear-value fields
  check_fields({f.Edit14, f.Edit15, f.Edit16, f.Edit17, f.Edit18, f.Edit19});
  EXPECT_TRUE(Application->Script().messages.empty());

  // Digits and backspace go through.
  ASSERT_TRUE(f.Edit6->UserFocus());
  f.Edit6->SelectAll();
  ASSERT_TRUE(f.Edit6->UserType("45"));
  EXPECT_EQ(f.Edit6->Text(), "45");
  // A backspace removes one digit, so editing keys pass the same filter that rejects the other
  // characters.
  ASSERT_TRUE(f.Edit6->UserKey(u'\b'));
  EXPECT_EQ(f.Edit6->Text(), "4");
}

TEST_F(GroupsKeys, DeckWeightIsTypeableFromTheFourthCoatingOnDigitsOnly) {
  StartAsUsual();
  TForm1& f = *Form1;
  ASSERT_EQ(f.ComboBox7->Text(), "Z12");
  f.Edit99->UserType("5");
  // With Z12, typing, Delete and backspace all leave the table weight of 127 unchanged.
  f.Edit99->UserKeyDown(VK_DELETE);
  f.Edit99->UserKey(u'\b');
  EXPECT_EQ(f.Edit99->Text(), "127") << "the table weight of Z12 cannot be typed over";

  // From index 5 onward the deck weight is typeable; "14x0" is reduced to 140, and the change sets
  // Modified.
  ASSERT_TRUE(f.ComboBox7->UserSelect(5));  // K27[高耐食]
  ASSERT_EQ(f.Edit99->Text(), "131");
  ASSERT_TRUE(f.Edit99->UserFocus());
  f.Edit99->SelectAll();
  f.SetModified(false);
  f.Edit99->UserType("14x0");
  EXPECT_EQ(f.Edit99->Text(), "140");
  EXPECT_TRUE(f.Modified);
}

}  // namespace
