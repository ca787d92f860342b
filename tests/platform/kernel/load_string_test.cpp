/*
 * Checks how LoadString copies a string resource into a caller's buffer: cut at a character
 * boundary, ended by a zero, with the length returned without that zero. The fixture registers the
 * program's resources before each test, since the lookups need them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/cp932.h"
#include "platform/kernel/resources.h"
#include "platform/win16.h"
#include "resources/resources.h"

namespace {

class LoadStringTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProgramResources(); }
};

// String 1007 is "ScreenSaver." (12 bytes) followed by seven double-byte characters.
TEST_F(LoadStringTest, CutsToTheBufferWithoutSplittingADoubleByteCharacter) {
  const std::string full = platform::Utf8ToCp932("ScreenSaver.ケルミナの壁紙");
  ASSERT_EQ(full.size(), 26u);
  struct Case {
    int size;
    std::size_t expected;
  };
  // One byte goes to the ending zero. Size 26 leaves 25, room for 12 single bytes and six pairs,
  // so 24 are copied; size 15 leaves 14, which is 12 and one pair.
  for (const Case c :
       {Case{40, 26}, Case{27, 26}, Case{26, 24}, Case{15, 14}, Case{14, 12}, Case{13, 12}, Case{2, 1}, Case{1, 0}}) {
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(LoadString(1, 1007, buffer, c.size), static_cast<int>(c.expected)) << c.size;
    EXPECT_EQ(std::string(buffer), full.substr(0, c.expected)) << c.size;
  }
}

TEST_F(LoadStringTest, AMissingStringGivesAnEmptyBuffer) {
  char buffer[8] = "old";
  EXPECT_EQ(LoadString(1, 999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(LoadStringTest, ANonPositiveSizeWritesNothing) {
  char buffer[4] = "old";
  EXPECT_EQ(LoadString(1, 1007, buffer, 0), 0);
  EXPECT_EQ(LoadString(1, 1007, buffer, -5), 0);
  EXPECT_EQ(LoadString(1, 1007, nullptr, 10), 0);
  EXPECT_STREQ(buffer, "old");
}

}  // namespace
