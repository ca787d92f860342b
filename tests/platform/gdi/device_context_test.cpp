/*
 * Exercises the table that turns device context handles into stored contexts: a handle resolves
 * until it is destroyed, and a stored context keeps its address while others are added. A distinct
 * originX in each context serves as its identity in the checks.
 */
#include "platform/gdi/device_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(DeviceContextTable, HandlesFindTheirContextUntilDestroyed) {
  Surface surface(4, 4);
  std::vector<HDC> handles;
  for (int i = 0; i < 100; ++i) {
    DeviceContext dc{.surface = &surface, .originX = i};
    handles.push_back(CreateDeviceContext(dc));
  }
  DeviceContext* first = FindDeviceContext(handles[0]);
  for (int i = 0; i < 100; ++i) {
    const HDC handle = handles[static_cast<std::size_t>(i)];
    ASSERT_NE(handle, 0);
    ASSERT_NE(FindDeviceContext(handle), nullptr);
    EXPECT_EQ(FindDeviceContext(handle)->originX, i);
  }
  EXPECT_EQ(FindDeviceContext(handles[0]), first);  // growing the table moved nothing

  DestroyDeviceContext(handles[5]);
  EXPECT_EQ(FindDeviceContext(handles[5]), nullptr);
  DestroyDeviceContext(handles[5]);  // a second destroy is harmless
  const HDC reused = CreateDeviceContext(DeviceContext{.surface = &surface, .originX = 500});
  EXPECT_EQ(FindDeviceContext(reused)->originX, 500);
  // The neighbour of the freed entry shows that the destroy and the new context left it alone.
  EXPECT_EQ(FindDeviceContext(handles[6])->originX, 6);

  for (const HDC h : handles) DestroyDeviceContext(h);
  DestroyDeviceContext(reused);
  EXPECT_EQ(FindDeviceContext(0), nullptr);
}

}  // namespace
}  // namespace platform
