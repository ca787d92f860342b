#include "platform/core/surface.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Surface, ClipsWritesAndTracksTheChangedPart) {
  Surface s(4, 3);
  s.clearDirty();
  s.setPixel(-1, 0, 0xFF);
  s.setPixel(4, 2, 0xFF);
  EXPECT_FALSE(s.dirty());
  s.setPixel(1, 1, 0x123456);
  s.fill({2, 2, 10, 10}, 0xABCDEF);
  EXPECT_EQ(s.pixel(1, 1), 0x123456u);
  EXPECT_EQ(s.pixel(3, 2), 0xABCDEFu);
  EXPECT_EQ(s.pixel(5, 5), 0u);
  EXPECT_EQ(s.dirtyRect(), (Rect{1, 1, 4, 3}));
}

}  // namespace platform
