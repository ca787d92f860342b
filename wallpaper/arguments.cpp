/*
 * Walks the command line as a list of words with a cursor and turns them into checked values. A
 * caller loops until done(), takes option(), then value() if that option has one. Text after "="
 * waits in inlineValue_ between the two calls, and if it is still there at the next done() or
 * option(), that call throws. The Parse functions keep no state and use the option's name only in
 * the message that Bad throws.
 */
#include "wallpaper/arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields no empty last part, so without this "640x480x" would split in two and pass as a
  // size.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

[[noreturn]] void Bad(const std::string& option, const std::string& text, const std::string& expected) {
  throw UsageError(option + ": '" + text + "' is not " + expected);
}

}  // namespace

Arguments::Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

void Arguments::refuseUnreadValue() {
  if (inlineValue_) throw UsageError(lastOption_ + " takes no value: '" + lastOption_ + "=" + *inlineValue_ + "'");
}

bool Arguments::done() {
  refuseUnreadValue();
  return next_ >= words_.size();
}

std::string Arguments::option() {
  if (done()) throw UsageError("an option is missing");
  std::string word = words_[next_++];
  const std::size_t equals = word.find('=');
  // Only "--" words are split, so "-o=a" stays whole; "--name=" carries an empty value, which
  // still counts as given.
  if (word.starts_with("--") && equals != std::string::npos) {
    inlineValue_ = word.substr(equals + 1);
    word.resize(equals);
  }
  lastOption_ = word;
  return word;
}

std::string Arguments::value(const std::string& option) {
  if (inlineValue_) {
    std::string value = *inlineValue_;
    inlineValue_.reset();
    return value;
  }
  if (next_ >= words_.size()) throw UsageError(option + " needs a value");
  // The next word is taken even when it starts with "-", so negative numbers work.
  return words_[next_++];
}

double ParseNumber(const std::string& option, const std::string& text) {
  // strtod would skip leading spaces and read empty text as 0.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) Bad(option, text, "a number");
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // Refuses trailing text ("12px"), overflow ("1e999"), and the "inf" and "nan" that strtod
  // accepts.
  if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) Bad(option, text, "a number");
  return value;
}

std::int64_t ParseCount(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high) {
  const std::string range = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  const double value = ParseNumber(option, text);
  if (value != std::floor(value) || value < static_cast<double>(low) || value > static_cast<double>(high))
    Bad(option, text, range);
  return static_cast<std::int64_t>(value);
}

PictureSize ParseSize(const std::string& option, const std::string& text, int low, int high) {
  const std::vector<std::string> sides = Split(text, 'x');
  const std::string expected = "WIDTHxHEIGHT with sides from " + std::to_string(low) + " to " + std::to_string(high);
  if (sides.size() != 2) Bad(option, text, expected);
  for (const std::string& side : sides) {
    // Digits only, as strtol would also take signs and leading spaces.
    if (side.empty() || side.find_first_not_of("0123456789") != std::string::npos) Bad(option, text, expected);
  }
  const long width = std::strtol(sides[0].c_str(), nullptr, 10);
  const long height = std::strtol(sides[1].c_str(), nullptr, 10);
  // The length limit also refuses padded sides such as "0000640".
  if (sides[0].size() > 6 || sides[1].size() > 6 || width < low || width > high || height < low || height > high)
    Bad(option, text, expected);
  return {static_cast<int>(width), static_cast<int>(height)};
}

ParameterSet ParseParameters(const std::string& option, const std::string& text) {
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() != 4) Bad(option, text, "four numbers SCALE,A,B,C");
  const ParameterSet set = {ParseNumber(option, fields[0]), ParseNumber(option, fields[1]),
                            ParseNumber(option, fields[2]), ParseNumber(option, fields[3])};
  if (set.scale == 0) Bad(option, text, "a set with a non-zero scale");
  return set;
}
