// Window rectangles and coordinates.
#include "platform/user/window_geometry.h"

#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

namespace platform {

// The program's 16-bit edges widen without loss, so this direction needs no range check.
Rect ToRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

RECT ToRECT(const Rect& rect) {
  // Each edge is narrowed on its own to its low 16 bits: -5 stays -5, but 40000 comes out as
  // -25536.
  return {static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(rect.top),
          static_cast<std::int16_t>(rect.right), static_cast<std::int16_t>(rect.bottom)};
}

// Adds up the offsets of the window and of each ancestor that is itself a child. The walk stops at
// the top-level window, whose rectangle is a screen position: a child at (10, 20) inside a child
// at (5, 5) gives (15, 25).
Point ClientOriginInSurface(HWND window) {
  Point origin;
  for (Window* record = LookupWindow(window); record != nullptr && record->isChild();
       record = LookupWindow(record->parent)) {
    origin.x += record->rect.left;
    origin.y += record->rect.top;
  }
  return origin;
}

Point ClientOriginOnScreen(HWND window) {
  Point origin = ClientOriginInSurface(window);
  // The surface starts at the top-level window's corner, so adding that corner once turns surface
  // coordinates into screen coordinates.
  if (Window* top = LookupWindow(TopLevelOf(window))) {
    origin.x += top->rect.left;
    origin.y += top->rect.top;
  }
  return origin;
}

Rect VisibleClientInSurface(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return {};
  const Point origin = ClientOriginInSurface(window);
  Rect visible = record->clientRect().translated(origin.x, origin.y);
  // The parent's result is already cut by its own ancestors, so one intersection per level is
  // enough. A child 20 wide at x = 90 in a parent 100 wide keeps only 90 to 100.
  if (record->isChild()) visible = visible.intersected(VisibleClientInSurface(record->parent));
  return visible;
}

void MovedByDesktop(HWND window, Point origin) {
  Window* record = LookupWindow(window);
  if (record == nullptr || record->isChild()) return;
  // A report of the place the window already has ends here, so the procedure gets no WM_MOVE for
  // it.
  if (origin.x == record->rect.left && origin.y == record->rect.top) return;
  // The record changes before the message is sent, so a WM_MOVE handler that asks for coordinates
  // gets the new ones.
  record->rect = record->rect.translated(origin.x - record->rect.left, origin.y - record->rect.top);
  SendMessage(window, WM_MOVE, 0, MAKELONG(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

}  // namespace platform

using namespace platform;

void GetWindowRect(HWND window, RECT* rect) {
  Window* record = LookupWindow(window);
  if (record == nullptr || rect == nullptr) return;
  // A child's stored rectangle is relative to its parent, so the answer is built from the client
  // rectangle and the screen origin instead.
  const Point origin = ClientOriginOnScreen(window);
  *rect = ToRECT(record->clientRect().translated(origin.x, origin.y));
}

void GetClientRect(HWND window, RECT* rect) {
  Window* record = LookupWindow(window);
  if (record == nullptr || rect == nullptr) return;
  *rect = ToRECT(record->clientRect());
}

void ClientToScreen(HWND window, POINT* point) {
  // On an unknown window the point stays as it was.
  if (LookupWindow(window) == nullptr || point == nullptr) return;
  const Point origin = ClientOriginOnScreen(window);
  point->x = static_cast<std::int16_t>(point->x + origin.x);
  point->y = static_cast<std::int16_t>(point->y + origin.y);
}

void ScreenToClient(HWND window, POINT* point) {
  if (LookupWindow(window) == nullptr || point == nullptr) return;
  const Point origin = ClientOriginOnScreen(window);
  point->x = static_cast<std::int16_t>(point->x - origin.x);
  point->y = static_cast<std::int16_t>(point->y - origin.y);
}
