#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/win16.h"
#include "tests/platform/kernel/temporary_windows_directory.h"

namespace platform {
namespace {

constexpr UINT LOAD = OF_READ | OF_SHARE_EXCLUSIVE;         // 0x0010
constexpr UINT SAVE = OF_READWRITE | OF_SHARE_EXCLUSIVE;    // 0x0012
constexpr UINT CREATE = OF_CREATE | OF_SHARE_EXCLUSIVE;     // 0x1010
constexpr UINT TRANSFER_ERROR = 0xFFFF;

class Files : public ::testing::Test {
 protected:
  HFILE open(UINT mode) {
    std::memset(&report_, 0xAB, sizeof report_);
    return OpenFile("quib.dat", &report_, mode);
  }

  TemporaryWindowsDirectory windows_;
  OFSTRUCT report_{};
};

TEST_F(Files, AMissingFileIsNotFound) {
  EXPECT_EQ(open(LOAD), HFILE_ERROR);
  EXPECT_EQ(report_.nErrCode, DOS_FILE_NOT_FOUND);
  EXPECT_EQ(report_.cBytes, 136);
  EXPECT_EQ(std::string(report_.szPathName), windows_.path("quib.dat"));
  EXPECT_EQ(open(SAVE), HFILE_ERROR);
  EXPECT_EQ(report_.nErrCode, DOS_FILE_NOT_FOUND);
  EXPECT_FALSE(std::filesystem::exists(windows_.directory()));
}

TEST_F(Files, CreateWriteCloseAndReadBack) {
  const HFILE created = open(CREATE);
  ASSERT_GT(created, 0);
  EXPECT_EQ(report_.nErrCode, 0);
  EXPECT_EQ(_lwrite(created, "\x21\x00quib", 6), 6);
  EXPECT_EQ(_lclose(created), 0);
  struct stat status {};
  ASSERT_EQ(::stat(windows_.path("quib.dat").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(windows_.directory().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  const HFILE loaded = open(LOAD);
  ASSERT_GT(loaded, 0);
  char bytes[16] = {};
  EXPECT_EQ(_lread(loaded, bytes, 2), 2);
  EXPECT_EQ(_lread(loaded, bytes + 2, 10), 4);  // a short read at the end of the file
  EXPECT_EQ(_lread(loaded, bytes, 10), 0);
  EXPECT_EQ(std::string(bytes, 6), std::string("\x21\x00quib", 6));
  EXPECT_EQ(_lwrite(loaded, "x", 1), TRANSFER_ERROR);  // opened for reading only
  EXPECT_EQ(_lclose(loaded), 0);
}

TEST_F(Files, ReadWriteKeepsTheLengthAndCreateTruncates) {
  windows_.write("quib.dat", "0123456789");
  const HFILE saved = open(SAVE);
  ASSERT_GT(saved, 0);
  EXPECT_EQ(_lwrite(saved, "ab", 2), 2);
  _lclose(saved);
  EXPECT_EQ(windows_.read("quib.dat"), "ab23456789");

  const HFILE created = open(CREATE);
  ASSERT_GT(created, 0);
  _lclose(created);
  EXPECT_EQ(windows_.read("quib.dat"), "");
}

TEST_F(Files, ASecondOpenWhileHeldIsASharingViolation) {
  windows_.write("quib.dat", "data");
  const HFILE held = open(LOAD);
  ASSERT_GT(held, 0);
  for (const UINT mode : {LOAD, SAVE, CREATE}) {
    EXPECT_EQ(open(mode), HFILE_ERROR) << mode;
    EXPECT_EQ(report_.nErrCode, DOS_SHARING_VIOLATION) << mode;
  }
  EXPECT_EQ(windows_.read("quib.dat"), "data") << "a refused create must not truncate";
  EXPECT_EQ(_lclose(held), 0);
  const HFILE again = open(SAVE);
  EXPECT_GT(again, 0);
  _lclose(again);
}

TEST_F(Files, AnotherProcessIsRefusedWhileTheFileIsHeld) {
  windows_.write("quib.dat", "data");
  const HFILE held = open(LOAD);
  ASSERT_GT(held, 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OFSTRUCT report{};
    const HFILE file = OpenFile("quib.dat", &report, SAVE);
    ::_exit(file == HFILE_ERROR ? report.nErrCode : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), DOS_SHARING_VIOLATION);
  _lclose(held);
}

TEST_F(Files, ADirectoryInTheFilesPlaceIsAccessDenied) {
  std::filesystem::create_directories(windows_.path("quib.dat"));
  for (const UINT mode : {LOAD, SAVE, CREATE}) {
    EXPECT_EQ(open(mode), HFILE_ERROR) << mode;
    EXPECT_EQ(report_.nErrCode, DOS_ACCESS_DENIED) << mode;
  }
}

TEST_F(Files, NamesThatAreNotBareFileNamesReachNoFile) {
  OFSTRUCT report{};
  EXPECT_EQ(OpenFile("../quib.dat", &report, LOAD), HFILE_ERROR);
  EXPECT_EQ(report.nErrCode, DOS_FILE_NOT_FOUND);
  EXPECT_EQ(OpenFile("../quib.dat", &report, CREATE), HFILE_ERROR);
  EXPECT_EQ(report.nErrCode, DOS_ACCESS_DENIED);
  EXPECT_EQ(OpenFile(nullptr, &report, LOAD), HFILE_ERROR);
  EXPECT_FALSE(std::filesystem::exists(windows_.directory() + "/../quib.dat"));
}

TEST_F(Files, HandlesAreSmallReusedAndCheckedOnUse) {
  windows_.write("a", "");
  windows_.write("b", "");
  OFSTRUCT report{};
  const HFILE first = OpenFile("a", &report, OF_READ);
  const HFILE second = OpenFile("b", &report, OF_READ);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  EXPECT_LT(second, 256);
  EXPECT_EQ(_lclose(first), 0);
  EXPECT_EQ(_lclose(first), HFILE_ERROR);
  EXPECT_EQ(OpenFile("a", &report, OF_READ), first);  // the freed handle comes back
  char byte = 0;
  EXPECT_EQ(_lread(0, &byte, 1), TRANSFER_ERROR);
  EXPECT_EQ(_lread(HFILE_ERROR, &byte, 1), TRANSFER_ERROR);
  EXPECT_EQ(_lwrite(300, &byte, 1), TRANSFER_ERROR);
  _lclose(first);
  _lclose(second);
}

}  // namespace
}  // namespace platform
