#include "platform/kernel/profile_cache.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <map>
#include <optional>

#include "platform/kernel/file_reports.h"
#include "platform/kernel/whole_file.h"
#include "platform/kernel/windows_directory.h"

namespace platform {

namespace {

// A modification time this close to now may be followed by another write
// that leaves the same time (coarse clocks tick every few milliseconds;
// some file systems keep whole seconds or two).
constexpr std::time_t UNSETTLED_SECONDS = 2;
constexpr mode_t PROFILE_FILE_MODE = 0600;

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

FileIdentity IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool IsSettled(const FileIdentity& identity) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return identity.modified.tv_sec + UNSETTLED_SECONDS < now.tv_sec;
}

struct CachedProfile {
  FileIdentity identity;
  ProfileDocument document{""};
};

std::map<std::string, CachedProfile>& Cache() {
  static std::map<std::string, CachedProfile> cache;
  return cache;
}

// The last document parsed without being cached.
std::optional<ProfileDocument>& Unsettled() {
  static std::optional<ProfileDocument> document;
  return document;
}

}  // namespace

const ProfileDocument* ReadProfile(const std::string& path) {
  std::map<std::string, CachedProfile>& cache = Cache();
  struct stat status {};
  const auto cached = cache.find(path);
  if (cached != cache.end()) {
    if (::stat(path.c_str(), &status) == 0 && IdentityOf(status) == cached->second.identity) {
      return &cached->second.document;
    }
    cache.erase(cached);
  }
  const std::optional<std::string> bytes = ReadWholeFile(path, PROFILE_SIZE_LIMIT, &status);
  if (!bytes) return nullptr;
  const FileIdentity identity = IdentityOf(status);
  if (!IsSettled(identity)) return &Unsettled().emplace(*bytes);
  return &cache.insert_or_assign(path, CachedProfile{identity, ProfileDocument(*bytes)}).first->second.document;
}

bool StoreProfile(const std::string& path, const std::string& bytes) {
  Cache().erase(path);
  if (!CreateWindowsDirectory()) {
    ReportSaveFailure(path, errno);
    return false;
  }
  return ReplaceWholeFile(path, bytes, PROFILE_FILE_MODE);
}

}  // namespace platform
