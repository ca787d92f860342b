#include "wallpaper/candidate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/orbit.h"
#include "engine/plotter.h"

namespace {

// An orbit beyond this many times the parameters' size has run away.
constexpr double ESCAPE_FACTOR = 1e6;
// The scale spans this share of the orbit (each way from the saver's
// centre), with a margin, so that a few far points do not shrink the picture.
constexpr double FIT_QUANTILE = 0.985;
constexpr double FIT_MARGIN = 1.2;
constexpr int SCALE_DIGITS = 3;

// Thresholds of a pattern worth a screen.
constexpr double MIN_COVERAGE = 0.30;
constexpr double MIN_TEXTURE = 0.12;
constexpr double MIN_GROWTH = 0.05;
constexpr double MIN_INSIDE = 0.95;

double RoundUpToDigits(double v, int digits) {
  const double unit = std::pow(10.0, std::floor(std::log10(v)) - (digits - 1));
  return std::ceil(v / unit) * unit;
}

std::vector<OrbitPoint> Probe(double A, double B, double C, double escape) {
  std::vector<OrbitPoint> points;
  points.reserve(PROBE_POINTS);
  OrbitPoint p{0, 0};
  for (int i = 0; i < PROBE_POINTS; ++i) {
    if (!(std::fabs(p.x) < escape && std::fabs(p.y) < escape)) return {};  // also for NaN
    points.push_back(p);
    p = StepOrbit(A, B, C, p);
  }
  return points;
}

// The scale that puts FIT_QUANTILE of the points on the screen around the
// saver's centre (A/2 - sqrt|C|, A/2); 0 when the orbit does not spread.
double FitScale(const std::vector<OrbitPoint>& points, double A, double C) {
  const double cx = 0.5 * A - std::sqrt(std::fabs(C));
  const double cy = 0.5 * A;
  std::vector<double> reach;
  reach.reserve(points.size());
  for (const OrbitPoint& p : points) reach.push_back(std::max(std::fabs(p.x - cx), std::fabs(p.y - cy)));
  const auto at = reach.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(reach.size() - 1) * FIT_QUANTILE);
  std::nth_element(reach.begin(), at, reach.end());
  const double halfSpan = *at;
  if (!(halfSpan > 1e-9 * (1 + std::fabs(A) + std::fabs(C)))) return 0;
  return RoundUpToDigits(2 * halfSpan * FIT_MARGIN, SCALE_DIGITS);
}

// The cell of a raster of width x height that the saver's placement puts a point in, or -1.
struct Raster {
  Raster(const ParameterSet& set, int width, int height)
      : w(width),
        h(height),
        placement(PlacePattern(set, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height))),
        counts(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

  int cellOf(const OrbitPoint& p) const {
    const double u = p.x * placement.scaleX + 0.5 + placement.offsetX;
    const double v = p.y * placement.scaleY + 0.5 + placement.offsetY;
    if (!(u >= 0 && u < w && v >= 0 && v < h)) return -1;
    return static_cast<int>(v) * w + static_cast<int>(u);
  }
  bool add(const OrbitPoint& p) {  // true when the point is on the raster
    const int cell = cellOf(p);
    if (cell < 0) return false;
    ++counts[static_cast<std::size_t>(cell)];
    return true;
  }
  int lit() const {
    return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int c) { return c != 0; }));
  }

  int w;
  int h;
  PlotPlacement placement;
  std::vector<int> counts;
};

Thumbnail MakeThumbnail(const ParameterSet& set, const std::vector<OrbitPoint>& points) {
  Raster raster(set, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
  for (const OrbitPoint& p : points) raster.add(p);
  Thumbnail t{};
  double mean = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    t[i] = static_cast<float>(std::log1p(raster.counts[i]));
    mean += t[i];
  }
  mean /= static_cast<double>(t.size());
  double length = 0;
  for (float& v : t) {
    v = static_cast<float>(v - mean);
    length += static_cast<double>(v) * v;
  }
  length = std::sqrt(length);
  if (length > 0)
    for (float& v : t) v = static_cast<float>(v / length);
  return t;
}

}  // namespace

Judgement JudgeCandidate(double A, double B, double C) {
  Judgement j;
  const double escape = ESCAPE_FACTOR * (1 + std::fabs(A) + std::fabs(B) + std::fabs(C));
  const std::vector<OrbitPoint> points = Probe(A, B, C, escape);
  if (points.empty()) return j;
  const double scale = FitScale(points, A, C);
  if (scale == 0) return j;
  j.set = {scale, A, B, C};
  Raster coarse(j.set, COARSE_WIDTH, COARSE_HEIGHT);
  Raster fine(j.set, FINE_WIDTH, FINE_HEIGHT);
  int inside = 0;
  int fineLitAtHalf = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == points.size() / 2) fineLitAtHalf = fine.lit();
    inside += coarse.add(points[i]) ? 1 : 0;
    fine.add(points[i]);
  }
  const int coarseLit = coarse.lit();
  const int fineLit = fine.lit();
  j.coverage = static_cast<double>(coarseLit) / (COARSE_WIDTH * COARSE_HEIGHT);
  j.texture = coarseLit == 0 ? 0 : static_cast<double>(fineLit) / (16.0 * coarseLit);
  j.growth = fineLitAtHalf == 0 ? 0 : std::min(1.0, static_cast<double>(fineLit) / fineLitAtHalf - 1);
  j.score = j.coverage * std::sqrt(j.texture) * std::sqrt(j.growth);
  j.worthShowing = static_cast<double>(inside) / static_cast<double>(points.size()) >= MIN_INSIDE &&
                   j.coverage >= MIN_COVERAGE && j.texture >= MIN_TEXTURE && j.growth >= MIN_GROWTH;
  if (j.worthShowing) j.thumbnail = MakeThumbnail(j.set, points);
  return j;
}

Thumbnail ThumbnailOf(const ParameterSet& set) {
  const double escape = ESCAPE_FACTOR * (1 + std::fabs(set.A) + std::fabs(set.B) + std::fabs(set.C));
  return MakeThumbnail(set, Probe(set.A, set.B, set.C, escape));
}

double ThumbnailDistance(const Thumbnail& a, const Thumbnail& b) {
  double dot = 0;
  for (std::size_t i = 0; i < a.size(); ++i) dot += static_cast<double>(a[i]) * b[i];
  return 1 - dot;
}
