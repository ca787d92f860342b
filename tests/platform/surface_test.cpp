#include "platform/core/surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/pixel_format.h"
#include "platform/core/pixel_writer.h"
#include "platform/core/tile_map.h"

namespace platform {

void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// A surface of the given size with nothing marked as changed.
Surface Clean(int width, int height) {
  Surface s(width, height);
  s.clearDirty();
  return s;
}

bool Covers(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects) {
    if (r.contains(x, y)) return true;
  }
  return false;
}

TEST(Surface, ClipsWritesAndTracksTheChangedPart) {
  Surface s(4, 3);
  s.clearDirty();
  s.setPixel(-1, 0, 0xFF);
  s.setPixel(4, 2, 0xFF);
  EXPECT_FALSE(s.dirty());
  s.setPixel(1, 1, 0x123456);
  s.fill({2, 2, 10, 10}, 0xABCDEF);
  EXPECT_EQ(s.pixel(1, 1), 0x123456u);
  EXPECT_EQ(s.pixel(3, 2), 0xABCDEFu);
  EXPECT_EQ(s.pixel(5, 5), 0u);
  EXPECT_EQ(s.dirtyRect(), (Rect{1, 1, 4, 3}));
}

// A black surface stays blank (its memory untouched) until something is
// drawn; clearing it to black again writes nothing, and every way of drawing
// ends it. Copies keep the pixels and the state.
TEST(Surface, IsBlankUntilSomethingIsDrawn) {
  struct Draw {
    const char* how;
    void (*draw)(Surface&);
    std::uint32_t at11;  // the pixel at (1, 1) afterwards
  };
  const Draw draws[] = {
      {"setPixel", [](Surface& s) { s.setPixel(1, 1, 0x10); }, 0x10},
      {"plot", [](Surface& s) { s.plot(1, 1, 0x20); }, 0x20},
      {"coloured fill",
       [](Surface& s) {
         s.fill({0, 0, 2, 2}, 0x40);
       },
       0x40},
      {"row", [](Surface& s) { s.row(1)[1] = 0x50; }, 0x50},
      {"data", [](Surface& s) { s.data()[s.width() + 1] = 0x60; }, 0x60},
  };
  for (const Draw& d : draws) {
    Surface s(1920, 1080);
    EXPECT_TRUE(s.blank()) << d.how;
    s.fill(s.bounds(), 0);
    EXPECT_TRUE(s.blank()) << d.how;
    EXPECT_EQ(s.pixel(1919, 1079), 0u);
    d.draw(s);
    EXPECT_FALSE(s.blank()) << d.how;
    s.touchMemory();  // leaves every pixel as it is
    EXPECT_EQ(s.pixel(1, 1), d.at11) << d.how;
    EXPECT_EQ(s.pixel(1919, 1079), 0u) << d.how;
    const Surface copy = s;
    EXPECT_FALSE(copy.blank()) << d.how;
    EXPECT_EQ(copy.pixel(1, 1), d.at11) << d.how;
    s.fill(s.bounds(), 0);  // black again, but written
    EXPECT_EQ(s.pixel(1, 1), 0u) << d.how;
  }
  EXPECT_FALSE(Surface(4, 4, 0xFF).blank());
  EXPECT_EQ(Surface(4, 4, 0xFF).pixel(3, 3), 0xFFu);
  Surface blank(8, 8);
  blank.touchMemory();
  EXPECT_TRUE(blank.blank());
  Surface copy = blank;
  EXPECT_TRUE(copy.blank());
  EXPECT_EQ(copy.pixel(7, 7), 0u);
  Surface empty(0, 0);
  EXPECT_TRUE(empty.blank());
  EXPECT_EQ(empty.pixel(0, 0), 0u);
}

