#include "platform/kernel/profile_batch.h"

#include <cerrno>

#include "platform/kernel/file_reports.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/profile_cache.h"
#include "platform/kernel/windows_directory.h"
#include "platform/win16/kernel.h"

namespace {

std::optional<platform::PendingProfile>& Pending() { return platform::Kernel().profileBatch; }

}  // namespace

namespace platform {

PendingProfile* PendingProfileOf(const std::string& path) {
  std::optional<PendingProfile>& pending = Pending();
  return pending && pending->path == path ? &*pending : nullptr;
}

}  // namespace platform

void BeginProfileBatch(LPCSTR fileName) {
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName ? fileName : "");
  std::optional<platform::PendingProfile>& pending = Pending();
  if (!path || pending) return;
  pending.emplace();
  pending->path = *path;
  const platform::ProfileRead read = platform::ReadProfile(*path);
  if (read.document) {
    pending->document = *read.document;
    pending->before = read.document->bytes();
  } else if (read.error == ENOENT) {
    pending->document.emplace("");
  } else {
    pending->error = read.error;
  }
}

BOOL EndProfileBatch(LPCSTR fileName) {
  const std::optional<std::string> path = platform::WindowsDirectoryPath(fileName ? fileName : "");
  std::optional<platform::PendingProfile>& pending = Pending();
  if (!path || !pending || pending->path != *path) return FALSE;
  const platform::PendingProfile ended = std::move(*pending);
  // The slot is emptied before the outcome is known, so a batch that fails is closed too.
  pending.reset();
  if (ended.error != 0) {
    platform::ReportSaveFailure(ended.path, ended.error);
    return FALSE;
  }
  const std::string after = ended.document->bytes();
  // For a missing file both sides start empty, so a batch that added nothing creates no file.
  if (after == ended.before) return TRUE;
  return platform::StoreProfile(ended.path, after) ? TRUE : FALSE;
}
