// The state of USER, a part of the platform's one state (platform.h), so
// that starting the platform again begins from nothing.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/user/atom_table.h"
#include "platform/user/dialog_state.h"
#include "platform/user/first_frame.h"
#include "platform/user/hooks.h"
#include "platform/user/input_queue.h"
#include "platform/user/message_box_log.h"
#include "platform/user/message_queue.h"
#include "platform/user/system_menu.h"
#include "platform/user/timers.h"
#include "platform/user/window_class.h"
#include "platform/user/window_table.h"

namespace platform {

// The arrow, the cursor shown until a window sets another (see LoadCursor).
inline constexpr HCURSOR ARROW_CURSOR = 32512;

struct UserState {
  AtomTable atoms;
  ClassRegistry classes;
  WindowTable windows;
  MessageQueue queue;
  InputQueue input;
  KeyboardState keyboard;
  WORD buttonsHeld = 0;  // MK_ flags of the mouse buttons
  TimerTable timers;
  HookChain hooks;
  SystemMenus menus;
  std::map<HDC, HWND> deviceContexts;  // handed out by GetDC and BeginPaint
  HWND activeWindow = 0;
  HWND focusWindow = 0;
  HWND captureWindow = 0;
  HCURSOR cursor = ARROW_CURSOR;
  bool cursorShown = true;
  DWORD messageTime = 0;
  FirstFrameTasks firstFrame;
  bool screenCoversInWindows = false;            // PlatformStart's, for the window policy
  std::set<std::string> refusalsSaid;            // what backends refused, said once each
  std::map<HWND, DialogState> dialogs;           // every dialog window's, from its creation to its end
  std::vector<RecordedMessageBox> messageBoxes;  // every MessageBox call, for tests to read
  bool messageBoxAutoAnswer = false;
};

UserState& User();
void AttachUserState(UserState* state);

}  // namespace platform