// Whatever the mix of points, fills (black ones over a surface nothing was
// drawn on write nothing) and direct writes, the pixels are those of a plain
// model of them, and a black fill over all of it leaves no pixel lit.
TEST(Surface, BlackFillsClearEverythingDrawnWhateverTheOrder) {
  constexpr int W = 100;  // not a whole number of tiles either way
  constexpr int H = 70;
  std::mt19937 random(7);
  auto coordinate = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
  for (int round = 0; round < 20; ++round) {
    Surface s(W, H);
    std::vector<std::uint32_t> model(W * H, 0);
    for (int op = 0; op < 300; ++op) {
      const std::uint32_t colour = random() % 3 == 0 ? 0 : 0x010203u * static_cast<std::uint32_t>(1 + random() % 50);
      switch (random() % 5) {
        case 0:
        case 1: {
          const int x = coordinate(W), y = coordinate(H);
          s.plot(x, y, colour);
          model[static_cast<std::size_t>(y * W + x)] = colour;
          break;
        }
        case 2: {
          const int x = coordinate(W), y = coordinate(H);
          s.setPixel(x, y, colour);
          model[static_cast<std::size_t>(y * W + x)] = colour;
          break;
        }
        case 3: {
          const int left = coordinate(W), top = coordinate(H);
          const Rect r{left, top, left + 1 + coordinate(W), top + 1 + coordinate(H)};  // may stick out
          const bool whole = random() % 4 == 0;
          const Rect filled = whole ? s.bounds() : r.intersected(s.bounds());
          s.fill(whole ? s.bounds() : r, random() % 2 ? 0 : colour);
          const std::uint32_t got = s.pixel(filled.left, filled.top);
          for (int y = filled.top; y < filled.bottom; ++y)
            for (int x = filled.left; x < filled.right; ++x) model[static_cast<std::size_t>(y * W + x)] = got;
          break;
        }
        default:
          if (random() % 8 == 0) {  // written directly, as text is
            const int x = coordinate(W), y = coordinate(H);
            s.row(y)[x] = colour;
            model[static_cast<std::size_t>(y * W + x)] = colour;
          }
          break;
      }
    }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(s.pixel(x, y), model[static_cast<std::size_t>(y * W + x)]) << x << "," << y;
    s.fill(s.bounds(), 0);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(s.pixel(x, y), 0u) << x << "," << y;
  }
}

TEST(SurfaceChangedParts, ASinglePixelIsOneSmallRectangle) {
  Surface s = Clean(1920, 1080);
  s.markDirty({1000, 500, 1001, 501});
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{1000, 500, 1001, 501}}));
}

TEST(SurfaceChangedParts, FarApartPixelsAreSeparateRectanglesWithinTheirUnion) {
  Surface s = Clean(1920, 1080);
  s.setPixel(10, 10, 1);
  s.setPixel(1900, 1070, 1);
  const std::vector<Rect> rects = s.dirtyRects();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_TRUE(Covers(rects, 10, 10));
  EXPECT_TRUE(Covers(rects, 1900, 1070));
  for (const Rect& r : rects) {
    EXPECT_LE(r.width(), 1 << ChangedArea::TILE_SHIFT);
    EXPECT_LE(r.height(), 1 << ChangedArea::TILE_SHIFT);
  }
  EXPECT_EQ(s.dirtyRect(), (Rect{10, 10, 1901, 1071}));
}

TEST(SurfaceChangedParts, AFilledBlockIsOneRectangle) {
  struct Case {
    Rect filled;
    Rect expected;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},  // everything
      {{5, 7, 300, 200}, {5, 7, 300, 200}},      // across tiles, not on their edges
      {{-50, -50, 40, 40}, {0, 0, 40, 40}},      // partly outside
  };
  for (const Case& c : cases) {
    Surface s = Clean(1920, 1080);
    s.fill(c.filled, 0xFFFFFF);
    EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{c.expected})) << c.filled.left << "," << c.filled.top;
  }
}

TEST(SurfaceChangedParts, ANewSurfaceIsChangedWhole) {
  Surface s(100, 50);
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{0, 0, 100, 50}}));
  s.clearDirty();
  s.resize(30, 20);
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{0, 0, 30, 20}}));
}

TEST(SurfaceChangedParts, ClearingForgetsEveryTile) {
  Surface s = Clean(640, 480);
  s.fill({0, 0, 320, 240}, 1);
  s.setPixel(600, 400, 1);
  s.clearDirty();
  EXPECT_FALSE(s.dirty());
  EXPECT_TRUE(s.dirtyRects().empty());
  s.setPixel(630, 10, 1);
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{630, 10, 631, 11}})) << "nothing left of before the clearing";
}

