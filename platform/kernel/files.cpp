// OpenFile and the _l file calls on POSIX descriptors, for bare file names
// in the Windows directory.
//
// Only regular files are opened, without blocking: a FIFO, a device or a
// directory in a file's place is refused (access denied) at once.
//
// Modes: the access bits (OF_READ, OF_WRITE, OF_READWRITE); OF_CREATE, which
// creates the file (mode 0600) or empties it, for reading and writing;
// OF_SHARE_EXCLUSIVE, a non-blocking flock(LOCK_EX) on the file held while
// it is open, so a second open, from this process or another, fails with a
// sharing violation; OF_EXIST, which opens and closes again. Other share
// modes take no lock.
//
// A file opened for writing is never written in place: the handle works on
// a copy in a temporary file (empty when creating), which _lclose puts in
// the file's place atomically, with the file's mode, once every write has
// succeeded (see FileReplacement). A failed write, or a kill, leaves the
// file as it was; a symbolic link is replaced, not written through.
//
// Errors leave HFILE_ERROR and a DOS code in nErrCode: 2 file not found (a
// name that is not a bare file name too, unless creating), 3 path not
// found, 4 too many open files, 5 access denied (a directory or other file
// that is not a regular file too), 32 sharing violation. Each failure but a
// missing file that is not being created, and the first failed read of a
// file, is told on stderr with the path and the reason (file_reports.h); a
// failed write is told once, when _lclose gives the file up.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/file_replacement.h"
#include "platform/kernel/file_reports.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/regular_file.h"
#include "platform/kernel/windows_directory.h"
#include "platform/win16/kernel.h"

void platform::OpenedFile::close() {
  if (!replacement && fd >= 0) ::close(fd);
  if (original >= 0) ::close(original);
  replacement.reset();
  fd = original = -1;
}

namespace {

constexpr UINT ACCESS_MASK = 0x0003;
constexpr UINT SHARE_MASK = 0x0070;
constexpr mode_t CREATED_FILE_MODE = 0600;
constexpr mode_t PERMISSION_BITS = 0777;
constexpr std::size_t MAX_OPEN_FILES = 255;
constexpr std::size_t COPY_CHUNK_BYTES = 4096;
constexpr UINT TRANSFER_ERROR = static_cast<UINT>(HFILE_ERROR);
constexpr BYTE FIXED_DISK = 1;

using platform::OpenedFile;

std::vector<OpenedFile>& Files() { return platform::Kernel().files; }

OpenedFile* FileOf(HFILE file) {
  std::vector<OpenedFile>& files = Files();
  if (file <= 0 || static_cast<std::size_t>(file) > files.size()) return nullptr;
  OpenedFile& opened = files[static_cast<std::size_t>(file) - 1];
  return opened.fd >= 0 ? &opened : nullptr;
}

// The lowest free handle, taking the file over; HFILE_ERROR, and the file
// left with the caller, when every one is taken.
HFILE AddFile(OpenedFile& opened) {
  std::vector<OpenedFile>& files = Files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i].fd < 0) {
      files[i] = std::move(opened);
      return static_cast<HFILE>(i + 1);
    }
  }
  if (files.size() >= MAX_OPEN_FILES) return HFILE_ERROR;
  files.push_back(std::move(opened));
  return static_cast<HFILE>(files.size());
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
  if (path && path->size() < sizeof report->szPathName)
    std::memcpy(report->szPathName, path->c_str(), path->size() + 1);
}

HFILE Fail(OFSTRUCT* report, WORD code) {
  if (report) report->nErrCode = code;
  return HFILE_ERROR;
}

bool IsExclusive(UINT mode) { return (mode & SHARE_MASK) == OF_SHARE_EXCLUSIVE; }

bool Writes(UINT mode) { return (mode & OF_CREATE) || (mode & ACCESS_MASK) != OF_READ; }

// A failure told on stderr, unless the file is only missing and was not to
// be created: a caller that may create it, or that does without, decides.
HFILE FailTelling(OFSTRUCT* report, const std::string& path, UINT mode, int error) {
  if (error != ENOENT || (mode & OF_CREATE)) {
    if (Writes(mode)) {
      platform::ReportSaveFailure(path, error);
    } else {
      platform::ReportLoadFailure(path, error);
    }
  }
  return Fail(report, DosError(error));
}

