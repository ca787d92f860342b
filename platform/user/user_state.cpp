/*
 * Holds the window system's one record, made on first use; a reset replaces it and ends earlier
 * references.
 */
#include "platform/user/user_state.h"

#include <memory>

namespace platform {

namespace {
std::unique_ptr<UserState>& State() {
  static std::unique_ptr<UserState> state = std::make_unique<UserState>();
  return state;
}
}  // namespace

UserState& User() { return *State(); }

void ResetUserState() { State() = std::make_unique<UserState>(); }

}  // namespace platform
