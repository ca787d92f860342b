// Reading the tools' command lines: options with values ("--name value" or
// "--name=value"), numbers, sizes and parameter sets. Anything malformed
// throws UsageError with a message that names the option; the tools answer
// it with status 1, as quib does.
#pragma once

#include <cstdint>
#include <optional>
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

  // Whether every word was read; throws when the option just read was
  // given a value after "=" that it does not take.
  bool done();
  // The next option's name ("--name" of "--name=value"); throws when there
  // is none, or when the option before it was given a value it did not take.
  std::string option();
  // The value of the option just read: after its "=", or the next word;
  // throws when it is missing.
  std::string value(const std::string& option);

 private:
  void refuseUnreadValue();

  std::vector<std::string> words_;
  std::size_t next_ = 0;
  std::string lastOption_;
  std::optional<std::string> inlineValue_;  // after "=" of the option just read, until value() takes it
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
