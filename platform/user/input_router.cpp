#include "platform/user/input_router.h"

#include "platform/user/activation.h"
#include "platform/user/output_covers.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_tree.h"
#include "platform/user/z_order.h"
#include "platform/win16.h"

namespace platform {

namespace {

Window* TopLevelRecord(HWND window) {
  Window* record = LookupWindow(window);
  return record != nullptr && !record->isChild() ? record : nullptr;
}

// The desktop's close button: WM_SYSCOMMAND SC_CLOSE, queued like input. A
// disabled window passes the click on to its modal dialog.
void RequestClose(HWND window) {
  Window* record = TopLevelRecord(window);
  if (record == nullptr) return;
  if (!record->enabled()) {
    ActivateFromDesktop(window, WA_ACTIVE);
    return;
  }
  InputEntry entry;
  entry.msg = {window, WM_SYSCOMMAND, SC_CLOSE, 0, GetTickCount(), {}};
  User().input.push(entry);
}

void Deactivated(HWND window) {
  if (window != 0 && window == User().activeWindow) ChangeActivation(0, WA_INACTIVE);
}

// The desktop gave a top-level window another size (the window a saver
// draws into, resized by its owner): it takes that size where it is.
void Resized(HWND window, int width, int height) {
  Window* record = TopLevelRecord(window);
  if (record == nullptr || width <= 0 || height <= 0) return;
  MoveWindow(window, record->rect.left, record->rect.top, width, height, TRUE);
}

// The desktop lost what the window showed: it is painted again.
void Exposed(HWND window) {
  if (Window* record = TopLevelRecord(window)) RedrawArea(window, record->clientRect());
}

}  // namespace

void RouteInput(const InputEvent& event) {
  switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      RouteKey(event);
      break;
    case EventKind::Text:
      RouteText(event);
      break;
    case EventKind::MouseMove:
    case EventKind::ButtonDown:
    case EventKind::ButtonUp:
      RouteMouse(event);
      break;
    case EventKind::CloseRequest:
      RequestClose(event.window);
      break;
    case EventKind::Activated:
      if (TopLevelRecord(event.window) != nullptr) ActivateFromDesktop(event.window, WA_ACTIVE);
      break;
    case EventKind::Deactivated:
      Deactivated(event.window);
      break;
    case EventKind::Exposed:
      Exposed(event.window);
      break;
    case EventKind::Moved:
      MovedByDesktop(event.window, {event.x, event.y});
      break;
    case EventKind::Quit:
      PostQuitMessage(0);
      break;
    case EventKind::Resized:
      Resized(event.window, event.width, event.height);
      break;
    case EventKind::OutputsChanged:
      FollowOutputs();
      break;
  }
}

}  // namespace platform