TEST(SurfaceChangedParts, TooManyRectanglesBecomeTheirBoundingRectangle) {
  Surface s = Clean(1920, 1080);
  // Every other tile of every tile row: no two runs touch.
  const int tile = 1 << ChangedArea::TILE_SHIFT;
  for (int y = 0; y < 1080; y += tile) {
    for (int x = (y / tile % 2) * tile; x < 1920; x += 2 * tile) s.setPixel(x, y, 1);
  }
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{s.dirtyRect()}));

  Surface few = Clean(1920, 1080);
  for (int i = 0; i < static_cast<int>(ChangedArea::MAX_RECTS); ++i)
    few.setPixel(i % 30 * 2 * tile, i / 30 * 2 * tile, 1);
  EXPECT_EQ(few.dirtyRects().size(), ChangedArea::MAX_RECTS) << "up to the cap, one rectangle each";
}

// The last tile column and row of a surface whose size is not a multiple of
// the tile size reach past it: rectangles there end at the surface's edge.
TEST(SurfaceChangedParts, TilesAtTheEdgesEndAtTheSurface) {
  Surface s = Clean(37, 21);
  s.setPixel(36, 20, 1);
  s.setPixel(0, 0, 1);
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{0, 0, 16, 16}, {32, 16, 37, 21}}));
  s.markDirty({30, 0, 100, 100});
  for (const Rect& r : s.dirtyRects()) EXPECT_EQ(r.intersected(s.bounds()), r);
  s.clearDirty();
  s.fill(s.bounds(), 2);
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{0, 0, 37, 21}}));
}

// Scattered points as the plotter draws them: every one is inside a
// rectangle, and the rectangles together are no more than the tiles touched.
TEST(SurfaceChangedParts, ScatteredPointsAreAllCoveredByLittleArea) {
  std::minstd_rand random(7);
  Surface s = Clean(1000, 700);
  std::vector<Point> points;
  for (int i = 0; i < 80; ++i) {
    points.push_back({static_cast<int>(random() % 1000), static_cast<int>(random() % 700)});
    s.markDirty({points.back().x, points.back().y, points.back().x + 1, points.back().y + 1});
  }
  const std::vector<Rect> rects = s.dirtyRects();
  long area = 0;
  for (const Rect& r : rects) area += static_cast<long>(r.width()) * r.height();
  for (const Point& p : points) EXPECT_TRUE(Covers(rects, p.x, p.y)) << p.x << "," << p.y;
  EXPECT_LE(area, 80L << (2 * ChangedArea::TILE_SHIFT));
}

// A window's record of a size that keeps the drawing, with nothing in it.
ChangedArea KeptArea(int width, int height) {
  ChangedArea area;
  area.reset(width, height);
  area.keepPoints(true);
  return area;
}

// A surface whose changes are kept as drawing, with nothing changed yet.
Surface KeepingDrawing(int width, int height) {
  Surface s = Clean(width, height);
  s.keepChangedPoints(true);
  s.clearDirty();
  return s;
}

TEST(SurfaceChangedDrawing, PixelsAndFillsAreKeptInTheirOrder) {
  Surface s = KeepingDrawing(64, 48);
  s.setPixel(40, 2, 0x111111);
  s.fill({0, 0, 32, 48}, 0x000000);
  s.setPixel(3, 4, 0x222222);
  s.setPixel(3, 4, 0x333333);  // drawn over: both, in order
  const ChangedPixels* points = s.changedArea().points();
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->size(), 3u);
  EXPECT_EQ((*points)[0].rgb, 0x111111u);
  EXPECT_EQ((*points)[2].x, 3);
  EXPECT_EQ((*points)[2].y, 4);
  EXPECT_EQ((*points)[2].rgb, 0x333333u);
  ASSERT_EQ(s.changedArea().fills().size(), 1u);
  EXPECT_EQ(s.changedArea().fills()[0].beforePixel, 1u);  // after the first pixel
  EXPECT_EQ(s.changedArea().fills()[0].rect, (Rect{0, 0, 32, 48}));
  EXPECT_EQ(s.dirtyRect(), (Rect{0, 0, 41, 48}));  // the tiles are marked as ever
}

