// The saver's own picture: what the screen shows after a number of points
// of one set on a screen of a given size, drawn by the saver's plotter into
// a picture in memory.
#pragma once

#include <atomic>
#include <cstdint>

#include "params/parameter_store.h"
#include "platform/core/surface.h"

// The picture after points steps of the plotter (PlotSetup, then PlotStep),
// on black. Sets the store's current set to set, as the saver does. Counts
// the points done in *pointsDone, when given, for a progress display.
platform::Surface RenderSaverPicture(const ParameterSet& set, int width, int height, std::int64_t points,
                                     std::atomic<std::int64_t>* pointsDone = nullptr);
