// Update areas, the paint order, device contexts and presenting.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakeChild;
using user_testing::MakePopup;
using user_testing::MessageLog;

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t BLACK = 0x000000;
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr std::uint32_t RED_PIXEL = 0xFF0000;

class Painting : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;

  // A class that paints its whole client area red and erases white.
  static LRESULT RedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(RED);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }

  void SetUp() override {
    WNDCLASS wndClass{};
    wndClass.lpfnWndProc = RedProc;
    wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wndClass.lpszClassName = "Red";
    RegisterClass(&wndClass);
  }
};

// Paints go parent first, so children end up on top; invalidating a window
// invalidates the children it covers.
TEST_F(Painting, ParentsPaintBeforeTheirChildren) {
  const HWND window = MakePopup(0, 0, 200, 200);
  const HWND child = MakeChild(window, 1, 10, 10, 50, 50);
  const HWND grandchild = MakeChild(child, 2, 5, 5, 10, 10);
  session.pumpUntilIdle();
  std::vector<HWND> painted;
  for (const auto& paint : log.of({WM_PAINT})) painted.push_back(paint.window);
  EXPECT_EQ(painted, (std::vector<HWND>{window, child, grandchild}));

  log.clear();
  RECT corner{0, 0, 12, 12};  // reaches into the child, not the grandchild
  InvalidateRect(window, &corner, TRUE);
  session.pumpUntilIdle();
  painted.clear();
  for (const auto& paint : log.of({WM_PAINT})) painted.push_back(paint.window);
  EXPECT_EQ(painted, (std::vector<HWND>{window, child}));
}

// UpdateWindow paints at once what waits, the window and then its children.
TEST_F(Painting, UpdateWindowPaintsAtOnce) {
  const HWND window = MakePopup(0, 0, 200, 200);
  const HWND child = MakeChild(window, 1, 10, 10, 50, 50);
  session.pumpUntilIdle();
  log.clear();
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  std::vector<HWND> painted;
  for (const auto& paint : log.of({WM_PAINT})) painted.push_back(paint.window);
  EXPECT_EQ(painted, (std::vector<HWND>{window, child}));
  log.clear();
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of({WM_PAINT}).empty());
}

// BeginPaint erases with the class brush (WM_ERASEBKGND carries the DC) and
// clips the drawing to the update area.
TEST_F(Painting, EraseUsesTheClassBrushAndPaintIsClippedToTheUpdateArea) {
  const HWND window = MakePopup(0, 0, 100, 100, 0, WS_VISIBLE, "Red");
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(window, 50, 50), RED_PIXEL);

  RECT part{0, 0, 10, 10};
  InvalidateRect(window, &part, FALSE);
  HDC dc = GetDC(window);
  RECT all{0, 0, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window, dc);
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(window, 5, 5), RED_PIXEL);
  EXPECT_EQ(session.pixel(window, 50, 50), BLACK);
}

TEST_F(Painting, DefaultEraseFillsWithTheClassBrush) {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = DefWindowProc;
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wndClass.lpszClassName = "White";
  RegisterClass(&wndClass);
  const HWND window = MakePopup(0, 0, 40, 40, 0, WS_VISIBLE, "White");
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(window, 20, 20), WHITE);
  EXPECT_GT(session.backend().window(window)->presentCount, 0);
}

// A child's device context has the child's origin and is clipped to its
// client area within its parent's.
TEST_F(Painting, ChildDeviceContextsDrawInTheirOwnPlace) {
  const HWND window = MakePopup(0, 0, 100, 100);
  const HWND child = MakeChild(window, 1, 80, 10, 40, 40);  // sticks out of the parent
  session.pumpUntilIdle();
  HDC dc = GetDC(child);
  for (int x = 0; x < 40; ++x) SetPixel(dc, x, 0, RED);
  EXPECT_EQ(SetPixel(dc, -1, 0, RED), static_cast<COLORREF>(-1));
  ReleaseDC(child, dc);
  EXPECT_EQ(session.pixel(window, 80, 10), RED_PIXEL);
  EXPECT_EQ(session.pixel(child, 19, 0), RED_PIXEL);
  EXPECT_NE(session.pixel(window, 79, 10), RED_PIXEL);
  EXPECT_EQ(ReleaseDC(child, dc), 0);
}

