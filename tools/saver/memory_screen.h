// The saver's screen in memory: a black picture of a screen's size with a
// device context over it, drawn by the saver's plotter.
#pragma once

#include <atomic>
#include <cstdint>

#include "params/parameter_store.h"
#include "platform/core/surface.h"

// What the saver shows on a screen of width x height after points points of set.
platform::Surface RenderSaverPicture(const ParameterSet& set, int width, int height, std::int64_t points,
                                     std::atomic<std::int64_t>* pointsDone = nullptr);
