// OpenFile and the _l file calls on POSIX descriptors, for bare file names
// in the Windows directory.
//
// Modes: the access bits (OF_READ, OF_WRITE, OF_READWRITE); OF_CREATE, which
// creates the file (mode 0600) or truncates it and opens it for reading and
// writing; OF_SHARE_EXCLUSIVE, a non-blocking flock(LOCK_EX) held while the
// file is open, so a second open, from this process or another, fails with
// a sharing violation; OF_EXIST, which opens and closes again. Other share
// modes take no lock. A file being created is truncated only once its lock
// is held, so a file another program has open is never emptied.
//
// Errors leave HFILE_ERROR and a DOS code in nErrCode: 2 file not found (a
// name that is not a bare file name too, unless creating), 3 path not
// found, 4 too many open files, 5 access denied (a directory too), 32
// sharing violation.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/windows_directory.h"
#include "platform/win16/kernel.h"

namespace {

constexpr UINT ACCESS_MASK = 0x0003;
constexpr UINT SHARE_MASK = 0x0070;
constexpr mode_t CREATED_FILE_MODE = 0600;
constexpr std::size_t MAX_OPEN_FILES = 255;
constexpr UINT TRANSFER_ERROR = static_cast<UINT>(HFILE_ERROR);
constexpr BYTE FIXED_DISK = 1;

// Descriptors of the open files; handle h is entry h - 1, -1 when free.
std::vector<int>& Descriptors() {
  static std::vector<int> descriptors;
  return descriptors;
}

int DescriptorOf(HFILE file) {
  const std::vector<int>& descriptors = Descriptors();
  if (file <= 0 || static_cast<std::size_t>(file) > descriptors.size()) return -1;
  return descriptors[static_cast<std::size_t>(file) - 1];
}

// The lowest free handle for fd; HFILE_ERROR when every one is taken.
HFILE AddDescriptor(int fd) {
  std::vector<int>& descriptors = Descriptors();
  for (std::size_t i = 0; i < descriptors.size(); ++i) {
    if (descriptors[i] < 0) {
      descriptors[i] = fd;
      return static_cast<HFILE>(i + 1);
    }
  }
  if (descriptors.size() >= MAX_OPEN_FILES) return HFILE_ERROR;
  descriptors.push_back(fd);
  return static_cast<HFILE>(descriptors.size());
}

WORD DosError(int error) {
  switch (error) {
    case ENOENT:
      return DOS_FILE_NOT_FOUND;
    case ENOTDIR:
      return DOS_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return DOS_TOO_MANY_OPEN_FILES;
    case EWOULDBLOCK:
      return DOS_SHARING_VIOLATION;
    default:
      return DOS_ACCESS_DENIED;
  }
}

void StartReport(OFSTRUCT* report, const std::optional<std::string>& path) {
  if (!report) return;
  report->cBytes = sizeof(OFSTRUCT);
  report->fFixedDisk = FIXED_DISK;
  report->nErrCode = 0;
  report->szPathName[0] = '\0';
  if (path && path->size() < sizeof report->szPathName) std::memcpy(report->szPathName, path->c_str(), path->size() + 1);
}

HFILE Fail(OFSTRUCT* report, WORD code) {
  if (report) report->nErrCode = code;
  return HFILE_ERROR;
}

// Closes fd and fails with the DOS code for error.
HFILE CloseAndFail(int fd, OFSTRUCT* report, int error) {
  ::close(fd);
  return Fail(report, DosError(error));
}

int OpenFlags(UINT mode) {
  if (mode & OF_CREATE) return O_RDWR | O_CREAT | O_CLOEXEC;
  switch (mode & ACCESS_MASK) {
    case OF_WRITE:
      return O_WRONLY | O_CLOEXEC;
    case OF_READWRITE:
      return O_RDWR | O_CLOEXEC;
    default:
      return O_RDONLY | O_CLOEXEC;
  }
}

// Takes the lock, refuses directories and truncates a file being created;
// 0, or the errno value of the step that failed.
int Prepare(int fd, UINT mode) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if ((mode & SHARE_MASK) == OF_SHARE_EXCLUSIVE && ::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno;
  if ((mode & OF_CREATE) && ::ftruncate(fd, 0) != 0) return errno;
  return 0;
}

}  // namespace

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* openBuffer, UINT mode) {
  const bool creating = (mode & OF_CREATE) != 0;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName ? fileName : "");
  StartReport(openBuffer, path);
  if (!path) return Fail(openBuffer, creating ? DOS_ACCESS_DENIED : DOS_FILE_NOT_FOUND);
  if (creating && !platform::CreateWindowsDirectory()) return Fail(openBuffer, DosError(errno));

  const int fd = ::open(path->c_str(), OpenFlags(mode), CREATED_FILE_MODE);
  if (fd < 0) return Fail(openBuffer, DosError(errno));
  if (const int error = Prepare(fd, mode); error != 0) return CloseAndFail(fd, openBuffer, error);
  const HFILE file = AddDescriptor(fd);
  if (file == HFILE_ERROR) return CloseAndFail(fd, openBuffer, EMFILE);
  if (mode & OF_EXIST) _lclose(file);
  return file;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
  const int fd = DescriptorOf(file);
  if (fd < 0 || (!buffer && count > 0)) return TRANSFER_ERROR;
  auto* bytes = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd, bytes + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return TRANSFER_ERROR;
    if (got == 0) break;  // end of file
    done = static_cast<UINT>(done + got);
  }
  return done;
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
  const int fd = DescriptorOf(file);
  if (fd < 0 || (!buffer && count > 0)) return TRANSFER_ERROR;
  const auto* bytes = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t written = ::write(fd, bytes + done, count - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return TRANSFER_ERROR;
    done = static_cast<UINT>(done + written);
  }
  return done;
}

HFILE _lclose(HFILE file) {
  const int fd = DescriptorOf(file);
  if (fd < 0) return HFILE_ERROR;
  Descriptors()[static_cast<std::size_t>(file) - 1] = -1;
  ::close(fd);
  return 0;
}
