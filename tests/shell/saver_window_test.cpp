#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "program/program.h"
#include "shell/saver_window.h"
#include "tests/shell/saver_flow.h"

namespace {

using saver_testing::SaverFlow;

class SaverWindow : public SaverFlow {};

// Movement: protection is off, so the first movement that counts closes the
// saver. The pointer rests at (100, 100) when the saver starts.

struct MoveCase {
  const char* name;
  std::vector<POINT> moves;        // pointer positions, one movement each
  std::optional<size_t> closesAt;  // index of the movement that ends the saver
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class SaverMovement : public SaverFlow, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SaverMovement, CountsOnceMoreThanThreePixelsFromTheAnchor) {
  const MoveCase& c = GetParam();
  size_t movesMade = 0;
  for (const POINT p : c.moves) {
    session.then(
        [this, p, &movesMade] {
          ++movesMade;
          session.mouseMove(p.x, p.y);
        },
        20);
  }
  bool runningAfterAllMoves = false;
  if (!c.closesAt) {
    session.then([this, &runningAfterAllMoves] { runningAfterAllMoves = SaverRunning(); }, 20);
    ThenEndSaver();
  }
  EXPECT_EQ(RunSaver(), 0);
  if (c.closesAt) {
    EXPECT_EQ(movesMade, *c.closesAt + 1);
  } else {
    EXPECT_TRUE(runningAfterAllMoves);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaverMovement,
    ::testing::Values(MoveCase{"FirstMoveOnlyAnchors", {{400, 300}, {402, 301}, {402, 302}}, 2},
                      MoveCase{"ThreeStaysFourCloses", {{100, 100}, {102, 101}, {102, 102}}, 2},
                      MoveCase{"LeftAndUpCountAlike", {{100, 100}, {98, 99}, {97, 99}}, 2},
                      MoveCase{"CreepingAddsUp", {{100, 100}, {101, 100}, {101, 101}, {102, 101}, {103, 101}}, 4},
                      MoveCase{"JitterWithinTheThreshold",
                               {{100, 100}, {103, 100}, {100, 103}, {97, 100}, {100, 97}, {101, 98}},
                               std::nullopt}),
    [](const ::testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.name); });

// Input messages: keys and button presses end the saver at once; releases,
// characters and double clicks never do.

struct InputCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  bool closes;
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class SaverInput : public SaverFlow, public ::testing::WithParamInterface<InputCase> {};

TEST_P(SaverInput, OnlyKeyAndButtonPressesDismiss) {
  const InputCase& c = GetParam();
  bool runningAfterInput = false;
  session.then([&c] { PostMessage(saverWindow, c.message, c.wParam, MAKELONG(START_X, START_Y)); }, 20);
  session.then([this, &runningAfterInput] { runningAfterInput = SaverRunning(); }, 20);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_EQ(runningAfterInput, !c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaverInput,
    ::testing::Values(InputCase{"KeyDown", WM_KEYDOWN, 'A', true}, InputCase{"SysKeyDown", WM_SYSKEYDOWN, 'A', true},
                      InputCase{"LeftButtonDown", WM_LBUTTONDOWN, MK_LBUTTON, true},
                      InputCase{"RightButtonDown", WM_RBUTTONDOWN, MK_RBUTTON, true},
                      InputCase{"MiddleButtonDown", WM_MBUTTONDOWN, MK_MBUTTON, true},
                      InputCase{"KeyUp", WM_KEYUP, 'A', false}, InputCase{"SysKeyUp", WM_SYSKEYUP, 'A', false},
                      InputCase{"Char", WM_CHAR, 'a', false}, InputCase{"LeftButtonUp", WM_LBUTTONUP, 0, false},
                      InputCase{"RightButtonUp", WM_RBUTTONUP, 0, false},
                      InputCase{"MiddleButtonUp", WM_MBUTTONUP, 0, false},
                      InputCase{"LeftDoubleClick", WM_LBUTTONDBLCLK, MK_LBUTTON, false},
                      InputCase{"RightDoubleClick", WM_RBUTTONDBLCLK, MK_RBUTTON, false},
                      InputCase{"MiddleDoubleClick", WM_MBUTTONDBLCLK, MK_MBUTTON, false}),
    [](const ::testing::TestParamInfo<InputCase>& param) { return std::string(param.param.name); });

// A real key press, through the queue and TranslateMessage, ends an
// unprotected saver: the window is gone and the loop's exit value is 0.
TEST_F(SaverWindow, UnprotectedSaverEndsOnTheFirstKey) {
  session.then([this] { session.pressKey(VK_SPACE); }, 500);
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_FALSE(IsWindow(saverWindow));
  EXPECT_EQ(DialogCount(), 0);
}

// The pointer is hidden over the saver once it moves (a move within the
// threshold leaves the saver running).
TEST_F(SaverWindow, CoversTheScreenAsATopmostPopupWithoutPointer) {
  bool checked = false;
  session.then([this] { session.mouseMove(START_X + 1, START_Y); }, 20);
  session.then(
      [this, &checked] {
        RECT rect;
        GetWindowRect(saverWindow, &rect);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, session.backend().screenWidth());
        EXPECT_EQ(rect.bottom, session.backend().screenHeight());
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(saverWindow, GWL_STYLE)) & ~WS_DISABLED, WS_POPUP | WS_VISIBLE);
        EXPECT_NE(static_cast<DWORD>(GetWindowLong(saverWindow, GWL_EXSTYLE)) & WS_EX_TOPMOST, 0u);
        const platform::WindowPolicy& policy = session.backend().window(saverWindow)->policy;
        EXPECT_EQ(policy.frame, platform::WindowFrame::FullScreen);
        EXPECT_EQ(policy.layer, platform::StackingLayer::AboveAll);
        EXPECT_EQ(policy.grab, platform::InputGrab::KeyboardAndPointer);
        EXPECT_FALSE(session.backend().cursorVisible());
        EXPECT_EQ(session.activeWindow(), saverWindow);
        checked = true;
      },
      20);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_TRUE(checked);
}

