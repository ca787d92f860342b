/*
 * Runs the whole saver on a list of one set, copies its screen from inside the run and compares
 * the copy with a picture drawn directly. The list and the setting must be written, and the
 * capture and the ending queued, before RunSaver starts; the comparison uses only what the capture
 * left in local variables.
 */
#include "tools/saver/memory_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/pattern_schedule.h"
#include "shell/saver_window.h"
#include "tests/shell/saver_flow.h"

// Sets by their four numbers in the test names' parameters.
void PrintTo(const ParameterSet& set, std::ostream* out) {
  *out << set.scale << ", " << set.A << ", " << set.B << ", " << set.C;
}

namespace {

using saver_testing::SaverFlow;

class SaverPicture : public SaverFlow, public testing::WithParamInterface<ParameterSet> {
 protected:
  // Writes a 16-bit count and then the raw bytes of the set, 2 + 32 = 34 bytes in all.
  void WriteList(const ParameterSet& set) {
    std::ofstream file(session.windowsDirectory() / "quib.dat", std::ios::binary);
    const std::int16_t count = 1;
    file.write(reinterpret_cast<const char*>(&count), sizeof count);
    file.write(reinterpret_cast<const char*>(&set), sizeof set);
  }
};

// The saver's screen after some ticks, pixel for pixel, is the picture of
// as many points of the same set on a picture of the screen's size.
TEST_P(SaverPicture, EqualsTheSaversScreen) {
  const ParameterSet set = GetParam();
  WriteList(set);
  WriteSetting("ドット数", "1000");
  std::vector<std::uint32_t> screen;
  LONG points = 0;
  int width = 0;
  int height = 0;
  // The step runs during RunSaver and fills the locals by reference. The point count is read in
  // the same step as the pixels, so that both describe the same moment.
  session.then(
      [&] {
        width = session.backend().screenWidth();
        height = session.backend().screenHeight();
        points = scheduleState.patternCounter;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) screen.push_back(session.pixel(saverWindow, x, y));
      },
      400);
  ThenEndSaver();
  ASSERT_EQ(RunSaver(), 0);
  ASSERT_GT(points, 1000);
  const platform::Surface picture = RenderSaverPicture(set, width, height, points);
  ASSERT_EQ(picture.width(), width);
  ASSERT_EQ(picture.height(), height);
  int lit = 0;
  int different = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The capture pushed the pixels row by row, so (x, y) is at y * width + x.
      const std::uint32_t expected = screen[static_cast<std::size_t>(y * width + x)];
      if (expected != 0) ++lit;
      if (picture.pixel(x, y) != expected) ++different;
    }
  }
  // Two black pictures would also agree, so the screen must show a real pattern.
  EXPECT_GT(lit, 500);
  EXPECT_EQ(different, 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, SaverPicture,
                         testing::Values(ParameterSet{20.0, 4.0, 0.25, 0.1}, ParameterSet{7.0, -0.04, 5.5, 0.02},
                                         ParameterSet{300.0, -200.0, 0.3, -39.2}),
                         [](const testing::TestParamInfo<ParameterSet>& tested) {
                           // Test names take letters and digits, not the points and minus signs of
                           // the parameters, so the index names each case.
                           return "Set" + std::to_string(tested.index);
                         });

}  // namespace
