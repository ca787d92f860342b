// The covers the window system asks of the backend: one over each output a
// full-screen window does not fill, following outputs that come and go.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::Output;
using platform::Rect;
using platform::testing::HeadlessSession;
using user_testing::MakePopup;
using user_testing::MessageLog;

constexpr Output PRIMARY{1, {0, 0, 640, 480}};
constexpr Output RIGHT{2, {640, 0, 1280, 480}};
constexpr Output MIRROR{3, {0, 0, 320, 240}};  // shows part of the primary one
constexpr Output BELOW{4, {0, 480, 640, 960}};

class OutputCovers : public ::testing::Test {
 protected:
  HWND makeSaverKind() {
    return CreateWindowEx(WS_EX_TOPMOST, MessageLog::CLASS_NAME, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0,
                          nullptr);
  }
  std::map<std::uint32_t, Rect> coversOf(HWND window) const { return session.backend().window(window)->covers; }

  HeadlessSession session;
  MessageLog log;
};

TEST_F(OutputCovers, AFullScreenWindowCoversEveryOutputThePrimaryDoesNotShow) {
  session.backend().setOutputs({PRIMARY, RIGHT, MIRROR});
  session.pumpUntilIdle();
  const HWND saver = makeSaverKind();
  const HWND ordinary = MakePopup(10, 10, 100, 100, 0, WS_VISIBLE | WS_CAPTION);
  EXPECT_EQ(coversOf(saver), (std::map<std::uint32_t, Rect>{{RIGHT.id, RIGHT.rect}}));
  EXPECT_TRUE(coversOf(ordinary).empty());
}

TEST_F(OutputCovers, CoversFollowOutputsThatComeAndGo) {
  const HWND saver = makeSaverKind();
  EXPECT_TRUE(coversOf(saver).empty());

  session.backend().setOutputs({PRIMARY, RIGHT, BELOW});
  session.pumpUntilIdle();
  EXPECT_EQ(coversOf(saver), (std::map<std::uint32_t, Rect>{{RIGHT.id, RIGHT.rect}, {BELOW.id, BELOW.rect}}));

  const Output movedRight{RIGHT.id, {640, 0, 1920, 720}};
  session.backend().setOutputs({PRIMARY, movedRight});
  session.pumpUntilIdle();
  EXPECT_EQ(coversOf(saver), (std::map<std::uint32_t, Rect>{{RIGHT.id, movedRight.rect}}));
  EXPECT_TRUE(IsWindow(saver));
}

// A backend that cannot make a window: no window, no WM_CREATE, a null
// handle as Windows gives, and the reason said once however often it is
// asked.
TEST_F(OutputCovers, ARefusedWindowIsNoWindowAndItsReasonIsSaidOnce) {
  session.backend().refuseWindows("the display is gone");
  const std::size_t before = session.topLevelWindows().size();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(MakePopup(0, 0, 10, 10), 0);
  EXPECT_EQ(makeSaverKind(), 0);
  EXPECT_EQ(MessageBox(0, "text", "caption", MB_OK), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "session: cannot make a window: the display is gone\n");
  EXPECT_TRUE(log.of({WM_CREATE}).empty());
  EXPECT_EQ(session.topLevelWindows().size(), before);

  session.backend().refuseWindows("");
  EXPECT_NE(MakePopup(0, 0, 10, 10), 0);
}

}  // namespace
