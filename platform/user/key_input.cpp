// Keys and typed text as messages. Alt held, or F10, makes the system
// variants; the key data carries a repeat count of 1, bit 29 while Alt is
// held, bit 30 for a repeat (and on every key-up) and bit 31 on key-up.
// Ctrl+Esc is the system's before any window's: it comes as the task list
// command to the focused window's top-level window, in its place among the
// keys, and never as a key a dialog could take for Esc.
#include "platform/core/cp932.h"
#include "platform/user/input_router.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"
#include "platform/winnls/ime_state.h"

namespace platform {

namespace {

constexpr DWORD REPEAT_COUNT_ONE = 1;
constexpr DWORD CONTEXT_BIT = 1u << 29;
constexpr DWORD PREVIOUS_STATE_BIT = 1u << 30;
constexpr DWORD TRANSITION_BIT = 1u << 31;

HWND KeyTarget() {
  const UserState& user = User();
  return user.focusWindow != 0 ? user.focusWindow : user.activeWindow;
}

UINT KeyMessage(const InputEvent& event) {
  const bool system = event.alt || event.vk == VK_F10;
  if (event.kind == EventKind::KeyDown) return system ? WM_SYSKEYDOWN : WM_KEYDOWN;
  return system ? WM_SYSKEYUP : WM_KEYUP;
}

LPARAM KeyData(const InputEvent& event) {
  DWORD data = REPEAT_COUNT_ONE;
  if (event.alt) data |= CONTEXT_BIT;
  if (event.kind == EventKind::KeyUp) {
    data |= PREVIOUS_STATE_BIT | TRANSITION_BIT;
  } else if (event.repeat) {
    data |= PREVIOUS_STATE_BIT;
  }
  return static_cast<LPARAM>(static_cast<LONG>(data));
}

MSG InputMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point;
  GetCursorPos(&point);
  return {target, message, wParam, lParam, GetTickCount(), point};
}

bool IsTaskListKey(const InputEvent& event) {
  return event.kind == EventKind::KeyDown && event.vk == VK_ESCAPE && event.control && !event.alt;
}

}  // namespace

void RouteKey(const InputEvent& event) {
  const HWND target = KeyTarget();
  if (!AcceptsInput(target)) return;
  InputEntry entry;
  if (IsTaskListKey(event)) {
    entry.msg = InputMessage(TopLevelOf(target), WM_SYSCOMMAND, SC_TASKLIST, 0);
    entry.modifiers = {event.shift, event.control, event.alt};
    User().input.push(entry);
    return;
  }
  entry.msg = InputMessage(target, KeyMessage(event), event.vk, KeyData(event));
  entry.modifiers = {event.shift, event.control, event.alt};
  if (event.kind == EventKind::KeyDown) entry.character = event.text;
  User().input.push(entry);
}

// While the input method is on, typed characters come from it, as CP932
// bytes, lead byte first; while it is off, TranslateMessage makes them.
void RouteText(const InputEvent& event) {
  if (!ImeEnabled()) return;
  const HWND target = KeyTarget();
  if (!AcceptsInput(target)) return;
  for (char byte : Utf8ToCp932(event.text)) {
    InputEntry entry;
    entry.msg = InputMessage(target, WM_CHAR, static_cast<BYTE>(byte), REPEAT_COUNT_ONE);
    entry.modifiers = User().keyboard.modifiers;
    User().input.push(entry);
  }
}

}  // namespace platform
