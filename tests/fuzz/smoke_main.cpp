// A stand-in for libFuzzer's driver, for the smoke run of `make test`: runs
// the fuzz target on every seed of a corpus, then on inputs mutated from
// them (bytes flipped, inserted, removed, seeds spliced) for some seconds,
// from a fixed seed. A failed property or a sanitizer report ends the run;
// the input that failed is left in smoke-failure (in the working folder).
//
//   smoke_<target> CORPUS_DIRECTORY SECONDS
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t MAX_INPUT = 4096;
constexpr std::uint32_t RANDOM_SEED = 11;

std::vector<Bytes> ReadCorpus(const std::filesystem::path& directory) {
  std::vector<Bytes> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (seeds.empty()) seeds.emplace_back();
  return seeds;
}

// The input being run, for the abort handler.
const Bytes* running = nullptr;

void KeepFailingInput(int signal) {
  if (running) {
    const int fd = ::open("smoke-failure", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      [[maybe_unused]] const ssize_t written = ::write(fd, running->data(), running->size());
      ::close(fd);
    }
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Run(const Bytes& input) {
  running = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  running = nullptr;
}

Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
  Bytes input = seeds[random() % seeds.size()];
  const int steps = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < steps; ++i) {
    const std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
    switch (random() % 4) {
      case 0:
        if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        break;
      case 1:
        if (input.size() < MAX_INPUT)
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
        break;
      case 2:
        if (at < input.size()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      default: {
        const Bytes& other = seeds[random() % seeds.size()];
        if (other.empty()) break;
        const std::size_t from = random() % other.size();
        const std::size_t count = std::min<std::size_t>(1 + random() % 16, other.size() - from);
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + count));
        break;
      }
    }
  }
  if (input.size() > MAX_INPUT) input.resize(MAX_INPUT);
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY SECONDS\n", argv[0]);
    return 2;
  }
  std::signal(SIGABRT, KeepFailingInput);
  const std::vector<Bytes> seeds = ReadCorpus(argv[1]);
  for (const Bytes& seed : seeds) Run(seed);
  std::mt19937 random(RANDOM_SEED);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
  long runs = static_cast<long>(seeds.size());
  while (std::chrono::steady_clock::now() < end) {
    Run(Mutate(seeds, random));
    ++runs;
  }
  std::printf("%s: %ld runs, no property failed\n", argv[0], runs);
  return 0;
}
