// Creating and destroying windows, their text, words and relations.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/cp932.h"
#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakeChild;
using user_testing::MakePopup;
using user_testing::MessageLog;

// The session is declared before the log, so it is built first and destroyed last; the log exists
// only while the platform is running.
class WindowLifecycle : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;
};

TEST_F(WindowLifecycle, CreateSendsCreateWithTheArguments) {
  const HWND owner = MakePopup(0, 0, 10, 10);
  const std::string title = platform::Utf8ToCp932("タイトル");
  // The class is asked for in lower case, yet the log must still see its WM_CREATE. The owner and
  // the instance 42 are read back below through GetWindowWord, GetParent and GetWindow, and the
  // title goes in as CP932 but reaches the backend as UTF-8. Without WS_VISIBLE the window stays
  // hidden.
  const HWND window =
      CreateWindowEx(WS_EX_TOPMOST, "loggedwindow", title.c_str(), WS_POPUP, 5, 6, 70, 80, owner, 0, 42, nullptr);
  ASSERT_NE(window, 0);
  EXPECT_EQ(log.of({WM_CREATE}, window).size(), 1u);
  EXPECT_EQ(GetWindowWord(window, GWW_HINSTANCE), 42);
  EXPECT_EQ(GetWindowWord(window, GWW_HWNDPARENT), owner);
  EXPECT_EQ(GetParent(window), owner);
  EXPECT_EQ(GetWindow(window, GW_OWNER), owner);
  EXPECT_EQ(GetWindowLong(window, GWL_EXSTYLE), static_cast<LONG>(WS_EX_TOPMOST));
  EXPECT_EQ(session.windowTextUtf8(window), "タイトル");
  EXPECT_EQ(session.backend().window(window)->titleUtf8, "タイトル");
  EXPECT_EQ(session.backend().window(window)->policy.frame, platform::WindowFrame::FullScreen);
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(WindowLifecycle, CreateStructCarriesTheArgumentsDuringCreate) {
  CREATESTRUCT seen{};
  // The structure is copied because lParam points to it only for the length of the message. The
  // parent's WM_CREATE lands here too and is then overwritten, so the checks below see the child's
  // arguments. Returning nullopt leaves the message to its usual handling.
  log.answer = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CREATE) seen = *reinterpret_cast<const CREATESTRUCT*>(lParam);
    return std::nullopt;
  };
  const HWND parent = MakePopup(0, 0, 100, 100);
  MakeChild(parent, 17, 3, 4, 30, 40);
  EXPECT_EQ(seen.hwndParent, parent);
  EXPECT_EQ(seen.hMenu, 17);
  EXPECT_EQ(seen.x, 3);
  EXPECT_EQ(seen.y, 4);
  EXPECT_EQ(seen.cx, 30);
  EXPECT_EQ(seen.cy, 40);
  EXPECT_NE(static_cast<DWORD>(seen.style) & WS_CHILD, 0u);
  EXPECT_STREQ(seen.lpszClass, MessageLog::CLASS_NAME);
}

// The caller gets only 0, so the handle is caught inside WM_CREATE. A refused window still gets
// one WM_DESTROY before its handle dies, and the backend keeps nothing of it.
TEST_F(WindowLifecycle, CreateAnsweredMinusOneFailsAndLeavesNoWindow) {
  HWND refused = 0;
  log.answer = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_CREATE) return std::nullopt;
    refused = window;
    return -1;
  };
  EXPECT_EQ(MakePopup(0, 0, 10, 10), 0);
  EXPECT_FALSE(IsWindow(refused));
  EXPECT_EQ(log.numbers({WM_DESTROY}, refused).size(), 1u);
  EXPECT_TRUE(session.backend().windows().empty());
}

