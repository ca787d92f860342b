// quib-explore: searches new parameter sets for the saver, shows them on a
// contact sheet and adds them to its list.
//
//   quib-explore [--seconds S] [--count N] [--seed K] [--candidates N]
//                [--threads N] [--append] [--quiet] [-o sheet.png]
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "tools/saver/picture_output.h"
#include "tools/saver/saver_files.h"
#include "wallpaper/arguments.h"
#include "wallpaper/density.h"
#include "wallpaper/explorer.h"
#include "wallpaper/tile_sheet.h"
#include "wallpaper/workers.h"

namespace {

// The statuses of quib itself: 1 for a bad command line, 2 for work that
// could not be done.
constexpr int EXIT_USAGE = 1;
constexpr int EXIT_FAILED = 2;

constexpr double MAX_SECONDS = 24 * 3600;
constexpr int MAX_COUNT = MAX_PARAMETER_SETS;
constexpr std::int64_t MAX_CANDIDATES = 1'000'000'000'000;
constexpr std::int64_t MAX_SEED = 9'007'199'254'740'991;  // 2^53 - 1: exact in the number reader
constexpr int MAX_THREADS = 256;
constexpr int SHEET_COLUMNS = 4;
constexpr int TILE_WIDTH = 400;
constexpr int TILE_HEIGHT = 225;
// Spread over 400 x 225 = 90000 pixels, this averages about 89 points a pixel.
constexpr std::int64_t TILE_POINTS = 8'000'000;
// Also the longest the progress loop normally takes to notice that the search has ended.
constexpr std::chrono::milliseconds PROGRESS_POLL{200};

const char USAGE[] =
    "usage: quib-explore [--seconds S] [--count N] [--seed K] [--candidates N] [--threads N]\n"
    "                    [--append] [--quiet] [-o sheet.png]\n"
    "       quib-explore --help | --version\n";

const char OPTIONS_HELP[] =
    "\n"
    "Searches new parameter sets for the QUIB screen saver.\n"
    "\n"
    "  --seconds S      the time allowed (above 0, up to a day); default 60\n"
    "  --count N        the sets wanted, 1 to 254; default 24\n"
    "  --seed K         the seed of the candidates' sequence (0 to 2^53 - 1); default 1\n"
    "  --candidates N   judge at most N candidates; default no limit but the time\n"
    "  --threads N      threads; default one per core\n"
    "  --append         add the sets found to quib.dat (never beyond 254 sets)\n"
    "  --quiet, -q      no progress line on standard error\n"
    "  -o sheet.png     a contact sheet of the sets found, or - for standard output\n"
    "  --help, -h       this help\n"
    "  --version        the version\n"
    "Options take a value as the next word or after \"=\".\n"
    "\n"
    "Exit status: 0 on success, 1 for a bad command line, 2 when the sheet or the\n"
    "list could not be written.\n";

struct Options {
  ExploreJob job;
  bool append = false;
  bool quiet = false;
  // Empty when no sheet is wanted.
  std::string sheet;
};

// Reads the words from left to right, so a repeated option keeps its last value and an error
// before --help wins over it. The default worker count is set first for --threads to replace. Bad
// input leaves as a UsageError, which main turns into the usage text; --help and --version exit
// right here, before the platform is started.
Options ParseOptions(int argc, char** argv) {
  Options o;
  o.job.workers = DefaultWorkerCount();
  Arguments args(argc, argv);
  while (!args.done()) {
    const std::string option = args.option();
    if (option == "--seconds") {
      o.job.seconds = ParseNumber(option, args.value(option));
      if (o.job.seconds <= 0 || o.job.seconds > MAX_SECONDS)
        throw UsageError("--seconds: give a time above 0 and up to " + std::to_string(static_cast<int>(MAX_SECONDS)));
    } else if (option == "--count") {
      o.job.count = static_cast<int>(ParseCount(option, args.value(option), 1, MAX_COUNT));
    } else if (option == "--seed") {
      o.job.seed = static_cast<std::uint64_t>(ParseCount(option, args.value(option), 0, MAX_SEED));
    } else if (option == "--candidates") {
      o.job.candidates = ParseCount(option, args.value(option), 1, MAX_CANDIDATES);
    } else if (option == "--threads") {
      o.job.workers = static_cast<int>(ParseCount(option, args.value(option), 1, MAX_THREADS));
    } else if (option == "--append") {
      o.append = true;
    } else if (option == "--quiet" || option == "-q") {
      o.quiet = true;
    } else if (option == "-o" || option == "--output") {
      o.sheet = args.value(option);
    } else if (option == "--help" || option == "-h") {
      std::printf("%s%s", USAGE, OPTIONS_HELP);
      std::exit(0);
    } else if (option == "--version") {
      std::printf("quib-explore %s\n", QUIB_VERSION);
      std::exit(0);
    } else {
      throw UsageError("unknown option '" + option + "'");
    }
  }
  return o;
}

// Six significant digits are kept, so 0.1234567 reads 0.123457. The text is for listings and
// captions; AppendToList passes on the sets themselves, unrounded.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string Describe(const ParameterSet& s) {
  return Number(s.scale) + ", " + Number(s.A) + ", " + Number(s.B) + ", " + Number(s.C);
}

