// Whole-file reads and atomic replacement, for files that are rewritten as
// a whole (the private profile files).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes of the regular file at path, at most maxBytes of them, and its
// status. None when it cannot be opened or read, errno telling why: ENOENT
// when there is no such file, EFBIG when it holds more than maxBytes, and
// as OpenRegularFile says for what is not a regular file. The open never
// blocks.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, struct stat* status);

// Replaces the file at path with bytes, atomically (see FileReplacement),
// giving it the mode. On failure path is left as it was, the failure is
// reported on stderr and false is returned.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, mode_t mode);

}  // namespace platform
