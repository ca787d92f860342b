/*
 * Draws a one-line text bar on standard error, with the rate and remaining time worked out from
 * the average since construction. update() may be called often, as it returns early until a redraw
 * is due. The first draw sets shown_, which tells finish() that a line needs ending.
 */
#include "wallpaper/progress_bar.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::chrono::milliseconds SILENT_TIME{1000};
constexpr std::chrono::milliseconds REDRAW_INTERVAL{200};
constexpr int BAR_WIDTH = 30;

// Rounds to whole seconds first, so 89.6 gives 1:30.
std::string Duration(double seconds) {
  const auto s = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

}  // namespace

ProgressBar::ProgressBar(std::int64_t total, bool quiet)
    : total_(std::max<std::int64_t>(total, 1)), quiet_(quiet), start_(Clock::now()), lastDrawn_(start_) {}

void ProgressBar::update(std::int64_t done) {
  if (quiet_) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < SILENT_TIME || now - lastDrawn_ < REDRAW_INTERVAL) return;
  lastDrawn_ = now;
  shown_ = true;
  // The clamp keeps filled within 0 to 30, so the padding count, an unsigned subtraction, can't
  // wrap.
  const double fraction = std::clamp(static_cast<double>(done) / static_cast<double>(total_), 0.0, 1.0);
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  const double rate = static_cast<double>(done) / elapsed;
  const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
  const auto filled = static_cast<std::size_t>(fraction * BAR_WIDTH);
  std::fprintf(stderr, "\r[%s%s] %3d%%  %.3g points/s  %s left ", std::string(filled, '#').c_str(),
               std::string(BAR_WIDTH - filled, ' ').c_str(), static_cast<int>(fraction * 100), rate,
               Duration(left).c_str());
  std::fflush(stderr);
}

void ProgressBar::finish() {
  if (!shown_) return;
  std::fprintf(stderr, "\n");
  shown_ = false;
}
