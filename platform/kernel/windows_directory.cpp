/*
 * Derives the settings directory from the environment and the application's name, builds file
 * paths inside it and creates it on demand. The other two functions start from WindowsDirectory()
 * and treat its empty result as "no directory". Working out a path touches no disk; only
 * CreateWindowsDirectory() does.
 */
#include "platform/kernel/windows_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/core/application_name.h"

namespace platform {

namespace {

constexpr mode_t DIRECTORY_MODE = 0700;

// An environment variable holding an absolute path; relative ones are
// ignored, as the XDG base directory rules ask.
std::optional<std::string> AbsolutePathFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return std::nullopt;
  return std::string(value);
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// With HOME "/home/u" and the name "quib" the result is "/home/u/.config/quib"; an absolute
// XDG_CONFIG_HOME takes the place of "/home/u/.config".
std::string WindowsDirectory() {
  if (ApplicationName().empty()) return "";
  std::optional<std::string> base = AbsolutePathFrom("XDG_CONFIG_HOME");
  if (!base) {
    const std::optional<std::string> home = AbsolutePathFrom("HOME");
    if (!home) return "";
    base = *home + "/.config";
  }
  while (base->size() > 1 && base->back() == '/') base->pop_back();
  return *base + "/" + ApplicationName();
}

std::optional<std::string> WindowsDirectoryPath(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string directory = WindowsDirectory();
  if (directory.empty()) return std::nullopt;
  return directory + "/" + std::string(fileName);
}

bool CreateWindowsDirectory() {
  const std::string directory = WindowsDirectory();
  if (directory.empty()) {
    errno = ENOENT;
    return false;
  }
  // Each missing component from the root down; one that exists is left as it is.
  for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    // For "/home/u/.config" this gives "/home", "/home/u", then the whole path, since substr with
    // npos runs to the end.
    const std::string component = directory.substr(0, slash);
    if (::mkdir(component.c_str(), DIRECTORY_MODE) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // EEXIST is also what mkdir answers for a plain file, so the last component still has to be
  // checked.
  if (IsDirectory(directory)) return true;
  errno = ENOTDIR;
  return false;
}

}  // namespace platform
