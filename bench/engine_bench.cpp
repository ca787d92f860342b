// The drawing loop's cost: the map's recurrence alone (the chain of one
// orbit's steps, each waiting on the one before: the floor of a plotter
// that draws one orbit), one PlotStep into a full-HD window, and one
// SaverTick of 80 and of 65535 points, alone and with its frame taken.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/orbit.h"
#include "engine/pattern_schedule.h"
#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"
#include "platform/core/surface.h"
#include "platform/testing/headless_session.h"
#include "platform/user/window.h"
#include "platform/user/window_tree.h"
#include "program/program.h"

namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr char BENCH_CLASS[] = "EngineBenchWindow";

LRESULT BenchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A full-HD headless screen with one popup window covering it.
class FullScreenWindow {
 public:
  FullScreenWindow() {
    WNDCLASS wc{};
    wc.lpfnWndProc = BenchWindowProc;
    wc.hInstance = programInstance;
    wc.lpszClassName = BENCH_CLASS;
    RegisterClass(&wc);
    window_ = CreateWindow(BENCH_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0,
                           programInstance, nullptr);
  }
  ~FullScreenWindow() {
    DestroyWindow(window_);
    UnregisterClass(BENCH_CLASS, programInstance);
  }
  HWND handle() const { return window_; }
  platform::Surface& surface() const { return *platform::LookupWindow(window_)->surface; }

 private:
  platform::testing::HeadlessSession session_{SCREEN_WIDTH, SCREEN_HEIGHT};
  HWND window_ = 0;
};

// Steps in a row with the point in registers; only the end point leaves them.
constexpr int BARE_ORBIT_RUN = 4096;

void BM_BareOrbit(benchmark::State& state) {
  const ParameterSet set = parameterStore.slots[0];
  OrbitPoint p{0.0, 0.0};
  for (auto _ : state) {
    for (int i = 0; i < BARE_ORBIT_RUN; ++i) p = StepOrbit(set.A, set.B, set.C, p);
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations() * BARE_ORBIT_RUN);
}
BENCHMARK(BM_BareOrbit);

void BM_PlotStep(benchmark::State& state) {
  ReinitialiseParameterStore();
  FullScreenWindow window;
  NextParameterSet();
  RECT area;
  GetClientRect(window.handle(), &area);
  PlotSetup(area);
  const HDC dc = GetDC(window.handle());
  for (auto _ : state) PlotStep(dc);
  ReleaseDC(window.handle(), dc);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlotStep);

// Default settings but for the points per tick, so that a pattern switch
// (with its clearing of the screen) comes every few ticks, as it does in use.
void BM_SaverTick(benchmark::State& state) {
  ReinitialiseParameterStore();
  FullScreenWindow window;
  saverSettings = {300000, static_cast<UINT>(state.range(0)), 0, 0};
  ResetSchedule();
  for (auto _ : state) SaverTick(window.handle());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaverTick)->Arg(80)->Arg(65535)->Unit(benchmark::kMicrosecond);

// Memory written between ticks, as the rest of the machine does while the
// saver sleeps: more than the last-level cache holds.
constexpr std::size_t OTHER_WORK_BYTES = 96u << 20;
constexpr std::size_t CACHE_LINE = 64;

// A tick and its frame as the Xlib display takes it: the surface's changes
// move to the window's record, which is sent and cleared, so that every
// tick's pixels are recorded one by one, and the surface holds its pixels
// until they are read, as in the saver on X11 (in BM_SaverTick the record
// overflows after two ticks and keeps only tiles, and the pixels are stored).
// With the argument "cold" 1, the caches are emptied between ticks (not
// timed), as they are for a saver that sleeps 15 ms between them.
void BM_SaverFrame(benchmark::State& state) {
  ReinitialiseParameterStore();
  FullScreenWindow window;
  saverSettings = {300000, static_cast<UINT>(state.range(0)), 0, 0};
  ResetSchedule();
  platform::Surface& surface = window.surface();
  surface.storePixelsWhenRead(true);
  platform::ChangedArea shown;
  shown.keepPoints(true);
  platform::TakeChanges(surface, nullptr, shown);
  std::vector<char> otherWork(state.range(1) != 0 ? OTHER_WORK_BYTES : 0);
  for (auto _ : state) {
    if (!otherWork.empty()) {
      state.PauseTiming();
      for (std::size_t i = 0; i < otherWork.size(); i += CACHE_LINE) ++otherWork[i];
      benchmark::ClobberMemory();
      state.ResumeTiming();
    }
    SaverTick(window.handle());
    platform::TakeChanges(surface, &surface, shown);
    benchmark::DoNotOptimize(shown.points());
    shown.clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaverFrame)
    ->ArgNames({"points", "cold"})
    ->Args({65535, 0})
    ->Args({65535, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
