/*
 * Turns X keysyms into Windows virtual keys, with no state beyond constant tables.
 * VirtualKeyFromKeysym answers for a single keysym: letters, digits, keypad digits and function
 * keys form unbroken runs in both numberings and are converted by their offset, and the rest is
 * looked up in KEYSYM_KEYS. VirtualKeyOfKey answers for a key event, which comes with two keysyms,
 * by choosing which of them to ask about first. In the first function 0 means "no such key"; the
 * second turns that into VK_UNASSIGNED.
 */
#include "platform/keys/keysym_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>

#include "platform/win16/messages.h"

namespace platform {

namespace {

// One row of the table. Several keysyms may share a vk (both Shift keys give VK_SHIFT), so the
// table cannot be read backwards to find the keysym of a virtual key.
struct KeysymKey {
  Keysym sym;
  WORD vk;
};

// Searched from the top, so a keysym listed twice would take its first row. Keysyms of the runs
// that VirtualKeyFromKeysym computes do not belong here: they return before the search, and a row
// for one would have no effect. Shifted characters such as XK_question have no row, since
// VirtualKeyOfKey finds their key by the unshifted keysym.
constexpr std::array KEYSYM_KEYS{
    // Editing, cursor and system keys.
    KeysymKey{XK_BackSpace, VK_BACK},
    KeysymKey{XK_Tab, VK_TAB},
    KeysymKey{XK_ISO_Left_Tab, VK_TAB},
    KeysymKey{XK_Return, VK_RETURN},
    KeysymKey{XK_Escape, VK_ESCAPE},
    KeysymKey{XK_space, VK_SPACE},
    KeysymKey{XK_Pause, VK_PAUSE},
    KeysymKey{XK_Break, VK_CANCEL},
    KeysymKey{XK_Cancel, VK_CANCEL},
    KeysymKey{XK_Scroll_Lock, VK_SCROLL},
    KeysymKey{XK_Print, VK_SNAPSHOT},
    KeysymKey{XK_Sys_Req, VK_SNAPSHOT},
    KeysymKey{XK_Delete, VK_DELETE},
    KeysymKey{XK_Insert, VK_INSERT},
    KeysymKey{XK_Home, VK_HOME},
    KeysymKey{XK_End, VK_END},
    KeysymKey{XK_Prior, VK_PRIOR},
    KeysymKey{XK_Next, VK_NEXT},
    KeysymKey{XK_Left, VK_LEFT},
    KeysymKey{XK_Up, VK_UP},
    KeysymKey{XK_Right, VK_RIGHT},
    KeysymKey{XK_Down, VK_DOWN},
    KeysymKey{XK_Begin, VK_CLEAR},
    KeysymKey{XK_Clear, VK_CLEAR},
    KeysymKey{XK_Select, VK_SELECT},
    KeysymKey{XK_Execute, VK_EXECUTE},
    KeysymKey{XK_Help, VK_HELP},
    KeysymKey{XK_Menu, VK_APPS},
    // Modifiers and locks; AltGr is an Alt key, as on Windows.
    KeysymKey{XK_Shift_L, VK_SHIFT},
    KeysymKey{XK_Shift_R, VK_SHIFT},
    KeysymKey{XK_Control_L, VK_CONTROL},
    KeysymKey{XK_Control_R, VK_CONTROL},
    KeysymKey{XK_Alt_L, VK_MENU},
    KeysymKey{XK_Alt_R, VK_MENU},
    KeysymKey{XK_Meta_L, VK_MENU},
    KeysymKey{XK_Meta_R, VK_MENU},
    KeysymKey{XK_ISO_Level3_Shift, VK_MENU},
    KeysymKey{XK_Super_L, VK_LWIN},
    KeysymKey{XK_Super_R, VK_RWIN},
    KeysymKey{XK_Caps_Lock, VK_CAPITAL},
    KeysymKey{XK_Shift_Lock, VK_CAPITAL},
    KeysymKey{XK_Num_Lock, VK_NUMLOCK},
    // The Japanese keys: 半角/全角, 変換, 無変換, カタカナ/ひらがな, 英数.
    KeysymKey{XK_Zenkaku_Hankaku, VK_KANJI},
    KeysymKey{XK_Kanji, VK_KANJI},
    KeysymKey{XK_Zenkaku, VK_KANJI},
    KeysymKey{XK_Hankaku, VK_KANJI},
    KeysymKey{XK_Henkan_Mode, VK_CONVERT},
    KeysymKey{XK_Muhenkan, VK_NONCONVERT},
    KeysymKey{XK_Hiragana_Katakana, VK_KANA},
    KeysymKey{XK_Hiragana, VK_KANA},
    KeysymKey{XK_Katakana, VK_KANA},
    KeysymKey{XK_Kana_Lock, VK_KANA},
    KeysymKey{XK_Kana_Shift, VK_KANA},
    KeysymKey{XK_Eisu_toggle, VK_CAPITAL},
    KeysymKey{XK_Eisu_Shift, VK_CAPITAL},
    // The keypad; its cursor keys are those printed on it, with Num Lock off.
    KeysymKey{XK_KP_Enter, VK_RETURN},
    KeysymKey{XK_KP_Space, VK_SPACE},
    KeysymKey{XK_KP_Tab, VK_TAB},
    KeysymKey{XK_KP_Multiply, VK_MULTIPLY},
    KeysymKey{XK_KP_Add, VK_ADD},
    KeysymKey{XK_KP_Subtract, VK_SUBTRACT},
    KeysymKey{XK_KP_Divide, VK_DIVIDE},
    KeysymKey{XK_KP_Decimal, VK_DECIMAL},
    KeysymKey{XK_KP_Separator, VK_SEPARATOR},
    KeysymKey{XK_KP_Home, VK_HOME},
    KeysymKey{XK_KP_End, VK_END},
    KeysymKey{XK_KP_Prior, VK_PRIOR},
    KeysymKey{XK_KP_Next, VK_NEXT},
    KeysymKey{XK_KP_Left, VK_LEFT},
    KeysymKey{XK_KP_Up, VK_UP},
    KeysymKey{XK_KP_Right, VK_RIGHT},
    KeysymKey{XK_KP_Down, VK_DOWN},
    KeysymKey{XK_KP_Begin, VK_CLEAR},
    KeysymKey{XK_KP_Insert, VK_INSERT},
    KeysymKey{XK_KP_Delete, VK_DELETE},
    KeysymKey{XK_KP_F1, VK_F1},
    KeysymKey{XK_KP_F2, VK_F1 + 1},
    KeysymKey{XK_KP_F3, VK_F1 + 2},
    KeysymKey{XK_KP_F4, VK_F1 + 3},
    // Punctuation by the character the key shows unshifted: a US keyboard's
    // keys, and those of the Japanese 106-key keyboard (@, :, ^, ¥, ろ).
    KeysymKey{XK_semicolon, VK_OEM_1},
    KeysymKey{XK_colon, VK_OEM_1},
    KeysymKey{XK_equal, VK_OEM_PLUS},
    KeysymKey{XK_plus, VK_OEM_PLUS},
    KeysymKey{XK_comma, VK_OEM_COMMA},
    KeysymKey{XK_minus, VK_OEM_MINUS},
    KeysymKey{XK_period, VK_OEM_PERIOD},
    KeysymKey{XK_slash, VK_OEM_2},
    KeysymKey{XK_grave, VK_OEM_3},
    KeysymKey{XK_at, VK_OEM_3},
    KeysymKey{XK_bracketleft, VK_OEM_4},
    KeysymKey{XK_backslash, VK_OEM_5},
    KeysymKey{XK_yen, VK_OEM_5},
    KeysymKey{XK_bracketright, VK_OEM_6},
    KeysymKey{XK_apostrophe, VK_OEM_7},
    KeysymKey{XK_asciicircum, VK_OEM_7},
    KeysymKey{XK_less, VK_OEM_102},
    KeysymKey{XK_underscore, VK_OEM_102},
    // Browser, media and launch keys.
    KeysymKey{XF86XK_Back, VK_BROWSER_BACK},
    KeysymKey{XF86XK_Forward, VK_BROWSER_FORWARD},
    KeysymKey{XF86XK_Refresh, VK_BROWSER_REFRESH},
    KeysymKey{XF86XK_Stop, VK_BROWSER_STOP},
    KeysymKey{XF86XK_Search, VK_BROWSER_SEARCH},
    KeysymKey{XF86XK_Favorites, VK_BROWSER_FAVORITES},
    KeysymKey{XF86XK_HomePage, VK_BROWSER_HOME},
    KeysymKey{XF86XK_AudioMute, VK_VOLUME_MUTE},
    KeysymKey{XF86XK_AudioLowerVolume, VK_VOLUME_DOWN},
    KeysymKey{XF86XK_AudioRaiseVolume, VK_VOLUME_UP},
    KeysymKey{XF86XK_AudioNext, VK_MEDIA_NEXT_TRACK},
    KeysymKey{XF86XK_AudioPrev, VK_MEDIA_PREV_TRACK},
    KeysymKey{XF86XK_AudioStop, VK_MEDIA_STOP},
    KeysymKey{XF86XK_AudioPlay, VK_MEDIA_PLAY_PAUSE},
    KeysymKey{XF86XK_AudioPause, VK_MEDIA_PLAY_PAUSE},
    KeysymKey{XF86XK_Mail, VK_LAUNCH_MAIL},
    KeysymKey{XF86XK_AudioMedia, VK_LAUNCH_MEDIA_SELECT},
    KeysymKey{XF86XK_MyComputer, VK_LAUNCH_APP1},
    KeysymKey{XF86XK_Calculator, VK_LAUNCH_APP2},
    KeysymKey{XF86XK_Sleep, VK_SLEEP},
};

// X numbers its function keys beyond F24. Those fall outside the run and have no row in the table,
// so they give 0.
constexpr int FUNCTION_KEYS = 24;  // F1 to F24

// Keypad operators, cursor keys and digits lie in one run of X's numbers, so two comparisons cover
// them.
bool IsKeypad(Keysym sym) { return sym >= XK_KP_Space && sym <= XK_KP_9; }

}  // namespace

// The runs do not overlap, so the order of these tests does not change the result. The keysym 0
// matches no run and no row and gives 0.
WORD VirtualKeyFromKeysym(Keysym sym) {
  // Windows numbers the letter keys by their ASCII capitals, so both cases meet in one code: XK_c
  // is 2 past XK_a and gives 'A' + 2, which is 'C'.
  if (sym >= XK_a && sym <= XK_z) return static_cast<WORD>('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return static_cast<WORD>('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return static_cast<WORD>('0' + (sym - XK_0));
  if (sym >= XK_KP_0 && sym <= XK_KP_9) return static_cast<WORD>(VK_NUMPAD0 + (sym - XK_KP_0));
  // The upper bound is exclusive: XK_F24 is XK_F1 + 23 and is the last one taken, giving VK_F1 +
  // 23.
  if (sym >= XK_F1 && sym < XK_F1 + FUNCTION_KEYS) return static_cast<WORD>(VK_F1 + (sym - XK_F1));
  for (const KeysymKey& key : KEYSYM_KEYS) {
    if (key.sym == sym) return key.vk;
  }
  return 0;
}

WORD VirtualKeyOfKey(Keysym base, Keysym looked) {
  // With Num Lock on, the 7 key of the keypad has XK_KP_Home as base and XK_KP_7 as looked, and
  // must give VK_NUMPAD0 + 7. Asking base first would give VK_HOME whatever Num Lock says.
  if (IsKeypad(looked)) {
    if (WORD vk = VirtualKeyFromKeysym(looked)) return vk;
  }
  // Elsewhere base goes first, because a shifted character can have a row that belongs to another
  // key. Shift+2 on a US keyboard has base XK_2 and looked XK_at: base gives '2', while looked
  // would give VK_OEM_3.
  if (WORD vk = VirtualKeyFromKeysym(base)) return vk;
  // Reached when base has no virtual key, for instance when it is 0.
  if (WORD vk = VirtualKeyFromKeysym(looked)) return vk;
  return VK_UNASSIGNED;
}

}  // namespace platform
