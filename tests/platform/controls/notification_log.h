// The WM_COMMAND notifications that a control sends its parent, as a test's
// parent window records them.
#pragma once

#include <vector>

#include "platform/win16.h"

namespace control_testing {

struct Notification {
  int id;
  HWND control;
  WORD code;
};

std::vector<Notification>& Notifications();
// The codes of the notifications recorded, in order.
std::vector<WORD> NotificationCodes();

// A parent window procedure that records every WM_COMMAND it gets.
LRESULT RecordingParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace control_testing
