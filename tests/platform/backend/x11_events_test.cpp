/*
 * Builds XEvent structures by hand and checks the InputEvent each becomes, so no X server is
 * needed. Key events go through KeyEventFromX11 with a ready-made lookup, and the text they give
 * through KeyCharacter and TextEventFromX11. Buttons, motion, focus changes and client messages go
 * through TranslateX11Event, whose optional result is empty for an event that is to be ignored.
 * The ClickCounter belongs to the caller and carries state from one press to the next, so presses
 * have to reach the same counter in order.
 */
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <string>

#include "platform/backend/x11/x11_events.h"
#include "platform/win16.h"

namespace platform {
namespace {

// The events built below leave their own X window field at zero, so a 7 in a result can only have
// come from this argument.
constexpr HWND WINDOW = 7;

// The two numbers are arbitrary but differ; a test that builds a client message must take its
// atoms from here for them to match.
X11Atoms TestAtoms() {
  X11Atoms atoms;
  atoms.wmProtocols = 301;
  atoms.wmDeleteWindow = 302;
  return atoms;
}

// The whole union is zeroed first, so the fields not set here read as 0. The state is a mask of X
// modifier bits, such as ShiftMask.
XEvent KeyEvent(int type, unsigned int state) {
  XEvent event{};
  event.xkey.type = type;
  event.xkey.state = state;
  event.xkey.keycode = 38;
  event.xkey.x_root = 12;
  event.xkey.y_root = 34;
  return event;
}

TEST(X11EventsTest, AKeyPressIsAKeyDownWithWhatTheDesktopTyped) {
  XEvent press = KeyEvent(KeyPress, ShiftMask);
  // The two keysyms differ on purpose: the virtual key must follow the first, XK_2, while the text
  // is what the press typed with Shift held.
  X11KeyLookup lookup{XK_2, XK_quotedbl, "\"", false};
  InputEvent event = KeyEventFromX11(press.xkey, lookup, WINDOW);
  EXPECT_EQ(event.kind, EventKind::KeyDown);
  EXPECT_EQ(event.window, WINDOW);
  EXPECT_EQ(event.vk, '2');
  EXPECT_TRUE(event.shift);
  EXPECT_FALSE(event.repeat);
  EXPECT_EQ(event.text, "\"");
}

TEST(X11EventsTest, ARepeatIsMarkedAndAReleaseTypesNothing) {
  XEvent press = KeyEvent(KeyPress, 0);
  InputEvent repeat = KeyEventFromX11(press.xkey, {XK_a, XK_a, "a", true}, WINDOW);
  EXPECT_TRUE(repeat.repeat);
  XEvent release = KeyEvent(KeyRelease, 0);
  // The release is given the same lookup as the repeat, text and repeat flag included, and has to
  // drop both.
  InputEvent up = KeyEventFromX11(release.xkey, {XK_a, XK_a, "a", true}, WINDOW);
  EXPECT_EQ(up.kind, EventKind::KeyUp);
  EXPECT_EQ(up.vk, 'A');
  EXPECT_FALSE(up.repeat);
  EXPECT_EQ(up.text, "");
}

TEST(X11EventsTest, KeysWithoutAVirtualKeyStillArrive) {
  XEvent press = KeyEvent(KeyPress, 0);
  InputEvent event = KeyEventFromX11(press.xkey, {NoSymbol, NoSymbol, "", false}, WINDOW);
  EXPECT_EQ(event.kind, EventKind::KeyDown);
  EXPECT_EQ(event.vk, VK_UNASSIGNED);
}

struct CharacterCase {
  std::string typed;  // UTF-8, as the desktop translated the key
  unsigned int state;
  std::string character;  // for TranslateMessage
};

TEST(X11EventsTest, TheCharacterOfAKeyIsOneByteOfTheCodePage) {
  const CharacterCase cases[] = {
      {"@", 0, "@"},
      {":", 0, ":"},
      {"\"", ShiftMask, "\""},
      {"\r", 0, "\r"},
      {"\x1b", 0, "\x1b"},
      {"\x03", ControlMask, "\x03"},  // Ctrl+C as the desktop made it
      {"\x7f", 0, ""},                // Delete types nothing
      {"1", ControlMask, ""},         // Ctrl+1 makes no control code
      {"d", Mod4Mask, ""},            // Super+D
      {"x", Mod1Mask, ""},            // Alt+X
      {"\xc2\xa5", 0, "\\"},          // ¥ is CP932's 0x5C
      {"\xef\xbd\xb1", 0, "\xb1"},    // half-width ｱ
      {"\xc3\xa9", 0, ""},            // é has no CP932 byte
      {"ab", 0, ""},                  // more than one character
      {"", 0, ""},
  };
  // A result needs exactly one character with a single CP932 byte, and neither Alt nor Super held.
  // Control lets through only what is already a control code: 0x03 passes, while "1" is still 0x31
  // and gives nothing. The UTF-8 length does not matter: the two bytes of ¥ and the three of the
  // half-width ｱ each come out as one.
  for (const CharacterCase& c : cases) {
    EXPECT_EQ(KeyCharacter(c.typed, c.state), c.character) << "typed '" << c.typed << "' state " << c.state;
  }
}

// Shift is allowed, being part of how the character was made. Each refused press below breaks
// another condition: not printable, Control held, Super held, or a release.
TEST(X11EventsTest, TextForAnInputMethodOnlyFromPlainPrintablePresses) {
  XEvent press = KeyEvent(KeyPress, ShiftMask);
  std::optional<InputEvent> text = TextEventFromX11(press.xkey, "\"", WINDOW);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->kind, EventKind::Text);
  EXPECT_EQ(text->text, "\"");
  EXPECT_FALSE(TextEventFromX11(press.xkey, "\r", WINDOW));
  EXPECT_FALSE(TextEventFromX11(KeyEvent(KeyPress, ControlMask).xkey, "\x01", WINDOW));
  EXPECT_FALSE(TextEventFromX11(KeyEvent(KeyPress, Mod4Mask).xkey, "d", WINDOW));
  EXPECT_FALSE(TextEventFromX11(KeyEvent(KeyRelease, 0).xkey, "a", WINDOW));
}

XEvent ButtonEvent(int type, unsigned int button, Time time, int x, int y) {
  XEvent event{};
  event.xbutton.type = type;
  event.xbutton.button = button;
  event.xbutton.time = time;
  // For x = 300 the window coordinate is 200, so reading the wrong pair would put the result off
  // by 100.
  event.xbutton.x = x - 100;  // within the window; the root coordinates count
  event.xbutton.y = y - 100;
  event.xbutton.x_root = x;
  event.xbutton.y_root = y;
  return event;
}

TEST(X11EventsTest, ButtonsInScreenCoordinatesAndTheWheelIgnored) {
  ClickCounter clicks;
  X11Atoms atoms = TestAtoms();
  std::optional<InputEvent> down =
      TranslateX11Event(ButtonEvent(ButtonPress, Button3, 0, 300, 200), WINDOW, atoms, clicks);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, EventKind::ButtonDown);
  EXPECT_EQ(down->button, MouseButton::Right);
  EXPECT_EQ(down->x, 300);
  EXPECT_EQ(down->y, 200);
  std::optional<InputEvent> up = TranslateX11Event(ButtonEvent(ButtonRelease, Button2, 0, 1, 2), WINDOW, atoms, clicks);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, EventKind::ButtonUp);
  EXPECT_EQ(up->button, MouseButton::Middle);
  // X reports a turn of the wheel as presses of buttons from 4 up, so such a press must not come
  // out as a mouse button.
  EXPECT_FALSE(TranslateX11Event(ButtonEvent(ButtonPress, Button4, 0, 1, 2), WINDOW, atoms, clicks));
}

