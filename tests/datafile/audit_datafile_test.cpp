// Loads checked against the file rules: the caption after an old file that this version refuses, and
// the rib chosen by the size of a current-layout deck code that names no plate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_commands.h"
#include "datafile/file_identity.h"
#include "engine/shared_state.h"
#include "tests/datafile/apply_fixture.h"

using datafile_test::ApplyTest;
using datafile_test::FixturePath;
using testing::ElementsAre;

namespace {

constexpr const char* kNoFileCaption = "KZ check [ データ読込無し ]";

using DatafileAuditRefusal = ApplyTest;

// With no data file current, a refused old file leaves the caption that says no data was loaded, in
// the exact words of the refusal, whether the design holds changes or not, through the button and
// from the command line alike.
TEST_F(DatafileAuditRefusal, CaptionSaysNoDataLoaded) {
  struct Case {
    const char* what;
    bool modified;
    bool commandLine;
  } cases[] = {{"button, unchanged", false, false},
               {"button, changed", true, false},
               {"command line", false, true}};
  for (const Case& c : cases) {
    ResetDataFileIdentity();
    Form1->SetModified(c.modified);
    Ui().Clear();
    if (c.commandLine) {
      DataFilePath = FixturePath("unmarked.kdt");
      Form1->LoadData();
    } else {
      Open(FixturePath("unmarked.kdt"));
    }
    EXPECT_THAT(LoadMessages(), ElementsAre(kOldLayoutRefusal)) << c.what;
    EXPECT_EQ(Form1->Caption(), kNoFileCaption) << c.what;
    EXPECT_EQ(DataFilePath, "") << c.what;
    EXPECT_EQ(DataFileVersion, -1) << c.what;
    EXPECT_EQ(Form1->Modified, c.modified) << c.what;
  }

  // The next change builds the caption again with the version and the modified mark.
  Form1->Edit1->SetText("3100");
  EXPECT_EQ(Form1->Caption(), "KZ check ver.1.0 [データ読込無し(更新)]");
}

using DatafileAuditDeck = ApplyTest;

// In files of the current codes the rib follows the size of the code (below 20: 50 mm, from 20: 75 mm)
// even when the code names no plate; the plate then stays as the screen shows it, and the rib height
// and plate code agree with the screen.
TEST_F(DatafileAuditDeck, RibBySizeOfAnUnlistedCurrentCode) {
  ASSERT_TRUE(Form1->RadioButton1->Checked());
  ASSERT_EQ(Form1->ComboBox4->Text(), "1.2");

  Open(TaggedFile("code25.kd10", "default.kd10", {{101, "25"}}));
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_FALSE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");
  EXPECT_EQ(PlateThicknessCode, 12);

  Open(TaggedFile("code5.kd10", "default.kd10", {{101, "5"}}));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 50);
  EXPECT_EQ(PlateThicknessCode, 12);

  // The unmarked *.kd10 layout uses the same rule.
  Open(PositionalFile("code40.kd10", "plain.kd10", {{0, "40"}}));
  ASSERT_EQ(DataFileVersion, 10);
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(DeckHeight, 75);
  EXPECT_EQ(Form1->ComboBox4->Text(), "1.2");

  Open(PositionalFile("code13.kd10", "plain.kd10", {{0, "13"}}));
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(DeckHeight, 50);

  // The older codes of a *.kdt file choose nothing outside 1 to 4.
  Form1->RadioButton3->SetChecked(true);
  Open(TaggedFile("code25.kdt", "default.kd10", {{101, "25"}}));
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(DeckHeight, 75);
}

}  // namespace
