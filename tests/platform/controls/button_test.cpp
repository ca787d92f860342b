/*
 * Drives BUTTON controls in a headless session with mouse and keyboard input and checks what they
 * tell their parent and what they paint. The parent's window procedure records each WM_COMMAND in
 * a list shared by the tests, which the fixture empties for each new test. Input is queued through
 * the session, so a test pumps until idle before it looks at the list or at pixels. Messages sent
 * with SendMessage, such as BM_SETSTYLE, take effect at once, but their repainting also waits for
 * the pump.
 */
#include "platform/controls/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/style_painter.h"
#include "platform/testing/headless_session.h"

namespace platform {
namespace {

constexpr char PARENT_CLASS[] = "ButtonTestParent";
constexpr int BUTTON_ID = 106;
constexpr int WIDTH = 100;
constexpr int HEIGHT = 28;

struct Command {
  WPARAM id;
  HWND control;
  WORD code;
  // The check state at the moment of the notification, which shows whether the button toggled
  // before or after it told the parent.
  LRESULT checkWhenNotified;
};

// Static, because a window procedure is a plain function and can't reach the fixture.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    // In the Win16 form of WM_COMMAND, lParam carries the control in its low word and the
    // notification code in its high word, and wParam is the id alone.
    const HWND control = static_cast<HWND>(LOWORD(lParam));
    Commands().push_back({wParam, control, HIWORD(lParam), SendMessage(control, BM_GETCHECK, 0, 0)});
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    WNDCLASS parentClass{};
    parentClass.lpfnWndProc = ParentProc;
    parentClass.lpszClassName = PARENT_CLASS;
    RegisterClass(&parentClass);
    parent = CreateWindow(PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 40, 30, 300, 200, 0, 0, 0, nullptr);
    // Comes after the parent is created, so neither an earlier test nor the creation itself leaves
    // entries behind.
    Commands().clear();
  }

  HWND Create(DWORD type, const char* text = "OK", int x = 10, int y = 10, int width = WIDTH, int height = HEIGHT,
              int id = BUTTON_ID) {
    return CreateWindow("BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | type, x, y, width, height, parent,
                        static_cast<HMENU>(id), 0, nullptr);
  }

  // The session takes mouse positions on the screen, while the tests think in positions within the
  // control.
  POINT OnScreen(HWND window, int x, int y) {
    POINT point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    ClientToScreen(window, &point);
    return point;
  }

  // The click comes from the key going up, and only for the window with the focus, so the focus is
  // set first and both halves of the keystroke are sent.
  void PressSpace(HWND button) {
    SetFocus(button);
    session.keyDown(VK_SPACE, {}, " ");
    session.keyUp(VK_SPACE);
    session.pumpUntilIdle();
  }

  // As a member it is constructed before the constructor's body runs, so the session exists by the
  // time the class is registered and the parent created.
  testing::HeadlessSession session;
  HWND parent = 0;
};

TEST_F(ButtonTest, AClickSendsTheIdAndTheButtonWithBnClickedToTheParent) {
  const HWND button = Create(BS_PUSHBUTTON);
  session.clickControl(button);
  session.pumpUntilIdle();
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].id, BUTTON_ID);
  EXPECT_EQ(Commands()[0].control, button);
  EXPECT_EQ(Commands()[0].code, BN_CLICKED);
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ButtonTest, ReleasingOutsideIsNoClickAndComingBackMakesItOneAgain) {
  const HWND button = Create(BS_PUSHBUTTON);
  const POINT inside = OnScreen(button, 50, 14);
  // The button is 100 wide, so x = 150 is 50 pixels past its right edge, at the same height.
  const POINT outside = OnScreen(button, 150, 14);
  session.buttonDown(inside.x, inside.y);
  session.mouseMove(outside.x, outside.y);
  session.buttonUp(outside.x, outside.y);
  session.pumpUntilIdle();
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(GetCapture(), 0);

  session.buttonDown(inside.x, inside.y);
  session.mouseMove(outside.x, outside.y);
  session.mouseMove(inside.x, inside.y);
  session.buttonUp(inside.x, inside.y);
  session.pumpUntilIdle();
  EXPECT_EQ(Commands().size(), 1u);
}