// What a new surface or a fill over everything shows is said by the kept
// drawing alone, so that a display can repaint a window from it without
// reading the pixels.
TEST(SurfaceChangedDrawing, AFillOverEverythingChangedStartsTheDrawingAgain) {
  Surface s = KeepingDrawing(64, 48);
  s.setPixel(1, 2, 0x111111);
  s.fill({0, 0, 8, 8}, 0x222222);  // covers all changed so far
  s.setPixel(3, 4, 0x333333);
  ASSERT_NE(s.changedArea().points(), nullptr);
  ASSERT_EQ(s.changedArea().points()->size(), 1u);
  EXPECT_EQ((*s.changedArea().points())[0].rgb, 0x333333u);
  ASSERT_EQ(s.changedArea().fills().size(), 1u);
  EXPECT_EQ(s.changedArea().fills()[0].beforePixel, 0u);
  EXPECT_TRUE(s.changedArea().repaints({2, 2, 8, 8}));
  EXPECT_FALSE(s.changedArea().repaints({2, 2, 9, 8}));
  EXPECT_FALSE(s.changedArea().repaintsAll());
  EXPECT_EQ(s.pixel(1, 2), 0x222222u);
  EXPECT_EQ(s.dirtyRect(), (Rect{0, 0, 8, 8}));
}

TEST(SurfaceChangedDrawing, ANewSurfaceIsAFillOfAllOfItAndIsTakenAsDrawing) {
  Surface s;
  s.keepChangedPoints(true);
  s.resize(64, 48);
  s.setPixel(5, 6, 0x00FF00);
  EXPECT_TRUE(s.changedArea().repaintsAll());

  ChangedArea pending = KeptArea(1, 1);  // a window's, that has shown nothing yet
  TakeChanges(s, nullptr, pending);
  ASSERT_NE(pending.points(), nullptr);
  ASSERT_EQ(pending.fills().size(), 1u);
  EXPECT_EQ(pending.fills()[0].rect, (Rect{0, 0, 64, 48}));
  EXPECT_EQ(pending.fills()[0].rgb, 0u);
  ASSERT_EQ(pending.points()->size(), 1u);
  EXPECT_EQ(pending.bounds(), (Rect{0, 0, 64, 48}));
  EXPECT_FALSE(s.dirty());

  s.fill(s.bounds(), 0);  // the next frame's drawing starts from a fill of all of it
  s.setPixel(7, 8, 0x0000FF);
  pending.add(s.changedArea());
  ASSERT_NE(pending.points(), nullptr);
  ASSERT_EQ(pending.fills().size(), 1u);  // the first frame's drawing is painted over
  ASSERT_EQ(pending.points()->size(), 1u);
  EXPECT_EQ((*pending.points())[0].x, 7);

  Surface drawnOn = KeepingDrawing(64, 48);  // its drawing does not start from a fill of all of it
  drawnOn.setPixel(1, 1, 0xFFFFFF);
  ChangedArea other = KeptArea(1, 1);
  TakeChanges(drawnOn, nullptr, other);
  EXPECT_EQ(other.points(), nullptr);  // all of it, as rectangles of pixels
  EXPECT_EQ(other.bounds(), (Rect{0, 0, 64, 48}));
}

TEST(SurfaceChangedDrawing, AnyOtherChangeOrTooManyPixelsDropTheDrawingUntilTheNextClear) {
  Surface s = KeepingDrawing(64, 48);
  s.setPixel(1, 1, 0xFFFFFF);
  s.markDirty({0, 0, 8, 8});  // text, a copy: not drawing the list can say
  EXPECT_EQ(s.changedArea().points(), nullptr);
  s.setPixel(2, 2, 0xFFFFFF);
  EXPECT_EQ(s.changedArea().points(), nullptr);
  s.clearDirty();
  ASSERT_NE(s.changedArea().points(), nullptr);
  EXPECT_TRUE(s.changedArea().points()->empty());

  Surface big = KeepingDrawing(1024, 1024);
  for (std::size_t i = 0; i <= ChangedArea::MAX_POINTS; ++i) {
    big.setPixel(static_cast<int>(i % 1024), static_cast<int>(i / 1024 % 1024), 0x010101);
  }
  EXPECT_EQ(big.changedArea().points(), nullptr);
  EXPECT_FALSE(big.dirtyRect().empty());
}

