#include "config/test_drawing.h"

#include <gtest/gtest.h>

#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ConfigFlow;
using config_testing::TEST_DRAWING_CAPTION;

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t FIRST_COLOUR = 0x00F800;  // colour 1
constexpr std::uint32_t MARKER = 0xFF00FF;

class TestDrawing : public ConfigFlow {
 protected:
  int RunTestDrawing() { return DialogBox(programInstance, MAKEINTRESOURCE(IDD_TEST_DRAWING), 0, DLGTESTDRAWING); }
  HWND Dialog() const { return Window(TEST_DRAWING_CAPTION); }
  HWND Area() const { return GetDlgItem(Dialog(), IDC_DRAWING_WINDOW); }
  std::uint32_t AreaPixel(int x, int y) const { return session.pixel(Area(), x, y); }
  RECT AreaRect() const {
    RECT rect;
    GetClientRect(Area(), &rect);
    return rect;
  }
  void Mark(int x, int y) {
    HDC dc = GetDC(Area());
    SetPixel(dc, x, y, RGB(0xFF, 0x00, 0xFF));
    ReleaseDC(Area(), dc);
  }
};

// With A = B = C = 0 the orbit stays at (0, 0), which the plotter puts in
// the middle of the drawing window: one pixel in the first colour on black.
TEST_F(TestDrawing, ClearsTheAreaAndDrawsTheCurrentSet) {
  SetCurrentParameters(40.0, 0.0, 0.0, 0.0);
  Then(
      [this] {
        ASSERT_NE(Dialog(), 0);
        const RECT area = AreaRect();
        EXPECT_EQ(area.left, 0);
        EXPECT_EQ(area.top, 0);
        EXPECT_EQ(testArea.right, area.right);
        EXPECT_EQ(testArea.bottom, area.bottom);
        EXPECT_EQ(AreaPixel(area.right / 2, area.bottom / 2), FIRST_COLOUR);
        EXPECT_EQ(AreaPixel(area.right / 4, area.bottom / 4), BLACK);
        EXPECT_GT(testCounter, 0);
        EXPECT_EQ(testCounter % 80, 0);
        session.clickControl(GetDlgItem(Dialog(), IDOK));
      },
      200);
  EXPECT_EQ(RunTestDrawing(), 1);
}

// The caption above the drawing window shows the set, drawn in text over
// the dialog's background.
TEST_F(TestDrawing, CaptionIsDrawnAboveTheDrawingWindow) {
  SetCurrentParameters(40.0, 1.0, 1.0, 1.0);
  Then(
      [this] {
        RECT window;
        GetWindowRect(Area(), &window);
        POINT top = {window.left, window.top};
        ScreenToClient(Dialog(), &top);
        int dark = 0;
        for (int y = 5; y < top.y; ++y) {
          for (int x = 5; x < 200; ++x) dark += session.pixel(Dialog(), x, y) == BLACK ? 1 : 0;
        }
        EXPECT_GT(dark, 20);
        EXPECT_EQ(session.pixel(Dialog(), 2, 2), 0xFFFFFF);  // transparent: the background stays around the text
        session.pressKey(VK_ESCAPE);
      },
      100);
  EXPECT_EQ(RunTestDrawing(), 2);
}

// Without points per tick nothing is drawn, and every tick clears again.
TEST_F(TestDrawing, NoPointsPerTickOnlyClears) {
  saverSettings.pointsPerTick = 0;
  SetCurrentParameters(40.0, 0.0, 0.0, 0.0);
  Then(
      [this] {
        EXPECT_EQ(AreaPixel(AreaRect().right / 2, AreaRect().bottom / 2), BLACK);
        Mark(10, 10);
        EXPECT_EQ(AreaPixel(10, 10), MARKER);
      },
      100);
  Then(
      [this] {
        EXPECT_EQ(AreaPixel(10, 10), BLACK);
        EXPECT_EQ(testCounter, 0);
        session.pressKey(VK_ESCAPE);
      },
      50);
  EXPECT_EQ(RunTestDrawing(), 2);
}

// A paint (the dialog uncovered, say) starts the drawing over: the area is
// cleared on the next tick and the orbit starts again from (0, 0) in colour 1.
TEST_F(TestDrawing, EveryPaintStartsTheDrawingOver) {
  SetCurrentParameters(20.0, 4.0, 0.25, 0.1);
  LONG before = 0;
  Then(
      [this, &before] {
        before = testCounter;
        EXPECT_GT(plotState.colourIndex, 1);
        Mark(3, 3);
        InvalidateRect(Dialog(), nullptr, TRUE);
      },
      800);
  Then([this, &before] {
    EXPECT_LT(testCounter, before / 2);
    EXPECT_EQ(AreaPixel(3, 3), BLACK);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunTestDrawing(), 2);
  // Colour 1 lasts 2199 points inside the area, more than were drawn since the paint.
  EXPECT_EQ(plotState.colourIndex, 1);
}

}  // namespace
