// The saver's own picture: what the screen shows after a number of points
// of one set on a screen of a given size, drawn by the saver's plotter.
#pragma once

#include <atomic>
#include <cstdint>

#include "params/parameter_store.h"
#include "platform/win16.h"

// Draws points steps of the plotter (PlotSetup on width x height, then
// PlotStep) through dc, which covers a black picture of that size. Sets
// the store's current set to set, as the saver does. Counts the points
// done in *pointsDone, when given, for a progress display.
void DrawSaverPicture(HDC dc, const ParameterSet& set, int width, int height, std::int64_t points,
                      std::atomic<std::int64_t>* pointsDone = nullptr);
