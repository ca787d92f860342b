/*
 * Saves and loads the parameter list through "quib.dat" and checks what each operation leaves
 * behind: the bytes on disk, the global store, the recorded message boxes and the lines on stderr.
 * Expected files are built by hand from a 16-bit count and 32-byte records, so the format is
 * checked without relying on the code under test. Each test starts from the built-in list of 33
 * sets in a fresh Windows directory. Failures are provoked with real means, such as a lock, a
 * FIFO, a dangling link or a file size limit, and must leave the old file and the store intact.
 */
#include "params/parameter_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "params/parameter_store.h"
#include "platform/core/cp932.h"
#include "platform/testing/headless_session.h"
#include "platform/user/message_box_log.h"

namespace {

namespace fs = std::filesystem;

constexpr HWND OWNER = 0x1234;
// The file starts with a 2-byte count, and each record is four 8-byte doubles. The built-in list
// of 33 sets thus takes 2 + 32 * 33 = 1058 bytes.
constexpr std::size_t HEAD = 2;
constexpr std::size_t RECORD = 32;

using Bytes = std::vector<std::uint8_t>;

// Takes the lowest byte and shifts the rest down, so the result does not depend on the byte order
// of the machine: 300 in two bytes becomes 2C 01.
void PutLittleEndian(Bytes& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i, value >>= 8) bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The order scale, A, B, C is that of the file. The bits are copied, not converted, so a byte
// comparison also catches differences that == would miss, such as the sign of a zero.
Bytes Record(const ParameterSet& set) {
  Bytes bytes;
  for (double v : {set.scale, set.A, set.B, set.C}) PutLittleEndian(bytes, std::bit_cast<std::uint64_t>(v), 8);
  return bytes;
}

// The four fields differ from each other and from one i to the next, so a swapped field or a
// shifted record shows. For i = 3 the set is 13.0, -1.5, 3.25, 0.003.
ParameterSet NumberedSet(int i) { return {10.0 + i, -0.5 * i, 0.25 + i, 1e-3 * i}; }

// A file declaring `declared` records followed by `present` numbered records.
Bytes FileBytes(int declared, int present) {
  Bytes bytes;
  // The cast keeps the low 16 bits, so negative counts can be declared too: -1 is stored as FF FF.
  PutLittleEndian(bytes, static_cast<std::uint16_t>(declared), 2);
  for (int i = 0; i < present; ++i) {
    const Bytes record = Record(NumberedSet(i));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// Compares exactly, without a tolerance, since values must come back from the file unchanged.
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
  // The store and the message box log are global, so both are reset here and again in TearDown.
  // The session is a member, so its directory is there before SetUp runs and until TearDown is
  // over.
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

  // Opening the stream truncates the file, so a second call leaves nothing of a longer first one.
  // The stream is closed on return, before the operation under test opens the file.
  void WriteFile(const Bytes& bytes) {
    std::ofstream out(FilePath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A missing file reads as no bytes, so callers that slice the result must check its size first.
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
    // Stops this helper before it indexes an empty list. The calling test itself goes on.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, text);
    EXPECT_EQ(shown[0].caption, caption);
  }

  // The lines an operation writes on stderr.
  static std::vector<std::string> Told(const std::function<void()>& operation) {
    // Output is captured until GetCapturedStderr, and captures cannot be nested, so an operation
    // must not call Told itself.
    testing::internal::CaptureStderr();
    operation();
    std::istringstream text(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // One line on stderr that names the file and says why.
  void ExpectToldOnce(const std::vector<std::string>& told, const std::string& what, const std::string& why) const {
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::string("session: cannot ") + what + " " + FilePath().string() + ": " + why);
  }

  void ExpectBuiltInList() const {
    EXPECT_EQ(parameterStore.count, 33);
    EXPECT_TRUE(SameSet(parameterStore.slots[0], {20.0, 4.0, 0.25, 0.1}));
    EXPECT_TRUE(SameSet(parameterStore.slots[32], {300.0, 200.0, 0.1, 0.0}));
  }

  platform::testing::HeadlessSession session_;
};

TEST_F(ParameterFileTest, AMissingOrHeadlessFileLeavesTheStoreSilently) {
  EXPECT_TRUE(Told([] { LoadParameterFile(OWNER); }).empty());
  ExpectBuiltInList();
  // Neither no byte nor one byte makes up the 2-byte count. Such a file is treated like a missing
  // one, with no message.
  for (const Bytes& bytes : {Bytes{}, Bytes{0x05}}) {
    WriteFile(bytes);
    EXPECT_TRUE(Told([] { LoadParameterFile(OWNER); }).empty());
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
  // ResetParameterList would put the rotation back to 0 and AppendParameterSet would replace the
  // current set. A load must do neither.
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
  // The complete records, 3 here, are also the zero-based index of the record that failed, which
  // is the number shown in the box.
  ExpectToldOnce(Told([] { LoadParameterFile(OWNER); }), "load", "it ends after 3 of the 5 records it declares");
  ExpectOneMessage("途中で読み込みエラーじゃ。(3ﾚｺｰﾄﾞ目)", "ロードエラーじゃ");
  ASSERT_EQ(parameterStore.count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameSet(parameterStore.slots[i], NumberedSet(i))) << i;
}

TEST_F(ParameterFileTest, AZeroOrNegativeCountEmptiesTheList) {
  // These are stored as 00 00, FF FF and 00 80. The count has to be read as signed: unsigned, -1
  // would be 65535 and fill the list.
  for (int declared : {0, -1, -32768}) {
    ReinitialiseParameterStore();
    WriteFile(FileBytes(declared, 2));
    LoadParameterFile(OWNER);
    EXPECT_EQ(parameterStore.count, 0) << declared;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ParameterFileTest, ReadsAtMost254Records) {
  // All 300 declared records are present, so it is the limit that ends the reading and not the end
  // of the file. Slot 254 stays zero, as it lies past the last slot a load may fill.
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

// A shorter list overwrites only the front of the old content. Ten sets take 2 + 320 = 322 bytes,
// and the remaining 736 of the 1058 must be those of the first save.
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

  // Puts the 33 built-in sets back, so that the ten checked below can only come from the file.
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
// or it is a directory or a FIFO (whose open must not block). Works alike
// for root, who ignores permissions.
enum class Unopenable { Locked, Directory, Fifo };

// Runs the same load and save checks against each kind of obstacle. The obstacle is set up after
// the base fixture, and a failed assertion in SetUp keeps the test body from running.
class UnopenableFileTest : public ParameterFileTest, public testing::WithParamInterface<Unopenable> {
 protected:
  void SetUp() override {
    ParameterFileTest::SetUp();
    switch (GetParam()) {
      case Unopenable::Directory:
        fs::create_directory(FilePath());
        return;
      case Unopenable::Fifo:
        ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0);
        return;
      case Unopenable::Locked:
        WriteFile(FileBytes(2, 2));
        before_ = ReadFile();
        // An flock belongs to the open file description, not to the process. This descriptor
        // therefore conflicts with a later open in the same process and can play the other
        // program.
        holder_ = ::open(FilePath().c_str(), O_RDONLY);
        ASSERT_GE(holder_, 0);
        // LOCK_NB makes the setup fail instead of hang if the lock is not free.
        ASSERT_EQ(::flock(holder_, LOCK_EX | LOCK_NB), 0);
        return;
    }
  }
  void TearDown() override {
    // Closing the descriptor releases the lock. It is still -1 for the directory and the FIFO.
    if (holder_ >= 0) ::close(holder_);
    ParameterFileTest::TearDown();
  }

  void ExpectFileUnchanged() const {
    switch (GetParam()) {
      case Unopenable::Directory:
        EXPECT_TRUE(fs::is_directory(FilePath()));
        break;
      // Only the type is checked, because opening a FIFO to read it would block without a writer.
      case Unopenable::Fifo:
        EXPECT_TRUE(fs::is_fifo(FilePath()));
        break;
      case Unopenable::Locked:
        // The lock is still held here, but flock is advisory and does not hinder a plain read.
        EXPECT_EQ(ReadFile(), before_);
        break;
    }
    // The obstacle itself is the one entry. A temporary file left by the save would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(session_.windowsDirectory()), {}), 1) << "a file was left";
  }

  // Why the file cannot be opened, as stderr says it.
  static std::string Reason() {
    switch (GetParam()) {
      case Unopenable::Directory:
        return "Is a directory";
      case Unopenable::Fifo:
        return "not a regular file";
      case Unopenable::Locked:
        return "in use by another program";
    }
    return "";
  }

  int holder_ = -1;
  Bytes before_;
};

TEST_P(UnopenableFileTest, LoadingReportsItAndKeepsTheStore) {
  ExpectToldOnce(Told([] { LoadParameterFile(OWNER); }), "load", Reason());
  // The box has the same text for all three obstacles. Only the line on stderr tells them apart.
  ExpectOneMessage("ファイルがオープンできない。(0xffffffff)", "ロードエラーじゃ");
  ExpectBuiltInList();
}

TEST_P(UnopenableFileTest, SavingReportsItAndChangesNothing) {
  ExpectToldOnce(Told([] { SaveParameterFile(OWNER); }), "save", Reason());
  ExpectOneMessage("ファイルがオープンできない。(0xffffffff)", "セーブエラーじゃ");
  ExpectFileUnchanged();
  ExpectBuiltInList();
}

std::string UnopenableName(const testing::TestParamInfo<Unopenable>& param) {
  // Indexed by the enumerator's value, so the names must stay in the order of Unopenable.
  constexpr const char* NAMES[] = {"Locked", "Directory", "Fifo"};
  return NAMES[static_cast<int>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(LockedDirectoryOrFifo, UnopenableFileTest,
                         testing::Values(Unopenable::Locked, Unopenable::Directory, Unopenable::Fifo), UnopenableName);

// A missing file that cannot be created: the Windows directory is a link to nowhere.
TEST_F(ParameterFileTest, SavingReportsAFileThatCannotBeCreated) {
  // Removes the directory only if it is empty, which it is here, and frees its path for the link.
  fs::remove(session_.windowsDirectory());
  fs::create_symlink(session_.windowsDirectory().parent_path() / "missing", session_.windowsDirectory());
  const std::vector<std::string> told = Told([] { SaveParameterFile(OWNER); });
  ASSERT_EQ(told.size(), 1u);
  // Searching at position 0 only tests for a prefix. The reason after it is left open.
  EXPECT_EQ(told[0].rfind("session: cannot save " + FilePath().string() + ": ", 0), 0u) << told[0];
  ExpectOneMessage("ファイルが作れない。(0xffffffff)", "セーブエラーじゃ");
  EXPECT_FALSE(fs::exists(session_.windowsDirectory().parent_path() / "missing"));
}

// Saving with the file size limited to `limit` bytes; SIGXFSZ is ignored, so
// writes beyond the limit fail.
void SaveWithFileSizeLimit(rlim_t limit) {
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the save
  // can report.
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards without
  // privileges.
  limited.rlim_cur = limit;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  SaveParameterFile(OWNER);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);
}

// The new file takes one byte only.
TEST_F(ParameterFileTest, SavingReportsACountThatCannotBeWritten) {
  SaveWithFileSizeLimit(1);
  ExpectOneMessage("いきなり書き込みエラーじゃ。(先頭)", "セーブエラーじゃ");
  EXPECT_FALSE(fs::exists(FilePath()));
  EXPECT_TRUE(fs::is_empty(session_.windowsDirectory()));
}

// The disk fills up after the count, three records and a part of the
// fourth: the file the save started from stays whole, and no part of the
// new one is left behind.
TEST_F(ParameterFileTest, SavingReportsTheRecordThatCannotBeWrittenAndKeepsTheOldFile) {
  WriteFile(FileBytes(2, 2));
  // The limit is 2 + 96 + 10 = 108 bytes, which ends inside the fourth record. It holds for the
  // whole process, so also for the file in which stderr is captured.
  ExpectToldOnce(Told([] { SaveWithFileSizeLimit(HEAD + RECORD * 3 + 10); }), "save", "File too large");
  ExpectOneMessage("書き込みエラーじゃ。(3ﾚｺｰﾄﾞ目)", "セーブエラーじゃ");
  EXPECT_EQ(ReadFile(), FileBytes(2, 2));
  EXPECT_EQ(std::distance(fs::directory_iterator(session_.windowsDirectory()), {}), 1);
  EXPECT_EQ(parameterStore.count, 33);
}

// Saving replaces the file: it keeps its mode, and a link in its place is
// replaced by the file, never written through.
TEST_F(ParameterFileTest, SavingKeepsTheModeAndReplacesALink) {
  WriteFile(FileBytes(2, 2));
  // A mode set on purpose, so that the replacement has to take it over from the old file.
  fs::permissions(FilePath(), fs::perms(0640));
  SaveParameterFile(OWNER);
  EXPECT_EQ(fs::status(FilePath()).permissions(), fs::perms(0640));
  EXPECT_EQ(ReadFile().size(), HEAD + RECORD * 33);

  const fs::path outside = session_.windowsDirectory().parent_path() / "outside.dat";
  std::ofstream(outside, std::ios::binary) << "not a parameter file, and not ours";
  fs::remove(FilePath());
  fs::create_symlink(outside, FilePath());
  // With an empty list the save writes two zero bytes only. They take the place of "no", and the
  // other 32 bytes of the linked file's text are carried over into the new file.
  ResetParameterList(0);
  SaveParameterFile(OWNER);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(fs::is_symlink(FilePath()));
  const std::string kept = "t a parameter file, and not ours";  // what followed the new count
  Bytes expected{0, 0};
  expected.insert(expected.end(), kept.begin(), kept.end());
  EXPECT_EQ(ReadFile(), expected);
  std::ifstream in(outside, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a parameter file, and not ours");
}

}  // namespace
