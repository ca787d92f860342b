// Whether the Japanese input method is on. It starts on, as in a Japanese
// desktop session; WINNLSEnableIME switches it and the backend's text input.
// While it is on, typed characters come from the input method (Text events);
// while it is off, TranslateMessage makes them from key presses.
#pragma once

namespace platform {

// The state of WINNLS, a part of the platform's one state.
struct ImeState {
  bool enabled = true;
};

void AttachImeState(ImeState* state);

bool ImeEnabled();

// Back to the start state: on, and the backend's text input on with it when
// a backend is installed. StartPlatform calls it.
void ResetImeState();

}  // namespace platform
