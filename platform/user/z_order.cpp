/*
 * Keeps the list of top-level windows in stacking order and searches it from the front. The
 * windows above everything form a band at the head of the list, and whether a window belongs there
 * is asked of PolicyOf at each move. The searches return the first match, so they rely on
 * BringToFront keeping that order.
 */
#include "platform/user/z_order.h"

#include <algorithm>

#include "platform/user/user_state.h"
#include "platform/user/window_policy.h"
#include "platform/user/window_tree.h"

namespace platform {

namespace {

// Follows the chain of owners, so a popup of a popup counts as well.
bool IsOwnedBy(HWND window, HWND owner) {
  for (Window* record = LookupWindow(window); record != nullptr; record = LookupWindow(record->owner)) {
    if (record->owner == owner) return true;
  }
  return false;
}

// The desktop's rule and ours are one: the window policy's.
bool InTopmostBand(HWND window) {
  const Window* record = LookupWindow(window);
  return record != nullptr && PolicyOf(*record).layer == StackingLayer::AboveAll;
}

// With T topmost and the order T, A, B, moving B gives T, B, A.
void MoveToFrontOfBand(std::vector<HWND>& order, HWND window) {
  std::erase(order, window);
  auto place = order.begin();
  if (!InTopmostBand(window))
    place = std::find_if(order.begin(), order.end(), [](HWND w) { return !InTopmostBand(w); });
  order.insert(place, window);
}

}  // namespace

void BringToFront(HWND topLevel) {
  std::vector<HWND>& order = User().windows.topLevels();
  if (std::find(order.begin(), order.end(), topLevel) == order.end()) return;
  // Collected before the first move, while their order is still intact.
  std::vector<HWND> owned;
  for (HWND window : order) {
    if (IsOwnedBy(window, topLevel)) owned.push_back(window);
  }
  MoveToFrontOfBand(order, topLevel);
  // Goes from back to front, since each move puts a window ahead of the previous one: owned P, Q
  // end as P, Q, then topLevel.
  for (auto window = owned.rbegin(); window != owned.rend(); ++window) MoveToFrontOfBand(order, *window);
}

HWND TopLevelAt(int x, int y) {
  for (HWND window : User().windows.topLevels()) {
    Window* record = LookupWindow(window);
    // Disabled windows count too, so a click on one is not passed to the window behind it.
    if (record != nullptr && record->visible() && record->rect.contains(x, y)) return window;
  }
  return 0;
}

std::vector<HWND> ActivatableTopLevels() {
  std::vector<HWND> windows;
  for (HWND window : User().windows.topLevels()) {
    Window* record = LookupWindow(window);
    if (record != nullptr && record->visible() && record->enabled() && !record->destroying) windows.push_back(window);
  }
  return windows;
}

HWND FrontOwnedPopup(HWND owner) {
  for (HWND window : ActivatableTopLevels()) {
    if (IsOwnedBy(window, owner)) return window;
  }
  return 0;
}

}  // namespace platform
