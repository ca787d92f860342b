/*
 * Holds input entries in arrival order and lets a message filter pick the first match, which may
 * lie behind entries it does not take. The keyboard state changes only when an entry is passed to
 * it, so it follows the reader of the queue, not the keys as they are pressed.
 */
#include "platform/user/input_queue.h"

#include <algorithm>

#include "platform/win16/messages.h"

namespace platform {

const InputEntry* InputQueue::peek(const MessageFilter& filter) const {
  auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const InputEntry& e) { return filter.matches(e.msg); });
  return found != entries_.end() ? &*found : nullptr;
}

// Searches afresh, so it removes the entry peek returned only if the filter is the same and the
// queue's matches are unchanged; peek's pointer is invalid afterwards.
void InputQueue::removeFirst(const MessageFilter& filter) {
  auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const InputEntry& e) { return filter.matches(e.msg); });
  if (found != entries_.end()) entries_.erase(found);
}

void InputQueue::forgetWindow(HWND window) {
  std::erase_if(entries_, [&](const InputEntry& e) { return e.msg.hwnd == window; });
}

void KeyboardState::retrieved(const InputEntry& entry) {
  modifiers = entry.modifiers;
  const MSG& msg = entry.msg;
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      keysDown.insert(msg.wParam);
      lastKeyDown = msg;
      lastCharacter = entry.character;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      keysDown.erase(msg.wParam);
      break;
    default:
      break;
  }
}

bool KeyboardState::isDown(WORD vk) const {
  switch (vk) {
    // The three modifiers come from the flags of the last entry retrieved, not from keysDown, so
    // they are right even when their own key messages never passed through here.
    case VK_SHIFT:
      return modifiers.shift;
    case VK_CONTROL:
      return modifiers.control;
    case VK_MENU:
      return modifiers.alt;
    default:
      return keysDown.count(vk) != 0;
  }
}

}  // namespace platform
