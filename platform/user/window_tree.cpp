/*
 * Turns handles into records and answers questions by walking from a window up through its
 * parents. A walk goes on only from a window with WS_CHILD, so it ends at the top-level window and
 * does not pass to an owner. Record pointers last only until the window is freed, so look the
 * handle up again after sending a message.
 */
#include "platform/user/window_tree.h"

#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

Window* LookupWindow(HWND window) { return window != 0 ? User().windows.find(window) : nullptr; }

HWND TopLevelOf(HWND window) {
  Window* record = LookupWindow(window);
  while (record != nullptr && record->isChild()) {
    Window* parent = LookupWindow(record->parent);
    // If the parent is gone, the last window reached is the answer.
    if (parent == nullptr) break;
    record = parent;
  }
  return record != nullptr ? record->handle : 0;
}

bool IsWithin(HWND ancestor, HWND window) {
  for (Window* record = LookupWindow(window); record != nullptr;
       record = record->isChild() ? LookupWindow(record->parent) : nullptr) {
    if (record->handle == ancestor) return true;
  }
  return false;
}

bool IsShown(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return false;
  for (; record != nullptr; record = record->isChild() ? LookupWindow(record->parent) : nullptr) {
    if (!record->visible()) return false;
  }
  return true;
}

bool AcceptsInput(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return false;
  for (; record != nullptr; record = record->isChild() ? LookupWindow(record->parent) : nullptr) {
    if (!record->enabled()) return false;
  }
  return true;
}

}  // namespace platform

// Stays TRUE while a window is being destroyed, until its record is erased.
BOOL IsWindow(HWND window) { return platform::LookupWindow(window) != nullptr ? TRUE : FALSE; }
