/*
 * Gives access to the attached KernelState.
 */
#include "platform/kernel/kernel_state.h"

#include "platform/core/state_slot.h"

namespace platform {

namespace {
StateSlot<KernelState> slot;
}  // namespace

KernelState::~KernelState() {
  // Unfinished replacements are abandoned here, not committed, so their target files stay
  // unchanged.
  for (OpenedFile& file : files) file.close();
}

KernelState& Kernel() { return slot.get(); }

void AttachKernelState(KernelState* state) { slot.attach(state); }

}  // namespace platform
