/*
 * Tests the private profile calls on real files: reading numbers and strings, writing and removing
 * keys, and grouping writes into a batch. The fixture supplies a temporary directory and CP932
 * names, as the calls take bytes in that encoding. A write reads the whole file, changes the text
 * and replaces the file, so one that cannot be read is left alone. The last tests exchange files
 * with Python's configparser to check the format from outside.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/cp932.h"
#include "platform/win16.h"
#include "tests/platform/kernel/temporary_windows_directory.h"

namespace platform {
namespace {

class Profile : public ::testing::Test {
 protected:
  TemporaryWindowsDirectory windows_;
  const std::string section_ = Utf8ToCp932("ScreenSaver.ケルミナの壁紙");
  const std::string dots_ = Utf8ToCp932("ドット数");
};

TEST_F(Profile, AMissingFileGivesTheDefaultsAndCreatesNothing) {
  EXPECT_EQ(GetPrivateProfileInt(section_.c_str(), dots_.c_str(), 300, "quib.ini"), 300);
  // The result is 16 bits unsigned, so even a default of -1 comes back as 65535.
  EXPECT_EQ(GetPrivateProfileInt(section_.c_str(), dots_.c_str(), -1, "quib.ini"), 65535);
  char buffer[21] = "old";
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, sizeof buffer, "quib.ini"), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", buffer, sizeof buffer, "quib.ini"), 4);
  EXPECT_STREQ(buffer, "dflt");
  EXPECT_FALSE(std::filesystem::exists(windows_.directory()));
}

TEST_F(Profile, IntReadsTheLeadingDecimalNumberAsSixteenBitsUnsigned) {
  struct Case {
    const char* stored;
    UINT expected;
  };
  // Values wrap at 65536: 70000 - 65536 = 4464, 123456789 leaves 52501, and its negative leaves
  // 65536 - 52501 = 13035. The row of nines gives 65535 whether it wraps or stops at the largest
  // signed 64-bit number. Text without a leading number gives 0, not the default, which is for
  // missing keys and sections.
  const Case cases[] = {{"300", 300},
                        {"0", 0},
                        {"65535", 65535},
                        {"-1", 65535},
                        {"+7", 7},
                        {"12abc", 12},
                        {"abc", 0},
                        {"", 0},
                        {"- 5", 0},
                        {"70000", 4464},
                        {"123456789", 52501},
                        {"-123456789", 13035},
                        {"99999999999999999999999", 65535}};
  for (const Case& c : cases) {
    windows_.write("quib.ini", "[S]\r\nv= " + std::string(c.stored) + " \r\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "v", 80, "quib.ini"), c.expected) << '"' << c.stored << '"';
  }
  EXPECT_EQ(GetPrivateProfileInt("S", "missing", 80, "quib.ini"), 80);
  EXPECT_EQ(GetPrivateProfileInt("Missing", "v", 80, "quib.ini"), 80);
}

TEST_F(Profile, StringIsCutToTheBufferWithoutSplittingACharacter) {
  const std::string value = "ab" + Utf8ToCp932("パスワード");  // 2 + 10 bytes
  windows_.write("quib.ini", "[S]\nk=" + value + "\n");
  struct Case {
    int size;
    int expected;
  };
  // One byte goes to the ending zero. Size 12 leaves 11, room for "ab" and four pairs, so 10 bytes
  // are copied; size 4 leaves 3, and half a pair is dropped.
  for (const Case c : {Case{21, 12}, Case{13, 12}, Case{12, 10}, Case{4, 2}, Case{3, 2}, Case{1, 0}}) {
    char buffer[32];
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, c.size, "quib.ini"), c.expected) << c.size;
    EXPECT_EQ(std::string(buffer), value.substr(0, static_cast<std::size_t>(c.expected))) << c.size;
  }
  char untouched[4] = "old";
  // With size 0 there is no room even for the ending zero, so the buffer stays untouched.
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", untouched, 0, "quib.ini"), 0);
  EXPECT_STREQ(untouched, "old");
}

TEST_F(Profile, WriteCreatesAPrivateFileInAPrivateDirectory) {
  ASSERT_TRUE(WritePrivateProfileString(section_.c_str(), dots_.c_str(), "300", "quib.ini"));
  EXPECT_EQ(windows_.read("quib.ini"), "[" + section_ + "]\r\n" + dots_ + "=300\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(windows_.path("quib.ini").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(windows_.directory().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(GetPrivateProfileInt(section_.c_str(), dots_.c_str(), 1, "quib.ini"), 300);
}

TEST_F(Profile, WriteReplacesOneValueAndKeepsTheRestOfTheFile) {
  const std::string before = "; mine\n[Other]\nx = 1\n\n[" + section_ + "]\n" + dots_ + " = 300\nkeep=me\n";
  windows_.write("quib.ini", before);
  ASSERT_TRUE(WritePrivateProfileString(section_.c_str(), dots_.c_str(), "250", "quib.ini"));
  ASSERT_TRUE(WritePrivateProfileString("OTHER", "y", "2", "quib.ini"));
  // The replaced line keeps its bare line feed, while an added line ends in CRLF even in a file
  // that uses line feeds. "OTHER" finds [Other], and y goes before the blank line.
  EXPECT_EQ(windows_.read("quib.ini"),
            "; mine\n[Other]\nx = 1\ny=2\r\n\n[" + section_ + "]\n" + dots_ + "=250\nkeep=me\n");
  // The file was replaced, not written in place: no temporary file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_.directory()), {}), 1);
}

TEST_F(Profile, NullKeyRemovesTheSectionAndNullValueTheKey) {
  windows_.write("quib.ini", "[A]\r\nk=1\r\nj=2\r\n[B]\r\nk=3\r\n");
  ASSERT_TRUE(WritePrivateProfileString("a", "K", nullptr, "quib.ini"));
  ASSERT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, "quib.ini"));
  EXPECT_EQ(windows_.read("quib.ini"), "[A]\r\nj=2\r\n");
  // Removing what is not there succeeds and does not create the file.
  EXPECT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, "other.ini"));  // nothing to remove
  EXPECT_FALSE(windows_.read("other.ini"));
}

TEST_F(Profile, WriteRefusesWhatCouldNotBeReadBack) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Each of these would read back as something else. A line break splits the value, '=' ends the
  // key early, ']' ends the section name, and a leading ';' or '[' turns the key into a comment or
  // a section, also after a blank that is trimmed. A name ending in the lead byte 0x81 would take
  // the closing ']' as its trail byte.
  const Case refused[] = {{"S", "k", "two\r\nlines"}, {"S", "k=j", "v"},   {"S]\n[T", "k", "v"}, {nullptr, "k", "v"},
                          {"S", ";k", "v"},           {"S", " [k", "v"},   {"a]b", "k", "v"},    {"a\x81", "k", "v"},
                          {"S", ";k", nullptr},       {"a\x81 ", "k", "v"}};
  for (const Case& c : refused) {
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "quib.ini"))
        << (c.section ? c.section : "null") << " " << c.key;
  }
  EXPECT_FALSE(windows_.read("quib.ini"));
  // ']' as the trail byte of a double-byte character reads back.
  ASSERT_TRUE(WritePrivateProfileString("a\x81\x5D", "k;[", "v", "quib.ini"));
  char buffer[8];
  EXPECT_EQ(GetPrivateProfileString("a\x81\x5D", "k;[", "", buffer, sizeof buffer, "quib.ini"), 1);
  EXPECT_STREQ(buffer, "v");
}

TEST_F(Profile, AByteOrderMarkIsNotPartOfTheFirstSection) {
  const std::string before = "\xEF\xBB\xBF[" + section_ + "]\r\n" + dots_ + "=250\r\n";
  windows_.write("quib.ini", before);
  // If the three mark bytes counted as text, the first line would not start with '[' and the
  // default 300 would come back. The write below must keep them.
  EXPECT_EQ(GetPrivateProfileInt(section_.c_str(), dots_.c_str(), 300, "quib.ini"), 250);
  ASSERT_TRUE(WritePrivateProfileString(section_.c_str(), dots_.c_str(), "120", "quib.ini"));
  EXPECT_EQ(windows_.read("quib.ini"), "\xEF\xBB\xBF[" + section_ + "]\r\n" + dots_ + "=120\r\n");
}

TEST_F(Profile, StringLengthStopsAtAZeroByteInTheValue) {
  // The length 12 is given because the text holds a zero byte; a plain C string would end after
  // "ab".
  windows_.write("quib.ini", std::string("[S]\nk=ab\0cd\n", 12));
  char buffer[21];
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, "quib.ini"), 2);
  EXPECT_STREQ(buffer, "ab");
}

// A FIFO, a device or a file beyond the size limit in the profile's place:
// reads give the defaults at once, and writes leave it alone, saying so on
// stderr.
TEST_F(Profile, WhatCannotBeReadGivesTheDefaultsAndIsNeverWritten) {
  std::filesystem::create_directories(windows_.directory());
  const std::string path = windows_.path("quib.ini");
  for (const char* kind : {"fifo", "device", "large"}) {
    SCOPED_TRACE(kind);
    std::filesystem::remove(path);
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (std::string(kind) == "device") {
      std::filesystem::create_symlink("/dev/zero", path);
    } else {
      windows_.write("quib.ini", "[S]\r\nk=7\r\n");
      // The file still starts with a valid k=7, so getting the default 5 below shows that an
      // oversized file is not used even in part.
      std::filesystem::resize_file(path, 2 << 20);  // 2 MB, mostly a hole
    }
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 5, "quib.ini"), 5);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "6", "quib.ini"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save " + path), std::string::npos);
    EXPECT_EQ(std::filesystem::is_fifo(path), std::string(kind) == "fifo");
    EXPECT_EQ(std::filesystem::is_symlink(path), std::string(kind) == "device");
  }
  // "large" is the last kind in the loop, so the path still holds that file, at its full size.
  EXPECT_EQ(std::filesystem::file_size(path), 2u << 20);
}

// The writes of a batch reach the file together, in one replacement, and
// only at its end; the profile calls see them at once.
TEST_F(Profile, ABatchWritesItsChangesAsOneReplacement) {
  windows_.write("quib.ini", "[S]\r\na=1\r\nb=1\r\n");
  windows_.write(".quib.ini.Zz9Yy8", "left by a killed save");
  BeginProfileBatch("quib.ini");
  // Ending with the wrong name fails but leaves the batch open: the writes below are still held
  // back.
  EXPECT_FALSE(EndProfileBatch("other.ini"));  // not the file of the batch
  ASSERT_TRUE(WritePrivateProfileString("S", "a", "2", "quib.ini"));
  ASSERT_TRUE(WritePrivateProfileString("S", "b", "2", "quib.ini"));
  // This read sees the pending value 2, while the file on disk still has 1.
  EXPECT_EQ(GetPrivateProfileInt("S", "a", 5, "quib.ini"), 2);
  EXPECT_EQ(windows_.read("quib.ini"), "[S]\r\na=1\r\nb=1\r\n");
  EXPECT_TRUE(EndProfileBatch("quib.ini"));
  EXPECT_EQ(windows_.read("quib.ini"), "[S]\r\na=2\r\nb=2\r\n");
  // The one entry is quib.ini, so the save also removed the leftover of the killed one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windows_.directory()), {}), 1);
}

// A batch with a refused write, or over a file it cannot read, writes nothing.
TEST_F(Profile, AFailedBatchLeavesTheFileAsItWas) {
  windows_.write("quib.ini", "[S]\r\na=1\r\n");
  BeginProfileBatch("quib.ini");
  WritePrivateProfileString("S", "a", "2", "quib.ini");
  // The refused key spoils the whole batch, so the valid change to "a" is dropped at the end as
  // well.
  EXPECT_FALSE(WritePrivateProfileString("S", ";b", "2", "quib.ini"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(EndProfileBatch("quib.ini"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
  EXPECT_EQ(windows_.read("quib.ini"), "[S]\r\na=1\r\n");

  std::filesystem::remove(windows_.path("quib.ini"));
  // With a directory in the file's place, the write in the batch already fails, not just its end.
  std::filesystem::create_directories(windows_.path("quib.ini"));
  BeginProfileBatch("quib.ini");
  EXPECT_FALSE(WritePrivateProfileString("S", "a", "2", "quib.ini"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(EndProfileBatch("quib.ini"));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::filesystem::is_directory(windows_.path("quib.ini")));
}

TEST_F(Profile, NamesThatAreNotBareFileNamesReachNoFile) {
  windows_.write("quib.ini", "[S]\r\nk=7\r\n");
  // Reads of such names give the default, although a real quib.ini with k=7 exists.
  for (const char* name : {"../quib.ini", "quib/quib.ini", "..", ""}) {
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", name)) << name;
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 1, name), 1) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(windows_.directory() + "/../quib.ini"));
}

TEST_F(Profile, AnUnreadableProfileIsNeverOverwritten) {
  std::filesystem::create_directories(windows_.path("quib.ini"));  // a directory in the file's place
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "quib.ini"));
  EXPECT_TRUE(std::filesystem::is_directory(windows_.path("quib.ini")));
  EXPECT_EQ(GetPrivateProfileInt("S", "k", 5, "quib.ini"), 5);
}

// Another tool reads what we write, and we read what it writes.
class ProfileInterop : public Profile {
 protected:
  void SetUp() override {
    // The shell returns a nonzero status when it cannot find python3. A skip in SetUp keeps the
    // test body from running.
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  }
  // Runs a Python script with the profile's path as its argument; its output.
  std::string RunPython(const std::string& script) const {
    // The ".." is resolved through the profile directory, so that directory must exist before this
    // call or the script is not written. Kept outside it, the script does not mix with the profile
    // files.
    const std::string scriptPath = windows_.directory() + "/../script.py";
    std::ofstream(scriptPath) << script;
    const std::string command = "python3 " + scriptPath + " " + windows_.path("quib.ini");
    std::string output;
    // If the pipe cannot be opened, the output stays empty and the caller's comparison fails.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char chunk[256];
      while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
      ::pclose(pipe);
    }
    return output;
  }
};

constexpr const char* PYTHON_NAMES =
    "import configparser, sys\n"
    "section = 'ScreenSaver.\\u30b1\\u30eb\\u30df\\u30ca\\u306e\\u58c1\\u7d19'\n"
    "keys = ['\\u30c9\\u30c3\\u30c8\\u6570', '\\u30b5\\u30a4\\u30af\\u30eb', '\\u30b5\\u30a6\\u30f3\\u30c9', "
    "'PWProtected']\n"
    "config = configparser.ConfigParser(interpolation=None)\n"
    "config.optionxform = str\n";

TEST_F(ProfileInterop, ConfigparserReadsWhatWeWrite) {
  const char* keys[] = {"ドット数", "サイクル", "サウンド", "PWProtected"};
  const char* values[] = {"250", "80", "0", "1"};
  // Another section comes first, so the keys below must go into a second one. The first of them
  // creates it and the rest are added to it.
  ASSERT_TRUE(WritePrivateProfileString("Other", "x", "1", "quib.ini"));
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(WritePrivateProfileString(section_.c_str(), Utf8ToCp932(keys[i]).c_str(), values[i], "quib.ini"));
  }
  const std::string script = std::string(PYTHON_NAMES) +
                             "config.read(sys.argv[1], encoding='cp932')\n"
                             "print(' '.join(config[section][key] for key in keys))\n";
  EXPECT_EQ(RunPython(script), "250 80 0 1\n");
}

TEST_F(ProfileInterop, WeReadWhatConfigparserWrites) {
  const std::string script = std::string(PYTHON_NAMES) +
                             "config['Other'] = {'x': '1'}\n"
                             "config[section] = dict(zip(keys, ['65', '12', '0', '1']))\n"
                             "with open(sys.argv[1], 'w', encoding='cp932') as f:\n"
                             "    config.write(f)\n";
  // RunPython needs the directory for its script path, and Python's open() does not create one.
  std::filesystem::create_directories(windows_.directory());
  RunPython(script);
  ASSERT_TRUE(windows_.read("quib.ini"));
  const auto read = [&](const char* key, int fallback) {
    return GetPrivateProfileInt(section_.c_str(), Utf8ToCp932(key).c_str(), fallback, "quib.ini");
  };
  // Each fallback differs from the stored value, so a failed lookup cannot pass: a missing first
  // key would give 300, not 65.
  EXPECT_EQ(read("ドット数", 300), 65);
  EXPECT_EQ(read("サイクル", 80), 12);
  EXPECT_EQ(read("サウンド", 1), 0);
  EXPECT_EQ(read("PWProtected", 0), 1);
}

}  // namespace
}  // namespace platform
