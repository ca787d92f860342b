// The pending batch of profile writes (BeginProfileBatch, EndProfileBatch):
// while one is open, the profile calls for its file read and change its
// document in memory.
#pragma once

#include <optional>
#include <string>

#include "platform/kernel/profile_document.h"

namespace platform {

struct PendingProfile {
  std::string path;
  std::string before;                       // the file's bytes when the batch began
  std::optional<ProfileDocument> document;  // none when the file could not be read
  int error = 0;                            // why the batch cannot be written, an errno value
};

// The pending batch of path; null when none gathers its writes.
PendingProfile* PendingProfileOf(const std::string& path);

}  // namespace platform
