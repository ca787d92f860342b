/*
 * Keeps two savers off one display by means of an advisory lock on a file. TakeInstanceLock reads
 * the display from the environment, InstanceLockName turns it and the machine's name into a file
 * name, and flock on that file decides. The file itself stays behind; only the lock on it counts.
 * Any failure other than a lock already held lets the saver run.
 */
#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/application_name.h"
#include "platform/kernel/windows_directory.h"

namespace {

constexpr std::string_view DEFAULT_WAYLAND_DISPLAY = "wayland-0";
constexpr std::string_view LOCAL_X_HOST = "unix";  // ":0" and "unix:0" name the same server

// An unset variable and an empty one look the same to the callers. The view points into the
// environment and holds only while that is unchanged.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The X server a display names: "host:number.screen" without ".screen",
// and "unix:number" as ":number", the same server.
std::string XServerOf(std::string_view display) {
  // The dot is looked for after the last colon, so dots in the host stay: "my.host:0.1" becomes
  // "my.host:0".
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::string(display);
  std::string_view host = display.substr(0, colon);
  if (host == LOCAL_X_HOST) host = "";
  const std::size_t dot = display.find('.', colon);
  return std::string(host) + std::string(display.substr(colon, dot == std::string_view::npos ? dot : dot - colon));
}

// Letters, digits and "._:-" stay; anything else (a '/' of a socket's path)
// becomes '_'.
std::string FileNamePart(std::string_view text) {
  std::string part;
  for (const char c : text) {
    // The cast is needed because isalnum is undefined for negative char values.
    const bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == ':' || c == '-';
    part += kept ? c : '_';
  }
  return part;
}

std::string MachineName() {
  // The zeroed extra byte, kept out of the size given to gethostname, ends even a truncated name.
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

// The display as the environment names it.
std::string_view DisplayName(std::string_view xDisplay, std::string_view waylandDisplay) {
  if (!xDisplay.empty()) return xDisplay;
  return !waylandDisplay.empty() ? waylandDisplay : DEFAULT_WAYLAND_DISPLAY;
}

}  // namespace

std::string InstanceLockName(std::string_view machine, std::string_view xDisplay, std::string_view waylandDisplay) {
  const std::string display = !xDisplay.empty() ? XServerOf(xDisplay) : std::string(DisplayName("", waylandDisplay));
  return platform::ApplicationName() + "-" + FileNamePart(machine) + "_" + FileNamePart(display) + ".lock";
}

// Call it once per process: a second call opens the file anew and would be refused by the
// process's own lock.
bool TakeInstanceLock() {
  const std::string_view xDisplay = Variable("DISPLAY");
  const std::string_view waylandDisplay = Variable("WAYLAND_DISPLAY");
  const std::string name = InstanceLockName(MachineName(), xDisplay, waylandDisplay);
  if (!platform::CreateWindowsDirectory()) return true;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(name);
  if (!path) return true;
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
  // lock after this process ends.
  const int lock = ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return true;
  if (::flock(lock, LOCK_EX | LOCK_NB) == 0) return true;  // kept open: the lock lasts until exit
  // Read before close, which may change errno.
  const bool heldByAnother = errno == EWOULDBLOCK;
  ::close(lock);
  if (!heldByAnother) return true;
  const std::string display(DisplayName(xDisplay, waylandDisplay));
  std::fprintf(stderr, "%s: a saver already runs on display %s (it holds %s), so this one ends\n",
               platform::ApplicationName().c_str(), display.c_str(), path->c_str());
  return false;
}
