// For tests: points XDG_CONFIG_HOME at a fresh temporary directory and names
// the application "quib" for the object's life, so that bare file names
// resolve to <temporary>/quib, and removes the directory afterwards. The
// Windows directory itself is not created: the first write does that.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/core/application_name.h"

namespace platform {

class TemporaryWindowsDirectory {
 public:
  static constexpr const char* APPLICATION = "quib";

  TemporaryWindowsDirectory() : savedName_(ApplicationName()) {
    SetApplicationName(APPLICATION);
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
    std::string pattern = (std::filesystem::temp_directory_path() / "quib-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) base_ = pattern;
    ::setenv("XDG_CONFIG_HOME", base_.c_str(), 1);
  }
  ~TemporaryWindowsDirectory() {
    SetApplicationName(savedName_);
    if (saved_) {
      ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }
  TemporaryWindowsDirectory(const TemporaryWindowsDirectory&) = delete;
  TemporaryWindowsDirectory& operator=(const TemporaryWindowsDirectory&) = delete;

  // The directory bare names resolve to.
  std::string directory() const { return base_ + "/" + APPLICATION; }
  std::string path(const std::string& name) const { return directory() + "/" + name; }

  // Writes a file in the directory, creating the directory if needed.
  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(directory());
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // A file's bytes; none when it does not exist.
  std::optional<std::string> read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string savedName_;
  std::string base_;
  std::optional<std::string> saved_;
};

}  // namespace platform
