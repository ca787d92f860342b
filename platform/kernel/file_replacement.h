// Replacing a file whole and atomically: the new bytes go to a temporary
// file in the same directory, which is synced, given its mode and renamed
// over the file, and the directory is synced. Until the rename the file is
// as it was; after it, the whole new file is there. A symbolic link in the
// file's place is replaced, never written through.
//
// Temporary files are named ".<name>.XXXXXX". A replacement holds a shared
// lock on the directory from its start to its end; whoever takes the
// directory's exclusive lock knows that no replacement is under way, and
// removes the temporary files of <name> left by replacements that were
// killed. Each replacement tries that first.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

// Whether a failed commit says so on stderr, or leaves that to the caller.
enum class FailureReport { Stderr, Caller };

class FileReplacement {
 public:
  // Starts replacing path with a new, empty file of that mode; see ok().
  FileReplacement(std::string path, mode_t mode, FailureReport report = FailureReport::Stderr);
  // Abandons the replacement unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // False once a step has failed; error() tells why (an errno value).
  bool ok() const { return error_ == 0; }
  int error() const { return error_; }
  const std::string& path() const { return path_; }
  // The temporary file, open for reading and writing; -1 when none.
  int descriptor() const { return fd_; }

  // Appends bytes to the temporary file; false on failure.
  bool write(std::string_view bytes);
  // Notes a failure of the caller's own writes to the descriptor.
  void fail(int error);
  // Puts the new file in path's place; false, and path left as it was, when
  // this or an earlier step failed (and said so, as the report asks). Either
  // way the replacement is over.
  bool commit();

 private:
  void abandon();
  void finish();

  std::string path_;
  std::string temporary_;
  mode_t mode_;
  FailureReport report_;
  int directory_ = -1;
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace platform
