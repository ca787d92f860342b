// The layer's own small help window, in place of the Windows help program:
// a modeless top-level window, owned by no one, titled with the topic's
// title, showing its text wrapped, with a close button.
#pragma once

#include "platform/kernel/resources.h"
#include "platform/win16/types.h"

namespace platform {

// Shows the topic, replacing the one shown, and brings the window to the
// front. False when the window cannot be made.
// The state of the help, a part of the platform's one state.
struct HelpState {
  HWND window = 0;  // 0 while none is open
};

void AttachHelpState(HelpState* state);

bool ShowHelpTopic(const HelpTopic& topic);
void CloseHelpWindow();
// The help window, 0 while none is open.
HWND HelpWindow();

}  // namespace platform
