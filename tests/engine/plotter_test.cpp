#include "engine/plotter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "params/parameter_store.h"
#include "platform/gdi/device_context.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// PlotColour gives a Windows colour value, which keeps red in its lowest byte, so it is converted
// before it is compared with a surface pixel.
std::uint32_t PixelOf(int colourIndex) { return platform::ColourToPixel(PlotColour(colourIndex)); }

struct Pixel {
  int x;
  int y;
  // EXPECT_EQ on an optional Pixel needs this comparison.
  bool operator==(const Pixel&) const = default;
};

// A 640 x 480 surface with a device context over it, and the store's
// current set chosen by each test.
class PlotterTest : public testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseParameterStore();
    // The context points at surface_ and clips to its bounds; it is destroyed in TearDown, while
    // the surface still exists.
    dc_ = platform::CreateDeviceContext({&surface_, 0, 0, 0, surface_.bounds()});
  }
  void TearDown() override {
    platform::DestroyDeviceContext(dc_);
    ReinitialiseParameterStore();
  }

  void SetUpPlot(const ParameterSet& set, RECT area = {0, 0, WIDTH, HEIGHT}) {
    SetCurrentParameters(set.scale, set.A, set.B, set.C);
    PlotSetup(area);
  }

  // One step; the pixel it drew, if any (the surface starts and is kept black).
  std::optional<Pixel> StepAndFindPixel() {
    PlotStep(dc_);
    std::optional<Pixel> found;
    for (int y = 0; y < surface_.height(); ++y)
      for (int x = 0; x < surface_.width(); ++x)
        if (surface_.pixel(x, y) != 0) {
          // Does not stop the search, so the last pixel found is the one returned.
          EXPECT_FALSE(found.has_value()) << "more than one pixel drawn";
          found = Pixel{x, y};
        }
    surface_.fill(surface_.bounds(), 0);
    return found;
  }

  // Counts pixels, not points: points that fall on the same pixel count once here, while colourRun
  // counts each of them.
  int CountDrawn() const {
    int drawn = 0;
    for (int y = 0; y < surface_.height(); ++y)
      for (int x = 0; x < surface_.width(); ++x) drawn += surface_.pixel(x, y) != 0;
    return drawn;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) PlotStep(dc_);
  }

  platform::Surface surface_{WIDTH, HEIGHT};
  HDC dc_ = 0;
};

TEST_F(PlotterTest, SetsUpTheFirstBuiltInSetOnAScreen) {
  SetUpPlot(parameterStore.slots[0]);
  EXPECT_DOUBLE_EQ(plotState.scaleX, 32.0);
  EXPECT_DOUBLE_EQ(plotState.scaleY, 24.0);
  EXPECT_EQ(plotState.offsetX, 266);
  EXPECT_EQ(plotState.offsetY, 192);
  EXPECT_EQ(plotState.colourIndex, 1);
  EXPECT_EQ(plotState.colourRun, 0);
}

// The second and fourth points scale to -9.62 and -9.66, which truncate toward zero to -9.
TEST_F(PlotterTest, DrawsTheFirstPointsOfTheFirstBuiltInSet) {
  SetUpPlot(parameterStore.slots[0]);
  const Pixel expected[] = {{266, 192}, {257, 288}, {408, 296}, {372, 183}};
  for (const Pixel& pixel : expected) {
    PlotStep(dc_);
    EXPECT_EQ(surface_.pixel(pixel.x, pixel.y), PixelOf(1)) << pixel.x << "," << pixel.y;
  }
  EXPECT_EQ(CountDrawn(), 4);
  EXPECT_EQ(plotState.colourRun, 4);
}

