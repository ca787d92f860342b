// The window classes of the dialog controls: BUTTON, STATIC, EDIT and
// LISTBOX, registered once when the platform starts. The controls are
// clients of the window manager: they use the public Windows interface and
// draw with the style painter.
#pragma once

#include "platform/win16/types.h"

namespace platform {

void RegisterControlClasses();

}  // namespace platform
