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
  const Case cases[] = {{"300", 300},   {"0", 0},         {"65535", 65535},     {"-1", 65535},  {"+7", 7},
                        {"12abc", 12},  {"abc", 0},       {"", 0},              {"- 5", 0},     {"70000", 4464},
                        {"123456789", 52501}, {"-123456789", 13035}, {"99999999999999999999999", 65535}};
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
  for (const Case c : {Case{21, 12}, Case{13, 12}, Case{12, 10}, Case{4, 2}, Case{3, 2}, Case{1, 0}}) {
    char buffer[32];
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, c.size, "quib.ini"), c.expected) << c.size;
    EXPECT_EQ(std::string(buffer), value.substr(0, static_cast<std::size_t>(c.expected))) << c.size;
  }
  char untouched[4] = "old";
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
  EXPECT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, "other.ini"));  // nothing to remove
  EXPECT_FALSE(windows_.read("other.ini"));
}

TEST_F(Profile, WriteRefusesWhatCouldNotBeReadBack) {
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "two\r\nlines", "quib.ini"));
  EXPECT_FALSE(WritePrivateProfileString("S", "k=j", "v", "quib.ini"));
  EXPECT_FALSE(WritePrivateProfileString("S]\n[T", "k", "v", "quib.ini"));
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", "quib.ini"));
  EXPECT_FALSE(windows_.read("quib.ini"));
}

TEST_F(Profile, NamesThatAreNotBareFileNamesReachNoFile) {
  windows_.write("quib.ini", "[S]\r\nk=7\r\n");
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
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  }
  // Runs a Python script with the profile's path as its argument; its output.
  std::string RunPython(const std::string& script) const {
    const std::string scriptPath = windows_.directory() + "/../script.py";
    std::ofstream(scriptPath) << script;
    const std::string command = "python3 " + scriptPath + " " + windows_.path("quib.ini");
    std::string output;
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
  std::filesystem::create_directories(windows_.directory());
  RunPython(script);
  ASSERT_TRUE(windows_.read("quib.ini"));
  const auto read = [&](const char* key, int fallback) {
    return GetPrivateProfileInt(section_.c_str(), Utf8ToCp932(key).c_str(), fallback, "quib.ini");
  };
  EXPECT_EQ(read("ドット数", 300), 65);
  EXPECT_EQ(read("サイクル", 80), 12);
  EXPECT_EQ(read("サウンド", 1), 0);
  EXPECT_EQ(read("PWProtected", 0), 1);
}

}  // namespace
}  // namespace platform
