// A load that fails while the file is being applied: the screen, the print settings, the shared values
// and the current file are all as they were before the load, and one message says what went wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "datafile/file_identity.h"
#include "engine/calc_input.h"
#include "engine/shared_state.h"
#include "engine/stud_strength.h"
#include "engine/frame_reaction_state.h"
#include "platform/text.h"
#include "sheet/print_settings.h"
#include "tests/datafile/apply_fixture.h"

using datafile_test::ApplyTest;
using datafile_test::FixturePath;
using datafile_test::ScreenText;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DatafileApplyFailure = ApplyTest;

// The shared values a load may change.
struct SharedValues {
  int deckHeight = DeckHeight;
  int plateCode = PlateThicknessCode;
  int version = DataFileVersion;
  std::string path = DataFilePath;
  std::string shortName = DataFileShortName;
  TCalcInput calcInput = CalcInput;
  THorizontalInput horizontalInput = HorizontalInput;
  TStudCheck studCheck = StudCheck;
  TFrameReactionState reactions = FrameReactionState;
  FrameRatioArray ratioX = StiffnessRatioX;
  FrameRatioArray ratioY = StiffnessRatioY;
  std::string title = PrintTitle;
  std::string startPage = StartPageText;
  int position = PageNumberPosition;
  double totalLoad = Form1->TotalLoad;
  int studCheckState = Form1->StudCheckState;
  bool modified = Form1->Modified;
  bool operator==(const SharedValues&) const = default;
};

TEST_F(DatafileApplyFailure, ScreenAndFileStayAsTheyWere) {
  struct Case {
    const char* what;
    // Breaks one handler that the applier runs, and returns what mends it.
    std::function<std::function<void()>()> breakHandler;
    std::string message;
  } cases[] = {
      {"a field's handler",
       [] {
         TNotifyEvent own = Form1->Edit5->OnChange;
         Form1->Edit5->OnChange = [own](TObject* s) {
           own(s);
           throw EConvertError("'1500' is not a valid integer value");
         };
         return [own] { Form1->Edit5->OnChange = own; };
       },
       kUnreadableDataFile},
      {"an option's handler",
       [] {
         TNotifyEvent own = Form1->RadioButton6->OnClick;
         Form1->RadioButton6->OnClick = [](TObject*) { throw std::runtime_error("shoring failed"); };
         return [own] { Form1->RadioButton6->OnClick = own; };
       },
       "shoring failed"},
      {"the print settings' remarks switch",
       [] {
         TNotifyEvent own = Form7->CheckBox1->OnClick;
         Form7->CheckBox1->OnClick = [](TObject*) { throw std::runtime_error("remarks failed"); };
         return [own] { Form7->CheckBox1->OnClick = own; };
       },
       "remarks failed"},
  };

  for (const Case& c : cases) {
    // A current file, then changes on top of it, among them the hand-typed coating without a weight
    // (a successful load would replace it by "Z12").
    Open(FixturePath("plain.kd10"));
    Form1->Edit1->SetText("3100");
    Form1->ComboBox7->SetItemIndex(7);
    Form1->Edit99->SetText("");
    Form7->Edit1->SetText("書きかけ");
    ASSERT_TRUE(Form1->Modified);
    const std::string screen = ScreenText();
    const SharedValues shared;

    // The file's 1.0-mm plate takes a row out of the coating list before the failure.
    const std::string file = TaggedFile("thin.kd10", "tagged_type10.kd10", {{101, "30"}});
    const std::function<void()> mend = c.breakHandler();
    Ui().Clear();
    Open(file, {c.message});
    mend();

    EXPECT_THAT(LoadMessages(), ElementsAre(c.message)) << c.what;
    EXPECT_FALSE(Form1->Loading) << c.what;
    EXPECT_EQ(ScreenText(), screen) << c.what;
    EXPECT_TRUE(SharedValues() == shared) << c.what;
    EXPECT_EQ(DataFilePath, FixturePath("plain.kd10")) << c.what;
    EXPECT_EQ(DataFileVersion, 10) << c.what;
    EXPECT_EQ(Form1->ComboBox7->Text(), "他[めっき]") << c.what;
    EXPECT_EQ(Form1->Edit99->Text(), "") << c.what;

    // Every handler is back in place: the same file now loads and its values show.
    Ui().Clear();
    Open(file);
    EXPECT_THAT(LoadMessages(), IsEmpty()) << c.what;
    EXPECT_EQ(DataFilePath, file);
    EXPECT_EQ(Form1->ComboBox7->Items().Count(), 7) << c.what;
    EXPECT_TRUE(Form1->RadioButton6->Checked()) << c.what;
    EXPECT_DOUBLE_EQ(Form1->TotalLoad, 6860) << c.what;
    EXPECT_TRUE(Form7->CheckBox1->Checked()) << c.what;
    EXPECT_EQ(Form7->ClientHeight(), 375) << c.what;
    EXPECT_FALSE(Form1->Modified) << c.what;
    Ui().Clear();
  }
}

// The file whose load failed never becomes the save target: saving on close writes the current file.
TEST_F(DatafileApplyFailure, FailedFileIsNotTheSaveTarget) {
  const std::string current = Path("current.kd10");
  std::filesystem::copy_file(FixturePath("tagged_type10.kd10"), current);
  Open(current);
  Form1->Edit1->SetText("3100");
  const std::string failing = TaggedFile("failing.kd10", "default.kd10", {{113, "250"}});
  const std::string failing_bytes = datafile_test::FileBytes(failing);

  TNotifyEvent own = Form1->Edit6->OnChange;
  Form1->Edit6->OnChange = [](TObject*) { throw EConvertError("bad"); };
  Open(failing, {kUnreadableDataFile});
  Form1->Edit6->OnChange = own;
  EXPECT_THAT(LoadMessages(), ElementsAre(kUnreadableDataFile));
  EXPECT_TRUE(Form1->Modified);
  EXPECT_EQ(DataFilePath, current);
  EXPECT_EQ(DataFileShortName, "current.kd10");

  Ui().Clear();
  Ui().Answer(kUnsavedChangesQuestion, IDYES);
  Form1->Close();
  EXPECT_TRUE(Ui().fileDialogs.empty());
  EXPECT_EQ(datafile_test::FileBytes(failing), failing_bytes);
  CInputData saved;
  ASSERT_TRUE(ReadInputData(saved, ReadDataFileText(current), current));
  EXPECT_EQ(saved.DesignSpan, 3100);
  EXPECT_EQ(saved.OtherConstructionLoad, 300);  // the current file's own, not the failing file's 250
}

}  // namespace
