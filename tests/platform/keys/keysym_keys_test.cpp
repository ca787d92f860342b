#include "platform/keys/keysym_keys.h"

#include <gtest/gtest.h>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include "platform/win16.h"

namespace platform {
namespace {

struct KeyCase {
  Keysym base;    // the key without modifiers
  Keysym looked;  // what the modifiers made of it
  WORD vk;
};

TEST(KeysymKeysTest, EveryKeyHasAVirtualKey) {
  const KeyCase cases[] = {
      {XK_a, XK_a, 'A'},
      {XK_a, XK_A, 'A'},         // Shift
      {XK_2, XK_quotedbl, '2'},  // jp106: Shift+2 is "
      {XK_F1, XK_F1, VK_F1},
      {XK_F12, XK_F12, VK_F12},
      {XK_F13, XK_F13, VK_F13},
      {XK_F24, XK_F24, VK_F24},
      {XK_Escape, XK_Escape, VK_ESCAPE},
      {XK_Tab, XK_ISO_Left_Tab, VK_TAB},  // Shift+Tab
      // The Japanese keys.
      {XK_Zenkaku_Hankaku, XK_Zenkaku_Hankaku, VK_KANJI},
      {XK_Henkan_Mode, XK_Henkan_Mode, VK_CONVERT},
      {XK_Muhenkan, XK_Muhenkan, VK_NONCONVERT},
      {XK_Hiragana_Katakana, XK_Hiragana_Katakana, VK_KANA},
      {XK_Eisu_toggle, XK_Eisu_toggle, VK_CAPITAL},
      // The jp106 layout's punctuation keys, by what they print.
      {XK_at, XK_grave, VK_OEM_3},
      {XK_colon, XK_asterisk, VK_OEM_1},
      {XK_asciicircum, XK_asciitilde, VK_OEM_7},
      {XK_yen, XK_bar, VK_OEM_5},
      {XK_backslash, XK_underscore, VK_OEM_5},
      {XK_minus, XK_equal, VK_OEM_MINUS},
      // US punctuation.
      {XK_semicolon, XK_colon, VK_OEM_1},
      {XK_bracketleft, XK_braceleft, VK_OEM_4},
      {XK_apostrophe, XK_quotedbl, VK_OEM_7},
      {XK_less, XK_greater, VK_OEM_102},  // the ISO key left of Z
      // System keys.
      {XK_Super_L, XK_Super_L, VK_LWIN},
      {XK_Super_R, XK_Super_R, VK_RWIN},
      {XK_Menu, XK_Menu, VK_APPS},
      {XK_Print, XK_Print, VK_SNAPSHOT},
      {XK_Scroll_Lock, XK_Scroll_Lock, VK_SCROLL},
      {XK_Pause, XK_Pause, VK_PAUSE},
      {XK_ISO_Level3_Shift, XK_ISO_Level3_Shift, VK_MENU},  // AltGr
      // The keypad: Num Lock decides.
      {XK_KP_Home, XK_KP_7, VK_NUMPAD0 + 7},
      {XK_KP_Home, XK_KP_Home, VK_HOME},
      {XK_KP_Begin, XK_KP_Begin, VK_CLEAR},
      {XK_KP_Delete, XK_KP_Decimal, VK_DECIMAL},
      {XK_KP_Enter, XK_KP_Enter, VK_RETURN},
      // Media keys.
      {XF86XK_AudioRaiseVolume, XF86XK_AudioRaiseVolume, VK_VOLUME_UP},
      {XF86XK_AudioPlay, XF86XK_AudioPlay, VK_MEDIA_PLAY_PAUSE},
      {XF86XK_Back, XF86XK_Back, VK_BROWSER_BACK},
      // Keys Windows has no virtual key for, and keys without a keysym.
      {XK_dead_acute, XK_dead_acute, VK_UNASSIGNED},
      {XK_Cyrillic_ef, XK_Cyrillic_ef, VK_UNASSIGNED},
      {XF86XK_WakeUp, XF86XK_WakeUp, VK_UNASSIGNED},
      {0, 0, VK_UNASSIGNED},  // no keysym
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(VirtualKeyOfKey(c.base, c.looked), c.vk) << "keysym 0x" << std::hex << c.base << " / 0x" << c.looked;
  }
}

TEST(KeysymKeysTest, AKeysymWithoutAVirtualKeyGivesNone) {
  EXPECT_EQ(VirtualKeyFromKeysym(XK_dead_grave), 0);
  EXPECT_EQ(VirtualKeyFromKeysym(XK_F1 + 24), 0);  // F25: Windows stops at F24
}

}  // namespace
}  // namespace platform
