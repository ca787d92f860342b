/*
 * Works out which Windows virtual key an SDL key stands for, and which character that key types on
 * a US keyboard. The way to the virtual key leads through X keysyms: the tables here turn SDL's
 * key code, or failing that its scancode, into a keysym, which VirtualKeyFromKeysym then
 * translates. KeyCharacter starts from the virtual key and not from SDL's key. Both steps take the
 * same KeyState, but Num Lock matters only to the first, and Shift, Control, Alt and Caps Lock
 * only to the second.
 */
#include "platform/backend/sdl_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>

#include "platform/keys/keysym_keys.h"
#include "platform/win16/messages.h"

namespace platform {

namespace {

// SDL's key codes for characters are the characters' code points, which
// are the keysyms of Latin-1's printable characters too.
constexpr SDL_Keycode FIRST_ASCII = 0x20, LAST_ASCII = 0x7E;
// The gap from 0x7F to 0x9F holds control codes, whose keysyms are not equal to them. SDLK_DELETE
// is 0x7F and so has its own row in NAMED_KEYS, as Backspace, Tab, Return and Escape below 0x20
// do.
constexpr SDL_Keycode FIRST_LATIN1 = 0xA0, LAST_LATIN1 = 0xFF;

// A row for a keypad digit or the keypad's point would never be reached, as KeypadKeysym is asked
// before this table.
struct KeyPair {
  SDL_Keycode key;
  Keysym sym;
};

// The other keys whose keysym does not depend on the modifiers.
constexpr std::array NAMED_KEYS{
    KeyPair{SDLK_BACKSPACE, XK_BackSpace},
    KeyPair{SDLK_TAB, XK_Tab},
    KeyPair{SDLK_RETURN, XK_Return},
    KeyPair{SDLK_KP_ENTER, XK_KP_Enter},
    KeyPair{SDLK_ESCAPE, XK_Escape},
    KeyPair{SDLK_PAGEUP, XK_Prior},
    KeyPair{SDLK_PAGEDOWN, XK_Next},
    KeyPair{SDLK_END, XK_End},
    KeyPair{SDLK_HOME, XK_Home},
    KeyPair{SDLK_LEFT, XK_Left},
    KeyPair{SDLK_UP, XK_Up},
    KeyPair{SDLK_RIGHT, XK_Right},
    KeyPair{SDLK_DOWN, XK_Down},
    KeyPair{SDLK_INSERT, XK_Insert},
    KeyPair{SDLK_DELETE, XK_Delete},
    KeyPair{SDLK_LSHIFT, XK_Shift_L},
    KeyPair{SDLK_RSHIFT, XK_Shift_R},
    KeyPair{SDLK_LCTRL, XK_Control_L},
    KeyPair{SDLK_RCTRL, XK_Control_R},
    KeyPair{SDLK_LALT, XK_Alt_L},
    KeyPair{SDLK_RALT, XK_Alt_R},
    KeyPair{SDLK_CAPSLOCK, XK_Caps_Lock},
    KeyPair{SDLK_NUMLOCKCLEAR, XK_Num_Lock},
    KeyPair{SDLK_KP_MULTIPLY, XK_KP_Multiply},
    KeyPair{SDLK_KP_PLUS, XK_KP_Add},
    KeyPair{SDLK_KP_MINUS, XK_KP_Subtract},
    KeyPair{SDLK_KP_DIVIDE, XK_KP_Divide},
    // System, Windows and media keys.
    KeyPair{SDLK_PRINTSCREEN, XK_Print},
    KeyPair{SDLK_SCROLLLOCK, XK_Scroll_Lock},
    KeyPair{SDLK_PAUSE, XK_Pause},
    KeyPair{SDLK_LGUI, XK_Super_L},
    KeyPair{SDLK_RGUI, XK_Super_R},
    KeyPair{SDLK_APPLICATION, XK_Menu},
    KeyPair{SDLK_MENU, XK_Menu},
    KeyPair{SDLK_AUDIOMUTE, XF86XK_AudioMute},
    KeyPair{SDLK_VOLUMEDOWN, XF86XK_AudioLowerVolume},
    KeyPair{SDLK_VOLUMEUP, XF86XK_AudioRaiseVolume},
    KeyPair{SDLK_AUDIONEXT, XF86XK_AudioNext},
    KeyPair{SDLK_AUDIOPREV, XF86XK_AudioPrev},
    KeyPair{SDLK_AUDIOSTOP, XF86XK_AudioStop},
    KeyPair{SDLK_AUDIOPLAY, XF86XK_AudioPlay},
};

// A scancode names a position whatever the layout, so these rows are tried only after the key code
// has given no virtual key.
struct ScancodePair {
  SDL_Scancode scancode;
  Keysym sym;
};

// Keys known by their place on the keyboard alone (SDL has no key code of
// their own for them): the Japanese keyboard's 変換, 無変換, カタカナ/ひらがな,
// 半角/全角, ¥ and ろ.
constexpr std::array PLACED_KEYS{
    ScancodePair{SDL_SCANCODE_INTERNATIONAL1, XK_underscore},
    ScancodePair{SDL_SCANCODE_INTERNATIONAL2, XK_Hiragana_Katakana},
    ScancodePair{SDL_SCANCODE_INTERNATIONAL3, XK_yen},
    ScancodePair{SDL_SCANCODE_INTERNATIONAL4, XK_Henkan_Mode},
    ScancodePair{SDL_SCANCODE_INTERNATIONAL5, XK_Muhenkan},
    ScancodePair{SDL_SCANCODE_LANG3, XK_Katakana},
    ScancodePair{SDL_SCANCODE_LANG4, XK_Hiragana},
    ScancodePair{SDL_SCANCODE_LANG5, XK_Zenkaku_Hankaku},
};

// The keypad's digits 0-9 and its point: with Num Lock off they are the
// cursor keys printed on them (5 then is Clear and types nothing).
constexpr std::array<SDL_Keycode, 10> KEYPAD_DIGITS{SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                                    SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
// Indexed by digit like KEYPAD_DIGITS, so the two must keep the same order: index 7 is Home, the
// key printed on keypad 7.
constexpr std::array<Keysym, 10> KEYPAD_CURSOR_KEYS{XK_KP_Insert, XK_KP_End,   XK_KP_Down, XK_KP_Next, XK_KP_Left,
                                                    XK_KP_Begin,  XK_KP_Right, XK_KP_Home, XK_KP_Up,   XK_KP_Prior};

// Both characters are the same where Shift makes no difference, as with Space or the keypad's
// operators.
struct KeyCharacters {
  WORD vk;
  char plain;
  char shifted;
};

// Letters, digits and keypad digits are not listed, as KeyCharacter deals with them before it
// searches here. Caps Lock has no effect on these keys.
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

// Indexed by digit, so it starts with the character over 0: Shift+2 gives '@' and Shift+7 gives
// '&'.
constexpr const char* SHIFTED_DIGITS = ")!@#$%^&*(";

// Gives 0 for a key that is neither a digit nor the point, which sends KeysymOfKeyCode on to
// NAMED_KEYS.
Keysym KeypadKeysym(SDL_Keycode key, bool numLock) {
  if (key == SDLK_KP_PERIOD) return numLock ? XK_KP_Decimal : XK_KP_Delete;
  for (std::size_t digit = 0; digit < KEYPAD_DIGITS.size(); ++digit) {
    if (KEYPAD_DIGITS[digit] != key) continue;
    // The keysyms XK_KP_0 to XK_KP_9 are consecutive, so the index can be added: keypad 7 gives
    // XK_KP_7 with Num Lock on and XK_KP_Home with it off.
    return numLock ? static_cast<Keysym>(XK_KP_0 + digit) : KEYPAD_CURSOR_KEYS[digit];
  }
  return 0;
}

// The keysym the key code stands for; 0 for none.
Keysym KeysymOfKeyCode(SDL_Keycode code, bool numLock) {
  if ((code >= FIRST_ASCII && code <= LAST_ASCII) || (code >= FIRST_LATIN1 && code <= LAST_LATIN1)) {
    return static_cast<Keysym>(code);
  }
  // Two ranges, because SDL's codes for F13 to F24 do not follow on from F12. Within each the
  // offset carries over: F14 is one past SDLK_F13 and gives XK_F13 + 1.
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Keysym>(XK_F1 + (code - SDLK_F1));
  if (code >= SDLK_F13 && code <= SDLK_F24) return static_cast<Keysym>(XK_F13 + (code - SDLK_F13));
  if (Keysym keypad = KeypadKeysym(code, numLock)) return keypad;
  for (const KeyPair& pair : NAMED_KEYS) {
    if (pair.key == code) return pair.sym;
  }
  return 0;
}

// The keysym for a position on the keyboard; 0 when the position is not in PLACED_KEYS.
Keysym KeysymOfPlace(SDL_Scancode scancode) {
  for (const ScancodePair& pair : PLACED_KEYS) {
    if (pair.scancode == scancode) return pair.sym;
  }
  return 0;
}

}  // namespace

// The Shift, Control and Alt masks each cover the left and the right key, so either one sets the
// flag.
KeyState KeyStateFromSdl(Uint16 sdlModifiers) {
  KeyState state;
  state.shift = (sdlModifiers & KMOD_SHIFT) != 0;
  state.control = (sdlModifiers & KMOD_CTRL) != 0;
  state.alt = (sdlModifiers & KMOD_ALT) != 0;
  state.capsLock = (sdlModifiers & KMOD_CAPS) != 0;
  state.numLock = (sdlModifiers & KMOD_NUM) != 0;
  return state;
}

// The key code first; a key whose code has no virtual key is known by its place.
WORD VirtualKeyFromSdl(const SDL_Keysym& key, const KeyState& state) {
  // A 0 means no virtual key and moves the search on. KeysymOfKeyCode's own 0 is passed in
  // unchecked, so the place is tried only if VirtualKeyFromKeysym gives 0 for it.
  if (WORD vk = VirtualKeyFromKeysym(KeysymOfKeyCode(key.sym, state.numLock))) return vk;
  if (WORD vk = VirtualKeyFromKeysym(KeysymOfPlace(key.scancode))) return vk;
  return VK_UNASSIGNED;
}

std::string KeyCharacter(WORD vk, const KeyState& state) {
  // Alt comes before everything else, so Control+Alt with a letter types nothing either.
  if (state.alt) return {};
  if (vk >= 'A' && vk <= 'Z') {
    // Control with a letter types a control code: Control+C gives 'C' - 'A' + 1 = 3. Shift and
    // Caps Lock do not change it.
    if (state.control) return std::string(1, static_cast<char>(vk - 'A' + 1));
    // Shift and Caps Lock cancel each other: with both on, A types 'a'.
    bool upper = state.shift != state.capsLock;
    return std::string(1, static_cast<char>(upper ? vk : vk - 'A' + 'a'));
  }
  // This has to stay below the letters, the only keys that type something with Control, and above
  // the rest, so that Control+Return gives no '\r'.
  if (state.control) return {};
  if (vk >= '0' && vk <= '9') return std::string(1, state.shift ? SHIFTED_DIGITS[vk - '0'] : static_cast<char>(vk));
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return std::string(1, static_cast<char>('0' + (vk - VK_NUMPAD0)));
  for (const KeyCharacters& key : PUNCTUATION) {
    if (key.vk == vk) return std::string(1, state.shift ? key.shifted : key.plain);
  }
  // Keys in none of the groups above, such as arrows and function keys, type nothing.
  return {};
}

}  // namespace platform
