// The pointer: its shape (only shown or hidden: the desktop draws it), and
// its position through the backend, which keeps it on the screen.
#include "platform/backend/backend.h"
#include "platform/user/user_state.h"
#include "platform/win16.h"

using namespace platform;

namespace {
constexpr WORD FIRST_SYSTEM_CURSOR = ARROW_CURSOR;  // IDC_ARROW
constexpr WORD LAST_SYSTEM_CURSOR = 32513;          // IDC_IBEAM
}  // namespace

// A system cursor's handle is its number.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (instance != 0 || !IS_INTRESOURCE(name)) return 0;
  const WORD id = RESOURCE_ID(name);
  return id >= FIRST_SYSTEM_CURSOR && id <= LAST_SYSTEM_CURSOR ? id : 0;
}

// No cursor hides the pointer.
HCURSOR SetCursor(HCURSOR cursor) {
  UserState& user = User();
  const HCURSOR previous = user.cursor;
  user.cursor = cursor;
  const bool shown = cursor != 0;
  if (shown != user.cursorShown) {
    user.cursorShown = shown;
    CurrentBackend().setCursorVisible(shown);
  }
  return previous;
}

void GetCursorPos(POINT* point) {
  if (point == nullptr) return;
  const Point position = CurrentBackend().cursorPos();
  point->x = static_cast<std::int16_t>(position.x);
  point->y = static_cast<std::int16_t>(position.y);
}

void SetCursorPos(int x, int y) { CurrentBackend().setCursorPos(x, y); }