TEST_F(WindowLifecycle, UnknownClassOrChildWithoutParentFails) {
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
  // The class is registered here, so the null parent alone makes this creation fail.
  EXPECT_EQ(CreateWindow(MessageLog::CLASS_NAME, "", WS_CHILD, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
}

// WM_DESTROY reaches the window first and then its children; owned popups
// are destroyed with their owner; every handle becomes invalid.
TEST_F(WindowLifecycle, DestroySendsDestroyToTheWindowThenItsChildren) {
  const HWND window = MakePopup(0, 0, 100, 100);
  const HWND child = MakeChild(window, 1, 0, 0, 50, 50);
  const HWND grandchild = MakeChild(child, 2, 0, 0, 10, 10);
  const HWND owned = MakePopup(10, 10, 20, 20, window);
  // The timer and the posted message leave work waiting for a window about to die; the PeekMessage
  // below must find neither.
  SetTimer(child, 1, 1, nullptr);
  PostMessage(child, WM_USER, 0, 0);
  EXPECT_TRUE(DestroyWindow(window));
  std::vector<HWND> destroyed;
  for (const auto& entry : log.of({WM_DESTROY})) destroyed.push_back(entry.window);
  // The owned popup goes before its owner, although it was created last.
  EXPECT_EQ(destroyed, (std::vector<HWND>{owned, window, child, grandchild}));
  for (HWND gone : {window, child, grandchild, owned}) EXPECT_FALSE(IsWindow(gone));
  EXPECT_TRUE(session.backend().windows().empty());
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_FALSE(DestroyWindow(window));
}

TEST_F(WindowLifecycle, CloseDestroysByDefault) {
  const HWND window = MakePopup(0, 0, 100, 100);
  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}

// Text is cut to the buffer without splitting a double-byte character.
TEST_F(WindowLifecycle, WindowTextIsCutWithoutSplittingDoubleByteCharacters) {
  const HWND window = MakePopup(0, 0, 10, 10);
  SetWindowText(window, "A\x82\xA0\x82\xA2");  // A and two kana
  EXPECT_EQ(GetWindowTextLength(window), 5);
  struct Case {
    int size;
    const char* expected;
  };
  // The size counts the terminator. Size 5 leaves four bytes, A, one whole kana and half of the
  // next, so the half is dropped and three remain; size 4 holds those three exactly. Size 3 leaves
  // A and half a kana, hence only A.
  for (const Case& c : {Case{6, "A\x82\xA0\x82\xA2"}, Case{5, "A\x82\xA0"}, Case{4, "A\x82\xA0"}, Case{3, "A"},
                        Case{2, "A"}, Case{1, ""}}) {
    char buffer[8];
    // Filling with x means the terminator has to come from GetWindowText and not from a buffer
    // that was already zero.
    std::memset(buffer, 'x', sizeof buffer);
    const int copied = GetWindowText(window, buffer, c.size);
    EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
    EXPECT_EQ(copied, static_cast<int>(std::strlen(c.expected))) << "size " << c.size;
  }
  char untouched = 'x';
  // With size 0 there is no room even for the terminator, so nothing may be written.
  EXPECT_EQ(GetWindowText(window, &untouched, 0), 0);
  EXPECT_EQ(untouched, 'x');
}

TEST_F(WindowLifecycle, ExtraBytesHoldLongsForTheWindow) {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = DefWindowProc;
  wndClass.cbWndExtra = 8;
  wndClass.lpszClassName = "WithExtra";
  ASSERT_NE(RegisterClass(&wndClass), 0);
  const HWND window = CreateWindow("WithExtra", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
  // SetWindowLong returns the previous value, and extra bytes start as zero. A long at offset 4
  // takes bytes 4 to 7, the last that fit in 8; at offset 6 it would need bytes 6 to 9, so it is
  // refused and reads as 0.
  EXPECT_EQ(SetWindowLong(window, 4, -5), 0);
  EXPECT_EQ(GetWindowLong(window, 4), -5);
  EXPECT_EQ(GetWindowLong(window, 0), 0);
  EXPECT_EQ(SetWindowLong(window, 6, 1), 0);  // would run past the extra bytes
  EXPECT_EQ(GetWindowLong(window, 6), 0);
}

// Class names match in any letter case, so ONCE is a duplicate of Once and "once" finds it. One
// living window is enough to block UnregisterClass; after DestroyWindow it succeeds and the name
// is unknown again.
TEST_F(WindowLifecycle, ClassesAreRegisteredOnceAndKeptWhileInUse) {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = DefWindowProc;
  wndClass.lpszClassName = "Once";
  EXPECT_NE(RegisterClass(&wndClass), 0);
  wndClass.lpszClassName = "ONCE";
  EXPECT_EQ(RegisterClass(&wndClass), 0);
  const HWND window = CreateWindow("once", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
  EXPECT_FALSE(UnregisterClass("Once", 0));
  DestroyWindow(window);
  EXPECT_TRUE(UnregisterClass("Once", 0));
  EXPECT_EQ(CreateWindow("Once", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
}

TEST_F(WindowLifecycle, RelationsAndCoordinates) {
  const HWND window = MakePopup(100, 50, 200, 150);
  const HWND first = MakeChild(window, 11, 10, 20, 30, 40);
  const HWND second = MakeChild(window, 12, 50, 20, 30, 40);
  // Siblings keep the order of creation: GW_CHILD gives the first one made, and a later one
  // follows it.
  EXPECT_EQ(GetWindow(window, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), 0);
  EXPECT_EQ(GetWindowWord(second, GWW_ID), 12);
  EXPECT_EQ(GetParent(second), window);
  EXPECT_TRUE(IsChild(window, second));
  EXPECT_FALSE(IsChild(second, window));
  EXPECT_FALSE(IsChild(window, window));

  // The popup has no frame, so children count from its corner: 100 + 50 = 150 and 50 + 20 = 70,
  // then 30 and 40 more for right and bottom.
  RECT rect;
  GetWindowRect(second, &rect);
  EXPECT_EQ(rect.left, 150);
  EXPECT_EQ(rect.top, 70);
  EXPECT_EQ(rect.right, 180);
  EXPECT_EQ(rect.bottom, 110);
  GetClientRect(second, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 30);
  POINT point{1, 2};
  ClientToScreen(second, &point);
  EXPECT_EQ(point.x, 151);
  EXPECT_EQ(point.y, 72);
  // The first child's origin is (110, 70) on the screen, so (151, 72) becomes (41, 2).
  ScreenToClient(first, &point);
  EXPECT_EQ(point.x, 41);
  EXPECT_EQ(point.y, 2);

  // Children move along with their parent: the second one's left edge is now 0 + 50.
  MoveWindow(window, 0, 0, 300, 200, FALSE);
  GetWindowRect(second, &rect);
  EXPECT_EQ(rect.left, 50);
  EXPECT_EQ(session.backend().window(window)->screenRect, (platform::Rect{0, 0, 300, 200}));
  EXPECT_EQ(log.of({WM_SIZE}, window).back().lParam, MAKELONG(300, 200));
}

// Kept outside the test because the windows are destroyed by the session's destructor, and a plain
// window procedure cannot reach the test's locals.
std::vector<HWND> destroyedOnStop;

LRESULT RecordDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) destroyedOnStop.push_back(window);
  return DefWindowProc(window, message, wParam, lParam);
}

// Stopping the platform destroys every window, and the next start is clean.
TEST(WindowSystemStop, DestroysEveryWindowAndStartsAfresh) {
  destroyedOnStop.clear();
  {
    // The inner scope ends the session, and with it the platform, at its closing brace. The timer
    // and the quit message are left pending on purpose: the second session's pump must return no
    // exit code rather than 3, and the same class name must register again.
    HeadlessSession session;
    WNDCLASS wndClass{};
    wndClass.lpfnWndProc = RecordDestroy;
    wndClass.lpszClassName = "RecordDestroy";
    ASSERT_NE(RegisterClass(&wndClass), 0);
    const HWND window = MakePopup(0, 0, 10, 10, 0, WS_VISIBLE, "RecordDestroy");
    MakeChild(window, 1, 0, 0, 5, 5, WS_VISIBLE, "RecordDestroy");
    SetTimer(window, 1, 1, nullptr);
    PostQuitMessage(3);
  }
  EXPECT_EQ(destroyedOnStop.size(), 2u);
  HeadlessSession session;
  EXPECT_EQ(GetActiveWindow(), 0);
  EXPECT_TRUE(session.topLevelWindows().empty());
  EXPECT_EQ(session.pumpUntilIdle(), std::nullopt);
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = RecordDestroy;
  wndClass.lpszClassName = "RecordDestroy";
  EXPECT_NE(RegisterClass(&wndClass), 0);
}

}  // namespace
