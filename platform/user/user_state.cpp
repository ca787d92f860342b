/*
 * Holds the slot through which User() reaches the state that AttachUserState put there.
 */
#include "platform/user/user_state.h"

#include "platform/core/state_slot.h"

namespace platform {

namespace {
StateSlot<UserState> slot;
}  // namespace

UserState& User() { return slot.get(); }

void AttachUserState(UserState* state) { slot.attach(state); }

}  // namespace platform