// The automatic box goes from 0 to 1 and back to 0, and each notification must already see the new
// state. The manual box starts at y = 60, clear of the first one, which ends at 38.
TEST_F(ButtonTest, AnAutomaticCheckBoxTogglesBeforeItNotifies) {
  const HWND automatic = Create(BS_AUTOCHECKBOX, "auto");
  const HWND manual = Create(BS_CHECKBOX, "manual", 10, 60, WIDTH, HEIGHT, BUTTON_ID + 1);
  session.clickControl(automatic);
  session.clickControl(automatic);
  session.clickControl(manual);
  session.pumpUntilIdle();
  ASSERT_EQ(Commands().size(), 3u);
  EXPECT_EQ(Commands()[0].checkWhenNotified, 1);
  EXPECT_EQ(Commands()[1].checkWhenNotified, 0);
  EXPECT_EQ(Commands()[2].id, BUTTON_ID + 1);
  EXPECT_EQ(Commands()[2].checkWhenNotified, 0);  // the program checks it itself
  SendMessage(manual, BM_SETCHECK, 1, 0);
  EXPECT_EQ(SendMessage(manual, BM_GETCHECK, 0, 0), 1);
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButtonWhenReleased) {
  const HWND check = Create(BS_AUTOCHECKBOX, "auto");
  PressSpace(check);
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].checkWhenNotified, 1);

  SetFocus(check);
  session.keyDown(VK_SPACE, {}, " ");
  // Lets the button take the key down while it still has the focus; otherwise the later key up
  // would prove nothing.
  session.pumpUntilIdle();
  SetFocus(0);  // the focus leaves before Space comes up: no click
  session.keyUp(VK_SPACE);
  session.pumpUntilIdle();
  EXPECT_EQ(Commands().size(), 1u);
  EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 1);
}

// The group box fills the whole 300 x 200 parent and so covers the check box, yet the click must
// find the check box.
TEST_F(ButtonTest, GroupBoxesTakeNoInputAndLetClicksThroughToTheControlsInside) {
  const HWND group = Create(BS_GROUPBOX, "group", 0, 0, 300, 200, 99);
  const HWND check = Create(BS_AUTOCHECKBOX, "inside", 20, 40);
  PressSpace(group);
  EXPECT_TRUE(Commands().empty());
  session.clickControl(check);
  session.pumpUntilIdle();
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0].control, check);
}

TEST_F(ButtonTest, TheDialogCodeFollowsTheStyleThatBmSetStyleGives) {
  const struct {
    DWORD type;
    UINT code;
  } cases[] = {
      {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {BS_CHECKBOX, DLGC_BUTTON},
      {BS_AUTOCHECKBOX, DLGC_BUTTON},
      {BS_GROUPBOX, DLGC_STATIC},
  };
  for (const auto& c : cases) {
    const HWND button = Create(c.type);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(c.code)) << c.type;
    DestroyWindow(button);
  }
  const HWND button = Create(BS_PUSHBUTTON);
  SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(DLGC_BUTTON | DLGC_DEFPUSHBUTTON));
  // The mask keeps the tab stop and the type bits: BM_SETSTYLE may replace the type but must leave
  // the window's other style bits alone.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & (WS_TABSTOP | BS_TYPEMASK),
            WS_TABSTOP | BS_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, TheDefaultFrameIsPaintedAndTakenAwayByBmSetStyle) {
  const HWND button = Create(BS_DEFPUSHBUTTON);
  session.pumpUntilIdle();
  // One pixel in from the left edge at half height: the default frame is painted there, and
  // without it the light edge of the button takes its place.
  EXPECT_EQ(session.pixel(button, 1, HEIGHT / 2), LookColours::FRAME);
  SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  session.pumpUntilIdle();
  EXPECT_EQ(session.pixel(button, 1, HEIGHT / 2), LookColours::HIGHLIGHT);
}

TEST_F(ButtonTest, ADisabledButtonShowsGreyTextAndTakesNoClick) {
  const HWND button = Create(BS_PUSHBUTTON, "OK");
  EnableWindow(button, FALSE);
  session.clickControl(button);
  session.pumpUntilIdle();
  EXPECT_TRUE(Commands().empty());
  int grey = 0;
  int black = 0;
  // Stays 4 pixels away from each edge, so that the dark lines of the frame aren't counted as
  // text. Each comparison adds 0 or 1.
  for (int y = 4; y < HEIGHT - 4; ++y) {
    for (int x = 4; x < WIDTH - 4; ++x) {
      grey += session.pixel(button, x, y) == LookColours::GRAY_TEXT;
      black += session.pixel(button, x, y) == LookColours::TEXT;
    }
  }
  EXPECT_GT(grey, 0);
  EXPECT_EQ(black, 0);
}

}  // namespace
}  // namespace platform