TEST(SurfaceChangedDrawing, MergedAreasKeepTheDrawingOfBoth) {
  Surface s = KeepingDrawing(32, 32);
  ChangedArea shown = KeptArea(32, 32);
  s.setPixel(5, 5, 0x0000FF);
  shown.add(s.changedArea());
  s.clearDirty();
  s.fill({8, 0, 32, 32}, 0);  // not over the first pixel
  s.setPixel(6, 6, 0x00FF00);
  shown.add(s.changedArea());
  ASSERT_NE(shown.points(), nullptr);
  ASSERT_EQ(shown.points()->size(), 2u);
  ASSERT_EQ(shown.fills().size(), 1u);
  EXPECT_EQ(shown.fills()[0].beforePixel, 1u);  // between the two pixels

  ChangedArea notKept;
  notKept.reset(32, 32);
  notKept.add(s.changedArea());
  EXPECT_EQ(notKept.points(), nullptr);  // only an area that asks keeps them
}

// Pixels set through a PixelWriter, as a plotter sets them: in batches of
// the room the record hands out.
void WriteAll(PixelWriter& writer, const std::vector<ChangedPixel>& pixels) {
  std::size_t next = 0;
  while (next < pixels.size()) {
    const std::size_t batch = writer.begin(pixels.size() - next);
    ASSERT_GT(batch, 0u);
    for (std::size_t i = 0; i < batch; ++i, ++next) writer.set(pixels[next].x, pixels[next].y, pixels[next].rgb);
    writer.end();
  }
}

// Scattered pixels over a 1024 x 1024 surface, in colorref order (0x00BBGGRR).
std::vector<ChangedPixel> Scattered(std::size_t count) {
  std::vector<ChangedPixel> pixels;
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    pixels.push_back({static_cast<std::int16_t>(seed >> 22), static_cast<std::int16_t>((seed >> 12) & 1023),
                      0x010203u + static_cast<std::uint32_t>(i & 0xFF)});
  }
  return pixels;
}

