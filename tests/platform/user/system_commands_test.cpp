// System commands and the system keys, and the system menu's Close.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakePopup;
using user_testing::MessageLog;

// WS_SYSMENU is what gives a window the menu that GetSystemMenu returns; the last test shows a
// popup without it getting 0.
constexpr DWORD WITH_SYSTEM_MENU = WS_VISIBLE | WS_CAPTION | WS_SYSMENU;

// Members are built in the order written and torn down in reverse, so the log is created while the
// platform is running and goes before it stops.
class SystemCommands : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;
};

// A greyed Close refuses SC_CLOSE from Alt+F4 and from the desktop's close
// button; GetSystemMenu with TRUE gives Close back.
TEST_F(SystemCommands, GreyedCloseRefusesTheCloseCommand) {
  const HWND window = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  const HMENU menu = GetSystemMenu(window, FALSE);
  ASSERT_NE(menu, 0);
  // EnableMenuItem answers with the item's previous state, so MF_ENABLED means Close was usable
  // until this call.
  EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED), MF_ENABLED);

  // The close is asked for in three ways: by key, by the desktop and by a message sent directly.
  // All three arrive as WM_SYSCOMMAND, hence the count of 3, but none leads to WM_CLOSE. The
  // greyed item is therefore respected when the command is carried out, not when the input is
  // turned into one.
  session.pressKey(VK_F4, {.alt = true});
  session.requestClose(window);
  session.pumpUntilIdle();
  SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(log.of({WM_SYSCOMMAND}, window).size(), 3u);
  EXPECT_TRUE(log.of({WM_CLOSE}).empty());

  // With TRUE the call restores the menu and returns 0 instead of a handle.
  EXPECT_EQ(GetSystemMenu(window, TRUE), 0);
  session.requestClose(window);
  session.pumpUntilIdle();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(SystemCommands, AltF4ClosesThroughTheTopLevelWindow) {
  const HWND window = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  const HWND child = user_testing::MakeChild(window, 1, 0, 0, 10, 10);
  // With the focus on the child, the key message goes there, while the resulting command must go
  // to the top-level window. The two log queries below tell these apart.
  SetFocus(child);
  session.pressKey(VK_F4, {.alt = true});
  session.pumpUntilIdle();
  const auto keys = log.of({WM_SYSKEYDOWN}, child);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_NE(keys[0].lParam & KF_ALTDOWN_BIT, 0);
  const auto commands = log.of({WM_SYSCOMMAND}, window);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, SC_CLOSE);
  EXPECT_FALSE(IsWindow(window));
}

// A window that answers the command itself keeps it from being carried out.
TEST_F(SystemCommands, AWindowAnsweringTheCommandStopsIt) {
  const HWND window = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  // An answer of 0 takes the place of the default handling; nullopt lets a message go on to it.
  log.answer = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_SYSCOMMAND) return 0;
    return std::nullopt;
  };
  session.requestClose(window);
  session.pumpUntilIdle();
  EXPECT_TRUE(IsWindow(window));
}

// The name becomes the suffix of the test's name, so it must be unique and hold only characters
// that GoogleTest accepts there.
struct KeyCase {
  const char* name;
  WORD vk;
  platform::testing::Modifiers mods;
  WPARAM command;
};

class SystemKeys : public SystemCommands, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SystemKeys, BecomeSystemCommands) {
  const HWND window = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  // Answering the command keeps it from acting, so the Alt+F4 case does not close the window and
  // each case checks just the translation from key to command.
  log.answer = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_SYSCOMMAND) return 0;
    return std::nullopt;
  };
  session.pressKey(GetParam().vk, GetParam().mods);
  session.pumpUntilIdle();
  const auto commands = log.of({WM_SYSCOMMAND}, window);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(Keys, SystemKeys,
                         ::testing::Values(KeyCase{"AltF4", VK_F4, {.alt = true}, SC_CLOSE},
                                           KeyCase{"AltTab", VK_TAB, {.alt = true}, SC_NEXTWINDOW},
                                           KeyCase{"AltShiftTab", VK_TAB, {.shift = true, .alt = true}, SC_PREVWINDOW},
                                           KeyCase{"AltEsc", VK_ESCAPE, {.alt = true}, SC_PREVWINDOW},
                                           KeyCase{"CtrlEsc", VK_ESCAPE, {.control = true}, SC_TASKLIST}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The same keys as in the table above, each without the modifier its command needs: Esc and F4
// alone, and Tab with Ctrl instead of Alt.
TEST_F(SystemCommands, PlainKeysMakeNoCommand) {
  MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  session.pressKey(VK_ESCAPE);
  session.pressKey(VK_F4);
  session.pressKey(VK_TAB, {.control = true});
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of({WM_SYSCOMMAND}).empty());
}

TEST_F(SystemCommands, NextAndPreviousWindowCycleTheTopLevelWindows) {
  const HWND a = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  const HWND b = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  const HWND c = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  ASSERT_EQ(GetActiveWindow(), c);  // front to back: c b a
  // Next raises the window directly behind the active one, so b comes to the front of c b a.
  // Previous raises the rearmost, so a comes to the front of b c a. The task list command leaves
  // the active window as it is.
  SendMessage(c, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
  EXPECT_EQ(GetActiveWindow(), b);  // b c a
  SendMessage(b, WM_SYSCOMMAND, SC_PREVWINDOW, 0);
  EXPECT_EQ(GetActiveWindow(), a);  // a b c
  SendMessage(a, WM_SYSCOMMAND, SC_TASKLIST, 0);
  EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(SystemCommands, WindowsWithoutSystemMenuHaveNone) {
  const HWND window = MakePopup(0, 0, 100, 100);
  EXPECT_EQ(GetSystemMenu(window, FALSE), 0);
  const HWND withMenu = MakePopup(0, 0, 100, 100, 0, WITH_SYSTEM_MENU);
  const HMENU menu = GetSystemMenu(withMenu, FALSE);
  // Asking again gives the same handle, so a change made through one is seen through the other.
  EXPECT_EQ(GetSystemMenu(withMenu, FALSE), menu);
  // An unknown item or a null menu gives -1, which cannot be confused with MF_ENABLED, which is 0.
  EXPECT_EQ(EnableMenuItem(menu, 0x1234, MF_GRAYED), -1);
  EXPECT_EQ(EnableMenuItem(0, SC_CLOSE, MF_GRAYED), -1);
}

}  // namespace
