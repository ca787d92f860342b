/*
 * Runs OpenFile, _lread, _lwrite and _lclose on real files in a temporary directory and checks
 * returned values, DOS error codes and the bytes on disk. Most tests go through the fixture's
 * open(), which leaves the outcome in report_, and then look at the directory through windows_. A
 * handle opened for writing works on a replacement that takes the file's place at _lclose, so a
 * save counts as done only once the close succeeds. Several tests count directory entries to show
 * that no temporary file stays behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/win16.h"
#include "tests/platform/kernel/temporary_windows_directory.h"

namespace platform {
namespace {

constexpr UINT LOAD = OF_READ | OF_SHARE_EXCLUSIVE;       // 0x0010
constexpr UINT SAVE = OF_READWRITE | OF_SHARE_EXCLUSIVE;  // 0x0012
constexpr UINT CREATE = OF_CREATE | OF_SHARE_EXCLUSIVE;   // 0x1010
// _lread and _lwrite return an unsigned count, so failure is this value and not a negative number.
constexpr UINT TRANSFER_ERROR = 0xFFFF;

class Files : public ::testing::Test {
 protected:
  // The 0xAB fill makes a field that OpenFile leaves unset show up as junk. Without it, an
  // nErrCode of 0 could be left over from an earlier open.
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
  // The size and the full path are filled in even when the open fails.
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
  // The count is passed because the data holds a zero byte: 0x21, 0x00 and four letters make 6.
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
  // Writing starts at position 0, so "ab" covers the first two bytes and the other eight stay.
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
  // The holder is this same process. POSIX record locks alone would not refuse these opens, as
  // they do not conflict within one process.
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
    // The child reports through its exit status, which carries 8 bits; 0 stands for an open that
    // succeeded. It leaves by _exit so that the parent's test cleanup does not run twice.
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
  // A name with a path in it is "not found" when reading but "access denied" when creating.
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
  // A second close must fail while the handle is free; once OpenFile hands the number out again,
  // it would close someone else's file.
  EXPECT_EQ(_lclose(first), HFILE_ERROR);
  EXPECT_EQ(OpenFile("a", &report, OF_READ), first);  // the freed handle comes back
  char byte = 0;
  EXPECT_EQ(_lread(0, &byte, 1), TRANSFER_ERROR);
  EXPECT_EQ(_lread(HFILE_ERROR, &byte, 1), TRANSFER_ERROR);
  EXPECT_EQ(_lwrite(300, &byte, 1), TRANSFER_ERROR);
  _lclose(first);
  _lclose(second);
}

// A file opened for writing is replaced whole at the close: until then, or
// after a failed write, it is as it was.
TEST_F(Files, WritesReachTheFileOnlyAtTheClose) {
  windows_.write("quib.dat", "0123456789");
  const HFILE saved = open(SAVE);
  ASSERT_GT(saved, 0);
  char bytes[4] = {};
  // Reads and writes share one position: after three bytes are read, "ab" lands on bytes 3 and 4,
  // which gives 012ab56789.
  EXPECT_EQ(_lread(saved, bytes, 3), 3);  // it reads the file's own bytes
  EXPECT_EQ(std::string(bytes), "012");
  EXPECT_EQ(_lwrite(saved, "ab", 2), 2);
  EXPECT_EQ(windows_.read("quib.dat"), "0123456789");
  EXPECT_EQ(_lclose(saved), 0);
  EXPECT_EQ(windows_.read("quib.dat"), "012ab56789");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_.directory()), {}), 1);

  const HFILE failing = open(SAVE);
  ASSERT_GT(failing, 0);
  ASSERT_EQ(_lwrite(failing, "xy", 2), 2);
  // A write the disk refuses spoils the whole replacement.
  struct rlimit limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Passing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error instead.
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = limit;
  // "xy" ends at position 2, so the 22 bytes would end at 24. Eight of them fit below 10, yet the
  // call must report an error, not a partial count.
  limited.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const UINT written = _lwrite(failing, "too long for the limit", 22);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // Limit and signal handler belong to the whole process, so both are put back before any check
  // that might print.
  std::signal(SIGXFSZ, savedSignal);
  EXPECT_EQ(written, TRANSFER_ERROR);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(_lclose(failing), HFILE_ERROR);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save " + windows_.path("quib.dat")),
            std::string::npos);
  EXPECT_EQ(windows_.read("quib.dat"), "012ab56789");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_.directory()), {}), 1);
}

// When the new file cannot take the file's place, the close fails and
// leaves nothing behind.
TEST_F(Files, ACloseThatCannotReplaceTheFileFails) {
  windows_.write("quib.dat", "data");
  const HFILE saved = open(SAVE);
  ASSERT_GT(saved, 0);
  EXPECT_EQ(_lwrite(saved, "new", 3), 3);
  // The open handle does not depend on the name, so the file can be swapped for a directory in
  // mid-save. A rename cannot put a file over a directory, which makes the close fail.
  std::filesystem::remove(windows_.path("quib.dat"));
  std::filesystem::create_directory(windows_.path("quib.dat"));  // a directory now holds the file's place
  windows_.write("quib.dat/inside", "");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(_lclose(saved), HFILE_ERROR);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(windows_.path("quib.dat")));
  // The iterator does not descend, so the one entry is the directory itself and "inside" is not
  // counted.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_.directory()), {}), 1);
}

// A FIFO or a device in the file's place is refused at once, in every mode,
// and stays as it was.
TEST_F(Files, WhatIsNotARegularFileIsAccessDenied) {
  std::filesystem::create_directories(windows_.directory());
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "/dev/zero");
    std::filesystem::remove(windows_.path("quib.dat"));
    if (fifo) {
      ASSERT_EQ(::mkfifo(windows_.path("quib.dat").c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", windows_.path("quib.dat"));
    }
    // A plain open of a FIFO for reading waits for a writer, so a missing check would hang the
    // test here.
    for (const UINT mode : {LOAD, SAVE, CREATE}) {
      EXPECT_EQ(open(mode), HFILE_ERROR) << mode;
      EXPECT_EQ(report_.nErrCode, DOS_ACCESS_DENIED) << mode;
    }
    EXPECT_EQ(std::filesystem::is_fifo(windows_.path("quib.dat")), fifo);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_.directory()), {}), 1);
  }
}

// Temporary files left by a killed save are removed by the next save of that
// file, unless another save is under way in the directory meanwhile.
TEST_F(Files, ASaveRemovesTheTemporaryFilesOfKilledSaves) {
  windows_.write("quib.dat", "data");
  // Only a leading dot, the file's own name and a six-character suffix mark a leftover of this
  // file. "keep" has four characters, and the third name belongs to quib.ini.
  windows_.write(".quib.dat.Ab12Cd", "killed");
  windows_.write(".quib.dat.keep", "not one of ours");
  windows_.write(".quib.ini.Ab12Cd", "another file's");
  OFSTRUCT report{};
  const HFILE other = OpenFile("other", &report, OF_CREATE);  // a save under way
  ASSERT_GT(other, 0);
  // While "other" is open, a leftover might belong to a save still running, so this save must not
  // remove it.
  const HFILE meanwhile = open(SAVE);
  ASSERT_GT(meanwhile, 0);
  EXPECT_EQ(_lclose(meanwhile), 0);
  EXPECT_TRUE(windows_.read(".quib.dat.Ab12Cd"));
  EXPECT_EQ(_lclose(other), 0);

  const HFILE alone = open(SAVE);
  ASSERT_GT(alone, 0);
  EXPECT_EQ(_lclose(alone), 0);
  EXPECT_FALSE(windows_.read(".quib.dat.Ab12Cd"));
  EXPECT_TRUE(windows_.read(".quib.dat.keep"));
  EXPECT_TRUE(windows_.read(".quib.ini.Ab12Cd"));
  EXPECT_EQ(windows_.read("quib.dat"), "data");
}

}  // namespace
}  // namespace platform
