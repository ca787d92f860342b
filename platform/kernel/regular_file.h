// Opening files that must be ordinary files. The open never blocks, so a
// FIFO or a device in a file's place cannot hang the program, and anything
// that is not a regular file is refused.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace platform {

// errno after refusing a file that is not a regular file.
constexpr int NOT_A_REGULAR_FILE = EINVAL;

// Opens path with flags (O_RDONLY, O_RDWR...; O_NONBLOCK and O_CLOEXEC are
// added) and fills status. The descriptor, blocking again once it is known
// to be a regular file; -1 with errno on failure, EISDIR for a directory
// and NOT_A_REGULAR_FILE for anything else that is not a regular file.
int OpenRegularFile(const std::string& path, int flags, struct stat* status);

}  // namespace platform
