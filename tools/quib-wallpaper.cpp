// quib-wallpaper: a pattern of the saver as a PNG picture, or a gallery of
// every set of the list.
//
//   quib-wallpaper [--set N | --params SCALE,A,B,C] [--size WxH] [--points N]
//                  [--style density|saver] [--colour gradient|saver]
//                  [--threads N] [--quiet] -o FILE.png
//   quib-wallpaper --gallery [--size WxH] [--columns N] [...] -o FILE.png
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "tools/saver/memory_screen.h"
#include "tools/saver/picture_output.h"
#include "tools/saver/saver_files.h"
#include "wallpaper/arguments.h"
#include "wallpaper/density.h"
#include "wallpaper/progress_bar.h"
#include "wallpaper/tile_sheet.h"
#include "wallpaper/workers.h"

namespace {

// The statuses of quib itself: 1 for a bad command line, 2 for work that
// could not be done.
constexpr int EXIT_USAGE = 1;
// Also given when the output name is refused before any drawing has started.
constexpr int EXIT_FAILED = 2;

constexpr PictureSize DEFAULT_SIZE = {1920, 1080};
constexpr PictureSize DEFAULT_TILE_SIZE = {320, 180};
constexpr int DEFAULT_COLUMNS = 6;
// The plotter's coordinates are 16-bit; density histograms grow with the area.
constexpr int MIN_SIDE = 16;
// At the limit a picture is 8192 x 8192 = 67,108,864 pixels. Both sides stay well inside a signed
// 16-bit coordinate, which ends at 32,767.
constexpr int MAX_SIDE = 8192;
constexpr std::int64_t DEFAULT_DENSITY_POINTS = 1'000'000'000;
constexpr std::int64_t DEFAULT_TILE_DENSITY_POINTS = 20'000'000;
constexpr std::int64_t MAX_DENSITY_POINTS = 1'000'000'000'000;
// The largest signed 32-bit number. It bounds only a count given with --points, and is checked
// once the style is known.
constexpr std::int64_t MAX_SAVER_POINTS = 2'147'483'647;
constexpr int MAX_THREADS = 256;
// The bar lags the work by about this long, and a finished render waits at most about this long to
// be noticed.
constexpr std::chrono::milliseconds PROGRESS_POLL{100};

const char USAGE[] =
    "usage: quib-wallpaper [--set N | --params SCALE,A,B,C] [--size WxH] [--points N]\n"
    "                      [--style density|saver] [--colour gradient|saver] [--threads N]\n"
    "                      [--quiet] -o FILE.png\n"
    "       quib-wallpaper --gallery [--size WxH] [--columns N] [--points N] [--style ...] -o FILE.png\n"
    "       quib-wallpaper --help | --version\n";

const char OPTIONS_HELP[] =
    "\n"
    "Draws a QUIB pattern, or all of them, as a PNG picture.\n"
    "\n"
    "  --set N              set N of the saver's list (quib.dat, else the built-in sets); default 1\n"
    "  --params SCALE,A,B,C a set given by its four numbers (the scale not 0)\n"
    "  --size WxH           the picture's size, sides 16 to 8192; default 1920x1080 (320x180 a tile)\n"
    "  --points N           orbit points: density 10^9 by default (2*10^7 a tile), at most 10^12;\n"
    "                       saver: the saver's points per pattern, at most 2147483647\n"
    "  --style density      how many points land on each pixel, on a log scale (the default)\n"
    "  --style saver        exactly the pixels the saver shows after N points\n"
    "  --colour gradient    density from black through blue, violet and orange (the default)\n"
    "  --colour saver       density in the saver's fourteen colours along the orbits\n"
    "  --threads N          threads for density pictures; default one per core\n"
    "  --gallery            every set of the list, each a numbered tile of --size\n"
    "  --columns N          tiles to a row of the gallery; default 6\n"
    "  --quiet, -q          no progress bar on standard error\n"
    "  -o FILE.png          the picture's file, or - for standard output (not a terminal)\n"
    "  --help, -h           this help\n"
    "  --version            the version\n"
    "Options take a value as the next word or after \"=\".\n"
    "\n"
    "Exit status: 0 when the picture was written, 1 for a bad command line, 2 when\n"
    "the picture could not be written.\n";

enum class Style { DENSITY, SAVER };

// The optional fields keep "not given" apart from any value, because their defaults depend on
// other options: the size is 1920x1080 for one picture but 320x180 for a tile, and the points
// depend on both style and gallery. ParseOptions also needs the difference to find options that
// exclude each other.
struct Options {
  std::optional<int> setNumber;
  std::optional<ParameterSet> params;
  std::optional<PictureSize> size;
  std::optional<std::int64_t> points;
  Style style = Style::DENSITY;
  DensityColouring colouring = DensityColouring::GRADIENT;
  int threads = DefaultWorkerCount();
  bool quiet = false;
  bool gallery = false;
  int columns = DEFAULT_COLUMNS;
  std::string output;
};

// Reads the words in order, so a repeated option overrides the earlier one. Whatever cannot be
// accepted is thrown as UsageError, which main turns into the usage text and status 1.
Options ParseOptions(int argc, char** argv) {
  Options o;
  Arguments args(argc, argv);
  while (!args.done()) {
    const std::string option = args.option();
    if (option == "--set") {
      // Only the general range is checked here; whether the list really has set N is known in Run,
      // once the files are read.
      o.setNumber = static_cast<int>(ParseCount(option, args.value(option), 1, MAX_PARAMETER_SETS));
    } else if (option == "--params") {
      o.params = ParseParameters(option, args.value(option));
    } else if (option == "--size") {
      o.size = ParseSize(option, args.value(option), MIN_SIDE, MAX_SIDE);
    } else if (option == "--points") {
      // The wider density limit applies here whatever the style, since --style may still follow.
      o.points = ParseCount(option, args.value(option), 1, MAX_DENSITY_POINTS);
    } else if (option == "--style") {
      const std::string style = args.value(option);
      if (style != "density" && style != "saver") throw UsageError("--style: '" + style + "' is not density or saver");
      o.style = style == "saver" ? Style::SAVER : Style::DENSITY;
    } else if (option == "--colour" || option == "--color") {
      const std::string colour = args.value(option);
      if (colour != "gradient" && colour != "saver")
        throw UsageError(option + ": '" + colour + "' is not gradient or saver");
      o.colouring = colour == "saver" ? DensityColouring::SAVER : DensityColouring::GRADIENT;
    } else if (option == "--threads") {
      o.threads = static_cast<int>(ParseCount(option, args.value(option), 1, MAX_THREADS));
    } else if (option == "--columns") {
      o.columns = static_cast<int>(ParseCount(option, args.value(option), 1, MAX_PARAMETER_SETS));
    } else if (option == "--quiet" || option == "-q") {
      o.quiet = true;
    } else if (option == "--gallery") {
      o.gallery = true;
    } else if (option == "-o" || option == "--output") {
      o.output = args.value(option);
    } else if (option == "--help" || option == "-h") {
      std::printf("%s%s", USAGE, OPTIONS_HELP);
      // Leaves at once, so --help works without -o and before the platform is started. A bad
      // option in front of it is still reported first.
      std::exit(0);
    } else if (option == "--version") {
      std::printf("quib-wallpaper %s\n", QUIB_VERSION);
      std::exit(0);
    } else {
      throw UsageError("unknown option '" + option + "'");
    }
  }
  // Rules that join several options wait until all words are read, so their order does not matter.
  // "--points 3000000000 --style saver" passes the 10^12 limit above and is refused below for
  // exceeding 2,147,483,647, just as it is with the two options swapped.
  if (o.output.empty()) throw UsageError("no output file: give -o FILE.png");
  if (o.setNumber && o.params) throw UsageError("--set and --params name two patterns: give one");
  if (o.gallery && (o.setNumber || o.params))
    throw UsageError("--gallery draws every set: leave out --set and --params");
  if (o.style == Style::SAVER && o.points && *o.points > MAX_SAVER_POINTS)
    throw UsageError("--points: the saver counts at most " + std::to_string(MAX_SAVER_POINTS) + " points");
  return o;
}

// Runs render on a thread of its own while the progress bar follows pointsDone.
platform::Surface RenderWithProgress(std::int64_t total, bool quiet, std::atomic<std::int64_t>& pointsDone,
                                     const std::function<platform::Surface()>& render) {
  ProgressBar bar(total, quiet);
  platform::Surface picture;
  // The worker writes to picture and finished by reference, so both are declared before it: the
  // jthread is destroyed first and joins before they go away.
  std::atomic<bool> finished{false};
  std::jthread worker([&] {
    picture = render();
    finished = true;
  });
  // The update follows the sleep, so the bar is brought up to date once more after the render
  // ends. The relaxed load is enough for a number that is only displayed; the picture itself is
  // handed over by the join.
  while (!finished) {
    std::this_thread::sleep_for(PROGRESS_POLL);
    bar.update(pointsDone.load(std::memory_order_relaxed));
  }
  // From here on picture belongs to this thread alone and can be returned.
  worker.join();
  bar.finish();
  return picture;
}

// The saver style ignores the colouring and the thread count. A gallery passes the same counter
// for each tile against a total over all tiles, so a renderer has to add to it, not start it again
// from 0.
platform::Surface RenderOne(const Options& o, const ParameterSet& set, PictureSize size, std::int64_t points,
                            std::atomic<std::int64_t>& pointsDone) {
  if (o.style == Style::SAVER) return RenderSaverPicture(set, size.width, size.height, points, &pointsDone);
  DensityJob job{set, size.width, size.height, points, o.colouring, o.threads, &pointsDone};
  return RenderDensity(job);
}

// A count from --points wins. Otherwise the saver style takes the setting from the saver's files,
// and density takes the caller's default, which is 10^9 for one picture and 2*10^7 for a tile.
std::int64_t PointsFor(const Options& o, const SaverFiles& files, std::int64_t densityDefault) {
  if (o.points) return *o.points;
  return o.style == Style::SAVER ? files.pointsPerPattern : densityDefault;
}

int Run(const Options& o) {
  std::string error;
  // Checked before the rendering, so that a long run does not end at a name that could have been
  // refused at once. WritePictureOutput checks again, as the file may have changed meanwhile.
  if (!CheckPictureOutput(o.output, &error)) {
    std::fprintf(stderr, "quib-wallpaper: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  // Problems in the file are reported but do not stop the run, which goes on with the sets it was
  // given.
  const SaverFiles files = ReadSaverFiles();
  for (const std::string& problem : files.problems)
    std::fprintf(stderr, "quib-wallpaper: quib.dat: %s\n", problem.c_str());
  std::atomic<std::int64_t> pointsDone{0};
  platform::Surface picture;
  if (o.gallery) {
    // Thrown before the render thread exists, so main can catch it; an exception that leaves a
    // thread's function ends the program.
    if (files.sets.empty()) throw UsageError("the parameter list is empty: no gallery to draw");
    const PictureSize tile = o.size.value_or(DEFAULT_TILE_SIZE);
    const std::int64_t points = PointsFor(o, files, DEFAULT_TILE_DENSITY_POINTS);
    // The count applies to each tile, so the bar runs to the product: 20,000,000 points and 10
    // sets make 200,000,000.
    picture = RenderWithProgress(points * static_cast<std::int64_t>(files.sets.size()), o.quiet, pointsDone, [&] {
      std::vector<Tile> tiles;
      // Tiles are drawn one after another and labelled from 1, so the number on a tile is the N
      // that --set takes.
      for (std::size_t i = 0; i < files.sets.size(); ++i)
        tiles.push_back({RenderOne(o, files.sets[i], tile, points, pointsDone), std::to_string(i + 1)});
      return ComposeSheet(tiles, o.columns);
    });
  } else {
    ParameterSet set = o.params.value_or(DEFAULT_PARAMETER_SET);
    if (!o.params) {
      // Numbers count from 1. With an empty list even the default 1 is greater than 0 and is
      // refused, so the index below stays in range.
      const int number = o.setNumber.value_or(1);
      if (number > static_cast<int>(files.sets.size()))
        throw UsageError("--set: the parameter list has " + std::to_string(files.sets.size()) + " sets, not " +
                         std::to_string(number));
      set = files.sets[static_cast<std::size_t>(number - 1)];
    }
    const PictureSize size = o.size.value_or(DEFAULT_SIZE);
    const std::int64_t points = PointsFor(o, files, DEFAULT_DENSITY_POINTS);
    // The lambda may capture locals by reference because RenderWithProgress joins its thread
    // before it returns.
    picture =
        RenderWithProgress(points, o.quiet, pointsDone, [&] { return RenderOne(o, set, size, points, pointsDone); });
  }
  if (!WritePictureOutput(picture, o.output, &error)) {
    std::fprintf(stderr, "quib-wallpaper: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Parsed before the platform starts, so a bad command line is answered without it.
    const Options options = ParseOptions(argc, argv);
    StartToolPlatform();
    const int status = Run(options);
    platform::StopPlatform();
    return status;
  } catch (const UsageError& e) {
    // Messages go to standard error because standard output may be carrying the picture.
    // UsageError thrown by Run, such as for a set number beyond the list, ends here too.
    std::fprintf(stderr, "quib-wallpaper: %s\n%s(quib-wallpaper --help describes every option)\n", e.what(), USAGE);
    return EXIT_USAGE;
  }
}
