// The policy the window system hands the backend with each top-level window.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/testing/headless_session.h"
#include "platform/user/user_state.h"
#include "tests/platform/user/message_log.h"

namespace platform {

void PrintTo(const WindowPolicy& p, std::ostream* out) {
  *out << "{frame " << static_cast<int>(p.frame) << ", dialog " << p.dialog << ", layer " << static_cast<int>(p.layer)
       << ", grab " << static_cast<int>(p.grab) << ", modalFor " << p.modalFor << "}";
}

}  // namespace platform

namespace {

using platform::InputGrab;
using platform::StackingLayer;
using platform::WindowFrame;
using platform::WindowPolicy;
using platform::testing::HeadlessSession;
using user_testing::MakePopup;
using user_testing::MessageLog;

constexpr DWORD CAPTIONED = WS_VISIBLE | WS_CAPTION;

class WindowPolicyTest : public ::testing::Test {
 protected:
  // Refers to the policy inside the backend's own record. The record is used without a null check,
  // so the handle must belong to a window the backend knows.
  const WindowPolicy& policyOf(HWND window) const { return session.backend().window(window)->policy; }

  HeadlessSession session;
  MessageLog log;
};

WindowPolicy ScreenCover() {
  return {.frame = WindowFrame::FullScreen, .layer = StackingLayer::AboveAll, .grab = InputGrab::KeyboardAndPointer};
}

TEST_F(WindowPolicyTest, ATopmostPopupWithoutCaptionCoversTheScreensAndHoldsTheInput) {
  const HWND owner = MakePopup(0, 0, 10, 10);
  const HWND saver =
      CreateWindowEx(WS_EX_TOPMOST, MessageLog::CLASS_NAME, "", WS_POPUP, 0, 0, 640, 480, owner, 0, 0, nullptr);
  EXPECT_EQ(policyOf(saver), ScreenCover());
  // With a caption it is an ordinary window again.
  const HWND captioned =
      CreateWindowEx(WS_EX_TOPMOST, MessageLog::CLASS_NAME, "", WS_POPUP | WS_CAPTION, 0, 0, 64, 48, 0, 0, 0, nullptr);
  EXPECT_EQ(policyOf(captioned), WindowPolicy{});
}

// A platform started with screenCoversInWindows (the saver to be watched)
// shows the saver's kind of window as an ordinary one, in the middle quarter
// of the screen it asked for, and what it owns as ordinary windows too.
TEST_F(WindowPolicyTest, ScreenCoversInWindowsAreOrdinaryWindows) {
  platform::User().screenCoversInWindows = true;  // as StartPlatform sets it
  const HWND saver =
      CreateWindowEx(WS_EX_TOPMOST, MessageLog::CLASS_NAME, "", WS_POPUP, 0, 0, 640, 480, 0, 0, 0, nullptr);
  EXPECT_EQ(policyOf(saver), WindowPolicy{});
  RECT placed;
  GetWindowRect(saver, &placed);
  EXPECT_EQ(placed.left, 160);
  EXPECT_EQ(placed.top, 120);
  EXPECT_EQ(placed.right, 480);
  EXPECT_EQ(placed.bottom, 360);
  EXPECT_EQ(session.backend().window(saver)->screenRect.width(), 320);
  RECT client;
  GetClientRect(saver, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
  const HWND prompt = MakePopup(10, 10, 50, 50, saver, CAPTIONED);
  EXPECT_EQ(policyOf(prompt), WindowPolicy{.modalFor = saver});
}

TEST_F(WindowPolicyTest, AnOwnedWindowIsModalForItsOwner) {
  const HWND owner = MakePopup(0, 0, 100, 100, 0, CAPTIONED);
  const HWND owned = MakePopup(10, 10, 50, 50, owner, CAPTIONED);
  EXPECT_EQ(policyOf(owner), WindowPolicy{});
  EXPECT_EQ(policyOf(owned), WindowPolicy{.modalFor = owner});
}

// A window in front of the screen cover stays above everything and takes the
// keyboard over, down the whole chain of owners.
TEST_F(WindowPolicyTest, WindowsOwnedByTheScreenCoverAreAboveEverythingAndTakeTheKeyboard) {
  const HWND saver = CreateWindowEx(WS_EX_TOPMOST, MessageLog::CLASS_NAME, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0,
                                    0, 0, nullptr);
  const HWND prompt = CreateWindow("#32770", "", WS_POPUP | WS_CAPTION, 100, 100, 200, 100, saver, 0, 0, nullptr);
  const HWND notice = MakePopup(120, 120, 100, 50, prompt, CAPTIONED);
  EXPECT_EQ(
      policyOf(prompt),
      (WindowPolicy{.dialog = true, .layer = StackingLayer::AboveAll, .grab = InputGrab::Keyboard, .modalFor = saver}));
  EXPECT_EQ(policyOf(notice),
            (WindowPolicy{.layer = StackingLayer::AboveAll, .grab = InputGrab::Keyboard, .modalFor = prompt}));
}

}  // namespace
