/*
 * Maps SDL key symbols to Windows virtual keys, and virtual keys to the characters they type, by
 * constant tables and code ranges. A caller first makes a KeyState from SDL's modifier bits,
 * passes it with the key symbol to VirtualKeyFromSdl, then gives the resulting code and the same
 * KeyState to KeyCharacter. Num Lock matters only in the first step; Shift, Ctrl, Alt and Caps
 * Lock matter only in the second. Since characters are derived from the virtual key alone, keys
 * that share a code also type the same character.
 */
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
    // The Japanese 106-key keyboard's punctuation, by the character it shows unshifted.
    KeyPair{SDLK_AT, VK_OEM_3},           KeyPair{SDLK_COLON, VK_OEM_1},
    KeyPair{SDLK_CARET, VK_OEM_7},        KeyPair{SDLK_UNDERSCORE, VK_OEM_102},
    // System, Windows and media keys.
    KeyPair{SDLK_PRINTSCREEN, VK_SNAPSHOT}, KeyPair{SDLK_SCROLLLOCK, VK_SCROLL},
    KeyPair{SDLK_PAUSE, VK_PAUSE},        KeyPair{SDLK_LGUI, VK_LWIN},
    KeyPair{SDLK_RGUI, VK_RWIN},          KeyPair{SDLK_APPLICATION, VK_APPS},
    KeyPair{SDLK_MENU, VK_APPS},          KeyPair{SDLK_AUDIOMUTE, VK_VOLUME_MUTE},
    KeyPair{SDLK_VOLUMEDOWN, VK_VOLUME_DOWN}, KeyPair{SDLK_VOLUMEUP, VK_VOLUME_UP},
    KeyPair{SDLK_AUDIONEXT, VK_MEDIA_NEXT_TRACK}, KeyPair{SDLK_AUDIOPREV, VK_MEDIA_PREV_TRACK},
    KeyPair{SDLK_AUDIOSTOP, VK_MEDIA_STOP}, KeyPair{SDLK_AUDIOPLAY, VK_MEDIA_PLAY_PAUSE},
};

struct ScancodePair {
  SDL_Scancode scancode;
  WORD vk;
};

// Keys known by their place on the keyboard alone (SDL has no key code of
// their own for them): the Japanese keyboard's 変換, 無変換, カタカナ/ひらがな,
// 半角/全角, ¥ and ろ.
constexpr std::array PLACED_KEYS{
    ScancodePair{SDL_SCANCODE_INTERNATIONAL1, VK_OEM_102}, ScancodePair{SDL_SCANCODE_INTERNATIONAL2, VK_KANA},
    ScancodePair{SDL_SCANCODE_INTERNATIONAL3, VK_OEM_5},   ScancodePair{SDL_SCANCODE_INTERNATIONAL4, VK_CONVERT},
    ScancodePair{SDL_SCANCODE_INTERNATIONAL5, VK_NONCONVERT}, ScancodePair{SDL_SCANCODE_LANG3, VK_KANA},
    ScancodePair{SDL_SCANCODE_LANG4, VK_KANA},             ScancodePair{SDL_SCANCODE_LANG5, VK_KANJI},
};

// The keypad's digits 0-9 and its point: with Num Lock off they are the
// cursor keys printed on them (5 then is Clear and types nothing).
constexpr std::array<SDL_Keycode, 10> KEYPAD_DIGITS{SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                                    SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
// Indexed by the digit, in step with KEYPAD_DIGITS: entry 7 is VK_HOME, the key 7 turns into
// without Num Lock. Reordering one table means reordering the other.
constexpr std::array<WORD, 10> KEYPAD_CURSOR_KEYS{VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
                                                 VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};

struct KeyCharacters {
  WORD vk;
  char plain;
  char shifted;
};

// What each key types without and with Shift; Caps Lock plays no part here. Keys that Shift does
// not change carry the same character twice, and a virtual key not listed types nothing.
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

// Indexed by the digit, starting at 0: Shift+0 gives ')' and Shift+2 gives '@'.
constexpr const char* SHIFTED_DIGITS = ")!@#$%^&*(";

// Returns 0 for a key that is not a keypad digit or the point, which the caller takes as "look
// further". With Num Lock on, digit 7 gives VK_NUMPAD0 + 7; with it off, VK_HOME.
WORD KeypadKey(SDL_Keycode key, bool numLock) {
  if (key == SDLK_KP_PERIOD) return numLock ? VK_DECIMAL : VK_DELETE;
  for (std::size_t digit = 0; digit < KEYPAD_DIGITS.size(); ++digit) {
    if (KEYPAD_DIGITS[digit] != key) continue;
    return numLock ? static_cast<WORD>(VK_NUMPAD0 + digit) : KEYPAD_CURSOR_KEYS[digit];
  }
  return 0;
}

}  // namespace

