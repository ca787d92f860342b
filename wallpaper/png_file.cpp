#include "wallpaper/png_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/png/png_writer.h"

namespace {

// A fresh file beside path, named after it; empty on failure (errno says why).
std::string CreateTemporaryBeside(const std::string& path) {
  std::string name = path + ".XXXXXX";
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  const int fd = mkstemp(buffer.data());
  if (fd < 0) return {};
  // mkstemp makes the file private; a picture gets the mode of any new file.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  return buffer.data();
}

}  // namespace

bool WritePngFile(const platform::Surface& picture, const std::string& path, std::string* error) {
  const std::string temporary = CreateTemporaryBeside(path);
  if (temporary.empty()) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string reason;
  if (!platform::WritePng(picture, temporary, &reason)) {
    std::remove(temporary.c_str());
    for (std::size_t at = reason.find(temporary); at != std::string::npos; at = reason.find(temporary))
      reason.replace(at, temporary.size(), path);
    *error = reason;
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
