/*
 * Checks that the modifier mask of an X event splits into separate flags, with Mod1 read as Alt,
 * Mod4 as Super, and Lock and Mod2 setting none.
 */
#include <gtest/gtest.h>

#include "platform/backend/x11/x11_keys.h"
#include "platform/win16.h"

namespace platform {
namespace {

TEST(X11KeysTest, ModifiersFromTheEventState) {
  X11KeyState keys = KeyStateFromX11(ShiftMask | Mod4Mask);
  EXPECT_TRUE(keys.shift);
  EXPECT_FALSE(keys.control);
  EXPECT_FALSE(keys.alt);
  EXPECT_TRUE(keys.super);
  keys = KeyStateFromX11(ControlMask | Mod1Mask | LockMask | Mod2Mask);
  EXPECT_FALSE(keys.shift);
  EXPECT_TRUE(keys.control);
  EXPECT_TRUE(keys.alt);
  EXPECT_FALSE(keys.super);
}

}  // namespace
}  // namespace platform