// SDL's KMOD_SHIFT, KMOD_CTRL and KMOD_ALT masks cover the left and the right key together. The
// Caps and Num bits tell whether the lock is on, not whether its key is held.
KeyState KeyStateFromSdl(Uint16 sdlModifiers) {
  KeyState state;
  state.shift = (sdlModifiers & KMOD_SHIFT) != 0;
  state.control = (sdlModifiers & KMOD_CTRL) != 0;
  state.alt = (sdlModifiers & KMOD_ALT) != 0;
  state.capsLock = (sdlModifiers & KMOD_CAPS) != 0;
  state.numLock = (sdlModifiers & KMOD_NUM) != 0;
  return state;
}

// Goes from key codes to places on the keyboard: letter, digit and function key ranges, the
// keypad, the fixed table, and last the scancodes. A scancode is therefore consulted only when the
// key code matched nothing.
WORD VirtualKeyFromSdl(const SDL_Keysym& key, const KeyState& state) {
  const SDL_Keycode code = key.sym;
  // Windows uses the capital letter's ASCII code as the virtual key, whatever the Shift state:
  // SDLK_c becomes 'A' + 2, which is 'C'.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<WORD>('A' + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<WORD>('0' + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<WORD>(VK_F1 + (code - SDLK_F1));
  // A range of its own because SDL's key codes for F13 to F24 do not follow on from F12.
  if (code >= SDLK_F13 && code <= SDLK_F24) return static_cast<WORD>(VK_F13 + (code - SDLK_F13));
  if (WORD keypad = KeypadKey(code, state.numLock)) return keypad;
  for (const KeyPair& pair : FIXED_KEYS) {
    if (pair.key == code) return pair.vk;
  }
  for (const ScancodePair& pair : PLACED_KEYS) {
    if (pair.scancode == key.scancode) return pair.vk;
  }
  return VK_UNASSIGNED;
}

// The order of the tests carries the rules: Alt silences everything, letters handle Ctrl
// themselves, and after them Ctrl silences the rest.
std::string KeyCharacter(WORD vk, const KeyState& state) {
  if (state.alt) return {};
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl+C gives 'C' - 'A' + 1 = 3. Shift and Caps Lock make no difference here.
    if (state.control) return std::string(1, static_cast<char>(vk - 'A' + 1));
    // Shift and Caps Lock cancel each other: with both on, the letter is lower case.
    bool upper = state.shift != state.capsLock;
    return std::string(1, static_cast<char>(upper ? vk : vk - 'A' + 'a'));
  }
  // Must stay below the letters, or their control codes would be lost. Ctrl with a digit, Enter or
  // Tab types nothing.
  if (state.control) return {};
  if (vk >= '0' && vk <= '9') return std::string(1, state.shift ? SHIFTED_DIGITS[vk - '0'] : static_cast<char>(vk));
  // Shift is ignored for keypad digits, unlike the digits of the main row.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return std::string(1, static_cast<char>('0' + (vk - VK_NUMPAD0)));
  for (const KeyCharacters& key : PUNCTUATION) {
    if (key.vk == vk) return std::string(1, state.shift ? key.shifted : key.plain);
  }
  return {};
}

}  // namespace platform
