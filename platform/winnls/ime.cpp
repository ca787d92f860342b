/*
 * Keeps the input method's on/off state in an attached slot and passes each switch to the backend,
 * if one is installed; AttachImeState must come before any other call.
 */
#include "platform/backend/backend.h"
#include "platform/core/state_slot.h"
#include "platform/win16/winnls.h"
#include "platform/winnls/ime_state.h"

namespace platform {

namespace {
StateSlot<ImeState> slot;

void SwitchIme(bool enabled) {
  slot.get().enabled = enabled;
  if (HasBackend()) CurrentBackend().setTextInput(enabled);
}
}  // namespace

void AttachImeState(ImeState* state) { slot.attach(state); }

bool ImeEnabled() { return slot.get().enabled; }

void ResetImeState() { SwitchIme(true); }

}  // namespace platform

BOOL WINNLSEnableIME(HWND /*window*/, BOOL enable) {
  // Read before switching, since SwitchIme overwrites the state to be returned.
  bool wasEnabled = platform::ImeEnabled();
  platform::SwitchIme(enable != FALSE);
  return wasEnabled ? TRUE : FALSE;
}
