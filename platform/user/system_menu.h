// System menus: which of the standard commands (Move, Close, Switch To) are
// enabled. GetSystemMenu hands out a handle for a window's own copy;
// reverting drops the copy and every command is enabled again.
#pragma once

#include <map>

#include "platform/win16/types.h"

namespace platform {

class SystemMenus {
 public:
  HMENU copyFor(HWND window);
  void revert(HWND window);
  // The previous state (MF_ENABLED or the flags that were set), or -1 when
  // the menu or the command does not exist.
  int enable(HMENU menu, UINT command, UINT flags);
  bool commandEnabled(HWND window, UINT command) const;
  void forgetWindow(HWND window) { revert(window); }

 private:
  struct Menu {
    HWND window = 0;
    std::map<UINT, UINT> commandFlags;
  };

  std::map<HMENU, Menu> menus_;
  HMENU nextHandle_ = 1;
};

}  // namespace platform
