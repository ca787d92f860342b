#include "wallpaper/density.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/orbit.h"
#include "engine/plotter.h"
#include "wallpaper/density_histogram.h"
#include "wallpaper/palette.h"
#include "wallpaper/workers.h"

namespace {

// Points handed to the histogram at once by one thread: 256 KB of cells,
// still in the core's second-level cache when the histogram reads them.
constexpr std::size_t BLOCK_POINTS = std::size_t{1} << 16;
// The orbit colours are gathered on a coarse grid of 16 x 16 cells, from
// every fourth point, and spread smoothly over the picture.
constexpr int COLOUR_SHIFT = 4;
constexpr std::uint64_t COLOUR_SAMPLE_MASK = 3;
constexpr float SATURATION_BOOST = 4.0f;
// Orbit k starts at (k, k) times this fraction of the scale away from the origin.
constexpr double START_SPACING = 1e-9;
static_assert(ORBIT_COUNT % ORBIT_LANES == 0);
static_assert(CELL_OFF_PICTURE == DensityHistogram::OFF_PICTURE);
// Counts at or above this share of the lit cells are drawn at full brightness.
constexpr double WHITE_POINT_QUANTILE = 0.998;
constexpr std::size_t WHITE_POINT_SAMPLES = std::size_t{1} << 20;
// Counts up to this have their tone looked up.
constexpr double MAX_TONE_TABLE = 1 << 20;

// The saver's placement (PlacePattern), refined to cells: pixel px covers
// the cells SUPERSAMPLING·px ... SUPERSAMPLING·px + SUPERSAMPLING - 1.
CellMapping MapToCells(const ParameterSet& set, int width, int height) {
  const PlotPlacement p = PlacePattern(set, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
  return {p.scaleX * SUPERSAMPLING,
          p.scaleY * SUPERSAMPLING,
          (p.offsetX + 0.5) * SUPERSAMPLING,
          (p.offsetY + 0.5) * SUPERSAMPLING,
          static_cast<double>(width) * SUPERSAMPLING,
          static_cast<double>(height) * SUPERSAMPLING,
          static_cast<std::uint32_t>(width * SUPERSAMPLING)};
}

// Sums of the saver colours of the orbit points that fell in each coarse cell.
class ColourField {
 public:
  ColourField(int cellsWide, int cellsHigh)
      : width_((cellsWide >> COLOUR_SHIFT) + 1),
        height_((cellsHigh >> COLOUR_SHIFT) + 1),
        sums_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0) {}

  void add(std::uint32_t u, std::uint32_t v, const std::array<std::uint32_t, 3>& rgb) {
    std::uint64_t* cell = &sums_[((v >> COLOUR_SHIFT) * static_cast<std::size_t>(width_) + (u >> COLOUR_SHIFT)) * 3];
    cell[0] += rgb[0];
    cell[1] += rgb[1];
    cell[2] += rgb[2];
  }
  void add(const ColourField& other) {
    for (std::size_t i = 0; i < sums_.size(); ++i) sums_[i] += other.sums_[i];
  }
  // The hue at a cell position, its largest component scaled to 1; white where nothing fell.
  Rgb colourAt(double u, double v) const;

 private:
  Rgb mean(int cx, int cy) const;

  int width_;
  int height_;
  std::vector<std::uint64_t> sums_;
};

Rgb ColourField::mean(int cx, int cy) const {
  cx = std::clamp(cx, 0, width_ - 1);
  cy = std::clamp(cy, 0, height_ - 1);
  const std::uint64_t* cell =
      &sums_[(static_cast<std::size_t>(cy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(cx)) * 3];
  const double top = static_cast<double>(std::max({cell[0], cell[1], cell[2]}));
  if (top == 0) return {0, 0, 0};
  return {static_cast<float>(static_cast<double>(cell[0]) / top),
          static_cast<float>(static_cast<double>(cell[1]) / top),
          static_cast<float>(static_cast<double>(cell[2]) / top)};
}

Rgb ColourField::colourAt(double u, double v) const {
  const double fu = u / (1 << COLOUR_SHIFT) - 0.5;
  const double fv = v / (1 << COLOUR_SHIFT) - 0.5;
  const int cx = static_cast<int>(std::floor(fu));
  const int cy = static_cast<int>(std::floor(fv));
  const auto wx = static_cast<float>(fu - cx);
  const auto wy = static_cast<float>(fv - cy);
  const std::array<Rgb, 4> corners = {mean(cx, cy), mean(cx + 1, cy), mean(cx, cy + 1), mean(cx + 1, cy + 1)};
  const std::array<float, 4> weights = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
  Rgb c{0, 0, 0};
  float total = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (corners[i].r + corners[i].g + corners[i].b == 0) continue;  // no points: no hue to spread
    c.r += corners[i].r * weights[i];
    c.g += corners[i].g * weights[i];
    c.b += corners[i].b * weights[i];
    total += weights[i];
  }
  if (total == 0) return {1, 1, 1};
  // Mixed colours come out pale; pushing them away from their grey keeps
  // apart the parts of the pattern that the orbit reaches at different times.
  const float grey = (c.r + c.g + c.b) / 3;
  const auto boost = [grey](float component) { return std::max(0.0f, grey + (component - grey) * SATURATION_BOOST); };
  c = {boost(c.r), boost(c.g), boost(c.b)};
  const float top = std::max({c.r, c.g, c.b, 1e-6f});
  return {c.r / top, c.g / top, c.b / top};
}

std::array<std::uint32_t, 3> SaverColourBytes(std::uint64_t drawn) {
  const Rgb c = SaverCycleColour(static_cast<int>((drawn / COLOUR_RUN_LENGTH) % SAVER_CYCLE_COLOURS));
  return {static_cast<std::uint32_t>(std::lround(c.r * 255)), static_cast<std::uint32_t>(std::lround(c.g * 255)),
          static_cast<std::uint32_t>(std::lround(c.b * 255))};
}

std::int64_t OrbitPoints(std::int64_t total, int orbit) {
  return total / ORBIT_COUNT + (orbit < total % ORBIT_COUNT ? 1 : 0);
}

OrbitPoint StartPoint(const ParameterSet& s, int orbit) {
  const double offset = START_SPACING * (1.0 + std::fabs(s.scale)) * orbit;
  OrbitPoint p{offset, offset};
  for (int i = 0; i < TRANSIENT_STEPS; ++i) p = StepOrbit(s.A, s.B, s.C, p);
  return p;
}

// A group of orbits stepped side by side by one thread, one per lane: where
// each is, how many points it has still to give and, for its colour, how
// many it has drawn.
struct LaneGroup {
  OrbitLanes at;
  std::array<std::int64_t, ORBIT_LANES> left;
  std::array<std::uint64_t, ORBIT_LANES> drawn{};
  std::array<std::array<std::uint32_t, 3>, ORBIT_LANES> colour;
};

// What one thread needs to run groups of orbits into the shared histogram.
// Each step waits for the square root of the one before, so the lanes'
// steps overlap, and the loop does nothing else than step and note the
// cell: rows of one point per lane go into a block, which is counted (and
// coloured) afterwards.
struct OrbitRunner {
  const DensityJob& job;
  const CellMapping& map;
  LaneStepper stepLanes;
  DensityHistogram& histogram;
  ColourField* colours;  // null when the picture is not coloured along the orbit
  std::vector<std::uint32_t> block = std::vector<std::uint32_t>(BLOCK_POINTS);
  std::size_t used = 0;  // cells of the block filled so far
  DensityHistogram::Scratch scratch;

