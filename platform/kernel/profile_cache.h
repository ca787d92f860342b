// The private profile files as parsed documents, read and stored whole. A file is parsed again only
// when it has changed on disk: the parse is kept with the file's inode,
// size and modification time, and trusted only once that time is older
// than the file system's timestamps can tell apart from now, so a rewrite
// in place within the same tick is never missed. Files larger than
// PROFILE_SIZE_LIMIT are not read; neither is anything that is not a
// regular file, and opening one never blocks.
#pragma once

#include <cstddef>
#include <string>

#include "platform/kernel/profile_document.h"

namespace platform {

// Windows 3.1 kept profile files under 64 KB; every real one is far below this.
constexpr std::size_t PROFILE_SIZE_LIMIT = std::size_t{1} << 20;

// The document of the file at path, valid until the next call; null when
// the file cannot be read, errno telling why (ENOENT: there is no file,
// EFBIG: it is larger than the limit).
const ProfileDocument* ReadProfile(const std::string& path);

// Replaces the file at path with bytes, atomically and private (mode 0600:
// it holds the scrambled password), creating the Windows directory when
// missing. False, with the path and the reason on stderr, on failure.
bool StoreProfile(const std::string& path, const std::string& bytes);

}  // namespace platform