// Whether the record keeps the pixels one by one or not, and whether they
// come through setPixel or a PixelWriter, the surface ends the same and
// reports the same changed tiles: the kept pixels' tiles are marked only
// when asked for, or when the list is dropped.
struct WriteCase {
  const char* name;
  std::size_t count;
  bool keep;
  bool writer;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class SurfaceWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(SurfaceWrites, GiveTheSamePixelsAndTilesAsSetPixelOnARecordThatKeepsNone) {
  const WriteCase& c = GetParam();
  const std::vector<ChangedPixel> pixels = Scattered(c.count);
  Surface expected = Clean(1024, 1024);
  for (const ChangedPixel& p : pixels) expected.setPixel(p.x, p.y, ColourToPixel(p.rgb));

  Surface got = c.keep ? KeepingDrawing(1024, 1024) : Clean(1024, 1024);
  if (c.writer) {
    PixelWriter writer(got, got.bounds(), 0, 0);
    WriteAll(writer, pixels);
  } else {
    for (const ChangedPixel& p : pixels) got.setPixel(p.x, p.y, ColourToPixel(p.rgb));
  }
  EXPECT_EQ(got.dirtyRect(), expected.dirtyRect());
  EXPECT_EQ(got.dirtyRects(), expected.dirtyRects());
  EXPECT_FALSE(got.blank());
  for (const ChangedPixel& p : pixels) ASSERT_EQ(got.pixel(p.x, p.y), expected.pixel(p.x, p.y));
  const bool kept = c.keep && c.count <= ChangedArea::MAX_POINTS;
  ASSERT_EQ(got.changedArea().points() != nullptr, kept);
  if (kept) {
    const ChangedPixels& record = *got.changedArea().points();
    ASSERT_EQ(record.size(), pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      ASSERT_EQ(record[i].x, pixels[i].x);
      ASSERT_EQ(record[i].rgb, ColourToPixel(pixels[i].rgb));
    }
  }
  got.markDirty({0, 0, 1, 1});  // drops the list: its pixels' tiles stay marked
  expected.markDirty({0, 0, 1, 1});
  EXPECT_EQ(got.dirtyRects(), expected.dirtyRects());
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceWrites,
                         testing::Values(WriteCase{"FewKept", 40, true, false},
                                         WriteCase{"FewKeptByWriter", 40, true, true},
                                         WriteCase{"FewNotKeptByWriter", 40, false, true},
                                         WriteCase{"MoreThanKept", ChangedArea::MAX_POINTS + 5, true, false},
                                         WriteCase{"MoreThanKeptByWriter", ChangedArea::MAX_POINTS + 5, true, true},
                                         WriteCase{"ManyNotKeptByWriter", 20000, false, true}),
                         [](const testing::TestParamInfo<WriteCase>& test) { return std::string(test.param.name); });

// A writer that marks the tiles itself hands each mark on once: a later
// batch reports only its own tiles, whatever its bounds span.
TEST(PixelWriter, MarksTheTilesOfEachBatchOnce) {
  Surface s = Clean(1024, 1024);
  PixelWriter writer(s, s.bounds(), 0, 0);
  WriteAll(writer, Scattered(8000));
  ASSERT_TRUE(s.dirty());
  s.clearDirty();
  std::vector<ChangedPixel> corners;
  for (int i = 0; i < 8000; ++i) corners.push_back(i % 2 == 0 ? ChangedPixel{0, 0, 1} : ChangedPixel{1023, 1023, 1});
  WriteAll(writer, corners);
  EXPECT_EQ(s.dirtyRect(), (Rect{0, 0, 1024, 1024}));
  EXPECT_EQ(s.dirtyRects(), (std::vector<Rect>{{0, 0, 16, 16}, {1008, 1008, 1024, 1024}}));
}

TEST(PixelWriter, SetsOnlyInsideItsClipAtItsOrigin) {
  Surface s = KeepingDrawing(64, 48);
  PixelWriter writer(s, {10, 10, 20, 20}, 5, 5);
  ASSERT_EQ(writer.begin(4), 4u);
  writer.set(5, 5, 0x0000FF);    // (10, 10): inside
  writer.set(4, 5, 0x0000FF);    // (9, 10): left of the clip
  writer.set(14, 14, 0x00FF00);  // (19, 19): inside
  writer.set(15, 14, 0x00FF00);  // (20, 19): right of the clip
  writer.end();
  EXPECT_EQ(s.pixel(10, 10), 0xFF0000u);  // colorref red as a pixel
  EXPECT_EQ(s.pixel(9, 10), 0u);
  EXPECT_EQ(s.pixel(19, 19), 0x00FF00u);
  ASSERT_NE(s.changedArea().points(), nullptr);
  EXPECT_EQ(s.changedArea().points()->size(), 2u);
  EXPECT_EQ(s.dirtyRect(), (Rect{10, 10, 20, 20}));

  Surface untouched = Clean(8, 8);
  PixelWriter outside(untouched, {20, 20, 30, 30}, 0, 0);  // a clip off the surface sets nothing
  ASSERT_EQ(outside.begin(3), 3u);
  outside.set(25, 25, 0xFFFFFF);
  outside.end();
  EXPECT_TRUE(untouched.blank());
  EXPECT_FALSE(untouched.dirty());
  PixelWriter none;  // nor does a writer of no surface
  ASSERT_EQ(none.begin(2), 2u);
  none.set(0, 0, 0xFFFFFF);
  none.end();
}

// A frame shown before the next is drawn moves the record instead of
// copying it; one still pending takes the next frame's changes after its own.
TEST(SurfaceChangedDrawing, TakenChangesMoveToAnEmptyRecordAndJoinAPendingOne) {
  Surface s = KeepingDrawing(64, 48);
  ChangedArea pending = KeptArea(64, 48);
  s.setPixel(1, 2, 0x111111);
  TakeChanges(s, &s, pending);
  EXPECT_FALSE(s.dirty());
  ASSERT_NE(s.changedArea().points(), nullptr);
  EXPECT_TRUE(s.changedArea().points()->empty());
  ASSERT_NE(pending.points(), nullptr);
  ASSERT_EQ(pending.points()->size(), 1u);

  s.setPixel(40, 30, 0x222222);
  TakeChanges(s, &s, pending);
  ASSERT_NE(pending.points(), nullptr);
  ASSERT_EQ(pending.points()->size(), 2u);
  EXPECT_EQ((*pending.points())[1].rgb, 0x222222u);
  EXPECT_EQ(pending.bounds(), (Rect{1, 2, 41, 31}));
  EXPECT_EQ(pending.rects().size(), 2u);  // the two pixels' tiles
  EXPECT_FALSE(s.dirty());

  pending.clear();
  s.setPixel(3, 3, 0x333333);
  TakeChanges(s, &s, pending);
  ASSERT_NE(pending.points(), nullptr);
  EXPECT_EQ(pending.points()->size(), 1u);
  EXPECT_EQ(pending.rects(), (std::vector<Rect>{{3, 3, 4, 4}}));
}

// A clear to black writes only the tiles drawn on since the last one, but
// leaves no pixel of any drawing behind, whichever way it was drawn.
TEST(Surface, AClearToBlackLeavesNothingOfAnyDrawing) {
  const std::vector<std::pair<const char*, std::function<void(Surface&)>>> drawings = {
      {"setPixel", [](Surface& s) { s.setPixel(300, 7, 0x0000FF); }},
      {"PixelWriter",
       [](Surface& s) {
         PixelWriter writer(s, s.bounds(), 0, 0);
         ASSERT_EQ(writer.begin(2), 2u);
         writer.set(17, 200, 0x00FF00);
         writer.set(319, 239, 0xFF0000);
         writer.end();
       }},
      {"PixelWriter, more pixels than tiles",  // their tiles marked by the writer itself
       [](Surface& s) {
         PixelWriter writer(s, s.bounds(), 0, 0);
         ASSERT_EQ(writer.begin(1000), 1000u);
         for (int i = 0; i < 1000; ++i) writer.set((i * 37) % 320, (i * 53) % 240, 0x00FF00);
         writer.end();
       }},
      {"fill",
       [](Surface& s) {
         s.fill({40, 40, 90, 41}, 0x808080);
       }},
      {"rows", [](Surface& s) { s.row(100)[5] = 0xFFFFFF; }},  // unseen by the tiles: the clear writes all
  };
  for (const auto& [name, draw] : drawings) {
    Surface s = Clean(320, 240);
    s.setPixel(1, 1, 0xFFFFFF);
    s.fill(s.bounds(), 0);  // all black: the tiles start again from none
    draw(s);
    s.fill(s.bounds(), 0);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) ASSERT_EQ(s.pixel(x, y), 0u) << name << " at " << x << "," << y;
  }
}

