/*
 * Works out from a top-level window's styles, class and owner how the desktop is to treat it and
 * where it is placed. Nothing is stored: each call reads the record again, so the styles and owner
 * must be set beforehand. Both functions ask IsCoverInWindow, which keeps the frame and the
 * smaller size together.
 */
#include "platform/user/window_policy.h"

#include "platform/user/dialog_class.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

namespace platform {

namespace {

bool IsScreenCover(const Window& record) {
  const bool topmostPopup = (record.exStyle & WS_EX_TOPMOST) != 0 && (record.style & WS_POPUP) != 0;
  return topmostPopup && (record.style & WS_CAPTION) == 0;
}

WindowPolicy ScreenCoverPolicy() {
  WindowPolicy policy;
  policy.frame = WindowFrame::FullScreen;
  policy.layer = StackingLayer::AboveAll;
  policy.grab = InputGrab::KeyboardAndPointer;
  return policy;
}

bool IsCoverInWindow(const Window& record) { return IsScreenCover(record) && User().screenCoversInWindows; }

}  // namespace

WindowPolicy PolicyOf(const Window& topLevel) {
  // Such a window also passes IsScreenCover, so this test has to come first.
  if (IsCoverInWindow(topLevel)) return WindowPolicy{};
  if (IsScreenCover(topLevel)) return ScreenCoverPolicy();
  WindowPolicy policy;
  // Compares records, not names: the registry keeps one record per class name.
  policy.dialog = topLevel.windowClass == User().classes.find(DIALOG_CLASS_NAME);
  policy.modalFor = topLevel.owner;
  const Window* owner = LookupWindow(topLevel.owner);
  // Recurses up the chain of owners, so a dialog owned by a dialog of a screen cover is above
  // everything too.
  if (owner != nullptr && PolicyOf(*owner).layer == StackingLayer::AboveAll) {
    policy.layer = StackingLayer::AboveAll;
    policy.grab = InputGrab::Keyboard;
  }
  return policy;
}

Rect PlacementOf(const Window& topLevel) {
  const Rect& asked = topLevel.rect;
  if (!IsCoverInWindow(topLevel)) return asked;
  // Asked for 640 by 480 at (0, 0), a cover gets 320 by 240 at (160, 120).
  const int width = asked.width() / 2;
  const int height = asked.height() / 2;
  const int left = asked.left + (asked.width() - width) / 2;
  const int top = asked.top + (asked.height() - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace platform