TEST_F(PlotterTest, ColourTable) {
  struct Entry {
    int index;
    BYTE r, g, b;
  };
  const Entry table[] = {
      {1, 0, 248, 0},   {2, 0, 0, 248},     {3, 0, 248, 248},  {4, 248, 0, 0},      {5, 248, 248, 0},
      {6, 248, 0, 248}, {7, 248, 248, 248}, {9, 0, 128, 0},    {10, 0, 0, 128},     {11, 0, 128, 128},
      {12, 128, 0, 0},  {13, 128, 128, 0},  {14, 128, 0, 128}, {15, 128, 128, 128},
  };
  for (const Entry& e : table) EXPECT_EQ(PlotColour(e.index), RGB(e.r, e.g, e.b)) << e.index;
}

TEST_F(PlotterTest, TruncatesTowardZeroKeepingTheLow16Bits) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {-9.62, -9},
      {-9.66, -9},
      {9.99, 9},
      {-0.5, 0},
      {32767.9, 32767},
      {32768.0, -32768},
      {-32769.0, 32767},
      {65536.0 + 5, 5},
      {-65536.0 - 5, -5},
      {1e10, -7168},                                // 10^10 = 152587 * 65536 + 58368
      {9223372036854775808.0 + 2048 * 5, 10240},    // 2^63 + 10240, beyond the 64-bit range
      {-(18446744073709551616.0 + 12288), -12288},  // -(2^64 + 12288)
      {1e300, 0},                                   // a multiple of 2^16 like every double that large
      {std::numeric_limits<double>::max(), 0},
  };
  for (const Case& c : cases) {
    std::int16_t pixel = 12345;
    ASSERT_TRUE(TruncateToPixel(c.value, pixel)) << c.value;
    EXPECT_EQ(pixel, c.expected) << c.value;
  }
  for (double v : {INFINITY, -INFINITY, NAN}) {
    std::int16_t pixel = 0;
    EXPECT_FALSE(TruncateToPixel(v, pixel)) << v;
  }
}

// The orbit of A = B = C = 0 stays at (0, 0), drawn at the middle again and
// again: the first colour covers 2199 points, every later one 2200.
TEST_F(PlotterTest, ColoursRunFor2200PointsAndSkipColourEight) {
  SetUpPlot({40.0, 0.0, 0.0, 0.0});
  Steps(2199);
  EXPECT_EQ(surface_.pixel(320, 240), PixelOf(1));
  EXPECT_EQ(plotState.colourRun, 2199);
  Steps(1);
  EXPECT_EQ(surface_.pixel(320, 240), PixelOf(2));
  EXPECT_EQ(plotState.colourRun, 0);
  Steps(2199);
  EXPECT_EQ(surface_.pixel(320, 240), PixelOf(2));
  std::vector<int> colours;
  for (int i = 0; i < 15; ++i) {
    Steps(i == 0 ? 1 : 2200);
    EXPECT_EQ(surface_.pixel(320, 240), PixelOf(plotState.colourIndex));
    colours.push_back(plotState.colourIndex);
  }
  EXPECT_EQ(colours, (std::vector<int>{3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3}));
}

