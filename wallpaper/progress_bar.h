// A progress bar on standard error for long jobs: percent done, points per
// second and time left, redrawn a few times a second once the job has run
// for a second, so that short jobs stay silent.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

class ProgressBar {
 public:
  ProgressBar(std::int64_t total, bool quiet);
  // Shows done of total when a redraw is due.
  void update(std::int64_t done);
  // Ends the bar's line if it was shown.
  void finish();

 private:
  using Clock = std::chrono::steady_clock;
  std::int64_t total_;
  bool quiet_;
  bool shown_ = false;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
};
