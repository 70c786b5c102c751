// The program under a file-size limit (ulimit -f): with the process prepared as the program prepares
// itself, every save and print that runs past the limit is reported, leaves the earlier file as it
// was, and the program goes on. Without that preparation the first such write ends the process.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <string>

#include "app/main_window.h"
#include "app/startup.h"
#include "datafile/file_identity.h"
#include "platform/printer.h"
#include "sheet/result_window.h"
#include "tests/app/mainwindow_fixture.h"

namespace {

using ::testing::HasSubstr;

// Files this process writes stop at `bytes`; the signal's disposition is left to the program.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

class ProgramUnderAFileSizeLimit : public kztest::ProgramTest {
 protected:
  void SetUp() override {
    kztest::ProgramTest::SetUp();
    PrepareProcess();  // as the program does before anything else
    StartAsUsual();
  }

  UiScript& Ui() { return *script_; }

  // Runs `command` under a limit of 100 bytes and expects one message that names `target`, with the
  // earlier file of that name unchanged.
  template <typename Command>
  void ExpectReported(const char* what, const std::string& target, Command command) {
    kztest::WriteFileBytes(target, "earlier file");
    Ui().messages.clear();
    kztest::ExpectOkBox(Ui(), target);
    {
      FileSizeLimit limit(100);
      command();
    }
    // The close prompt asks its question first.
    ASSERT_FALSE(Ui().messages.empty()) << what;
    EXPECT_THAT(Ui().messages.back().text, HasSubstr(target)) << what;
    for (size_t i = 0; i + 1 < Ui().messages.size(); ++i)
      EXPECT_THAT(Ui().messages[i].text, ::testing::Not(HasSubstr(target))) << what << ": reported once";
    EXPECT_EQ(kztest::ReadFileBytes(target), "earlier file") << what;
  }
};

TEST_F(ProgramUnderAFileSizeLimit, EverySaveAndPrintIsReportedAndTheProgramGoesOn) {
  Form1->SetModified(true);  // unsaved edits

  const std::string design = TempPath("design.kd10");
  ExpectReported("save button", design, [&] {
    Ui().fileAnswers.push_back(design);
    ASSERT_TRUE(Form1->BitBtn8->UserClick());
  });
  EXPECT_TRUE(Form1->Modified);

  // The close prompt saves over the current file (one of this layout); a failed save keeps the window
  // open.
  DataFilePath = design;
  SetDataFileInCurrentLayout(true);
  ExpectReported("save on closing", design, [&] {
    Ui().Answer("確認", IDYES);
    Form1->Close();
  });
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form1->Modified);

  ASSERT_TRUE(Form1->BitBtn1->UserClick());  // the calculation shows the sheet
  ASSERT_TRUE(Form3->Visible());
  for (TSpeedButton* print : {Form3->SpeedButton2, Form3->SpeedButton7}) {
    const std::string pdf = TempPath(print->Name() + ".pdf");
    ExpectReported(print->Name().c_str(), pdf, [&] {
      TPrintDialog::QueuePrintToPdf(pdf, 600);
      ASSERT_TRUE(print->UserClick());
    });
    EXPECT_FALSE(Printer()->Printing());
  }

  // Without the limit the same commands go through: a failed print leaves the printer fit for the next.
  Ui().messages.clear();
  const std::string pdf = TempPath("whole.pdf");
  TPrintDialog::QueuePrintToPdf(pdf, 600);
  ASSERT_TRUE(Form3->SpeedButton2->UserClick());
  EXPECT_THAT(Ui().MessageTexts(), ::testing::IsEmpty());
  EXPECT_EQ(kztest::ReadFileBytes(pdf).rfind("%PDF", 0), 0u);
  ASSERT_TRUE(Form3->SpeedButton3->UserClick());  // back to the main window
  Ui().fileAnswers.push_back(design);
  ASSERT_TRUE(Form1->BitBtn8->UserClick());
  EXPECT_TRUE(Ui().messages.empty());
  EXPECT_FALSE(Form1->Modified);
  EXPECT_NE(kztest::ReadFileBytes(design), "earlier file");
}

}  // namespace
