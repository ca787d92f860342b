#include "platform/kernel/profile_cache.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <map>
#include <optional>

#include "platform/kernel/file_reports.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/whole_file.h"
#include "platform/kernel/windows_directory.h"

namespace platform {

namespace {

// A modification time this close to now may be followed by another write
// that leaves the same time (coarse clocks tick every few milliseconds;
// some file systems keep whole seconds or two).
constexpr std::time_t UNSETTLED_SECONDS = 2;
constexpr mode_t PROFILE_FILE_MODE = 0600;

}  // namespace

bool ProfileCache::FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

ProfileCache::FileIdentity ProfileCache::IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool ProfileCache::IsSettled(const FileIdentity& identity) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return identity.modified.tv_sec + UNSETTLED_SECONDS < now.tv_sec;
}

// A document parsed from a file whose time is not settled yet is handed out
// without being kept.
ProfileRead ProfileCache::read(const std::string& path) {
  struct stat status {};
  const auto cached = cached_.find(path);
  if (cached != cached_.end()) {
    if (::stat(path.c_str(), &status) == 0 && IdentityOf(status) == cached->second.identity) {
      return {cached->second.document, 0};
    }
    cached_.erase(cached);
  }
  const std::optional<std::string> bytes = ReadWholeFile(path, PROFILE_SIZE_LIMIT, &status);
  if (!bytes) return {nullptr, errno};
  auto document = std::make_shared<const ProfileDocument>(*bytes);
  const FileIdentity identity = IdentityOf(status);
  if (IsSettled(identity)) cached_.insert_or_assign(path, Cached{identity, document});
  return {document, 0};
}

ProfileRead ReadProfile(const std::string& path) { return Kernel().profiles.read(path); }

bool StoreProfile(const std::string& path, const std::string& bytes) {
  Kernel().profiles.forget(path);
  if (!CreateWindowsDirectory()) {
    ReportSaveFailure(path, errno);
    return false;
  }
  return ReplaceWholeFile(path, bytes, PROFILE_FILE_MODE);
}

}  // namespace platform
