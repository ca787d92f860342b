// Judging one parameter set for the explorer: a short orbit from the
// origin, as the saver starts it, tells whether the pattern stays bounded,
// keeps spreading rather than settling on a point, a short cycle or a thin
// curve, and how much of the screen it fills once scaled as the saver
// scales the built-in sets. A thumbnail of it compares patterns.
#pragma once

#include <array>
#include <cstdint>

#include "params/parameter_store.h"

// The orbit's points used to judge a set.
constexpr int PROBE_POINTS = 24000;
// The coarse raster has the screen's 16:9 shape; the fine one is four
// times finer each way.
constexpr int COARSE_WIDTH = 48;
constexpr int COARSE_HEIGHT = 27;
constexpr int FINE_WIDTH = 4 * COARSE_WIDTH;
constexpr int FINE_HEIGHT = 4 * COARSE_HEIGHT;
constexpr int THUMBNAIL_WIDTH = 32;
constexpr int THUMBNAIL_HEIGHT = 18;

// Log-density of the pattern on a small raster, less its mean, scaled to
// unit length: the dot product of two is their correlation.
using Thumbnail = std::array<float, THUMBNAIL_WIDTH * THUMBNAIL_HEIGHT>;

struct Judgement {
  bool worthShowing = false;
  ParameterSet set{};   // with the scale fitted to the screen
  double coverage = 0;  // lit share of the coarse raster
  double texture = 0;   // lit share of the fine cells inside the lit coarse cells
  double growth = 0;    // how much the fine raster still grew in the orbit's second half, 0 ... 1
  double score = 0;
  Thumbnail thumbnail{};
};

// Fits the scale for (A, B, C) and judges the pattern.
Judgement JudgeCandidate(double A, double B, double C);

// The thumbnail of a set at its own scale.
Thumbnail ThumbnailOf(const ParameterSet& set);

// 1 - correlation: 0 for the same picture, about 1 for unrelated ones, 2 at most.
double ThumbnailDistance(const Thumbnail& a, const Thumbnail& b);