// 0, or the errno value of a lock another holder has.
int Lock(int fd, UINT mode) {
  if (IsExclusive(mode) && ::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno;
  return 0;
}

// Copies the whole of from into the replacement; 0 or an errno value.
int CopyInto(platform::FileReplacement& replacement, int from) {
  char chunk[COPY_CHUNK_BYTES];
  while (true) {
    const ssize_t got = ::read(from, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    if (!replacement.write({chunk, static_cast<std::size_t>(got)})) return replacement.error();
  }
  return ::lseek(replacement.descriptor(), 0, SEEK_SET) == 0 ? 0 : errno;
}

// Opens for reading, in place; 0 or an errno value.
int OpenForReading(const std::string& path, UINT mode, OpenedFile& opened) {
  struct stat status {};
  opened.fd = platform::OpenRegularFile(path, O_RDONLY, &status);
  if (opened.fd < 0) return errno;
  return Lock(opened.fd, mode);
}

// Opens for writing through a replacement; 0 or an errno value. The file
// itself, when there is one, is opened with the access asked for (so a
// read-only file is refused), locked and copied.
int OpenForWriting(const std::string& path, UINT mode, OpenedFile& opened) {
  const bool creating = (mode & OF_CREATE) != 0;
  const int access = (mode & ACCESS_MASK) == OF_WRITE && !creating ? O_WRONLY : O_RDWR;
  struct stat status {};
  opened.original = platform::OpenRegularFile(path, access, &status);
  if (opened.original < 0 && !(creating && errno == ENOENT)) return errno;
  if (opened.original >= 0) {
    if (const int error = Lock(opened.original, mode); error != 0) return error;
  }
  const mode_t fileMode = opened.original >= 0 ? status.st_mode & PERMISSION_BITS : CREATED_FILE_MODE;
  opened.replacement = std::make_unique<platform::FileReplacement>(path, fileMode);
  if (!opened.replacement->ok()) return opened.replacement->error();
  opened.fd = opened.replacement->descriptor();
  if (creating || opened.original < 0) return 0;
  if (access == O_WRONLY) {  // the copy needs the file's bytes
    const int reader = platform::OpenRegularFile(path, O_RDONLY, &status);
    if (reader < 0) return errno;
    const int error = CopyInto(*opened.replacement, reader);
    ::close(reader);
    return error;
  }
  return CopyInto(*opened.replacement, opened.original);
}

}  // namespace

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* openBuffer, UINT mode) {
  const bool creating = (mode & OF_CREATE) != 0;
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName ? fileName : "");
  StartReport(openBuffer, path);
  if (!path) return Fail(openBuffer, creating ? DOS_ACCESS_DENIED : DOS_FILE_NOT_FOUND);
  if (creating && !platform::CreateWindowsDirectory()) return FailTelling(openBuffer, *path, mode, errno);

  OpenedFile opened;
  opened.path = *path;
  const int error = Writes(mode) ? OpenForWriting(*path, mode, opened) : OpenForReading(*path, mode, opened);
  if (error != 0) {
    opened.close();
    return FailTelling(openBuffer, *path, mode, error);
  }
  const HFILE file = AddFile(opened);
  if (file == HFILE_ERROR) {
    opened.close();
    return FailTelling(openBuffer, *path, mode, EMFILE);
  }
  if (mode & OF_EXIST) _lclose(file);
  return file;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
  OpenedFile* opened = FileOf(file);
  if (!opened || (!buffer && count > 0)) return TRANSFER_ERROR;
  auto* bytes = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t got = ::read(opened->fd, bytes + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      if (!opened->readFailed) platform::ReportLoadFailure(opened->path, errno);
      opened->readFailed = true;
      return TRANSFER_ERROR;
    }
    if (got == 0) break;  // end of file
    done = static_cast<UINT>(done + got);
  }
  return done;
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
  OpenedFile* opened = FileOf(file);
  if (!opened || (!buffer && count > 0)) return TRANSFER_ERROR;
  if (!opened->replacement) return TRANSFER_ERROR;  // opened for reading only
  const auto* bytes = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t written = ::write(opened->fd, bytes + done, count - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      opened->replacement->fail(written < 0 ? errno : ENOSPC);
      return TRANSFER_ERROR;
    }
    done = static_cast<UINT>(done + written);
  }
  return done;
}

HFILE _lclose(HFILE file) {
  OpenedFile* opened = FileOf(file);
  if (!opened) return HFILE_ERROR;
  // The file's lock is held until its replacement is in place.
  const bool replaced = !opened->replacement || opened->replacement->commit();
  opened->close();
  return replaced ? 0 : HFILE_ERROR;
}
