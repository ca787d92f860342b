/*
 * Reads a file through one descriptor in chunks, testing the size limit before the first read and
 * again as bytes arrive, and hands writes to a FileReplacement whose commit() decides the result.
 */
#include "platform/kernel/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/file_replacement.h"
#include "platform/kernel/regular_file.h"

namespace platform {

namespace {

constexpr std::size_t READ_CHUNK_BYTES = 4096;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor number twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, struct stat* status) {
  const Descriptor fd(OpenRegularFile(path, O_RDONLY, status));
  if (!fd.valid()) return std::nullopt;
  // Refuses an oversized file before reading any of it; this relies on OpenRegularFile having
  // filled *status.
  if (static_cast<std::size_t>(status->st_size) > maxBytes) {
    errno = EFBIG;
    return std::nullopt;
  }
  std::string bytes;
  char chunk[READ_CHUNK_BYTES];
  while (true) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    // End of file is the only successful way out, so a partial text is never returned. With
    // maxBytes 5000, chunks of 4096 and 904 bytes pass; 905 would fail.
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {  // it grew while being read
      errno = EFBIG;
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

bool ReplaceWholeFile(const std::string& path, std::string_view bytes, mode_t mode) {
  FileReplacement replacement(path, mode);
  replacement.write(bytes);
  return replacement.commit();
}

}  // namespace platform