// Runs Explore on a thread of its own while the calling thread prints progress. The counters are
// atomic because one thread reads them while the search updates them. The job is copied so that it
// can point to these counters, which live only as long as this call.
ExploreResult RunSearch(const Options& o) {
  std::atomic<std::int64_t> judged{0};
  std::atomic<int> found{0};
  ExploreJob job = o.job;
  job.judged = &judged;
  job.found = &found;
  ExploreResult result;
  std::atomic<bool> finished{false};
  std::jthread search([&] {
    // The result is stored before the flag is raised, and the calling thread does not touch it
    // until the join.
    result = Explore(job);
    finished = true;
  });
  const auto start = std::chrono::steady_clock::now();
  bool shown = false;
  while (!finished) {
    std::this_thread::sleep_for(PROGRESS_POLL);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Nothing is printed during the first second, so a short search leaves no progress line.
    if (o.quiet || elapsed < 1) continue;
    // The carriage return makes each report overwrite the one before it on the same line.
    std::fprintf(stderr, "\r%lld candidates judged, %d of %d sets found, %.0f s ",
                 static_cast<long long>(judged.load()), found.load(), o.job.count, elapsed);
    shown = true;
  }
  // The thread must have ended before the result is returned and the counters go out of scope.
  search.join();
  // Ends the progress line, so that what follows on the terminal starts on a fresh one.
  if (shown) std::fputc('\n', stderr);
  return result;
}

// Draws the tiles one after another, giving each the full number of worker threads, and keeps them
// all in memory until the sheet is composed. The captions carry the same rounded numbers as the
// listing.
bool WriteSheet(const std::vector<Judgement>& sets, const Options& o) {
  std::vector<Tile> tiles;
  for (const Judgement& j : sets) {
    const DensityJob job{j.set,         TILE_WIDTH, TILE_HEIGHT, TILE_POINTS, DensityColouring::GRADIENT,
                         o.job.workers, nullptr};
    tiles.push_back({RenderDensity(job), Describe(j.set)});
  }
  std::string error;
  if (WritePictureOutput(ComposeSheet(tiles, SHEET_COLUMNS), o.sheet, &error)) return true;
  std::fprintf(stderr, "quib-explore: %s\n", error.c_str());
  return false;
}

// The sets are listed on standard output, unless the sheet goes there.
std::FILE* Listing(const Options& o) { return IsStandardOutput(o.sheet) ? stderr : stdout; }

bool AppendToList(const std::vector<Judgement>& found, std::FILE* listing) {
  std::vector<ParameterSet> sets;
  for (const Judgement& j : found) sets.push_back(j.set);
  std::string error;
  const int added = AppendToParameterList(sets, &error);
  // Only a negative count is a failure. Zero means that the list was already full, which is
  // reported as an ordinary outcome.
  if (added < 0) {
    std::fprintf(stderr, "quib-explore: %s\n", error.c_str());
    return false;
  }
  std::fprintf(listing, "added %d sets to quib.dat", added);
  // With 250 sets in the list and 10 found, 4 are added and the line ends with "6 did not fit".
  if (added < static_cast<int>(sets.size()))
    std::fprintf(listing, "; %zu did not fit: the list holds %d at most", sets.size() - static_cast<std::size_t>(added),
                 MAX_PARAMETER_SETS);
  std::fprintf(listing, "\n");
  return true;
}

int Run(const Options& o) {
  std::string error;
  // The destination is checked before the search, so that an unusable one is reported at once and
  // not after minutes of work.
  if (!o.sheet.empty() && !CheckPictureOutput(o.sheet, &error)) {
    std::fprintf(stderr, "quib-explore: %s\n", error.c_str());
    return EXIT_FAILED;
  }
  const ExploreResult result = RunSearch(o);
  std::FILE* const listing = Listing(o);
  for (std::size_t i = 0; i < result.sets.size(); ++i)
    std::fprintf(listing, "%3zu: %s   (score %.3f)\n", i + 1, Describe(result.sets[i].set).c_str(),
                 result.sets[i].score);
  std::fprintf(listing, "%zu sets from %lld candidates%s\n", result.sets.size(), static_cast<long long>(result.judged),
               result.outOfTime ? " (the time ran out)" : "");
  // Drawing the sheet can take a while; the flush brings the listing out first.
  std::fflush(listing);
  // Finding nothing counts as success: no sheet is written and the list is not touched.
  if (result.sets.empty()) return 0;
  // The sheet comes before the append, so a sheet that fails leaves quib.dat as it was.
  if (!o.sheet.empty() && !WriteSheet(result.sets, o)) return EXIT_FAILED;
  if (o.append && !AppendToList(result.sets, listing)) return EXIT_FAILED;
  return 0;
}

}  // namespace

// The command line is parsed before the platform starts, so a bad one is answered without starting
// it. Once Run returns, the platform is stopped whatever the status, which is kept in a variable
// until then.
int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    StartToolPlatform();
    const int status = Run(options);
    platform::StopPlatform();
    return status;
  } catch (const UsageError& e) {
    std::fprintf(stderr, "quib-explore: %s\n%s(quib-explore --help describes every option)\n", e.what(), USAGE);
    return EXIT_USAGE;
  }
}