// Drawing reaches the desktop when the program next waits.
TEST_F(Painting, ChangedSurfacesArePresentedWhenTheLoopWaits) {
  const HWND window = MakePopup(0, 0, 50, 50);
  session.pump(20);
  const int presents = session.backend().window(window)->presentCount;
  session.pump(20);
  EXPECT_EQ(session.backend().window(window)->presentCount, presents);
  HDC dc = GetDC(window);
  SetPixel(dc, 1, 1, RED);
  ReleaseDC(window, dc);
  session.pump(20);
  EXPECT_EQ(session.backend().window(window)->presentCount, presents + 1);
  EXPECT_EQ(session.backend().window(window)->surface->pixel(1, 1), RED_PIXEL);
}

// A program whose timer work takes longer than the period never lets the
// loop wait; what it draws reaches the desktop all the same.
TEST_F(Painting, DrawingIsPresentedWhenTimersKeepTheLoopBusy) {
  const HWND window = MakePopup(0, 0, 50, 50);
  session.pumpUntilIdle();
  int ticks = 0;
  log.answer = [&](HWND target, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (target != window || message != WM_TIMER) return std::nullopt;
    HDC dc = GetDC(window);
    SetPixel(dc, ticks % 50, 0, RED);
    ReleaseDC(window, dc);
    ++ticks;
    session.backend().advanceClock(40);
    return 0;
  };
  SetTimer(window, 1, 1, nullptr);
  const int presents = session.backend().window(window)->presentCount;
  session.pump(400);
  EXPECT_GE(ticks, 9);
  EXPECT_GE(session.backend().window(window)->presentCount - presents, ticks - 1);
}

// The desktop losing the window's picture asks for a fresh paint, the
// background erased at once.
TEST_F(Painting, ExposedWindowsArePaintedAgain) {
  const HWND window = MakePopup(0, 0, 50, 50);
  session.pumpUntilIdle();
  log.clear();
  platform::InputEvent exposed;
  exposed.kind = platform::EventKind::Exposed;
  exposed.window = window;
  session.queueEvent(exposed);
  session.pumpUntilIdle();
  EXPECT_EQ(log.numbers({WM_ERASEBKGND, WM_PAINT}, window), (std::vector<UINT>{WM_ERASEBKGND, WM_PAINT}));
}

// What the system uncovers is erased before WM_PAINT, so a procedure that
// draws with GetDC and then leaves the paint to the default keeps its
// drawing; a program's own InvalidateRect leaves the erase to BeginPaint.
TEST_F(Painting, SystemRedrawsEraseAtOnceProgramInvalidationsInBeginPaint) {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = MessageLog::Proc;
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wndClass.lpszClassName = "DrawsThenDefaults";
  RegisterClass(&wndClass);
  const HWND window = MakePopup(0, 0, 50, 50, 0, 0, "DrawsThenDefaults");
  log.answer = [&](HWND target, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (target != window || message != WM_PAINT) return std::nullopt;
    HDC dc = GetDC(window);
    SetPixel(dc, 5, 5, RED);
    ReleaseDC(window, dc);
    return std::nullopt;  // DefWindowProc's BeginPaint and EndPaint
  };
  ShowWindow(window, SW_SHOWNORMAL);
  EXPECT_EQ(log.numbers({WM_ERASEBKGND, WM_PAINT}, window), (std::vector<UINT>{WM_ERASEBKGND}));
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(window, 5, 5), RED_PIXEL);
  EXPECT_EQ(session.pixel(window, 6, 6), WHITE);

  log.clear();
  InvalidateRect(window, nullptr, TRUE);
  session.pumpUntilIdle();
  EXPECT_EQ(log.numbers({WM_ERASEBKGND, WM_PAINT}, window), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
  EXPECT_EQ(session.pixel(window, 5, 5), WHITE);
}

TEST_F(Painting, HiddenWindowsAreNotPaintedUntilShown) {
  const HWND window = MakePopup(0, 0, 50, 50, 0, 0);
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of({WM_PAINT}).empty());
  ShowWindow(window, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), window);
  session.pumpUntilIdle();
  EXPECT_EQ(log.of({WM_PAINT}, window).size(), 1u);
  EXPECT_TRUE(session.backend().window(window)->visible);
}

}  // namespace
