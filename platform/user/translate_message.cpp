// TranslateMessage: the character of a key-down posted as WM_CHAR (or
// WM_SYSCHAR) to the window that got the key. While the input method is on,
// printable characters come from it instead, and only the keys that make
// control characters are translated here.
#include "platform/user/user_state.h"
#include "platform/win16.h"
#include "platform/winnls/ime_state.h"

using namespace platform;

namespace {

constexpr BYTE CONTROL_LETTER_MASK = 0x1F;  // Ctrl+A is 0x01

BYTE ControlCharacter(WPARAM vk) {
  switch (vk) {
    case VK_BACK:
      return 0x08;
    case VK_TAB:
      return 0x09;
    case VK_RETURN:
      return 0x0D;
    case VK_ESCAPE:
      return 0x1B;
    default:
      return 0;
  }
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

BYTE CharacterOf(const KeyboardState& keyboard, WPARAM vk) {
  if (BYTE control = ControlCharacter(vk)) return control;
  if (ImeEnabled() || keyboard.lastCharacter.size() != 1) return 0;
  const char c = keyboard.lastCharacter[0];
  if (keyboard.modifiers.control && IsLetter(c)) return static_cast<BYTE>(c) & CONTROL_LETTER_MASK;
  return static_cast<BYTE>(c);
}

bool IsLastKeyDown(const KeyboardState& keyboard, const MSG& msg) {
  const MSG& last = keyboard.lastKeyDown;
  return msg.hwnd == last.hwnd && msg.message == last.message && msg.wParam == last.wParam && msg.time == last.time;
}

}  // namespace

// TRUE when a character was posted.
BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  const KeyboardState& keyboard = User().keyboard;
  if (!IsLastKeyDown(keyboard, *msg)) return FALSE;
  const BYTE character = CharacterOf(keyboard, msg->wParam);
  if (character == 0) return FALSE;
  const UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  return PostMessage(msg->hwnd, message, character, msg->lParam);
}
