#include "platform/backend/sdl_keys.h"

#include <array>

#include "platform/win16/messages.h"

namespace platform {

namespace {

struct KeyPair {
  SDL_Keycode key;
  WORD vk;
};

// Keys whose virtual key does not depend on the modifiers.
constexpr std::array FIXED_KEYS{
    KeyPair{SDLK_BACKSPACE, VK_BACK},     KeyPair{SDLK_TAB, VK_TAB},
    KeyPair{SDLK_RETURN, VK_RETURN},      KeyPair{SDLK_KP_ENTER, VK_RETURN},
    KeyPair{SDLK_ESCAPE, VK_ESCAPE},      KeyPair{SDLK_SPACE, VK_SPACE},
    KeyPair{SDLK_PAGEUP, VK_PRIOR},       KeyPair{SDLK_PAGEDOWN, VK_NEXT},
    KeyPair{SDLK_END, VK_END},            KeyPair{SDLK_HOME, VK_HOME},
    KeyPair{SDLK_LEFT, VK_LEFT},          KeyPair{SDLK_UP, VK_UP},
    KeyPair{SDLK_RIGHT, VK_RIGHT},        KeyPair{SDLK_DOWN, VK_DOWN},
    KeyPair{SDLK_INSERT, VK_INSERT},      KeyPair{SDLK_DELETE, VK_DELETE},
    KeyPair{SDLK_LSHIFT, VK_SHIFT},       KeyPair{SDLK_RSHIFT, VK_SHIFT},
    KeyPair{SDLK_LCTRL, VK_CONTROL},      KeyPair{SDLK_RCTRL, VK_CONTROL},
    KeyPair{SDLK_LALT, VK_MENU},          KeyPair{SDLK_RALT, VK_MENU},
    KeyPair{SDLK_CAPSLOCK, VK_CAPITAL},   KeyPair{SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    KeyPair{SDLK_KP_MULTIPLY, VK_MULTIPLY}, KeyPair{SDLK_KP_PLUS, VK_ADD},
    KeyPair{SDLK_KP_MINUS, VK_SUBTRACT},  KeyPair{SDLK_KP_DIVIDE, VK_DIVIDE},
    KeyPair{SDLK_SEMICOLON, VK_OEM_1},    KeyPair{SDLK_EQUALS, VK_OEM_PLUS},
    KeyPair{SDLK_COMMA, VK_OEM_COMMA},    KeyPair{SDLK_MINUS, VK_OEM_MINUS},
    KeyPair{SDLK_PERIOD, VK_OEM_PERIOD},  KeyPair{SDLK_SLASH, VK_OEM_2},
    KeyPair{SDLK_BACKQUOTE, VK_OEM_3},    KeyPair{SDLK_LEFTBRACKET, VK_OEM_4},
    KeyPair{SDLK_BACKSLASH, VK_OEM_5},    KeyPair{SDLK_RIGHTBRACKET, VK_OEM_6},
    KeyPair{SDLK_QUOTE, VK_OEM_7},
};

// The keypad's digits 0-9 and its point: with Num Lock off they are the
// cursor keys printed on them (5 then types nothing).
constexpr std::array<SDL_Keycode, 10> KEYPAD_DIGITS{SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                                    SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
constexpr std::array<WORD, 10> KEYPAD_CURSOR_KEYS{VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                                 0,         VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};

struct KeyCharacters {
  WORD vk;
  char plain;
  char shifted;
};

constexpr std::array PUNCTUATION{
    KeyCharacters{VK_OEM_1, ';', ':'},      KeyCharacters{VK_OEM_PLUS, '=', '+'},
    KeyCharacters{VK_OEM_COMMA, ',', '<'},  KeyCharacters{VK_OEM_MINUS, '-', '_'},
    KeyCharacters{VK_OEM_PERIOD, '.', '>'}, KeyCharacters{VK_OEM_2, '/', '?'},
    KeyCharacters{VK_OEM_3, '`', '~'},      KeyCharacters{VK_OEM_4, '[', '{'},
    KeyCharacters{VK_OEM_5, '\\', '|'},     KeyCharacters{VK_OEM_6, ']', '}'},
    KeyCharacters{VK_OEM_7, '\'', '"'},     KeyCharacters{VK_SPACE, ' ', ' '},
    KeyCharacters{VK_RETURN, '\r', '\r'},   KeyCharacters{VK_BACK, '\b', '\b'},
    KeyCharacters{VK_TAB, '\t', '\t'},      KeyCharacters{VK_ESCAPE, '\x1b', '\x1b'},
    KeyCharacters{VK_MULTIPLY, '*', '*'},   KeyCharacters{VK_ADD, '+', '+'},
    KeyCharacters{VK_SUBTRACT, '-', '-'},   KeyCharacters{VK_DECIMAL, '.', '.'},
    KeyCharacters{VK_DIVIDE, '/', '/'},
};

constexpr const char* SHIFTED_DIGITS = ")!@#$%^&*(";

WORD KeypadKey(SDL_Keycode key, bool numLock) {
  if (key == SDLK_KP_PERIOD) return numLock ? VK_DECIMAL : VK_DELETE;
  for (std::size_t digit = 0; digit < KEYPAD_DIGITS.size(); ++digit) {
    if (KEYPAD_DIGITS[digit] != key) continue;
    return numLock ? static_cast<WORD>(VK_NUMPAD0 + digit) : KEYPAD_CURSOR_KEYS[digit];
  }
  return 0;
}

}  // namespace

KeyState KeyStateFromSdl(Uint16 sdlModifiers) {
  KeyState state;
  state.shift = (sdlModifiers & KMOD_SHIFT) != 0;
  state.control = (sdlModifiers & KMOD_CTRL) != 0;
  state.alt = (sdlModifiers & KMOD_ALT) != 0;
  state.capsLock = (sdlModifiers & KMOD_CAPS) != 0;
  state.numLock = (sdlModifiers & KMOD_NUM) != 0;
  return state;
}

WORD VirtualKeyFromSdl(SDL_Keycode key, const KeyState& state) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<WORD>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<WORD>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<WORD>(VK_F1 + (key - SDLK_F1));
  if (WORD keypad = KeypadKey(key, state.numLock)) return keypad;
  for (const KeyPair& pair : FIXED_KEYS) {
    if (pair.key == key) return pair.vk;
  }
  return 0;
}

std::string KeyCharacter(WORD vk, const KeyState& state) {
  if (state.alt) return {};
  if (vk >= 'A' && vk <= 'Z') {
    if (state.control) return std::string(1, static_cast<char>(vk - 'A' + 1));
    bool upper = state.shift != state.capsLock;
    return std::string(1, static_cast<char>(upper ? vk : vk - 'A' + 'a'));
  }
  if (state.control) return {};
  if (vk >= '0' && vk <= '9') return std::string(1, state.shift ? SHIFTED_DIGITS[vk - '0'] : static_cast<char>(vk));
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return std::string(1, static_cast<char>('0' + (vk - VK_NUMPAD0)));
  for (const KeyCharacters& key : PUNCTUATION) {
    if (key.vk == vk) return std::string(1, state.shift ? key.shifted : key.plain);
  }
  return {};
}

}  // namespace platform