TEST(X11EventsTest, ClicksCountAsWindowsCountsThem) {
  struct Press {
    unsigned int button;
    Time time;
    int x;
    int y;
    int clicks;
  };
  // Times are in milliseconds. The pair at 1000 and 1400 is 400 apart and has moved by 1 and 2
  // pixels; 1500 to 2100 is 600, too long; 51 to 54 is 3 pixels, too far; 2400 to 2900 is 500, the
  // limit, and still counts. The server's clock has 32 bits while Time may be wider, so the
  // difference must be taken modulo 2^32: from 0xFFFFFF00 to 0x50 is 0x150, or 336.
  const Press presses[] = {
      {Button1, 1000, 50, 50, 1},       {Button1, 1400, 51, 52, 2},  // soon and close: a double click
      {Button1, 1500, 51, 52, 1},                                    // the press after a double click starts anew
      {Button1, 2100, 51, 52, 1},                                    // too late
      {Button1, 2200, 54, 52, 1},                                    // too far
      {Button3, 2300, 54, 52, 1},                                    // another button
      {Button1, 2400, 54, 52, 1},       {Button1, 2900, 54, 52, 2},  // exactly the double-click time
      {Button1, 0xFFFFFF00, 54, 52, 1}, {Button1, 0x50, 54, 52, 2},  // the server's time wrapped between the two
  };
  // One counter serves the whole table, so each row's count depends on the rows above it and rows
  // cannot be moved on their own.
  ClickCounter counter;
  for (const Press& p : presses) {
    EXPECT_EQ(counter.press(p.button, p.time, p.x, p.y), p.clicks) << "press at " << p.time;
  }
}

