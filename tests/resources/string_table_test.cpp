/*
 * Checks the program's string resources as LoadString hands them out once RegisterProgramResources
 * has run. One table pairs string ids with the sizes of their ResourceStrings members; the length
 * check walks it, and Load looks up its limit there. Expected Japanese texts are written in UTF-8
 * and converted, because the loaded ones are CP932.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "params/resource_strings.h"
#include "platform/core/cp932.h"
#include "platform/win16.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

namespace {

// Each string with the size of the buffer the program loads it into.
struct Entry {
  UINT id;
  int size;
};

constexpr int SizeOf(std::size_t bytes) { return static_cast<int>(bytes); }

// Load knows only the ids listed here, and no size may exceed the 256 bytes of the local buffers
// below.
constexpr Entry STRINGS[] = {
    {IDS_PASSWORD_FLAG_KEY, SizeOf(sizeof ResourceStrings::passwordFlagKey)},
    {IDS_PROFILE_FILE_NAME, SizeOf(sizeof ResourceStrings::profileFileName)},
    {IDS_PASSWORD_SECTION, SizeOf(sizeof ResourceStrings::passwordSection)},
    {IDS_PASSWORD_KEY, SizeOf(sizeof ResourceStrings::passwordKey)},
    {IDS_PASSWORD_MISMATCH_TEXT, SizeOf(sizeof ResourceStrings::passwordMismatchText)},
    {IDS_PASSWORD_CHANGE_CAPTION, SizeOf(sizeof ResourceStrings::passwordChangeCaption)},
    {IDS_WRONG_OLD_PASSWORD_TEXT, SizeOf(sizeof ResourceStrings::wrongOldPasswordText)},
    {IDS_APP_NAME, SizeOf(sizeof ResourceStrings::appName)},
    {IDS_HELP_MEMORY_TEXT, SizeOf(sizeof ResourceStrings::helpMemoryText)},
    {IDS_HELP_FILE_NAME, SizeOf(sizeof ResourceStrings::helpFileName)},
};

class StringTable : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProgramResources(); }
  static std::string Load(UINT id) {
    for (const Entry& e : STRINGS) {
      if (e.id != id) continue;
      char buffer[256];
      LoadString(1, id, buffer, e.size);
      return buffer;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so an empty string is still
    // returned.
    ADD_FAILURE() << "no string " << id;
    return {};
  }
};

// Each text fits the buffer the program loads it into, so none is cut.
TEST_F(StringTable, EveryTextFitsItsBuffer) {
  for (const Entry& e : STRINGS) {
    char buffer[256];
    const int length = LoadString(1, e.id, buffer, e.size);
    EXPECT_GT(length, 0) << e.id;
    // In a buffer of 16, LoadString can return at most 15, a length that an exact fit and a cut
    // text share; only 14 or less passes.
    EXPECT_LT(length, e.size - 1) << e.id;
  }
}

TEST_F(StringTable, NamesOfTheProfileAndHelp) {
  EXPECT_EQ(Load(IDS_PASSWORD_FLAG_KEY), "PWProtected");
  EXPECT_EQ(Load(IDS_PROFILE_FILE_NAME), "quib.ini");
  EXPECT_EQ(Load(IDS_HELP_FILE_NAME), "control.hlp");
  EXPECT_EQ(Load(IDS_APP_NAME), platform::Utf8ToCp932("ScreenSaver.ケルミナの壁紙"));
  // An ASCII blank between the two words, as the stored password's section has it.
  EXPECT_EQ(Load(IDS_PASSWORD_SECTION), platform::Utf8ToCp932("スクリーン") + " " + platform::Utf8ToCp932("セーバー"));
}

TEST_F(StringTable, MessagesKeepBothFullStopsAndTheirLineFeeds) {
  // A double-byte full stop, an ASCII one and two line feeds, five bytes in CP932. The mismatch
  // text below has only the double-byte stop.
  const std::string stops = platform::Utf8ToCp932("。.\n\n");
  EXPECT_NE(Load(IDS_WRONG_OLD_PASSWORD_TEXT).find(stops), std::string::npos);
  EXPECT_NE(Load(IDS_HELP_MEMORY_TEXT).find(stops), std::string::npos);
  EXPECT_NE(Load(IDS_PASSWORD_MISMATCH_TEXT).find(platform::Utf8ToCp932("。\n\n入力")), std::string::npos);
}

}  // namespace
