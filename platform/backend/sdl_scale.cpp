/*
 * Chooses the whole-number window scale and does the arithmetic that goes with it. DesktopScale
 * takes a valid environment value first, then the Xft.dpi resource when SDL runs on x11, then the
 * resolution SDL reports for display 0, and settles for 1 when none of them answers. ScaleForDpi
 * turns a resolution into a factor; ScaledUp, ScaledDown and EnlargedPixels apply a factor to
 * rectangles, single coordinates and pixels.
 */
#include "platform/backend/sdl_scale.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/application_name.h"

namespace platform {

namespace {

constexpr double BASE_DPI = 96.0;
constexpr double LEAST_SCALED_DPI = 144.0;
constexpr std::string_view XFT_DPI = "Xft.dpi:";
constexpr std::string_view BLANKS = " \t";
constexpr const char* SCALE_VARIABLE = "QUIB_SCALE";

// Opens a connection of its own for the one lookup. The resource string belongs to that
// connection, so it is parsed before the display is closed.
std::optional<double> X11ResourceDpi() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  const char* resources = XResourceManagerString(display);
  std::optional<double> dpi = resources ? XftDpi(resources) : std::nullopt;
  XCloseDisplay(display);
  return dpi;
}

std::optional<double> DisplayDpi() {
  float horizontal = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) != 0 || horizontal <= 0) return std::nullopt;
  return horizontal;
}

std::optional<int> ScaleFromEnvironment() {
  const char* value = std::getenv(SCALE_VARIABLE);
  if (value == nullptr || value[0] == '\0') return std::nullopt;
  std::optional<int> scale = ParseScale(value);
  if (!scale) {
    std::fprintf(stderr, "%s: %s=%s is not a whole number from 1 to %d; ignored\n", ApplicationName().c_str(),
                 SCALE_VARIABLE, value, MAX_SCALE);
  }
  return scale;
}

}  // namespace

int ScaleForDpi(double dpi) {
  // Written as a negated >= so that NaN, for which every comparison is false, also gives 1.
  if (!(dpi >= LEAST_SCALED_DPI)) return 1;
  // The nearest whole factor, halves rounding up: 144 dpi (1.5 x 96) is
  // already twice the 96 dpi the dialogs were made for.
  return std::min(MAX_SCALE, static_cast<int>(dpi / BASE_DPI + 0.5));
}

std::optional<int> ParseScale(std::string_view text) {
  int scale = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // The number must fill the whole text: "2x" and "1.5" stop early at a character that is no
  // digit, and an empty text is an error at once.
  if (error != std::errc() || end != text.data() + text.size() || scale < 1 || scale > MAX_SCALE) return std::nullopt;
  return scale;
}

std::optional<double> XftDpi(std::string_view resources) {
  while (!resources.empty()) {
    std::string_view line = resources.substr(0, resources.find('\n'));
    // The last line may lack its newline; the minimum keeps the removal within the text.
    resources.remove_prefix(std::min(resources.size(), line.size() + 1));
    if (!line.starts_with(XFT_DPI)) continue;
    line.remove_prefix(XFT_DPI.size());
    // A line of blanks alone gives npos here, which the minimum turns into the whole line; the
    // number then fails to parse and the search goes on.
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(BLANKS)));
    double dpi = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), dpi);
    if (error == std::errc() && end != line.data()) return dpi;
  }
  return std::nullopt;
}

int DesktopScale() {
  if (std::optional<int> chosen = ScaleFromEnvironment()) return *chosen;
  std::optional<double> dpi;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && SDL_strcmp(driver, "x11") == 0) dpi = X11ResourceDpi();
  if (!dpi) dpi = DisplayDpi();
  return dpi ? ScaleForDpi(*dpi) : 1;
}

Rect ScaledUp(const Rect& r, int scale) { return {r.left * scale, r.top * scale, r.right * scale, r.bottom * scale}; }

// Plain division rounds towards zero, so negatives are rounded away from it: -1 at scale 2 gives
// -((1 + 1) / 2) = -1, not 0.
int ScaledDown(int value, int scale) { return value >= 0 ? value / scale : -((-value + scale - 1) / scale); }

std::vector<std::uint32_t> EnlargedPixels(const Surface& surface, const Rect& part, int scale) {
  const auto times = static_cast<std::size_t>(scale);
  const std::size_t width = static_cast<std::size_t>(part.width()) * times;
  std::vector<std::uint32_t> pixels(width * static_cast<std::size_t>(part.height()) * times);
  auto out = pixels.begin();
  for (int y = part.top; y < part.bottom; ++y) {
    const auto rowStart = out;
    const std::uint32_t* source = surface.row(y);
    for (int x = part.left; x < part.right; ++x) out = std::fill_n(out, times, source[x]);
    // The row was widened once above; its other scale - 1 lines are copies. A 2x1 part at scale 3
    // makes one row of 6 pixels and copies it twice, 18 in all.
    for (int copy = 1; copy < scale; ++copy)
      out = std::copy(rowStart, rowStart + static_cast<std::ptrdiff_t>(width), out);
  }
  return pixels;
}

}  // namespace platform
