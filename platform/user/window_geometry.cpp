// Window rectangles and coordinates, and MoveWindow.
#include "platform/user/window_geometry.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

namespace platform {

Rect ToRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Each side is cut to its low 16 bits, so a coordinate outside -32768 to 32767 wraps: 40000
// becomes -25536.
RECT ToRECT(const Rect& rect) {
  return {static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(rect.top),
          static_cast<std::int16_t>(rect.right), static_cast<std::int16_t>(rect.bottom)};
}

// Adds up the offsets of the children on the way up and stops at the top-level window, whose
// client area starts at the surface's (0, 0). A child at (10, 20) in a child at (5, 5) gives (15,
// 25).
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
  // The recursion cuts by each ancestor in turn: a child 100 wide at x 50 in a top-level window
  // 120 wide shows 50 to 120.
  if (record->isChild()) visible = visible.intersected(VisibleClientInSurface(record->parent));
  return visible;
}

void MovedByDesktop(HWND window, Point origin) {
  Window* record = LookupWindow(window);
  if (record == nullptr || record->isChild()) return;
  if (origin.x == record->rect.left && origin.y == record->rect.top) return;
  // Only the position changes. The backend is not told, since the move came from the desktop.
  record->rect = record->rect.translated(origin.x - record->rect.left, origin.y - record->rect.top);
  SendMessage(window, WM_MOVE, 0, MAKELONG(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

}  // namespace platform

using namespace platform;

namespace {

void Resize(Window& record, const Rect& rect) {
  record.rect = rect;
  // Children have no surface of their own, so for them only the rectangle changes.
  if (record.surface) record.surface->resize(rect.width(), rect.height());
}

}  // namespace

void GetWindowRect(HWND window, RECT* rect) {
  Window* record = LookupWindow(window);
  if (record == nullptr || rect == nullptr) return;
  const Point origin = ClientOriginOnScreen(window);
  *rect = ToRECT(record->clientRect().translated(origin.x, origin.y));
}

void GetClientRect(HWND window, RECT* rect) {
  Window* record = LookupWindow(window);
  if (record == nullptr || rect == nullptr) return;
  *rect = ToRECT(record->clientRect());
}

void ClientToScreen(HWND window, POINT* point) {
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

// A top-level window moves on the screen; a child within its parent's client
// area. A new size repaints the whole window whatever repaint says, since
// its surface starts afresh; a moved child uncovers part of its parent.
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  const Rect before = record->rect;
  // A negative size counts as zero, so the right edge does not end up left of x.
  const Rect after{x, y, x + std::max(0, width), y + std::max(0, height)};
  if (after == before) return;
  const bool resized = after.width() != before.width() || after.height() != before.height();
  // The surface must have its new size before RedrawArea erases into it.
  Resize(*record, after);
  if (!record->isChild()) CurrentBackend().setWindowRect(window, after);
  // before is already in the parent's client coordinates, as a child's rectangle is.
  if (record->isChild() && record->visible() && repaint) RedrawArea(record->parent, before);
  // Moves the rectangle to the window's own client coordinates: {30, 40, 130, 90} becomes {0, 0,
  // 100, 50}.
  if (resized || repaint) RedrawArea(window, after.translated(-after.left, -after.top));
  // WM_MOVE goes out before WM_SIZE, each only for what changed. Both use the handle and copies,
  // not record, which a handler may have freed by destroying the window.
  if (after.left != before.left || after.top != before.top) SendMessage(window, WM_MOVE, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
  if (resized) SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELONG(static_cast<WORD>(after.width()), static_cast<WORD>(after.height())));
}
