/*
 * Keeps one input method flag for the whole program and passes each switch on to the backend's
 * text input when a backend is installed.
 */
#include "platform/backend/backend.h"
#include "platform/win16/winnls.h"
#include "platform/winnls/ime_state.h"

namespace platform {

namespace {
bool imeEnabled = true;

void SwitchIme(bool enabled) {
  imeEnabled = enabled;
  if (HasBackend()) CurrentBackend().setTextInput(enabled);
}
}  // namespace

bool ImeEnabled() { return imeEnabled; }

void ResetImeState() { SwitchIme(true); }

}  // namespace platform

BOOL WINNLSEnableIME(HWND /*window*/, BOOL enable) {
  // Read before SwitchIme overwrites the flag.
  bool wasEnabled = platform::ImeEnabled();
  platform::SwitchIme(enable != FALSE);
  return wasEnabled ? TRUE : FALSE;
}
