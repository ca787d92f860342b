// Whole-file reads and atomic replacement, for files that are rewritten as
// a whole (the private profile files).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; none when it cannot be opened or read, errno telling why
// (ENOENT: there is no such file).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file at path with bytes: a temporary file in the same
// directory is written, given the mode, synced and renamed over path, and
// the directory is synced. On failure path is left as it was and false is
// returned.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, mode_t mode);

}  // namespace platform