// A surface that holds a PixelWriter's pixels until they are read shows
// the same pixels, changed parts and kept drawing as one that stores them
// at once, whatever comes between: reads, other drawing, partial and whole
// fills, copies, batches past the most it holds, and turning it off and on.
// It may know itself blank where the other does not: its pixels were never
// stored.
TEST(SurfaceHeldPixels, ReadBackAsStoredWhateverComesBetween) {
  constexpr int W = 100;  // 10 000 pixels: at most 4096 are held
  constexpr int H = 100;
  Surface stored = KeepingDrawing(W, H);
  Surface held = KeepingDrawing(W, H);
  held.storePixelsWhenRead(true);
  std::mt19937 random(7);
  const auto scattered = [&](std::size_t count) {
    std::vector<ChangedPixel> pixels;
    for (std::size_t i = 0; i < count; ++i) {
      pixels.push_back({static_cast<std::int16_t>(random() % W), static_cast<std::int16_t>(random() % H),
                        static_cast<std::uint32_t>(random() & 0xFFFFFF)});
    }
    return pixels;
  };
  // Each step after a batch, with that batch: some draw over its pixels.
  using Step = std::function<void(Surface&, const std::vector<ChangedPixel>&)>;
  const std::vector<std::pair<const char*, Step>> steps = {
      {"nothing", [](Surface&, const auto&) {}},
      {"plot over the batch",
       [](Surface& s, const auto& batch) {
         for (std::size_t i = 0; i < batch.size(); i += 7) s.plot(batch[i].x, batch[i].y, 0x445566);
       }},
      {"row over the batch",  // reads what the held pixels left
       [](Surface& s, const auto& batch) {
         for (std::size_t i = 0; i < batch.size(); i += 5) s.row(batch[i].y)[batch[i].x] ^= 0x0F0F0F;
       }},
      {"partial fill",
       [](Surface& s, const auto&) {
         s.fill({10, 10, 60, 30}, 0x808080);
       }},
      {"partial black fill",
       [](Surface& s, const auto&) {
         s.fill({0, 50, 100, 80}, 0);
       }},
      {"whole black fill", [](Surface& s, const auto&) { s.fill(s.bounds(), 0); }},
      {"whole fill", [](Surface& s, const auto&) { s.fill(s.bounds(), 0x102030); }},
      {"copy", [](Surface& s, const auto&) { s = Surface(s); }},
  };
  const auto expectSamePixels = [&](const Surface& read) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(read.pixel(x, y), stored.pixel(x, y)) << x << "," << y;
  };
  for (int round = 0; round < 60; ++round) {
    const std::vector<ChangedPixel> pixels = scattered(round % 7 == 6 ? 5000 : random() % 1500);
    for (Surface* s : {&stored, &held}) {
      PixelWriter writer(*s, s->bounds(), 0, 0);
      WriteAll(writer, pixels);
    }
    if (round == 40) {  // with this batch held, and another after it
      held.storePixelsWhenRead(false);
      const std::vector<ChangedPixel> more = scattered(1000);
      for (Surface* s : {&stored, &held}) {
        PixelWriter writer(*s, s->bounds(), 0, 0);
        WriteAll(writer, more);
      }
      expectSamePixels(Surface(held));
      held.storePixelsWhenRead(true);
    }
    const auto& [name, step] = steps[random() % steps.size()];
    step(stored, pixels);
    step(held, pixels);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << name);
    ASSERT_TRUE(held.blank() || !stored.blank());
    if (held.blank()) {
      expectSamePixels(Surface(W, H));
    }
    ASSERT_EQ(held.dirtyRects(), stored.dirtyRects());
    ASSERT_EQ(held.changedArea().points() != nullptr, stored.changedArea().points() != nullptr);
    if (round % 3 == 0) {
      held.clearDirty();
      stored.clearDirty();
    }
    // Read through a copy, which leaves the pixels held here held; now and
    // then read here too.
    if (round % 5 == 4) {
      expectSamePixels(held);
    } else {
      expectSamePixels(Surface(held));
      held.storePixelsWhenRead(true);
    }
  }
  for (int y = 0; y < H; ++y) ASSERT_EQ(std::memcmp(held.row(y), stored.row(y), W * sizeof(std::uint32_t)), 0) << y;
}

