#include "params/parameter_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "params/parameter_store.h"
#include "platform/core/cp932.h"
#include "platform/testing/headless_session.h"
#include "platform/user/message_box_log.h"

namespace {

namespace fs = std::filesystem;

constexpr HWND OWNER = 0x1234;
constexpr std::size_t HEAD = 2;
constexpr std::size_t RECORD = 32;

using Bytes = std::vector<std::uint8_t>;

void PutLittleEndian(Bytes& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i, value >>= 8) bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

Bytes Record(const ParameterSet& set) {
  Bytes bytes;
  for (double v : {set.scale, set.A, set.B, set.C}) PutLittleEndian(bytes, std::bit_cast<std::uint64_t>(v), 8);
  return bytes;
}

ParameterSet NumberedSet(int i) { return {10.0 + i, -0.5 * i, 0.25 + i, 1e-3 * i}; }

// A file declaring `declared` records followed by `present` numbered records.
Bytes FileBytes(int declared, int present) {
  Bytes bytes;
  PutLittleEndian(bytes, static_cast<std::uint16_t>(declared), 2);
  for (int i = 0; i < present; ++i) {
    const Bytes record = Record(NumberedSet(i));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

bool SameSet(const ParameterSet& a, const ParameterSet& b) {
  return a.scale == b.scale && a.A == b.A && a.B == b.B && a.C == b.C;
}

struct Message {
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
};

// A fresh Windows directory holding "quib.dat" or not, the built-in store and
// message boxes that answer at once and are recorded.
class ParameterFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseParameterStore();
    platform::SetMessageBoxAutoAnswer(true);
    platform::ClearMessageBoxLog();
  }
  void TearDown() override {
    platform::ClearMessageBoxLog();
    platform::SetMessageBoxAutoAnswer(false);
    ReinitialiseParameterStore();
  }

  fs::path FilePath() const { return session_.windowsDirectory() / "quib.dat"; }

  void WriteFile(const Bytes& bytes) {
    std::ofstream out(FilePath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  Bytes ReadFile() const {
    std::ifstream in(FilePath(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // The message boxes shown, each checked for its owner and style.
  std::vector<Message> Messages() const {
    std::vector<Message> shown;
    for (const platform::RecordedMessageBox& box : platform::MessageBoxLog()) {
      EXPECT_EQ(box.owner, OWNER);
      EXPECT_EQ(box.style, 0x0030u);
      shown.push_back({platform::Cp932ToUtf8(box.text), platform::Cp932ToUtf8(box.caption)});
    }
    return shown;
  }

  void ExpectOneMessage(const std::string& text, const std::string& caption) const {
    const std::vector<Message> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, text);
    EXPECT_EQ(shown[0].caption, caption);
  }

  void ExpectBuiltInList() const {
    EXPECT_EQ(parameterStore.count, 33);
    EXPECT_TRUE(SameSet(parameterStore.slots[0], {20.0, 4.0, 0.25, 0.1}));
    EXPECT_TRUE(SameSet(parameterStore.slots[32], {300.0, 200.0, 0.1, 0.0}));
  }

  platform::testing::HeadlessSession session_;
};

TEST_F(ParameterFileTest, AMissingOrHeadlessFileLeavesTheStoreSilently) {
  LoadParameterFile(OWNER);
  ExpectBuiltInList();
  for (const Bytes& bytes : {Bytes{}, Bytes{0x05}}) {
    WriteFile(bytes);
    LoadParameterFile(OWNER);
    ExpectBuiltInList();
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterFileTest, LoadsTheDeclaredRecordsInPlaceOfTheList) {
  parameterStore.rotationIndex = 2;
  WriteFile(FileBytes(5, 5));
  LoadParameterFile(OWNER);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(parameterStore.count, 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(SameSet(parameterStore.slots[i], NumberedSet(i))) << i;
  EXPECT_EQ(parameterStore.rotationIndex, 2);
  EXPECT_TRUE(SameSet(parameterStore.current, DEFAULT_PARAMETER_SET));
}

// Bytes after the declared records (left over from a longer file) are not read.
TEST_F(ParameterFileTest, ReadsNoFurtherThanTheCount) {
  WriteFile(FileBytes(2, 4));
  LoadParameterFile(OWNER);
  EXPECT_EQ(parameterStore.count, 2);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterFileTest, AShortRecordIsReportedAndTheCompleteOnesKept) {
  Bytes bytes = FileBytes(5, 3);
  bytes.resize(bytes.size() + 10, 0x77);  // a partial fourth record
  WriteFile(bytes);
  LoadParameterFile(OWNER);
  ExpectOneMessage("途中で読み込みエラーじゃ。(3ﾚｺｰﾄﾞ目)", "ロードエラーじゃ");
  ASSERT_EQ(parameterStore.count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameSet(parameterStore.slots[i], NumberedSet(i))) << i;
}

TEST_F(ParameterFileTest, AZeroOrNegativeCountEmptiesTheList) {
  for (int declared : {0, -1, -32768}) {
    ReinitialiseParameterStore();
    WriteFile(FileBytes(declared, 2));
    LoadParameterFile(OWNER);
    EXPECT_EQ(parameterStore.count, 0) << declared;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterFileTest, ReadsAtMost254Records) {
  WriteFile(FileBytes(300, 300));
  LoadParameterFile(OWNER);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(parameterStore.count, 254);
  EXPECT_TRUE(SameSet(parameterStore.slots[253], NumberedSet(253)));
  EXPECT_TRUE(SameSet(parameterStore.slots[254], {0, 0, 0, 0}));
}

TEST_F(ParameterFileTest, SavingCreatesAMissingFileWithTheWholeList) {
  SaveParameterFile(OWNER);
  EXPECT_TRUE(Messages().empty());
  Bytes expected;
  PutLittleEndian(expected, 33, 2);
  for (int i = 0; i < 33; ++i) {
    const Bytes record = Record(parameterStore.slots[i]);
    expected.insert(expected.end(), record.begin(), record.end());
  }
  const Bytes written = ReadFile();
  ASSERT_EQ(written.size(), HEAD + RECORD * 33);
  EXPECT_EQ(written, expected);
  // 20.0, the first record's scale, is 0x4034000000000000, low byte first.
  EXPECT_EQ(Bytes(written.begin() + 2, written.begin() + 10), (Bytes{0, 0, 0, 0, 0, 0, 0x34, 0x40}));
}

TEST_F(ParameterFileTest, SavingOverALongerFileKeepsItsLength) {
  SaveParameterFile(OWNER);
  const Bytes before = ReadFile();
  ASSERT_EQ(before.size(), HEAD + RECORD * BUILT_IN_SET_COUNT);  // the slices below need the whole file
  ResetParameterList(0);
  for (int i = 0; i < 10; ++i) {
    const ParameterSet set = NumberedSet(i);
    AppendParameterSet(set.scale, set.A, set.B, set.C);
  }
  SaveParameterFile(OWNER);
  const Bytes after = ReadFile();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(Bytes(after.begin(), after.begin() + HEAD + RECORD * 10), FileBytes(10, 10));
  EXPECT_EQ(Bytes(after.begin() + HEAD + RECORD * 10, after.end()),
            Bytes(before.begin() + HEAD + RECORD * 10, before.end()));

  ReinitialiseParameterStore();
  LoadParameterFile(OWNER);
  ASSERT_EQ(parameterStore.count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(SameSet(parameterStore.slots[i], NumberedSet(i))) << i;
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterFileTest, SavingAnEmptyListWritesTheCountOnly) {
  ResetParameterList(0);
  SaveParameterFile(OWNER);
  EXPECT_EQ(ReadFile(), (Bytes{0, 0}));
}

// The file exists but cannot be opened: another holder has it exclusively,
// or it is a directory. Works alike for root, who ignores permissions.
class UnopenableFileTest : public ParameterFileTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ParameterFileTest::SetUp();
    if (GetParam()) {
      fs::create_directory(FilePath());
      return;
    }
    WriteFile(FileBytes(2, 2));
    before_ = ReadFile();
    holder_ = ::open(FilePath().c_str(), O_RDONLY);
    ASSERT_GE(holder_, 0);
    ASSERT_EQ(::flock(holder_, LOCK_EX | LOCK_NB), 0);
  }
  void TearDown() override {
    if (holder_ >= 0) ::close(holder_);
    ParameterFileTest::TearDown();
  }

  void ExpectFileUnchanged() const {
    if (GetParam()) {
      EXPECT_TRUE(fs::is_directory(FilePath()));
    } else {
      EXPECT_EQ(ReadFile(), before_);
    }
  }

  int holder_ = -1;
  Bytes before_;
};

TEST_P(UnopenableFileTest, LoadingReportsItAndKeepsTheStore) {
  LoadParameterFile(OWNER);
  ExpectOneMessage("ファイルがオープンできない。(0xffffffff)", "ロードエラーじゃ");
  ExpectBuiltInList();
}

TEST_P(UnopenableFileTest, SavingReportsItAndChangesNothing) {
  SaveParameterFile(OWNER);
  ExpectOneMessage("ファイルがオープンできない。(0xffffffff)", "セーブエラーじゃ");
  ExpectFileUnchanged();
  ExpectBuiltInList();
}

INSTANTIATE_TEST_SUITE_P(LockedOrDirectory, UnopenableFileTest, testing::Bool());

// A missing file that cannot be created: the name is a link into a directory that does not exist.
TEST_F(ParameterFileTest, SavingReportsAFileThatCannotBeCreated) {
  fs::create_symlink(session_.windowsDirectory() / "missing" / "quib.dat", FilePath());
  SaveParameterFile(OWNER);
  ExpectOneMessage("ファイルが作れない。(0xffffffff)", "セーブエラーじゃ");
  EXPECT_FALSE(fs::exists(session_.windowsDirectory() / "missing"));
}

// The file opens but takes no byte: a full device.
TEST_F(ParameterFileTest, SavingReportsACountThatCannotBeWritten) {
  fs::create_symlink("/dev/full", FilePath());
  SaveParameterFile(OWNER);
  ExpectOneMessage("いきなり書き込みエラーじゃ。(先頭)", "セーブエラーじゃ");
}

// The file may grow to the count and three records and a part of the fourth.
TEST_F(ParameterFileTest, SavingReportsTheRecordThatCannotBeWritten) {
  WriteFile({});
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  limited.rlim_cur = HEAD + RECORD * 3 + 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  SaveParameterFile(OWNER);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);
  ExpectOneMessage("書き込みエラーじゃ。(3ﾚｺｰﾄﾞ目)", "セーブエラーじゃ");
  EXPECT_EQ(ReadFile().size(), HEAD + RECORD * 3 + 10);
  EXPECT_EQ(parameterStore.count, 33);
}

}  // namespace
