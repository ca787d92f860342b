/*
 * Gives the GDI functions their shared state, which AttachGdiState puts in the slot.
 */
#include "platform/gdi/gdi_state.h"

#include "platform/core/state_slot.h"

namespace platform {

namespace {
StateSlot<GdiState> slot;
}  // namespace

GdiState& Gdi() { return slot.get(); }

void AttachGdiState(GdiState* state) { slot.attach(state); }

}  // namespace platform