  // The cell of lane k's point (OFF_PICTURE when outside), and its next
  // point, for the few steps the lanes do not take together.
  std::uint32_t cellAndStep(LaneGroup& g, std::size_t k) const {
    const double x = g.at.x[k];
    const double y = g.at.y[k];
    const double u = x * map.scaleU + map.offsetU;
    const double v = y * map.scaleV + map.offsetV;
    const bool inside = (u >= 0) & (u < map.width) & (v >= 0) & (v < map.height);  // false for NaN
    const auto cu = static_cast<std::uint32_t>(static_cast<std::int32_t>(inside ? u : 0.0));
    const auto cv = static_cast<std::uint32_t>(static_cast<std::int32_t>(inside ? v : 0.0));
    const OrbitPoint next = StepOrbitBranchFree(job.set.A, job.set.B, job.set.C, {x, y});
    g.at.x[k] = next.x;
    g.at.y[k] = next.y;
    return inside ? cv * map.cellsWide + cu : DensityHistogram::OFF_PICTURE;
  }

  // Steps every lane the same number of times, in blocks.
  void runTogether(LaneGroup& g, std::int64_t steps) {
    while (steps > 0) {
      const std::int64_t rows = std::min<std::int64_t>(steps, BLOCK_POINTS / ORBIT_LANES);
      used = static_cast<std::size_t>(rows) * ORBIT_LANES;
      stepLanes(map, job.set, g.at, rows, block.data());
      for (std::int64_t& left : g.left) left -= rows;
      steps -= rows;
      finishBlock(g, rows * ORBIT_LANES);
    }
  }

