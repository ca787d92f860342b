// Keys as messages, and the characters TranslateMessage and the input
// method make of them.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakeChild;
using user_testing::MakePopup;
using user_testing::MessageLog;

constexpr LPARAM PREVIOUS_STATE = 1L << 30;

class KeyboardInput : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;
  HWND window = MakePopup(0, 0, 200, 200);
  HWND edit = MakeChild(window, 1, 10, 10, 50, 20);
  HWND other = MakeChild(window, 2, 10, 40, 50, 20);

  void SetUp() override { SetFocus(edit); }

  std::string charactersOf(HWND target) const {
    std::string characters;
    for (const auto& entry : log.of({WM_CHAR}, target)) characters.push_back(static_cast<char>(entry.wParam));
    return characters;
  }
};

// The character goes to the window that got the key, even when the focus
// moved on before TranslateMessage.
TEST_F(KeyboardInput, TranslateMessagePostsTheCharacterToTheWindowThatGotTheKey) {
  WINNLSEnableIME(0, FALSE);
  session.pressKey('Q', {.shift = true});
  MSG msg;
  while (PeekMessage(&msg, 0, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
    EXPECT_EQ(msg.hwnd, edit);
    SetFocus(other);
    EXPECT_TRUE(TranslateMessage(&msg));
    DispatchMessage(&msg);
  }
  session.pumpUntilIdle();
  EXPECT_EQ(charactersOf(edit), "Q");
  EXPECT_EQ(charactersOf(other), "");
  EXPECT_EQ(log.of({WM_KEYUP}, other).size(), 1u);
}

TEST_F(KeyboardInput, KeysAndCharactersWhileTheInputMethodIsOff) {
  WINNLSEnableIME(0, FALSE);
  session.typeText("a1.\n");
  session.pressKey(VK_BACK);
  session.pressKey(VK_ESCAPE);
  session.pressKey('C', {.control = true});
  session.pressKey(VK_LEFT);
  session.pumpUntilIdle();
  EXPECT_EQ(charactersOf(edit), std::string("a1.\r\b\x1b\x03"));
  const auto downs = log.of({WM_KEYDOWN}, edit);
  ASSERT_EQ(downs.size(), 8u);
  EXPECT_EQ(downs[0].wParam, 'A');
  EXPECT_EQ(downs[2].wParam, VK_OEM_PERIOD);
  EXPECT_EQ(downs[3].wParam, VK_RETURN);
  EXPECT_EQ(downs[0].lParam & PREVIOUS_STATE, 0);
  const auto ups = log.of({WM_KEYUP}, edit);
  ASSERT_FALSE(ups.empty());
  EXPECT_NE(ups[0].lParam & PREVIOUS_STATE, 0);
  EXPECT_LT(ups[0].lParam, 0);  // bit 31, the key-up transition
}

// While the input method is on, characters come from its text, as CP932
// bytes with the lead byte first; keys make only the control characters.
TEST_F(KeyboardInput, TheInputMethodSendsTextAsCp932Bytes) {
  WINNLSEnableIME(0, TRUE);
  session.typeText("a");
  session.typeText("あ");
  session.pressKey(VK_BACK);
  session.pumpUntilIdle();
  EXPECT_EQ(charactersOf(edit), std::string("a\x82\xA0\b"));
}

TEST_F(KeyboardInput, AltAndF10MakeSystemKeys) {
  WINNLSEnableIME(0, FALSE);
  session.pressKey('X', {.alt = true});
  session.pressKey(VK_F10);
  session.pumpUntilIdle();
  const auto system = log.of({WM_SYSKEYDOWN}, edit);
  ASSERT_EQ(system.size(), 2u);
  EXPECT_NE(system[0].lParam & KF_ALTDOWN_BIT, 0);
  EXPECT_EQ(system[1].wParam, VK_F10);
  EXPECT_EQ(system[1].lParam & KF_ALTDOWN_BIT, 0);
  EXPECT_EQ(log.numbers({WM_SYSKEYUP}, edit).size(), 2u);
  EXPECT_TRUE(log.of({WM_KEYDOWN, WM_CHAR}, edit).empty());
}

TEST_F(KeyboardInput, KeyStateFollowsTheMessageBeingProcessed) {
  std::vector<bool> shiftDown;
  log.answer = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_KEYDOWN) shiftDown.push_back(GetKeyState(VK_SHIFT) < 0);
    return std::nullopt;
  };
  session.pressKey(VK_TAB, {.shift = true});
  session.pressKey(VK_TAB);
  session.pumpUntilIdle();
  EXPECT_EQ(shiftDown, (std::vector<bool>{true, false}));
}

TEST_F(KeyboardInput, WithoutAFocusKeysGoToTheActiveWindow) {
  SetFocus(0);
  session.pressKey(VK_RETURN);
  session.pumpUntilIdle();
  EXPECT_EQ(log.of({WM_KEYDOWN}, window).size(), 1u);
}

// A disabled window gets no key, nor do the windows inside it.
TEST_F(KeyboardInput, DisabledWindowsGetNoKeys) {
  EnableWindow(window, FALSE);
  session.pressKey('A');
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of({WM_KEYDOWN, WM_KEYUP, WM_CHAR}).empty());
}

}  // namespace
