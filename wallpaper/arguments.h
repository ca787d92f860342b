// Reading the tools' command lines: options with values, numbers, sizes and
// parameter sets. Anything malformed throws UsageError with a message that
// names the option; the tools answer it with status 2.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "params/parameter_store.h"

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PictureSize {
  int width;
  int height;
};

// The command line after the program's name, read option by option.
class Arguments {
 public:
  Arguments(int argc, char** argv);

  bool done() const { return next_ >= words_.size(); }
  // The next word (an option name); throws when there is none.
  std::string option();
  // The value that follows the option just read; throws when it is missing.
  std::string value(const std::string& option);

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// Whole numbers within [low, high], in decimal, with an optional exponent
// ("1e9") for counts.
std::int64_t ParseCount(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high);
// A finite decimal number.
double ParseNumber(const std::string& option, const std::string& text);
// "WxH", each side within [low, high].
PictureSize ParseSize(const std::string& option, const std::string& text, int low, int high);
// "SCALE,A,B,C" with a non-zero scale.
ParameterSet ParseParameters(const std::string& option, const std::string& text);
