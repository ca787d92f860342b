/*
 * Opens without blocking, then checks the descriptor rather than the path, so the file examined is
 * the one returned, and clears O_NONBLOCK last.
 */
#include "platform/kernel/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int OpenRegularFile(const std::string& path, int flags, struct stat* status) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  int error = 0;
  if (::fstat(fd, status) != 0) {
    error = errno;
  } else if (S_ISDIR(status->st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(status->st_mode)) {
    error = NOT_A_REGULAR_FILE;
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = errno;
  }
  if (error == 0) return fd;
  ::close(fd);
  // Set after the close, which may change errno itself.
  errno = error;
  return -1;
}

}  // namespace platform