TEST(X11EventsTest, MotionInScreenCoordinates) {
  XEvent motion{};
  motion.xmotion.type = MotionNotify;
  motion.xmotion.x = 3;
  motion.xmotion.x_root = 403;
  motion.xmotion.y_root = 5;
  ClickCounter clicks;
  std::optional<InputEvent> event = TranslateX11Event(motion, WINDOW, TestAtoms(), clicks);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, EventKind::MouseMove);
  EXPECT_EQ(event->x, 403);
  EXPECT_EQ(event->y, 5);
}

// Both mode and detail decide. Grab and Ungrab modes only mark a keyboard grab starting or ending;
// NotifyInferior means the focus went to a window inside this one, and NotifyPointer that it is
// merely reported where the pointer is.
TEST(X11EventsTest, OnlyFocusMovingBetweenWindowsActivates) {
  struct FocusCase {
    int type;
    int mode;
    int detail;
    std::optional<EventKind> kind;
  };
  const FocusCase cases[] = {
      {FocusIn, NotifyNormal, NotifyNonlinear, EventKind::Activated},
      {FocusOut, NotifyNormal, NotifyNonlinear, EventKind::Deactivated},
      {FocusIn, NotifyWhileGrabbed, NotifyAncestor, EventKind::Activated},  // the prompt, under the saver's grab
      {FocusOut, NotifyGrab, NotifyNonlinear, std::nullopt},                // the grab itself
      {FocusIn, NotifyUngrab, NotifyNonlinear, std::nullopt},
      {FocusIn, NotifyNormal, NotifyPointer, std::nullopt},
      {FocusOut, NotifyNormal, NotifyInferior, std::nullopt},
  };
  ClickCounter clicks;
  for (const FocusCase& c : cases) {
    XEvent event{};
    event.xfocus.type = c.type;
    event.xfocus.mode = c.mode;
    event.xfocus.detail = c.detail;
    std::optional<InputEvent> input = TranslateX11Event(event, WINDOW, TestAtoms(), clicks);
    ASSERT_EQ(input.has_value(), c.kind.has_value()) << "mode " << c.mode << " detail " << c.detail;
    if (input) {
      EXPECT_EQ(input->kind, *c.kind);
    }
  }
}

TEST(X11EventsTest, TheWindowManagersCloseRequestAndNoOtherClientMessage) {
  X11Atoms atoms = TestAtoms();
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.message_type = atoms.wmProtocols;
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(atoms.wmDeleteWindow);
  ClickCounter clicks;
  std::optional<InputEvent> close = TranslateX11Event(message, WINDOW, atoms, clicks);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->kind, EventKind::CloseRequest);
  // WM_PROTOCOLS messages carry several protocols, told apart by the first data item, so the right
  // message type alone must not close the window.
  message.xclient.data.l[0] = 999;
  EXPECT_FALSE(TranslateX11Event(message, WINDOW, atoms, clicks));
}

}  // namespace
}  // namespace platform
