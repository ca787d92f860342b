// render_icon: the program's desktop icon at a given size, drawn by the
// saver's own plotter: one built-in parameter set, plotted on black into a
// square window of that size, written to a PNG file. The build makes the
// installed icons with it.
//
//   render_icon <size> <out.png>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"
#include "platform/backend/headless_backend.h"
#include "platform/core/surface.h"
#include "platform/gdi/device_context.h"
#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/win16.h"

namespace {

constexpr int EXIT_USAGE = 1;
constexpr int EXIT_NO_WINDOW = 2;
constexpr int EXIT_WRITE_FAILED = 3;

constexpr int MIN_SIZE = 16;
constexpr int MAX_SIZE = 1024;
// The built-in set the icon shows, drawn for as many points as the saver
// draws of a pattern by default: the orbit grows outwards, so every size
// shows the same picture.
constexpr int ICON_SET = 7;
constexpr long ICON_POINTS = DEFAULT_THOUSANDS_PER_PATTERN * POINTS_PER_THOUSAND;
constexpr char ICON_CLASS[] = "QuibIcon";

LRESULT IconProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

std::optional<int> SizeOf(const std::string& text) {
  std::size_t used = 0;
  int size = 0;
  try {
    size = std::stoi(text, &used);
  } catch (...) {
    return std::nullopt;
  }
  if (used != text.size() || size < MIN_SIZE || size > MAX_SIZE) return std::nullopt;
  return size;
}

// Plots the icon's set into the window and copies its client area.
platform::Surface Plot(HWND window, int size) {
  parameterStore.current = parameterStore.slots[ICON_SET];
  const HDC dc = GetDC(window);
  const RECT area = {0, 0, static_cast<std::int16_t>(size), static_cast<std::int16_t>(size)};
  PlotSetup(area);
  ClearArea(window, dc);
  for (long i = 0; i < ICON_POINTS; ++i) PlotStep(dc);
  platform::Surface picture(size, size, 0);
  const platform::DeviceContext* context = platform::FindDeviceContext(dc);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      picture.setPixel(x, y, context->surface->pixel(context->originX + x, context->originY + y));
    }
  }
  ReleaseDC(window, dc);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<int> size = argc == 3 ? SizeOf(argv[1]) : std::nullopt;
  if (!size) {
    std::fprintf(stderr, "usage: render_icon <size %d...%d> <out.png>\n", MIN_SIZE, MAX_SIZE);
    return EXIT_USAGE;
  }
  platform::StartPlatform({"render_icon", std::make_unique<platform::HeadlessBackend>(*size, *size)});
  WNDCLASS iconClass = {};
  iconClass.lpfnWndProc = IconProc;
  iconClass.lpszClassName = ICON_CLASS;
  RegisterClass(&iconClass);
  const HWND window = CreateWindow(ICON_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, *size, *size, 0, 0, 0, nullptr);
  if (window == 0) {
    std::fprintf(stderr, "render_icon: no window of %dx%d\n", *size, *size);
    return EXIT_NO_WINDOW;
  }
  const platform::Surface picture = Plot(window, *size);
  platform::StopPlatform();
  std::string error;
  if (!platform::WritePng(picture, argv[2], &error)) {
    std::fprintf(stderr, "render_icon: %s\n", error.c_str());
    return EXIT_WRITE_FAILED;
  }
  return 0;
}
