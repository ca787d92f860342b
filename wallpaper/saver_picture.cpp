/*
 * Sets the current parameters, prepares the plotter and runs it in chunks, adding each finished
 * chunk to the shared counter. The counter serves display only, so relaxed ordering is enough.
 */
#include "wallpaper/saver_picture.h"

#include <algorithm>

#include "engine/plotter.h"

namespace {

constexpr std::int64_t PROGRESS_STEP = 1 << 20;
constexpr std::int64_t MAX_STEPS_A_CALL = 0xFFFF;  // PlotSteps counts in a UINT

}  // namespace

void DrawSaverPicture(HDC dc, const ParameterSet& set, int width, int height, std::int64_t points,
                      std::atomic<std::int64_t>* pointsDone) {
  SetCurrentParameters(set.scale, set.A, set.B, set.C);
  PlotSetup({0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)});
  for (std::int64_t done = 0; done < points;) {
    const std::int64_t steps = std::min(points - done, PROGRESS_STEP);
    // A full chunk of 1048576 steps takes 17 calls: 16 of 65535 and one of 16.
    for (std::int64_t left = steps; left > 0;) {
      const UINT batch = static_cast<UINT>(std::min<std::int64_t>(left, MAX_STEPS_A_CALL));
      PlotSteps(dc, batch);
      left -= batch;
    }
    done += steps;
    if (pointsDone != nullptr) pointsDone->fetch_add(steps, std::memory_order_relaxed);
  }
}
