/*
 * Tests resource lookup at two levels. The first tests go through the Win16 calls, where a found
 * resource is loaded to get a handle, the handle is locked to reach the bytes, and unlocking and
 * freeing follow. They use the global program table, which the fixture swaps for two small
 * entries. The last test works on a table of its own and covers strings, dialogs, icons and help
 * topics.
 */
#include "platform/kernel/resources.h"

#include <gtest/gtest.h>

#include "platform/win16.h"
#include "resources/resources.h"

namespace platform {
namespace {

class ResourceCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptying the table first means a lookup can find only the two entries added here.
    ProgramResources().clear();
    ProgramResources().addData("RCDATA", "Bytes", {1, 2, 3});
    ProgramResources().addData("WAVE", "#7", {9});
  }
  // The table is shared by the whole process, so the program's own resources must be put back for
  // later tests.
  void TearDown() override { RegisterProgramResources(); }
};

TEST_F(ResourceCalls, FindAndLoadByNameOrNumberWithoutRegardToCase) {
  const HRSRC bytes = FindResource(1, "bytes", "RcData");
  ASSERT_NE(bytes, 0);
  EXPECT_EQ(FindResource(1, "BYTES", "rcdata"), bytes);
  EXPECT_EQ(SizeofResource(1, bytes), 3u);
  const HGLOBAL loaded = LoadResource(1, bytes);
  ASSERT_NE(loaded, 0);
  const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[2], 3);

  const HRSRC numbered = FindResource(1, MAKEINTRESOURCE(7), "wave");
  ASSERT_NE(numbered, 0);
  EXPECT_NE(numbered, bytes);
  // A number and its "#7" spelling name the same entry, so both give the same handle.
  EXPECT_EQ(FindResource(1, "#7", "WAVE"), numbered);
  EXPECT_EQ(SizeofResource(1, numbered), 1u);
}

TEST_F(ResourceCalls, MissingResourcesAndBadHandlesGiveNone) {
  EXPECT_EQ(FindResource(1, "Sound", "RCDATA"), 0);
  EXPECT_EQ(FindResource(1, "Bytes", "WAVE"), 0);
  EXPECT_EQ(FindResource(1, MAKEINTRESOURCE(8), "WAVE"), 0);
  EXPECT_EQ(FindResource(1, nullptr, "WAVE"), 0);
  EXPECT_EQ(LoadResource(1, 0), 0);
  EXPECT_EQ(LoadResource(1, 0x7FFF), 0);
  EXPECT_EQ(LockResource(0x7FFF), nullptr);
  EXPECT_EQ(SizeofResource(1, 0), 0u);
  // FreeResource reports failure as TRUE, the reverse of most calls.
  EXPECT_EQ(FreeResource(0x7FFF), TRUE);
}

TEST_F(ResourceCalls, LockUnlockAndFreeCountAsWindowsDoes) {
  const HGLOBAL loaded = LoadResource(1, FindResource(1, "Bytes", "RCDATA"));
  ASSERT_NE(LockResource(loaded), nullptr);
  ASSERT_NE(LockResource(loaded), nullptr);
  // Two locks need two unlocks: TRUE means a lock remains, and FALSE means none does.
  EXPECT_EQ(GlobalUnlock(loaded), TRUE);   // one lock left
  EXPECT_EQ(GlobalUnlock(loaded), FALSE);  // unlocked
  EXPECT_EQ(GlobalUnlock(loaded), FALSE);
  EXPECT_EQ(FreeResource(loaded), FALSE);  // success
  EXPECT_EQ(LockResource(loaded), nullptr);
  // A second free of the same handle fails and does no harm.
  EXPECT_EQ(FreeResource(loaded), TRUE);
}

TEST_F(ResourceCalls, AHandleOutlivingTheTableFindsNothing) {
  const HGLOBAL loaded = LoadResource(1, FindResource(1, "Bytes", "RCDATA"));
  ASSERT_NE(loaded, 0);
  ProgramResources().clear();
  // The handle does not keep the data alive; once the table is cleared it leads to null instead of
  // stale bytes.
  EXPECT_EQ(LockResource(loaded), nullptr);
  EXPECT_EQ(SizeofResource(1, loaded), 0u);
}

TEST(ResourceTable, LooksUpEachKindAndHelpFilesWithoutRegardToCase) {
  ResourceTable table;
  table.addString(1007, "x");
  table.addDialog(106, DialogTemplate{.caption = "c"});
  table.addIcon(100, IconImage{});
  table.addHelpTopic("control.hlp", 9000, HelpTopic{"t", "body"});
  ASSERT_NE(table.string(1007), nullptr);
  EXPECT_EQ(table.string(1008), nullptr);
  EXPECT_NE(table.dialog(106), nullptr);
  EXPECT_NE(table.icon(100), nullptr);
  EXPECT_TRUE(table.hasHelpFile("CONTROL.HLP"));
  // Stops the test on null, since the next line dereferences the same lookup.
  ASSERT_NE(table.helpTopic("Control.Hlp", 9000), nullptr);
  EXPECT_EQ(table.helpTopic("control.hlp", 9000)->text, "body");
  EXPECT_EQ(table.helpTopic("control.hlp", 9001), nullptr);
  EXPECT_EQ(table.helpTopic("other.hlp", 9000), nullptr);
  table.clear();
  EXPECT_EQ(table.string(1007), nullptr);
  EXPECT_FALSE(table.hasHelpFile("control.hlp"));
}

}  // namespace
}  // namespace platform
