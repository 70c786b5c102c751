// Saving and loading on an unusual file system entry: a read-only file, a symbolic link, a pipe, and
// what a killed save leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "datafile/text_file.h"
#include "tests/datafile/fixture_files.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kNewLines = {"101:11", "DATA_END"};
const std::string kNewBytes = "101:11\r\nDATA_END\r\n";
const std::string kOldBytes = "old contents\r\n";

TEST(DataFileSafety, AReadOnlyFileIsNeverReplaced) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("plan.kd10").toStdString();
  datafile_test::PutFileBytes(path, kOldBytes);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_THROW(WriteDataFileText(path, kNewLines), EFileError);
  EXPECT_EQ(datafile_test::FileBytes(path), kOldBytes);
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);  // writable again: the same save goes through
  WriteDataFileText(path, kNewLines);
  EXPECT_EQ(datafile_test::FileBytes(path), kNewBytes);
}

TEST(DataFileSafety, SavingThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
  QTemporaryDir dir;
  fs::create_directory(dir.filePath("real").toStdString());
  const std::string real = dir.filePath("real/plan.kd10").toStdString();
  const std::string link = dir.filePath("plan.kd10").toStdString();
  datafile_test::PutFileBytes(real, kOldBytes);
  fs::create_symlink(real, link);
  WriteDataFileText(link, kNewLines);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link).string(), real);
  EXPECT_EQ(datafile_test::FileBytes(real), kNewBytes);
  // No temporary file left beside the link or the file.
  for (const auto& folder : {dir.path().toStdString(), dir.filePath("real").toStdString()})
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST(DataFileSafety, APipeOrFolderIsRefusedAtOnceOnLoad) {
  QTemporaryDir dir;
  const std::string pipe = dir.filePath("pipe.kd10").toStdString();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_THROW(ReadDataFileText(pipe), EFileError);  // would wait for a writer if opened blocking
  EXPECT_THROW(ReadDataFileText(dir.path().toStdString()), EFileError);
}

TEST(DataFileSafety, ASaveRemovesTheTemporariesOfAnInterruptedOne) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("plan.kd10").toStdString();
  // What a save killed before its rename leaves, and files that only look similar.
  const std::string abandoned = dir.filePath(".plan.kd10.kzsave-Ab12Cd").toStdString();
  const std::string otherAbandoned = dir.filePath(".other.kd10.kzsave-xY98zW").toStdString();
  const std::string userHidden = dir.filePath(".plan.kd10.backup").toStdString();
  const std::string userFile = dir.filePath("notes.kzsave-123456").toStdString();
  for (const auto& p : {abandoned, otherAbandoned, userHidden, userFile}) datafile_test::PutFileBytes(p, "x");
  WriteDataFileText(path, kNewLines);
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_FALSE(fs::exists(otherAbandoned));
  EXPECT_TRUE(fs::exists(userHidden));
  EXPECT_TRUE(fs::exists(userFile));
  EXPECT_EQ(datafile_test::FileBytes(path), kNewBytes);
}

}  // namespace