// The system commands that would start a second saver or close this one are
// answered 0 and change nothing.
TEST_F(SaverWindow, SwallowsCloseAndScreenSaveCommands) {
  bool checked = false;
  session.then(
      [&checked] {
        EXPECT_EQ(SendMessage(saverWindow, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
        EXPECT_EQ(SendMessage(saverWindow, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
        checked = true;
      },
      20);
  bool runningAfterCommands = false;
  session.then([this, &runningAfterCommands] { runningAfterCommands = SaverRunning(); }, 20);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(runningAfterCommands);
}

LRESULT OtherWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// With no prompt up the saver declines to be shown inactive, so another
// window cannot take the activation from it.
TEST_F(SaverWindow, KeepsTheActivation) {
  WNDCLASS otherClass = {};
  otherClass.lpfnWndProc = OtherWindowProc;
  otherClass.hInstance = programInstance;
  otherClass.lpszClassName = "OtherWindow";
  RegisterClass(&otherClass);
  bool checked = false;
  session.then(
      [this, &checked] {
        const HWND other =
            CreateWindow("OtherWindow", "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, 0, 0, programInstance, nullptr);
        SetActiveWindow(other);
        EXPECT_EQ(session.activeWindow(), saverWindow);
        DestroyWindow(other);
        checked = true;
      },
      20);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_TRUE(checked);
}

// A deactivation is a movement test: with no anchor it records one; within
// three pixels of it nothing more happens; farther away it ends the saver.
TEST_F(SaverWindow, DeactivationTestsTheMovementLikeAMove) {
  bool runningAfterTwo = false;
  session.then([] { PostMessage(saverWindow, WM_ACTIVATE, WA_INACTIVE, 0); }, 20);
  session.then(
      [this] {
        EXPECT_EQ(anchorSet, 1);
        EXPECT_EQ(mouseAnchor.x, START_X);
        EXPECT_EQ(mouseAnchor.y, START_Y);
        session.backend().setCursorPos(START_X + 2, START_Y + 1);
        PostMessage(saverWindow, WM_ACTIVATEAPP, 0, 0);
      },
      20);
  session.then(
      [this, &runningAfterTwo] {
        runningAfterTwo = SaverRunning();
        session.backend().setCursorPos(START_X + 2, START_Y + 2);
        PostMessage(saverWindow, WM_ACTIVATEAPP, 0, 0);
      },
      20);
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_TRUE(runningAfterTwo);
}

// A button press moves the pointer one pixel right and up; in the
// bottom-right corner, where it cannot move right and down, one pixel left and up.
TEST_F(SaverWindow, ButtonPressNudgesThePointer) {
  struct NudgeCase {
    POINT pressedAt;
    POINT endsAt;
  };
  const int right = session.backend().screenWidth() - 1;
  const int bottom = session.backend().screenHeight() - 1;
  for (const NudgeCase c : {NudgeCase{{200, 150}, {201, 149}},
                            NudgeCase{{static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)},
                                      {static_cast<std::int16_t>(right - 1), static_cast<std::int16_t>(bottom - 1)}}}) {
    PrepareAnotherRun();
    session.then([this, c] { session.buttonDown(c.pressedAt.x, c.pressedAt.y); }, 20);
    EXPECT_EQ(RunSaver(), 0);
    POINT pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, c.endsAt.x) << c.pressedAt.x << "," << c.pressedAt.y;
    EXPECT_EQ(pointer.y, c.endsAt.y) << c.pressedAt.x << "," << c.pressedAt.y;
  }
}

// The input method is off while the saver runs and comes back on only if it was on.
TEST_F(SaverWindow, KeepsTheInputMethodOffWhileItRuns) {
  for (const BOOL onBefore : {TRUE, FALSE}) {
    PrepareAnotherRun();
    WINNLSEnableIME(0, onBefore);
    bool offWhileRunning = false;
    session.then([this, &offWhileRunning] { offWhileRunning = !session.backend().textInput(); }, 20);
    ThenEndSaver();
    EXPECT_EQ(RunSaver(), 0);
    EXPECT_TRUE(offWhileRunning) << onBefore;
    EXPECT_EQ(session.backend().textInput(), onBefore != 0) << onBefore;
  }
}

TEST_F(SaverWindow, SecondCopyMakesNoWindow) {
  const size_t windowsBefore = session.backend().windows().size();
  EXPECT_EQ(CreateSaverWindow(programInstance, programInstance), 0);
  EXPECT_EQ(saverWindow, 0);
  EXPECT_EQ(session.backend().windows().size(), windowsBefore);
}

}  // namespace
