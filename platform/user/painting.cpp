// InvalidateRect, UpdateWindow, BeginPaint and EndPaint, the paint order and
// presenting.
#include "platform/user/painting.h"

#include "platform/backend/backend.h"
#include "platform/user/user_state.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

namespace platform {

namespace {

bool WaitsForPaint(const Window& record) { return !record.update.empty(); }

// A parent comes before its children, and the children go from last to first in their list. A
// window the filter rejects is still searched, as a descendant may match. A hidden or dying window
// hides its whole subtree from the search.
HWND NeedingPaintWithin(HWND window, const MessageFilter& filter) {
  Window* record = LookupWindow(window);
  if (record == nullptr || !record->visible() || record->destroying) return 0;
  if (WaitsForPaint(*record) && filter.matchesWindow(window)) return window;
  const std::vector<HWND>& children = record->children;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (HWND found = NeedingPaintWithin(*child, filter)) return found;
  }
  return 0;
}

// WM_ERASEBKGND through a device context clipped to the update area; a
// window that answers 0 has not erased and is asked again by BeginPaint.
void EraseNow(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr || !record->visible() || record->destroying) return;
  if (record->eraseNeeded && !record->update.empty()) {
    const Point origin = ClientOriginInSurface(window);
    // The update area is in client coordinates, while the clip is in those of the surface.
    const Rect area = record->update.translated(origin.x, origin.y);
    const HDC dc = MakeWindowDC(window, VisibleClientInSurface(window).intersected(area));
    const bool erased = dc != 0 && SendMessage(window, WM_ERASEBKGND, dc, 0) != 0;
    ReleaseDC(window, dc);
    // The window procedure may have destroyed the window while handling the erase, so the old
    // record pointer can't be trusted.
    record = LookupWindow(window);
    if (record == nullptr) return;
    record->eraseNeeded = !erased;
  }
  // Walks a copy, because the procedures called on the way may add or remove children.
  for (HWND child : std::vector<HWND>(record->children)) EraseNow(child);
}

// Sends WM_PAINT directly to each window with an update area, parent first, without going through
// message retrieval. The record is looked up again after the send, since the procedure may have
// destroyed the window.
void PaintNow(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr || !IsShown(window)) return;
  if (WaitsForPaint(*record)) SendMessage(window, WM_PAINT, 0, 0);
  record = LookupWindow(window);
  if (record == nullptr) return;
  const std::vector<HWND> children = record->children;
  for (auto child = children.rbegin(); child != children.rend(); ++child) PaintNow(*child);
}

}  // namespace

void InvalidateArea(HWND window, const Rect& area, bool erase) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  // Clipping to the client area also ends the recursion: a child the area does not reach gets an
  // empty cut and returns unchanged.
  const Rect cut = area.intersected(record->clientRect());
  if (cut.empty()) return;
  record->update = record->update.united(cut);
  // An erase once asked for stays pending; a later call with erase false does not cancel it.
  record->eraseNeeded = record->eraseNeeded || erase;
  for (HWND child : record->children) {
    Window* childRecord = LookupWindow(child);
    if (childRecord == nullptr) continue;
    // Moves the area into the child's coordinates: for a child at (10, 20), a left top corner of
    // (15, 25) becomes (5, 5).
    InvalidateArea(child, cut.translated(-childRecord->rect.left, -childRecord->rect.top), erase);
  }
}

// Only the erase happens at once; the painting waits for WM_PAINT. For a window that is not shown
// the erase stays pending too.
void RedrawArea(HWND window, const Rect& area) {
  InvalidateArea(window, area, true);
  if (IsShown(window)) EraseNow(window);
}

HWND WindowNeedingPaint(const MessageFilter& filter) {
  if (!filter.matchesNumber(WM_PAINT)) return 0;
  for (HWND window : User().windows.topLevels()) {
    if (HWND found = NeedingPaintWithin(window, filter)) return found;
  }
  return 0;
}

void PresentChangedSurfaces() {
  for (HWND window : std::vector<HWND>(User().windows.topLevels())) {
    Window* record = LookupWindow(window);
    if (record == nullptr || !record->visible() || !record->surface || !record->surface->dirty()) continue;
    CurrentBackend().present(window, *record->surface);
    // Cleared after presenting, so a surface is presented again only once something marks it
    // dirty.
    record->surface->clearDirty();
  }
}

}  // namespace platform

using namespace platform;

// Window 0 stands for every top-level window.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (window == 0) {
    for (HWND topLevel : std::vector<HWND>(User().windows.topLevels())) InvalidateRect(topLevel, rect, erase);
    return;
  }
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  InvalidateArea(window, rect != nullptr ? ToRect(*rect) : record->clientRect(), erase != FALSE);
}

void UpdateWindow(HWND window) { PaintNow(window); }

// The update area is validated first, so that invalidating during the erase
// or the paint asks for another WM_PAINT.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* record = LookupWindow(window);
  if (record == nullptr || paint == nullptr) return 0;
  const Rect area = record->update;
  const bool erase = record->eraseNeeded;
  // Must come before the erase message below: clearing afterwards would lose whatever the
  // procedure invalidates meanwhile.
  record->update = {};
  record->eraseNeeded = false;
  const Point origin = ClientOriginInSurface(window);
  const HDC dc = MakeWindowDC(window, VisibleClientInSurface(window).intersected(area.translated(origin.x, origin.y)));
  paint->hdc = dc;
  // The program gets the area in client coordinates, though the clip above uses surface
  // coordinates.
  paint->rcPaint = ToRECT(area);
  paint->fErase = FALSE;
  // TRUE tells the program that its procedure answered 0 and the background is still to be erased.
  if (erase && dc != 0) paint->fErase = SendMessage(window, WM_ERASEBKGND, dc, 0) == 0 ? TRUE : FALSE;
  return dc;
}

// Only releases the device context; BeginPaint has already emptied the update area.
void EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (paint != nullptr) ReleaseDC(window, paint->hdc);
}
