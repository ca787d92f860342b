// GetSystemMenu and EnableMenuItem over the system menu table.
#include "platform/user/system_menu.h"

#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

namespace {
constexpr UINT STATE_FLAGS = MF_GRAYED | MF_DISABLED;
constexpr UINT STANDARD_COMMANDS[] = {SC_MOVE, SC_CLOSE, SC_TASKLIST};
}  // namespace

// A window has at most one copy: asking again gives the same handle with its flags kept. New
// handles count up, passing over 0, which means no menu, and those still in use.
HMENU SystemMenus::copyFor(HWND window) {
  for (const auto& [handle, menu] : menus_) {
    if (menu.window == window) return handle;
  }
  while (nextHandle_ == 0 || menus_.count(nextHandle_) != 0) ++nextHandle_;
  Menu& menu = menus_[nextHandle_];
  menu.window = window;
  for (UINT command : STANDARD_COMMANDS) menu.commandFlags[command] = MF_ENABLED;
  return nextHandle_++;
}

// The handle dies with the copy, so enable answers -1 for it afterwards.
void SystemMenus::revert(HWND window) {
  std::erase_if(menus_, [&](const auto& entry) { return entry.second.window == window; });
}

int SystemMenus::enable(HMENU menu, UINT command, UINT flags) {
  auto found = menus_.find(menu);
  if (found == menus_.end()) return -1;
  auto item = found->second.commandFlags.find(command);
  if (item == found->second.commandFlags.end()) return -1;
  const UINT previous = item->second;
  // Other bits are dropped: after MF_BYCOMMAND with MF_GRAYED, just MF_GRAYED is stored, and the
  // next call returns it as the previous state.
  item->second = flags & STATE_FLAGS;
  return static_cast<int>(previous);
}

bool SystemMenus::commandEnabled(HWND window, UINT command) const {
  for (const auto& [handle, menu] : menus_) {
    if (menu.window != window) continue;
    auto item = menu.commandFlags.find(command);
    // A command the copy does not list counts as enabled, as does every command of a window
    // without a copy.
    return item == menu.commandFlags.end() || item->second == MF_ENABLED;
  }
  return true;
}

}  // namespace platform

using namespace platform;

// Windows without WS_SYSMENU have none. Reverting answers 0.
HMENU GetSystemMenu(HWND window, BOOL revert) {
  if (!IsWindow(window) || (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_SYSMENU) == 0) return 0;
  SystemMenus& menus = User().menus;
  if (revert) {
    menus.revert(window);
    return 0;
  }
  return menus.copyFor(window);
}

// Only commands (MF_BYCOMMAND) are known; items by position are not.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  // The BOOL carries a number here: the previous flags, or -1 for an unknown menu or command. Zero
  // therefore means that the item was enabled before.
  return static_cast<BOOL>(User().menus.enable(menu, item, flags));
}
