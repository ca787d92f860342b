// Input turned into messages and waiting to be retrieved, with what each
// key message needs beyond MSG: the character the key makes and the
// modifier keys held, which become the keyboard state when it is retrieved.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "platform/user/message_queue.h"

namespace platform {

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

struct InputEntry {
  MSG msg{};
  KeyModifiers modifiers;
  std::string character;  // key-down messages: the character the key makes, if any
};

class InputQueue {
 public:
  void push(InputEntry entry) { entries_.push_back(std::move(entry)); }
  // The first entry the filter takes, or nullptr.
  const InputEntry* peek(const MessageFilter& filter) const;
  void removeFirst(const MessageFilter& filter);
  void forgetWindow(HWND window);

 private:
  std::deque<InputEntry> entries_;
};

// The keyboard as of the last input message retrieved: modifiers, keys
// held, and the last key-down with its character for TranslateMessage.
struct KeyboardState {
  KeyModifiers modifiers;
  std::set<WORD> keysDown;
  MSG lastKeyDown{};
  std::string lastCharacter;

  void retrieved(const InputEntry& entry);
  bool isDown(WORD vk) const;
};

}  // namespace platform
