// What the fuzz targets share: a property check that stops the run, and the
// platform started once, headless, with its Windows directory in a fresh
// temporary folder (in memory where /dev/shm exists, since every run of the
// file targets writes and syncs files) and message boxes answered at once.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// Stops the run, so that the fuzzer keeps the input, when a property fails.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace fuzz {

// Starts the platform on first use; the directory that bare file names reach.
const std::filesystem::path& WindowsDirectory();

// The input as the pieces between zero bytes (the last one up to the end).
class Pieces {
 public:
  Pieces(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  bool empty() const { return rest_.empty(); }
  // The next piece, as a zero-terminated text.
  std::string next();

 private:
  std::string_view rest_;
};

}  // namespace fuzz