  // Steps the lanes that have points left, one row at a time.
  void runRest(LaneGroup& g) {
    std::int64_t steps = 0;
    while (*std::max_element(g.left.begin(), g.left.end()) > 0) {
      if (used + ORBIT_LANES > block.size()) {
        finishBlock(g, steps);
        steps = 0;
      }
      for (std::size_t k = 0; k < ORBIT_LANES; ++k) {
        const bool live = g.left[k] > 0;
        block[used++] = live ? cellAndStep(g, k) : DensityHistogram::OFF_PICTURE;
        g.left[k] -= live ? 1 : 0;
        steps += live ? 1 : 0;
      }
    }
    finishBlock(g, steps);
  }

  // The saver's colours follow each orbit's count of drawn points; the
  // block's rows hold one cell per lane.
  void colourBlock(LaneGroup& g) {
    for (std::size_t i = 0; i < used; ++i) {
      const std::uint32_t cell = block[i];
      if (cell == DensityHistogram::OFF_PICTURE) continue;
      const std::size_t k = i % ORBIT_LANES;
      if ((g.drawn[k] & COLOUR_SAMPLE_MASK) == 0) {
        if (g.drawn[k] % COLOUR_RUN_LENGTH == 0) g.colour[k] = SaverColourBytes(g.drawn[k]);
        colours->add(cell % map.cellsWide, cell / map.cellsWide, g.colour[k]);
      }
      ++g.drawn[k];
    }
  }

  void finishBlock(LaneGroup& g, std::int64_t steps) {
    if (colours != nullptr) colourBlock(g);
    histogram.add({block.data(), used}, scratch);
    used = 0;
    if (job.pointsDone != nullptr) job.pointsDone->fetch_add(steps, std::memory_order_relaxed);
  }

  void runGroup(int group) {
    LaneGroup g;
    for (std::size_t k = 0; k < ORBIT_LANES; ++k) {
      const int orbit = group * ORBIT_LANES + static_cast<int>(k);
      const OrbitPoint start = StartPoint(job.set, orbit);
      g.at.x[k] = start.x;
      g.at.y[k] = start.y;
      g.left[k] = OrbitPoints(job.points, orbit);
      g.colour[k] = SaverColourBytes(0);
    }
    runTogether(g, *std::min_element(g.left.begin(), g.left.end()));
    runRest(g);
  }
};

// Counts at or above the returned one are drawn at full brightness.
double WhitePoint(const DensityHistogram& h) {
  std::vector<std::uint32_t> lit;
  const auto width = static_cast<std::size_t>(h.width());
  const std::size_t cells = width * static_cast<std::size_t>(h.height());
  const std::size_t stride = std::max<std::size_t>(1, cells / WHITE_POINT_SAMPLES);
  for (std::size_t i = 0; i < cells; i += stride) {
    const std::uint32_t c = h.count(static_cast<int>(i % width), static_cast<int>(i / width));
    if (c != 0) lit.push_back(c);
  }
  if (lit.empty()) return 1;
  const auto at = lit.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(lit.size() - 1) * WHITE_POINT_QUANTILE);
  std::nth_element(lit.begin(), at, lit.end());
  return std::max<double>(*at, 1);
}

// The brightness of a count, on a logarithmic scale from 0 (no point) to 1
// (the white point and above), and its colour on the gradient; looked up
// for the counts up to the white point rather than computed for every cell.
struct Tone {
  float level;
  Rgb gradient;
};