TEST_F(PlotterTest, PointsOutsideTheAreaAreNeitherDrawnNorCounted) {
  SetUpPlot({40.0, 0.0, 0.0, 0.0}, {0, 0, 320, 240});
  plotState.offsetX = 400;  // the orbit's pixel (400, 120) is right of the area, inside the surface
  Steps(3000);
  EXPECT_EQ(plotState.colourRun, 0);
  EXPECT_EQ(plotState.colourIndex, 1);
  EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(PlotterTest, AnOddWidthHalvesTowardZero) {
  SetUpPlot({40.0, 0.0, 0.0, 0.0}, {0, 0, 641, 481});
  EXPECT_EQ(plotState.offsetX, 320);
  EXPECT_EQ(plotState.offsetY, 240);
  EXPECT_EQ(StepAndFindPixel(), (Pixel{320, 240}));
}

TEST_F(PlotterTest, AtXZeroTheOrbitTakesTheMinusBranch) {
  SetUpPlot({40.0, 0.0, 0.0, 4.0});
  PlotStep(dc_);
  EXPECT_EQ(plotState.x, -2.0);
  EXPECT_EQ(plotState.y, 0.0);
  PlotStep(dc_);  // x < 0 now: x := y + s = 0 + sqrt|0 - 4|
  EXPECT_EQ(plotState.x, 2.0);
  EXPECT_EQ(plotState.y, 2.0);
}

// Pixel coordinates wrap modulo 65536, in the truncation and in the addition
// of the offset, before the area test; non-finite points are never drawn.
TEST_F(PlotterTest, ScaledCoordinatesWrapAndNonFiniteOnesAreNotDrawn) {
  struct Case {
    double x;
    double scaleX;
    int offsetX;
    std::optional<int> expectedX;
  };
  const Case cases[] = {
      {1.0, 65536.0, 10, 10},        // 65536.5 -> 65536 -> 0
      {-1.0, 65536.0, 10, 11},       // -65535.5 -> -65535 -> 1
      {-32768.5, 1.0, -32668, 100},  // -32768 + -32668 wraps to 100
      {32767.0, 1.0, 32767, {}},     // 65534 wraps to -2: outside
      {1e300, 1.0, 5, 5},            // huge and finite: low 16 bits 0
      {INFINITY, 1.0, 5, {}},       {NAN, 1.0, 5, {}},
  };
  for (const Case& c : cases) {
    SetUpPlot({40.0, 0.0, 0.0, 0.0});
    plotState.x = c.x;
    plotState.scaleX = c.scaleX;
    plotState.offsetX = static_cast<std::int16_t>(c.offsetX);
    plotState.offsetY = 7;
    const std::optional<Pixel> drawn = StepAndFindPixel();
    if (c.expectedX)
      EXPECT_EQ(drawn, (Pixel{*c.expectedX, 7})) << c.x;
    else
      EXPECT_FALSE(drawn.has_value()) << c.x;
  }
}

TEST_F(PlotterTest, AScaleOfZeroDrawsNothing) {
  for (const RECT area : {RECT{0, 0, WIDTH, HEIGHT}, RECT{0, 0, 0, 0}}) {
    SetUpPlot({0.0, 4.0, 0.25, 0.1}, area);
    Steps(1000);
    EXPECT_EQ(plotState.colourRun, 0);
  }
  EXPECT_EQ(CountDrawn(), 0);
}

// The orbit overflows to infinity within a few steps and is NaN from then on.
TEST_F(PlotterTest, AnOrbitThatOverflowsStopsDrawing) {
  SetUpPlot({40.0, 1e200, 1e200, 0.0});
  Steps(10);
  ASSERT_TRUE(std::isnan(plotState.x));
  const int drawn = plotState.colourRun;
  surface_.fill(surface_.bounds(), 0);
  Steps(1000);
  EXPECT_EQ(plotState.colourRun, drawn);
  EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(PlotterTest, ANewSetupRestartsTheOrbitInTheFirstColour) {
  SetUpPlot({40.0, 0.0, 0.0, 0.0});
  Steps(2300);
  SetUpPlot(parameterStore.slots[0]);
  EXPECT_EQ(plotState.x, 0.0);
  EXPECT_EQ(plotState.y, 0.0);
  EXPECT_EQ(plotState.colourIndex, 1);
  EXPECT_EQ(plotState.colourRun, 0);
}

// PlotSteps draws what as many PlotStep calls draw: the same pixels, in the
// same order and colours, and leaves the same state behind.
struct BatchCase {
  const char* name;
  ParameterSet set;
  RECT area;
  platform::Rect clip;  // the device context's, in surface coordinates
  int origin;           // client (0, 0) at (origin, origin) of the surface
  UINT count;
  UINT ticks = 1;              // calls of `count` steps, with nothing shown between them
  bool pixelsDropped = false;  // more pixels than the record keeps one by one
};

// GoogleTest finds this through the type's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class PlotStepsTest : public testing::TestWithParam<BatchCase> {
 protected:
  void TearDown() override { ReinitialiseParameterStore(); }

  // The surface after `count` steps from a fresh setup, drawn by `draw`.
  template <typename Plot>
  platform::Surface Draw(Plot draw, PlotState& after) {
    const BatchCase& c = GetParam();
    ReinitialiseParameterStore();
    SetCurrentParameters(c.set.scale, c.set.A, c.set.B, c.set.C);
    PlotSetup(c.area);
    platform::Surface surface(WIDTH, HEIGHT);
    surface.keepChangedPoints(true);
    surface.clearDirty();
    const HDC dc = platform::CreateDeviceContext({&surface, 0, c.origin, c.origin, c.clip});
    for (UINT tick = 0; tick < c.ticks; ++tick) draw(dc, c.count);
    platform::DestroyDeviceContext(dc);
    after = plotState;
    return surface;
  }
};

TEST_P(PlotStepsTest, DrawsWhatAsManyPlotStepsDraw) {
  PlotState one{};
  PlotState batched{};
  const platform::Surface bySteps = Draw(
      [](HDC dc, UINT count) {
        for (UINT i = 0; i < count; ++i) PlotStep(dc);
      },
      one);
  const platform::Surface byBatch = Draw(PlotSteps, batched);

  const platform::ChangedPixels* expected = bySteps.changedArea().points();
  const platform::ChangedPixels* got = byBatch.changedArea().points();
  ASSERT_EQ(expected == nullptr, GetParam().pixelsDropped);
  ASSERT_EQ(got == nullptr, GetParam().pixelsDropped);
  if (expected && got) {
    ASSERT_EQ(got->size(), expected->size());
    for (std::size_t i = 0; i < expected->size(); ++i) {
      EXPECT_EQ((*got)[i].x, (*expected)[i].x) << i;
      EXPECT_EQ((*got)[i].y, (*expected)[i].y) << i;
      EXPECT_EQ((*got)[i].rgb, (*expected)[i].rgb) << i;
    }
  }
  EXPECT_EQ(byBatch.dirtyRect(), bySteps.dirtyRect());
  EXPECT_EQ(byBatch.dirtyRects(), bySteps.dirtyRects());
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(byBatch.pixel(x, y), bySteps.pixel(x, y)) << x << "," << y;
  // Bit for bit, NaN included.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(batched.x), std::bit_cast<std::uint64_t>(one.x));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(batched.y), std::bit_cast<std::uint64_t>(one.y));
  EXPECT_EQ(batched.colourIndex, one.colourIndex);
  EXPECT_EQ(batched.colourRun, one.colourRun);
}

constexpr platform::Rect WHOLE{0, 0, WIDTH, HEIGHT};
const ParameterSet FIRST_SET{20.0, 4.0, 0.25, 0.1};  // the first built-in set

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotStepsTest,
    testing::Values(BatchCase{"Nothing", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 0},
                    BatchCase{"OnePoint", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 1},
                    BatchCase{"AroundABatch", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 513},
                    // several colour runs of 2200 points
                    BatchCase{"ManyColours", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 20000},
                    BatchCase{"MostPointsOutsideTheArea", FIRST_SET, {100, 50, 300, 200}, WHOLE, 0, 5000},
                    BatchCase{
                        "ClippedByTheDeviceContext", FIRST_SET, {0, 0, WIDTH, HEIGHT}, {200, 100, 400, 300}, 0, 5000},
                    BatchCase{"AnOriginInsideTheSurface", FIRST_SET, {0, 0, 400, 300}, {30, 30, 430, 330}, 30, 5000},
                    BatchCase{"AnOrbitThatOverflows", {40.0, 1e200, 1e200, 0.0}, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 600},
                    BatchCase{"AllPointsKept", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 65535},
                    BatchCase{"TwoTicksKept", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 65535, 2},
                    // the record runs out in the middle of a tick: the rest is kept as tiles
                    BatchCase{"TicksBeyondTheKeptPixels", FIRST_SET, {0, 0, WIDTH, HEIGHT}, WHOLE, 0, 65535, 3, true}),
    [](const testing::TestParamInfo<BatchCase>& test) { return std::string(test.param.name); });

}  // namespace
