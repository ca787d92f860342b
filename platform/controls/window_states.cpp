/*
 * Gives the control classes one shared slot for their tables, filled through AttachControlsState.
 */
#include "platform/controls/window_states.h"

#include "platform/core/state_slot.h"

namespace platform {

namespace {
StateSlot<ControlsState> slot;
}  // namespace

ControlsState& Controls() { return slot.get(); }

void AttachControlsState(ControlsState* state) { slot.attach(state); }

}  // namespace platform
