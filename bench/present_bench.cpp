// The cost of showing the saver's drawing on a desktop: a full-HD window
// surface that got 80 new points (one tick at the default settings) is
// presented and shown, as the SDL backend does once per display frame. Two
// stand-ins for a display: SDL's offscreen driver and its dummy driver. With
// no GPU on either, the backend draws into the window's framebuffer (the
// label says which way it went). CPU time counts every thread of the process
// (a software GL would render on worker threads).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "platform/backend/sdl_backend.h"

namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr int POINTS_PER_TICK = 80;
constexpr HWND BENCH_WINDOW = 1;
constexpr std::uint32_t POINT_COLOUR = 0xFFFF00;

std::string PresenterName() {
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "window framebuffer";
  return std::string("texture of the ") + info.name + " renderer";
}

// The video driver SDL starts with, for as long as it lives; then what was set before.
class VideoDriverChoice {
 public:
  explicit VideoDriverChoice(const char* driver) {
    if (const char* before = std::getenv(VARIABLE)) before_ = before;
    setenv(VARIABLE, driver, 1);
  }
  VideoDriverChoice(const VideoDriverChoice&) = delete;
  VideoDriverChoice& operator=(const VideoDriverChoice&) = delete;
  ~VideoDriverChoice() {
    if (before_) {
      setenv(VARIABLE, before_->c_str(), 1);
    } else {
      unsetenv(VARIABLE);
    }
  }

 private:
  static constexpr const char* VARIABLE = "SDL_VIDEODRIVER";
  std::optional<std::string> before_;
};

void BM_PresentFullHD(benchmark::State& state, const char* videoDriver) {
  VideoDriverChoice driver(videoDriver);  // overrides what `make bench` sets
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::CreateSdlBackend(&error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto& sdl = static_cast<platform::SdlBackend&>(*backend);
  if (platform::Made made = sdl.createWindow(BENCH_WINDOW, {{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, "present"}); !made) {
    state.SkipWithError(made.reason().c_str());
    return;
  }
  platform::Surface surface(SCREEN_WIDTH, SCREEN_HEIGHT);
  sdl.present(BENCH_WINDOW, surface);
  sdl.showChangedWindows();  // the first frame uploads the whole surface
  state.SetLabel(PresenterName());

  // The orbit's points land all over the screen: their bounding rectangle spans
  // most of it, while the tiles they touch are a few dozen.
  std::minstd_rand random(1);
  for (auto _ : state) {
    for (int i = 0; i < POINTS_PER_TICK; ++i) {
      surface.setPixel(static_cast<int>(random() % SCREEN_WIDTH), static_cast<int>(random() % SCREEN_HEIGHT),
                       POINT_COLOUR);
    }
    sdl.present(BENCH_WINDOW, surface);
    sdl.showChangedWindows();
  }
  sdl.destroyWindow(BENCH_WINDOW);
}
BENCHMARK_CAPTURE(BM_PresentFullHD, offscreen, "offscreen")->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentFullHD, dummy, "dummy")->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
