#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"

namespace {

using platform::testing::HeadlessSession;

// Numbers from 0xC000 upward; the same name in any letter case (ASCII
// letters only: double-byte characters are compared as they are) gets the
// same number; no name gets 0.
TEST(RegisterWindowMessage, NumbersNamesWithoutRegardToCase) {
  HeadlessSession session;
  const UINT first = RegisterWindowMessage("ScreenSaver.\x83\x50\x83\x8B");
  EXPECT_GE(first, REGISTERED_MESSAGE_FIRST);
  EXPECT_EQ(RegisterWindowMessage("SCREENSAVER.\x83\x50\x83\x8B"), first);
  EXPECT_EQ(RegisterWindowMessage("screensaver.\x83\x50\x83\x8B"), first);
  // 0x83 0x70 is another character than 0x83 0x50, though 0x70 is 'p' and 0x50 'P'.
  const UINT other = RegisterWindowMessage("ScreenSaver.\x83\x70\x83\x8B");
  EXPECT_NE(other, first);
  EXPECT_GE(other, REGISTERED_MESSAGE_FIRST);
  EXPECT_EQ(RegisterWindowMessage(""), 0);
  EXPECT_EQ(RegisterWindowMessage(nullptr), 0);
}

TEST(RegisterWindowMessage, StartsAfreshWithThePlatform) {
  UINT first = 0;
  {
    HeadlessSession session;
    RegisterWindowMessage("Something");
    first = RegisterWindowMessage("Other");
  }
  HeadlessSession session;
  EXPECT_LT(RegisterWindowMessage("Other"), first);
}

}  // namespace