class ToneTable {
 public:
  explicit ToneTable(double whitePoint) : logWhite_(std::log1p(whitePoint)) {
    const auto size = static_cast<std::size_t>(std::min(std::ceil(whitePoint), MAX_TONE_TABLE)) + 1;
    tones_.reserve(size);
    for (std::size_t count = 0; count < size; ++count) tones_.push_back(compute(static_cast<std::uint32_t>(count)));
  }
  Tone operator()(std::uint32_t count) const { return count < tones_.size() ? tones_[count] : compute(count); }

 private:
  Tone compute(std::uint32_t count) const {
    if (count == 0) return {0, {0, 0, 0}};
    const auto level = static_cast<float>(std::min(1.0, std::log1p(static_cast<double>(count)) / logWhite_));
    return {level, GradientColour(level)};
  }

  double logWhite_;
  std::vector<Tone> tones_;
};

// The picture's pixels as the threads that compose it see them: taken from
// the surface once, before they start, as the surface notes every write
// access it hands out.
struct PictureRows {
  std::uint32_t* pixels;
  int width;
  int height;
  std::uint32_t* row(int y) const { return pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
};

void ComposeRows(const DensityHistogram& h, const ColourField* colours, const ToneTable& tones, int firstRow,
                 int rowStep, const PictureRows& picture) {
  constexpr float SUBCELLS = SUPERSAMPLING * SUPERSAMPLING;
  for (int y = firstRow; y < picture.height; y += rowStep) {
    std::uint32_t* row = picture.row(y);
    for (int x = 0; x < picture.width; ++x) {
      float level = 0;
      Rgb gradient{0, 0, 0};
      for (int sy = 0; sy < SUPERSAMPLING; ++sy) {
        for (int sx = 0; sx < SUPERSAMPLING; ++sx) {
          const Tone t = tones(h.count(x * SUPERSAMPLING + sx, y * SUPERSAMPLING + sy));
          level += t.level;
          gradient = {gradient.r + t.gradient.r, gradient.g + t.gradient.g, gradient.b + t.gradient.b};
        }
      }
      if (colours == nullptr) {
        row[x] = PackRgb({gradient.r / SUBCELLS, gradient.g / SUBCELLS, gradient.b / SUBCELLS});
        continue;
      }
      const Rgb hue =
          level == 0 ? Rgb{0, 0, 0} : colours->colourAt((x + 0.5) * SUPERSAMPLING, (y + 0.5) * SUPERSAMPLING);
      const float k = level / SUBCELLS;
      row[x] = PackRgb({hue.r * k, hue.g * k, hue.b * k});
    }
  }
}

}  // namespace

platform::Surface RenderDensity(const DensityJob& job) {
  const CellMapping map = MapToCells(job.set, job.width, job.height);
  DensityHistogram histogram(job.width * SUPERSAMPLING, job.height * SUPERSAMPLING);
  const bool alongOrbit = job.colouring == DensityColouring::SAVER;
  const int workers = std::clamp(job.workers, 1, ORBIT_COUNT / ORBIT_LANES);
  std::vector<ColourField> colours;
  if (alongOrbit) colours.assign(static_cast<std::size_t>(workers), ColourField(histogram.width(), histogram.height()));
  std::atomic<int> nextGroup{0};
  const LaneStepper stepLanes = ChooseLaneStepper(job.instructions);
  RunOnWorkers(workers, [&](int worker) {
    OrbitRunner runner{job, map, stepLanes, histogram,
                       alongOrbit ? &colours[static_cast<std::size_t>(worker)] : nullptr};
    for (int group = nextGroup++; group < ORBIT_COUNT / ORBIT_LANES; group = nextGroup++) runner.runGroup(group);
    histogram.flush(runner.scratch);
  });
  RunOnWorkers(workers, [&](int worker) { histogram.finish(worker, workers); });
  for (std::size_t i = 1; i < colours.size(); ++i) colours[0].add(colours[i]);

  platform::Surface picture(job.width, job.height);
  const ToneTable tones(WhitePoint(histogram));
  const ColourField* field = alongOrbit ? &colours[0] : nullptr;
  const PictureRows rows{picture.data(), picture.width(), picture.height()};
  RunOnWorkers(workers, [&](int worker) { ComposeRows(histogram, field, tones, worker, workers, rows); });
  return picture;
}
