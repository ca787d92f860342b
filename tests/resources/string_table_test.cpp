/*
 * Loads the program's string resources by number and checks their lengths and wording. The
 * resources are registered before each test, and the texts come back as CP932 bytes, so Japanese
 * expectations are converted from UTF-8 before comparing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/cp932.h"
#include "platform/win16.h"
#include "resources/resources.h"

namespace {

class StringTable : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProgramResources(); }
  // The size is the one passed on to LoadString and must not exceed the 256 bytes here.
  static std::string Load(UINT id, int size) {
    char buffer[256];
    LoadString(1, id, buffer, size);
    return buffer;
  }
};

// Each text fits the buffer the program loads it into, so none is cut.
TEST_F(StringTable, EveryTextFitsItsBuffer) {
  struct Entry {
    UINT id;
    int size;
  };
  for (const Entry e : {Entry{1000, 22}, Entry{1001, 13}, Entry{1002, 22}, Entry{1003, 16}, Entry{1004, 255},
                        Entry{1005, 30}, Entry{1006, 255}, Entry{1007, 40}, Entry{1008, 255}, Entry{1009, 13}}) {
    char buffer[256];
    const int length = LoadString(1, e.id, buffer, e.size);
    EXPECT_GT(length, 0) << e.id;
    // A cut text would have length size - 1, so the length must stay below that. For 1009 the
    // buffer is 13 and control.hlp has 11 characters, which is less than 12.
    EXPECT_LT(length, e.size - 1) << e.id;
  }
}

TEST_F(StringTable, NamesOfTheProfileAndHelp) {
  EXPECT_EQ(Load(1000, 22), "PWProtected");
  EXPECT_EQ(Load(1001, 13), "quib.ini");
  EXPECT_EQ(Load(1009, 13), "control.hlp");
  EXPECT_EQ(Load(1007, 40), platform::Utf8ToCp932("ScreenSaver.ケルミナの壁紙"));
  // An ASCII blank between the two words, as the stored password's section has it.
  EXPECT_EQ(Load(1002, 22), platform::Utf8ToCp932("スクリーン") + " " + platform::Utf8ToCp932("セーバー"));
}

TEST_F(StringTable, MessagesKeepBothFullStopsAndTheirLineFeeds) {
  // A full-width stop, then an ASCII one, then two line feeds; the order matters to the search.
  const std::string stops = platform::Utf8ToCp932("。.\n\n");
  EXPECT_NE(Load(1006, 255).find(stops), std::string::npos);
  EXPECT_NE(Load(1008, 255).find(stops), std::string::npos);
  EXPECT_NE(Load(1004, 255).find(platform::Utf8ToCp932("。\n\n入力")), std::string::npos);
}

}  // namespace
