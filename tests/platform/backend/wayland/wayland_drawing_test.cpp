// What the Wayland backend commits of a window's surface: the whole buffer
// first, then only what changed, a few points named one by one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/wayland/wayland_backend.h"
#include "platform/core/pixel_writer.h"
#include "tests/platform/backend/wayland/test_compositor.h"

namespace platform::testing {
namespace {

constexpr HWND SAVER = 1;
constexpr int WIDTH = 800;  // the test compositor's output
constexpr int HEIGHT = 600;
constexpr std::uint32_t RED = 0xFF0000;

class WaylandDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("WAYLAND_SOCKET", std::to_string(compositor.takeClientFd()).c_str(), 1);
    std::string error;
    backend = CreateWaylandBackend(nullptr, &error);
    ASSERT_NE(backend, nullptr) << error;
    TopLevelDesc desc;
    desc.screenRect = {0, 0, WIDTH, HEIGHT};
    desc.policy.frame = WindowFrame::FullScreen;
    desc.policy.layer = StackingLayer::AboveAll;
    desc.policy.grab = InputGrab::KeyboardAndPointer;
    ASSERT_TRUE(backend->createWindow(SAVER, desc));
  }

  // Presents the surface and lets the backend run until the compositor
  // has one more commit with a buffer; that commit.
  CompositorRecord::Commit PresentAndTakeCommit() {
    const std::size_t before = compositor.record().commits.size();
    backend->present(SAVER, surface);
    for (int tries = 0; tries < 500; ++tries) {
      backend->waitEvent(backend->now() + 10);
      const CompositorRecord record = compositor.record();
      if (record.commits.size() > before && record.commits.back().width > 0) return record.commits.back();
    }
    ADD_FAILURE() << "nothing was committed";
    return {};
  }

  TestCompositor compositor{{.sessionLock = false, .refuseLock = false, .layerShell = true, .keepPixels = true}};
  std::unique_ptr<Backend> backend;
  Surface surface{WIDTH, HEIGHT};
};

TEST_F(WaylandDrawing, TheFirstFrameIsAllOfItThenOnlyTheChangedPoints) {
  const CompositorRecord::Commit first = PresentAndTakeCommit();
  EXPECT_EQ(first.width, WIDTH);
  EXPECT_EQ(first.height, HEIGHT);
  ASSERT_EQ(first.damage.size(), 1u);
  EXPECT_EQ(first.damage[0], (std::array<int, 4>{0, 0, WIDTH, HEIGHT}));

  surface.plot(0, 0, RED);
  surface.plot(400, 300, RED);
  surface.plot(799, 599, RED);
  const CompositorRecord::Commit points = PresentAndTakeCommit();
  EXPECT_EQ(points.topLeft, RED);  // the pixels are in the buffer
  EXPECT_EQ(points.damage, (std::vector<std::array<int, 4>>{{0, 0, 1, 1}, {400, 300, 1, 1}, {799, 599, 1, 1}}));
}

// Many points are named by the tiles they changed, never by more
// rectangles than the changed area keeps.
TEST_F(WaylandDrawing, ManyPointsAreDamagedByTheirTiles) {
  PresentAndTakeCommit();
  for (int i = 0; i < 1000; ++i) surface.plot((i * 37) % WIDTH, (i * 11) % HEIGHT, RED);
  const CompositorRecord::Commit many = PresentAndTakeCommit();
  EXPECT_GT(many.damage.size(), 0u);
  EXPECT_LE(many.damage.size(), ChangedArea::MAX_RECTS);
  for (int i = 0; i < 1000; ++i) {
    const int x = (i * 37) % WIDTH;
    const int y = (i * 11) % HEIGHT;
    bool named = false;
    for (const auto& [left, top, width, height] : many.damage) {
      named = named || (x >= left && x < left + width && y >= top && y < top + height);
    }
    ASSERT_TRUE(named) << "the point " << x << ", " << y << " changed unnamed";
  }
}

// Frames drawn as the saver draws them (batches of points through a pixel
// writer, fills of part of it, clears of all of it) with now and then
// a plot or a write through a row that no record keeps as drawing: each
// buffer committed, the two taken in turn, holds exactly the surface's pixels.
TEST_F(WaylandDrawing, EveryBufferCommittedHoldsTheSurfacesPixels) {
  constexpr std::uint32_t COLOURS[] = {0x0000F8, 0x00F800, 0xF80000, 0xF8F8F8};
  PresentAndTakeCommit();
  std::mt19937 random(11);
  for (int frame = 0; frame < 24; ++frame) {
    if (frame % 5 == 0) surface.fill(surface.bounds(), 0);
    PixelWriter writer(surface, surface.bounds(), 0, 0);
    for (std::size_t left = 3000; left > 0;) {
      const std::size_t batch = writer.begin(left);
      for (std::size_t i = 0; i < batch; ++i) {
        writer.set(static_cast<int>(random() % WIDTH), static_cast<int>(random() % HEIGHT),
                   COLOURS[(left - i) / 500 % 4]);
      }
      writer.end();
      left -= batch;
    }
    if (frame % 4 == 1) surface.fill({100, 100, 300, 200}, 0x404040);
    if (frame % 6 == 2) {
      for (int i = 0; i < 40; ++i)
        surface.plot(static_cast<int>(random() % WIDTH), static_cast<int>(random() % HEIGHT), RED);
    }
    if (frame % 7 == 3) {
      surface.row(10)[20] = 0xABCDEF;
      surface.markDirty({20, 10, 21, 11});
    }
    PresentAndTakeCommit();
    const std::vector<std::uint32_t> shown = compositor.record().lastPixels;
    const Surface expected(surface);  // read through a copy: the surface's own pixels stay held
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(WIDTH * HEIGHT));
    int differ = 0;
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) differ += shown[static_cast<std::size_t>(y * WIDTH + x)] != expected.pixel(x, y);
    }
    ASSERT_EQ(differ, 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace platform::testing
