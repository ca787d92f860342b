/*
 * Checks where a picture may go and writes it there as a PNG, either to standard output or in
 * place of a regular file. The check can be made alone before long work, and the write repeats it,
 * since the target may have changed in between. A file is not written directly: the PNG goes into
 * a replacement, which is committed only after the stream has closed without error. Failures come
 * back as false with a message in *error.
 */
#include "tools/saver/picture_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/kernel/file_replacement.h"
#include "platform/png/png_writer.h"

namespace {

constexpr char STANDARD_OUTPUT[] = "-";
constexpr char STANDARD_OUTPUT_NAME[] = "standard output";
// Read and write for everyone, before the umask takes bits away.
constexpr mode_t NEW_FILE_MODE = 0666;

std::string CannotWrite(const std::string& name, int error) {
  return "cannot write " + name + ": " + std::strerror(error);
}

// Called only for what is not a regular file, so the last line covers any remaining kind.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string Refused(const std::string& name, const std::string& what) {
  return "will not write over " + name + ": it is " + what + ", not a regular file";
}

bool CheckStandardOutput(std::string* error) {
  if (::isatty(STDOUT_FILENO) == 0) return true;
  *error = "will not write a picture to a terminal: send standard output to a file or a pipe";
  return false;
}

// The file that takes the picture of name: name itself, or the regular
// file a symbolic link leads to; none, with a message, when name is not
// a regular file or its folder cannot take a new file.
std::optional<std::string> FileToReplace(const std::string& name, std::string* error) {
  std::string path = name;
  struct stat status {};
  // stat follows symbolic links, so a link to a regular file passes as that file. A dangling link
  // fails with ENOENT like a free name, and the lstat below tells the two apart.
  if (::stat(name.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      *error = Refused(name, KindOf(status.st_mode));
      return std::nullopt;
    }
    // Resolving the path makes the replacement land on the link's target and leaves the link in
    // place. realpath allocates the result with malloc, hence the free.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name.c_str(), nullptr), &std::free);
    if (resolved == nullptr) {
      *error = CannotWrite(name, errno);
      return std::nullopt;
    }
    path = resolved.get();
  } else if (const int reason = errno; reason != ENOENT) {
    *error = CannotWrite(name, reason);
    return std::nullopt;
  } else if (::lstat(name.c_str(), &status) == 0) {
    *error = Refused(name, "a symbolic link to nothing");
    return std::nullopt;
  }
  // A replacement needs a new file in the folder, so the folder's rights count. A bare name such
  // as a.png has an empty parent, meaning the current folder.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
    *error = CannotWrite(name, errno);
    return std::nullopt;
  }
  return path;
}

// A new file gets the mode of any new file.
mode_t NewFileMode() {
  // The mask can only be read by setting it, so it is put back at once. It belongs to the whole
  // process; no other thread should create files between the two calls. A mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return NEW_FILE_MODE & ~mask;
}

// The PNG goes to the replacement's file through a stream of its own.
bool WriteReplacement(const platform::Surface& picture, platform::FileReplacement& replacement, const std::string& name,
                      std::string* error) {
  if (!replacement.ok()) {
    *error = CannotWrite(name, replacement.error());
    return false;
  }
  // fclose closes the descriptor under its stream, so the stream gets a duplicate and the
  // replacement keeps its own for the commit.
  const int fd = ::dup(replacement.descriptor());
  std::FILE* stream = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
  if (stream == nullptr) {
    *error = CannotWrite(name, errno);
    // Without a stream nothing else owns the duplicate.
    if (fd >= 0) ::close(fd);
    return false;
  }
  const bool written = platform::WritePng(picture, picture.bounds(), stream, name, error);
  // Closing flushes the last buffered bytes, so a full disk may show only here. After a failed
  // write the message is already set and is kept.
  if (std::fclose(stream) != 0 && written) replacement.fail(errno);
  if (!written) return false;
  if (replacement.commit()) return true;
  *error = CannotWrite(name, replacement.error());
  return false;
}

}  // namespace

bool IsStandardOutput(const std::string& name) { return name == STANDARD_OUTPUT; }

bool CheckPictureOutput(const std::string& name, std::string* error) {
  if (IsStandardOutput(name)) return CheckStandardOutput(error);
  return FileToReplace(name, error).has_value();
}

bool WritePictureOutput(const platform::Surface& picture, const std::string& name, std::string* error) {
  if (IsStandardOutput(name)) {
    return CheckStandardOutput(error) &&
           platform::WritePng(picture, picture.bounds(), stdout, STANDARD_OUTPUT_NAME, error);
  }
  const std::optional<std::string> path = FileToReplace(name, error);
  if (!path) return false;
  platform::FileReplacement replacement(*path, NewFileMode(), platform::FailureReport::Caller);
  return WriteReplacement(picture, replacement, name, error);
}
