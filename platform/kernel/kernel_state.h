// The state of KERNEL, a part of the platform's one state: the open files,
// the program's resources and the handles found in them, the parsed profile
// files, the pending profile batch, and the tests' switch that makes
// procedure instances fail.
#pragma once

#include <optional>
#include <vector>

#include "platform/kernel/open_file.h"
#include "platform/kernel/profile_batch.h"
#include "platform/kernel/profile_cache.h"
#include "platform/kernel/resources.h"

namespace platform {

struct KernelState {
  KernelState() = default;
  KernelState(const KernelState&) = delete;
  KernelState& operator=(const KernelState&) = delete;
  ~KernelState();  // closes the files left open, as the end of a process does

  std::vector<OpenedFile> files;  // handle h is entry h - 1; a free entry has no descriptor
  ResourceTable resources;
  std::vector<FoundResource> foundResources;  // the handle of entry i is i + 1
  ProfileCache profiles;
  std::optional<PendingProfile> profileBatch;
  bool failProcInstances = false;
};

KernelState& Kernel();
void AttachKernelState(KernelState* state);

}  // namespace platform
