/*
 * Keeps one log, shared by all callers, which a parent window procedure fills and tests read or
 * clear by reference.
 */
#include "tests/platform/controls/notification_log.h"

namespace control_testing {

std::vector<Notification>& Notifications() {
  static std::vector<Notification> notifications;
  return notifications;
}

std::vector<WORD> NotificationCodes() {
  std::vector<WORD> codes;
  for (const Notification& n : Notifications()) codes.push_back(n.code);
  return codes;
}

LRESULT RecordingParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // In this message layout wParam is the control's id, and lParam packs its handle low and its
  // code high.
  if (message == WM_COMMAND) Notifications().push_back({wParam, static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam)});
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace control_testing
