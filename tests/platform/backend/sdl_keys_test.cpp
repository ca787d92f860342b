/*
 * Feeds hand-built SDL key symbols and events to the translation functions and checks the virtual
 * keys, text and input events that come out, without opening a window. The key tests turn
 * modifiers into a KeyState, find the virtual key, and derive the text from those two. The event
 * tests pass a lookup function along with each event. That lookup supplies both the window's
 * handle and its screen origin, so it decides whether a window's event is kept and where a mouse
 * position lands.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl_events.h"
#include "platform/backend/sdl_keys.h"
#include "platform/win16.h"

namespace platform {
namespace {

// One row: an SDL key with its modifiers, and the virtual key and text expected from them. Empty
// text means the key types nothing.
struct KeyCase {
  SDL_Keycode key;
  Uint16 modifiers;
  WORD vk;
  std::string text;  // what TranslateMessage would type
};

// The text comes from the virtual key and the state, not from the SDL keycode. That is why SDLK_AT
// expects a backquote: it first becomes VK_OEM_3, and the character is looked up from there. Shift
// and Caps Lock cancel out for letters, so Q with both held types a small q.
TEST(SdlKeysTest, KeysBecomeVirtualKeysAndTheCharactersTheyType) {
  const KeyCase cases[] = {
      {SDLK_a, KMOD_NONE, 'A', "a"},
      {SDLK_z, KMOD_LSHIFT, 'Z', "Z"},
      {SDLK_q, KMOD_CAPS, 'Q', "Q"},
      {SDLK_q, KMOD_CAPS | KMOD_RSHIFT, 'Q', "q"},
      {SDLK_c, KMOD_LCTRL, 'C', "\x03"},
      {SDLK_x, KMOD_LALT, 'X', ""},  // Alt combinations type nothing
      {SDLK_0, KMOD_NONE, '0', "0"},
      {SDLK_9, KMOD_NONE, '9', "9"},
      {SDLK_1, KMOD_LSHIFT, '1', "!"},
      {SDLK_0, KMOD_LSHIFT, '0', ")"},
      {SDLK_F1, KMOD_NONE, VK_F1, ""},
      {SDLK_F10, KMOD_NONE, VK_F10, ""},
      {SDLK_F12, KMOD_NONE, VK_F12, ""},
      {SDLK_LEFT, KMOD_NONE, VK_LEFT, ""},
      {SDLK_UP, KMOD_NONE, VK_UP, ""},
      {SDLK_RIGHT, KMOD_NONE, VK_RIGHT, ""},
      {SDLK_DOWN, KMOD_NONE, VK_DOWN, ""},
      {SDLK_HOME, KMOD_NONE, VK_HOME, ""},
      {SDLK_END, KMOD_NONE, VK_END, ""},
      {SDLK_PAGEUP, KMOD_NONE, VK_PRIOR, ""},
      {SDLK_PAGEDOWN, KMOD_NONE, VK_NEXT, ""},
      {SDLK_INSERT, KMOD_NONE, VK_INSERT, ""},
      {SDLK_DELETE, KMOD_NONE, VK_DELETE, ""},
      {SDLK_BACKSPACE, KMOD_NONE, VK_BACK, "\b"},
      {SDLK_TAB, KMOD_LSHIFT, VK_TAB, "\t"},
      {SDLK_RETURN, KMOD_NONE, VK_RETURN, "\r"},
      {SDLK_KP_ENTER, KMOD_NONE, VK_RETURN, "\r"},
      {SDLK_ESCAPE, KMOD_NONE, VK_ESCAPE, "\x1b"},
      {SDLK_SPACE, KMOD_NONE, VK_SPACE, " "},
      {SDLK_LSHIFT, KMOD_LSHIFT, VK_SHIFT, ""},
      {SDLK_RCTRL, KMOD_RCTRL, VK_CONTROL, ""},
      {SDLK_LALT, KMOD_LALT, VK_MENU, ""},
      {SDLK_KP_7, KMOD_NUM, VK_NUMPAD0 + 7, "7"},
      {SDLK_KP_7, KMOD_NONE, VK_HOME, ""},  // Num Lock off: the key printed under the digit
      {SDLK_KP_5, KMOD_NONE, VK_CLEAR, ""},
      {SDLK_KP_PERIOD, KMOD_NUM, VK_DECIMAL, "."},
      {SDLK_KP_PERIOD, KMOD_NONE, VK_DELETE, ""},
      {SDLK_KP_MINUS, KMOD_NONE, VK_SUBTRACT, "-"},
      {SDLK_MINUS, KMOD_NONE, VK_OEM_MINUS, "-"},  // parameter fields take signed decimals
      {SDLK_PERIOD, KMOD_NONE, VK_OEM_PERIOD, "."},
      {SDLK_SLASH, KMOD_LSHIFT, VK_OEM_2, "?"},
      {SDLK_QUOTE, KMOD_LSHIFT, VK_OEM_7, "\""},
      {SDLK_CAPSLOCK, KMOD_NONE, VK_CAPITAL, ""},
      {SDLK_PRINTSCREEN, KMOD_NONE, VK_SNAPSHOT, ""},
      {SDLK_SCROLLLOCK, KMOD_NONE, VK_SCROLL, ""},
      {SDLK_PAUSE, KMOD_NONE, VK_PAUSE, ""},
      {SDLK_LGUI, KMOD_LGUI, VK_LWIN, ""},
      {SDLK_APPLICATION, KMOD_NONE, VK_APPS, ""},
      {SDLK_F13, KMOD_NONE, VK_F13, ""},
      {SDLK_F24, KMOD_NONE, VK_F24, ""},
      {SDLK_AUDIOMUTE, KMOD_NONE, VK_VOLUME_MUTE, ""},
      // A Japanese keyboard's: without the desktop's text, a US keyboard's character at that place.
      {SDLK_AT, KMOD_NONE, VK_OEM_3, "`"},
      {SDLK_COLON, KMOD_NONE, VK_OEM_1, ";"},
      {SDLK_CARET, KMOD_NONE, VK_OEM_7, "'"},
      {SDLK_LESS, KMOD_NONE, VK_OEM_102, ""},  // the ISO key left of Z, as the Xlib backend has it
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    KeyState state = KeyStateFromSdl(c.modifiers);
    // The modifiers go in twice, inside the keysym and as the state. They matter for the virtual
    // key as well as for the text: keypad 7 is VK_NUMPAD0 + 7 with Num Lock on and VK_HOME with it
    // off.
    WORD vk = VirtualKeyFromSdl(SDL_Keysym{SDL_GetScancodeFromKey(c.key), c.key, c.modifiers, 0}, state);
    EXPECT_EQ(vk, c.vk);
    EXPECT_EQ(KeyCharacter(vk, state), c.text);
  }
}

// Keys SDL knows only by their place on the keyboard, and keys Windows has
// no virtual key for: none is lost.
TEST(SdlKeysTest, EveryKeyHasAVirtualKey) {
  struct Case {
    SDL_Scancode scancode;
    WORD vk;
  };
  const Case cases[] = {
      {SDL_SCANCODE_INTERNATIONAL4, VK_CONVERT}, {SDL_SCANCODE_INTERNATIONAL5, VK_NONCONVERT},
      {SDL_SCANCODE_INTERNATIONAL2, VK_KANA},    {SDL_SCANCODE_LANG5, VK_KANJI},
      {SDL_SCANCODE_INTERNATIONAL3, VK_OEM_5},   {SDL_SCANCODE_INTERNATIONAL1, VK_OEM_102},
      {SDL_SCANCODE_KP_XOR, VK_UNASSIGNED},      {SDL_SCANCODE_UNKNOWN, VK_UNASSIGNED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
    // The keycode is SDLK_UNKNOWN in each row, so only the scancode can tell the keys apart. One
    // without a counterpart must give VK_UNASSIGNED.
    EXPECT_EQ(VirtualKeyFromSdl(SDL_Keysym{c.scancode, SDLK_UNKNOWN, KMOD_NONE, 0}, KeyState{}), c.vk);
  }
}

// The window lookup for the event tests: SDL window 7 is handle 0x42 with its origin at (100, 50),
// and any other id has no window.
std::optional<EventWindow> OnlyWindowSeven(Uint32 id) {
  if (id != 7) return std::nullopt;
  return EventWindow{0x42, {100, 50}};
}

TEST(SdlEventsTest, KeyPressCarriesModifiersRepeatAndCharacter) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = 7;
  e.key.repeat = 1;
  // The scancode stays zero from the initialiser, so the key has to be recognised by its keycode
  // alone.
  e.key.keysym.sym = SDLK_a;
  e.key.keysym.mod = KMOD_LSHIFT;
  std::optional<InputEvent> input = TranslateSdlEvent(e, OnlyWindowSeven);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->kind, EventKind::KeyDown);
  EXPECT_EQ(input->window, 0x42);
  EXPECT_EQ(input->vk, 'A');
  EXPECT_TRUE(input->shift);
  EXPECT_FALSE(input->control);
  EXPECT_TRUE(input->repeat);
  EXPECT_EQ(input->text, "A");

  // Only the type changes. The keysym still describes a shifted A, so the empty text below shows
  // that a release carries no character.
  e.type = SDL_KEYUP;
  input = TranslateSdlEvent(e, OnlyWindowSeven);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->kind, EventKind::KeyUp);
  EXPECT_EQ(input->text, "");
}

TEST(SdlEventsTest, MousePositionsAreInScreenCoordinates) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = 7;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.clicks = 1;
  e.button.x = 10;
  e.button.y = 20;
  std::optional<InputEvent> input = TranslateSdlEvent(e, OnlyWindowSeven);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->kind, EventKind::ButtonDown);
  EXPECT_EQ(input->button, MouseButton::Right);
  // The event's position is relative to the window, and the lookup's origin is added to it: 10 +
  // 100 = 110 and 20 + 50 = 70.
  EXPECT_EQ(input->x, 110);
  EXPECT_EQ(input->y, 70);

  // SDL_Event is a union, so it is cleared before another member is filled; otherwise bytes of the
  // button event would remain in the motion event.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = 7;
  e.motion.x = -3;  // a grabbed pointer may report outside the window
  e.motion.y = 4;
  input = TranslateSdlEvent(e, OnlyWindowSeven);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->kind, EventKind::MouseMove);
  // -3 + 100 = 97: a position left of the window is carried over as it is, not clamped to the
  // window's edge.
  EXPECT_EQ(input->x, 97);
  EXPECT_EQ(input->y, 54);
}

// SDL keeps counting through a series of presses, while Windows starts again after a double click.
// Odd counts therefore become 1 and even counts 2, so a third quick press is a single click.
TEST(SdlEventsTest, EverySecondPressOfASeriesIsADoubleClick) {
  EXPECT_EQ(WindowsClickCount(1), 1);
  EXPECT_EQ(WindowsClickCount(2), 2);
  EXPECT_EQ(WindowsClickCount(3), 1);
  EXPECT_EQ(WindowsClickCount(4), 2);
}

TEST(SdlEventsTest, EventsOfUnknownWindowsAndUnusedKindsGiveNothing) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = 8;
  e.key.keysym.sym = SDLK_a;
  EXPECT_FALSE(TranslateSdlEvent(e, OnlyWindowSeven));

  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = 7;
  EXPECT_FALSE(TranslateSdlEvent(e, OnlyWindowSeven));

  // The window is known this time, so it is the button alone that makes the event give nothing.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = 7;
  e.button.button = SDL_BUTTON_X1;
  EXPECT_FALSE(TranslateSdlEvent(e, OnlyWindowSeven));

  e = {};
  e.type = SDL_QUIT;
  // Quitting belongs to no window. The lookup would find none for this event, yet it must still
  // come through.
  std::optional<InputEvent> quit = TranslateSdlEvent(e, OnlyWindowSeven);
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->kind, EventKind::Quit);
}

// SDL reports these changes under one event type, and the window.event field tells them apart.
TEST(SdlEventsTest, WindowEventsOfTheDesktop) {
  struct Case {
    Uint8 sdl;
    EventKind kind;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_CLOSE, EventKind::CloseRequest},
      {SDL_WINDOWEVENT_FOCUS_GAINED, EventKind::Activated},
      {SDL_WINDOWEVENT_FOCUS_LOST, EventKind::Deactivated},
      {SDL_WINDOWEVENT_EXPOSED, EventKind::Exposed},
  };
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = 7;
    e.window.event = c.sdl;
    std::optional<InputEvent> input = TranslateSdlEvent(e, OnlyWindowSeven);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->kind, c.kind);
    EXPECT_EQ(input->window, 0x42);
  }
}

// A move says where the window is now (the lookup's origin), not the
// position in the event, which a later move may already have overtaken.
TEST(SdlEventsTest, AMoveGivesTheWindowsPositionNow) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = 7;
  e.window.event = SDL_WINDOWEVENT_MOVED;
  // Differs from the lookup's origin of (100, 50), so the expectations below show which of the two
  // was used.
  e.window.data1 = 300;
  e.window.data2 = 200;
  std::optional<InputEvent> moved = TranslateSdlEvent(e, OnlyWindowSeven);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->kind, EventKind::Moved);
  EXPECT_EQ(moved->window, 0x42);
  EXPECT_EQ(moved->x, 100);
  EXPECT_EQ(moved->y, 50);
}

}  // namespace
}  // namespace platform
