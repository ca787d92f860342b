#include "shell/help_key.h"

#include "params/resource_strings.h"
#include "program/program.h"

HOOKPROC helpHookInstance = nullptr;
HOOKPROC nextHook = nullptr;

namespace {

bool IsF1KeyDown(const MSG& message) { return message.message == WM_KEYDOWN && message.wParam == VK_F1; }

bool IsChildWindow(HWND window) { return (GetWindowLong(window, GWL_STYLE) & static_cast<LONG>(WS_CHILD)) != 0; }

// The nearest window, from the one that got the key up its parents, that is
// not a child window (or the last child of a chain that ends in one).
HWND HelpTarget(HWND window) {
  HWND target = window;
  while (IsChildWindow(target)) {
    const HWND parent = GetWindowWord(target, GWW_HWNDPARENT);
    if (parent == 0) break;
    target = parent;
  }
  return target;
}

}  // namespace

void InstallHelpKey(HINSTANCE instance) {
  helpMessage = RegisterWindowMessage(resourceStrings.appName);
  if (helpMessage != 0) {
    helpHookInstance = MakeProcInstanceOf(HELPMESSAGEFILTERHOOKFUNCTION, instance);
    nextHook = SetWindowsHook(WH_MSGFILTER, helpHookInstance);
  }
}

void RemoveHelpKey() {
  if (helpMessage != 0) {
    UnhookWindowsHook(WH_MSGFILTER, helpHookInstance);
    FreeProcInstanceOf(helpHookInstance);
  }
}

void ResetHelpKeyState() {
  helpHookInstance = nullptr;
  nextHook = nullptr;
}

LRESULT HELPMESSAGEFILTERHOOKFUNCTION(int code, WPARAM wParam, LPARAM message) {
  if (code < 0) return DefHookProc(code, wParam, message, &nextHook);
  if (code > 0) return 0;  // menus, scroll bars and the like process the message normally
  const MSG& record = *reinterpret_cast<const MSG*>(message);
  if (IsF1KeyDown(record) && record.hwnd != 0) {
    PostMessage(HelpTarget(record.hwnd), helpMessage, 0, 0);
    return 1;  // the dialog box does not see the key
  }
  return DefHookProc(code, wParam, message, &nextHook);
}
