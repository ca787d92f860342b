// The private profile files as parsed documents, read and stored whole. A file is parsed again only
// when it has changed on disk: the parse is kept with the file's inode,
// size and modification time, and trusted only once that time is older
// than the file system's timestamps can tell apart from now, so a rewrite
// in place within the same tick is never missed. Files larger than
// PROFILE_SIZE_LIMIT are not read; neither is anything that is not a
// regular file, and opening one never blocks.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "platform/kernel/profile_document.h"

namespace platform {

// Windows 3.1 kept profile files under 64 KB; every real one is far below this.
constexpr std::size_t PROFILE_SIZE_LIMIT = std::size_t{1} << 20;

// A profile file read: its document, which stays valid as long as it is
// held, or, when the file cannot be read, why not.
struct ProfileRead {
  std::shared_ptr<const ProfileDocument> document;  // null when the file cannot be read
  int error = 0;  // then an errno value: ENOENT there is no file, EFBIG it is larger than the limit
};

// The documents parsed, by path, each with the identity of the file it was
// parsed from (the platform's state holds one, KernelState).
class ProfileCache {
 public:
  ProfileRead read(const std::string& path);
  void forget(const std::string& path) { cached_.erase(path); }

 private:
  struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity& other) const;
  };
  struct Cached {
    FileIdentity identity;
    std::shared_ptr<const ProfileDocument> document;
  };

  static FileIdentity IdentityOf(const struct stat& status);
  static bool IsSettled(const FileIdentity& identity);

  std::map<std::string, Cached> cached_;
};

// The file at path, through the platform's cache.
ProfileRead ReadProfile(const std::string& path);

// Replaces the file at path with bytes, atomically and private (mode 0600:
// it holds the scrambled password), creating the Windows directory when
// missing. False, with the path and the reason on stderr, on failure.
bool StoreProfile(const std::string& path, const std::string& bytes);

}  // namespace platform
