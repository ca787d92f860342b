#include "platform/user/system_commands.h"

#include <algorithm>

#include "platform/user/activation.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/user/z_order.h"
#include "platform/win16.h"

namespace platform {

namespace {

constexpr WPARAM COMMAND_MASK = 0xFFF0;  // the low four bits of a command are the system's own

// The windows in front-to-back order, rotated by one from the active one:
// the next is the one behind it, the previous the one at the back.
void SwitchWindow(bool next) {
  const std::vector<HWND> windows = ActivatableTopLevels();
  if (windows.size() < 2) return;
  auto at = std::find(windows.begin(), windows.end(), User().activeWindow);
  std::size_t index = at != windows.end() ? static_cast<std::size_t>(at - windows.begin()) : 0;
  index = next ? (index + 1) % windows.size() : (index + windows.size() - 1) % windows.size();
  ChangeActivation(windows[index], WA_ACTIVE);
}

void Close(HWND window) {
  if (!User().menus.commandEnabled(window, SC_CLOSE)) return;
  SendMessage(window, WM_CLOSE, 0, 0);
}

WPARAM CommandForKey(UINT message, WPARAM vk, LPARAM keyData) {
  const bool alt = (keyData & KF_ALTDOWN_BIT) != 0;
  if (message != WM_SYSKEYDOWN || !alt) return 0;
  if (vk == VK_F4) return SC_CLOSE;
  if (vk == VK_TAB) return GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW;
  if (vk == VK_ESCAPE) return SC_PREVWINDOW;
  return 0;
}

}  // namespace

LRESULT CarryOutSysCommand(HWND window, WPARAM command) {
  switch (command & COMMAND_MASK) {
    case SC_CLOSE:
      Close(window);
      return 0;
    case SC_NEXTWINDOW:
      SwitchWindow(true);
      return 0;
    case SC_PREVWINDOW:
      SwitchWindow(false);
      return 0;
    default:
      return 0;
  }
}

bool SendKeyCommand(HWND window, UINT message, WPARAM vk, LPARAM keyData) {
  const WPARAM command = CommandForKey(message, vk, keyData);
  if (command == 0) return false;
  SendMessage(TopLevelOf(window), WM_SYSCOMMAND, command, 0);
  return true;
}

}  // namespace platform
