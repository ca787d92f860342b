// MoveWindow: a window's new rectangle, told to the backend for a top-level
// window, repainted and announced with WM_MOVE and WM_SIZE.
#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/painting.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

namespace {

void Resize(Window& record, const Rect& rect) {
  record.rect = rect;
  if (record.surface) record.surface->resize(rect.width(), rect.height());
}

}  // namespace

// A top-level window moves on the screen; a child within its parent's client
// area. A new size repaints the whole window whatever repaint says, since
// its surface starts afresh; a moved child uncovers part of its parent.
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  const Rect before = record->rect;
  const Rect after{x, y, x + std::max(0, width), y + std::max(0, height)};
  if (after == before) return;
  const bool resized = after.width() != before.width() || after.height() != before.height();
  Resize(*record, after);
  if (!record->isChild()) CurrentBackend().setWindowRect(window, after);
  if (record->isChild() && record->visible() && repaint) RedrawArea(record->parent, before);
  if (resized || repaint) RedrawArea(window, after.translated(-after.left, -after.top));
  if (after.left != before.left || after.top != before.top)
    SendMessage(window, WM_MOVE, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
  if (resized)
    SendMessage(window, WM_SIZE, SIZE_RESTORED,
                MAKELONG(static_cast<WORD>(after.width()), static_cast<WORD>(after.height())));
}
