// Mouse input as messages, for the topmost enabled, shown window under the
// pointer (or the capture window): WM_SETCURSOR first, then the move or
// button message with client coordinates and the MK_ flags. A button press
// activates an inactive top-level window; on a disabled one it activates
// the window's modal dialog instead and goes no further.
#include "platform/user/activation.h"
#include "platform/user/input_router.h"
#include "platform/user/user_state.h"
#include "platform/user/window_class.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_tree.h"
#include "platform/user/z_order.h"
#include "platform/win16.h"

namespace platform {

namespace {

struct ButtonMessages {
  WORD flag;
  UINT down;
  UINT up;
  UINT doubleClick;
};

ButtonMessages MessagesOf(MouseButton button) {
  switch (button) {
    case MouseButton::Right:
      return {MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case MouseButton::Middle:
      return {MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    case MouseButton::Left:
    default:
      return {MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  }
}

bool WantsDoubleClicks(HWND window) {
  Window* record = LookupWindow(window);
  return record != nullptr && (record->windowClass->style & CS_DBLCLKS) != 0;
}

// The frontmost child under the point that is shown, enabled and does not
// answer HTTRANSPARENT, searched down to the deepest one.
HWND ChildAt(HWND parent, int screenX, int screenY) {
  Window* record = LookupWindow(parent);
  if (record == nullptr) return parent;
  const Point origin = ClientOriginOnScreen(parent);
  for (HWND child : std::vector<HWND>(record->children)) {
    Window* childRecord = LookupWindow(child);
    if (childRecord == nullptr || !childRecord->visible() || !childRecord->enabled()) continue;
    if (!childRecord->rect.contains(screenX - origin.x, screenY - origin.y)) continue;
    if (SendMessage(child, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(screenX), static_cast<WORD>(screenY))) ==
        HTTRANSPARENT)
      continue;
    return ChildAt(child, screenX, screenY);
  }
  return parent;
}

HWND EventTopLevel(const InputEvent& event) {
  Window* record = LookupWindow(event.window);
  if (record != nullptr && !record->isChild()) return event.window;
  return TopLevelAt(event.x, event.y);
}

UINT MouseMessage(const InputEvent& event, HWND target) {
  const ButtonMessages messages = MessagesOf(event.button);
  switch (event.kind) {
    case EventKind::ButtonDown:
      return event.clicks % 2 == 0 && WantsDoubleClicks(target) ? messages.doubleClick : messages.down;
    case EventKind::ButtonUp:
      return messages.up;
    default:
      return WM_MOUSEMOVE;
  }
}

WORD TrackButtons(const InputEvent& event) {
  WORD& held = User().buttonsHeld;
  const WORD flag = MessagesOf(event.button).flag;
  if (event.kind == EventKind::ButtonDown) held |= flag;
  if (event.kind == EventKind::ButtonUp) held &= static_cast<WORD>(~flag);
  WORD flags = held;
  if (event.shift) flags |= MK_SHIFT;
  if (event.control) flags |= MK_CONTROL;
  return flags;
}

// The window the event goes to, 0 when it goes nowhere.
HWND MouseTarget(const InputEvent& event) {
  if (User().captureWindow != 0) return User().captureWindow;
  const HWND top = EventTopLevel(event);
  if (top == 0 || !IsShown(top)) return 0;
  if (!IsWindowEnabled(top)) {
    if (event.kind == EventKind::ButtonDown) ActivateFromDesktop(top, WA_CLICKACTIVE);
    return 0;
  }
  if (event.kind == EventKind::ButtonDown && User().activeWindow != top) {
    ChangeActivation(top, WA_CLICKACTIVE);
    if (!IsWindow(top)) return 0;
  }
  return ChildAt(top, event.x, event.y);
}

}  // namespace

void RouteMouse(const InputEvent& event) {
  const WORD flags = TrackButtons(event);
  const HWND target = MouseTarget(event);
  if (target == 0) return;
  const UINT message = MouseMessage(event, target);
  SendMessage(target, WM_SETCURSOR, target, MAKELONG(static_cast<WORD>(HTCLIENT), message));
  if (!IsWindow(target)) return;
  const Point origin = ClientOriginOnScreen(target);
  InputEntry entry;
  const POINT screen{static_cast<std::int16_t>(event.x), static_cast<std::int16_t>(event.y)};
  entry.msg = {target,         message,
               flags,          MAKELONG(static_cast<WORD>(event.x - origin.x), static_cast<WORD>(event.y - origin.y)),
               GetTickCount(), screen};
  entry.modifiers = {event.shift, event.control, event.alt};
  User().input.push(entry);
}

void RefreshCursor() {
  if (!HasBackend()) return;
  const Point pointer = CurrentBackend().cursorPos();
  InputEvent event;
  event.kind = EventKind::MouseMove;
  event.x = pointer.x;
  event.y = pointer.y;
  const HWND target = MouseTarget(event);
  if (target == 0) return;
  SendMessage(target, WM_SETCURSOR, target, MAKELONG(static_cast<WORD>(HTCLIENT), WM_MOUSEMOVE));
}

}  // namespace platform