// What the saver does with a pattern on the Xlib display: its points and
// then a clear of all of it to black leave the memory as it was handed out.
TEST(SurfaceHeldPixels, APatternClearedBeforeItIsReadIsNeverStored) {
  Surface s = KeepingDrawing(320, 240);
  s.storePixelsWhenRead(true);
  s.touchMemory();  // maps nothing while pixels are held
  for (int pattern = 0; pattern < 3; ++pattern) {
    PixelWriter writer(s, s.bounds(), 0, 0);
    WriteAll(writer, Scattered(3000));
    EXPECT_TRUE(s.dirty());
    EXPECT_FALSE(s.blank());
    s.fill(s.bounds(), 0);
    EXPECT_TRUE(s.blank()) << pattern;
  }
  PixelWriter writer(s, s.bounds(), 0, 0);
  WriteAll(writer, {{5, 6, 0x0000FF}});
  EXPECT_EQ(s.pixel(5, 6), 0xFF0000u);  // read: stored
  s.fill(s.bounds(), 0);
  EXPECT_FALSE(s.blank());  // memory was written; the clear wrote its tile back to black
  EXPECT_EQ(s.pixel(5, 6), 0u);
}

TEST(TileMap, GivesTheRunsOfSetTilesRowByRowCutToTheSurface) {
  TileMap map;
  map.reset(40, 20, false);  // 3 x 2 tiles, the last column and row partial
  EXPECT_TRUE(map.runs().empty());
  map.set(0, 0);
  map.set(20, 3);
  map.set(39, 19);
  EXPECT_EQ(map.runs(), (std::vector<Rect>{{0, 0, 32, 16}, {32, 16, 40, 20}}));
  map.set({5, 17, 6, 18});
  EXPECT_EQ(map.runs(), (std::vector<Rect>{{0, 0, 32, 16}, {0, 16, 16, 20}, {32, 16, 40, 20}}));
  map.clearAll();
  EXPECT_TRUE(map.runs().empty());
  map.reset(40, 20, true);
  EXPECT_EQ(map.runs(), (std::vector<Rect>{{0, 0, 40, 16}, {0, 16, 40, 20}}));
}

}  // namespace
}  // namespace platform
