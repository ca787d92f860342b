/*
 * Builds a file's new contents in a temporary beside it and renames that over the target, using
 * flock on the directory to tell live temporaries from stale ones. The constructor takes the locks
 * and creates the temporary, write fills it, and commit finishes it. The first error stays in
 * error_ and makes the later steps do nothing but clean up. Destruction without a commit removes
 * the temporary.
 */
#include "platform/kernel/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/kernel/file_reports.h"

namespace platform {

namespace {

constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";
// How long a replacement waits for a removal of stale files to end before
// it goes on without the directory's lock.
constexpr int SHARED_LOCK_TRIES = 200;
// 200 tries of 5 ms wait about one second at most.
constexpr std::chrono::milliseconds SHARED_LOCK_PAUSE{5};

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string TemporaryPrefix(const std::string& name) { return "." + name + "."; }

// A name mkostemp could have made from ".<name>.XXXXXX".
bool IsTemporaryOf(std::string_view entry, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  // The suffix less its dot, 6 characters: for "a.ini" the prefix ".a.ini." has 7, so only entries
  // of 13 can match.
  const std::size_t randomLength = TEMPORARY_SUFFIX.size() - 1;
  if (entry.size() != prefix.size() + randomLength || entry.substr(0, prefix.size()) != prefix) return false;
  for (const char c : entry.substr(prefix.size())) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Removes the temporary files of name; the caller holds the directory's
// exclusive lock, so none of them belongs to a replacement under way.
void RemoveStaleTemporaries(int directory, const std::string& name) {
  // closedir closes the descriptor it was given, so the listing runs on a duplicate and directory
  // keeps its lock.
  const int listing = ::dup(directory);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (!entries) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (IsTemporaryOf(entry->d_name, name)) ::unlinkat(directory, entry->d_name, 0);
  }
  ::closedir(entries);
}

void TakeSharedLock(int directory) {
  for (int i = 0; i < SHARED_LOCK_TRIES; ++i) {
    // On a descriptor that holds the exclusive lock, this converts it to a shared one.
    if (::flock(directory, LOCK_SH | LOCK_NB) == 0) return;
    std::this_thread::sleep_for(SHARED_LOCK_PAUSE);
  }
}

}  // namespace

FileReplacement::FileReplacement(std::string path, mode_t mode, FailureReport report)
    : path_(std::move(path)), mode_(mode), report_(report) {
  const std::string directory = DirectoryOf(path_);
  directory_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory_ < 0) {
    error_ = errno;
    return;
  }
  if (::flock(directory_, LOCK_EX | LOCK_NB) == 0) RemoveStaleTemporaries(directory_, NameOf(path_));
  TakeSharedLock(directory_);
  temporary_ = directory + "/" + TemporaryPrefix(NameOf(path_)) + std::string(TEMPORARY_SUFFIX.substr(1));
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    // No file was made, so abandon must have no name to unlink.
    temporary_.clear();
  }
}

FileReplacement::~FileReplacement() {
  abandon();
  finish();
}

bool FileReplacement::write(std::string_view bytes) {
  while (ok() && !bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes counts as a full disk; otherwise the loop could spin forever.
      fail(written < 0 ? errno : ENOSPC);
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ok();
}

void FileReplacement::fail(int error) {
  // A zero error becomes EIO, so ok() cannot remain true after a failure.
  if (error_ == 0) error_ = error != 0 ? error : EIO;
}

bool FileReplacement::commit() {
  // The data is synced before the rename, so a crash cannot leave the path naming unwritten
  // contents.
  if (ok() && (::fchmod(fd_, mode_) != 0 || ::fsync(fd_) != 0)) fail(errno);
  if (fd_ >= 0) {
    if (::close(fd_) != 0) fail(errno);
    // Reset even when close fails, so that abandon does not close the number again.
    fd_ = -1;
  }
  if (ok() && ::rename(temporary_.c_str(), path_.c_str()) != 0) fail(errno);
  if (ok()) {
    temporary_.clear();
    ::fsync(directory_);  // makes the rename itself durable
  } else if (report_ == FailureReport::Stderr) {
    ReportSaveFailure(path_, error_);
  }
  abandon();
  finish();
  return ok();
}

void FileReplacement::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

// Ends the replacement: releases the directory and its lock.
void FileReplacement::finish() {
  if (directory_ >= 0) ::close(directory_);
  directory_ = -1;
}

}  // namespace platform
