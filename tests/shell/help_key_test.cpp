#include <gtest/gtest.h>

#include <vector>

#include "params/resource_strings.h"
#include "platform/testing/headless_session.h"
#include "program/program.h"
#include "resources/resources.h"
#include "shell/help_key.h"

namespace {

constexpr LRESULT NEXT_FILTER_ANSWER = 42;

// The filter installed before the help key: it answers 42 and counts its calls.
int nextFilterCalls = 0;
LRESULT NextFilter(int, WPARAM, LPARAM) {
  ++nextFilterCalls;
  return NEXT_FILTER_ANSWER;
}

LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

class HelpKey : public ::testing::Test {
 protected:
  HelpKey() {
    nextFilterCalls = 0;
    helpMessage = 0;
    helpHookInstance = nullptr;
    nextHook = nullptr;
    RegisterProgramResources();
    resourceStrings = {};
    LoadAppName();
    SetWindowsHook(WH_MSGFILTER, NextFilter);
    WNDCLASS windowClass = {};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = programInstance;
    windowClass.lpszClassName = "HelpKeyTestWindow";
    RegisterClass(&windowClass);
    dialog =
        CreateWindow("HelpKeyTestWindow", "", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, 0, 0, programInstance, nullptr);
    group = CreateWindow("HelpKeyTestWindow", "", WS_CHILD | WS_VISIBLE, 5, 5, 150, 80, dialog, 0, programInstance,
                         nullptr);
    control =
        CreateWindow("HelpKeyTestWindow", "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, group, 0, programInstance, nullptr);
  }
  ~HelpKey() override {
    RemoveHelpKey();
    UnhookWindowsHook(WH_MSGFILTER, NextFilter);
  }

  // Runs a message through the filter chain as a modal loop of this kind would.
  LRESULT Filter(int code, HWND window, UINT message, WPARAM wParam) {
    MSG record = {window, message, wParam, 0, 0, {0, 0}};
    return CallMsgFilter(&record, code);
  }
  // The windows that received the help message since the last call.
  std::vector<HWND> HelpMessagesPosted() {
    std::vector<HWND> targets;
    MSG message;
    while (helpMessage != 0 && PeekMessage(&message, 0, helpMessage, helpMessage, PM_REMOVE)) {
      targets.push_back(message.hwnd);
    }
    return targets;
  }

  platform::testing::HeadlessSession session;
  HWND dialog = 0;
  HWND group = 0;    // a child of the dialog
  HWND control = 0;  // a child of the group
};

// The help message is registered under the application name, so other
// modules that register that name get the same number.
TEST_F(HelpKey, RegistersTheHelpMessageUnderTheApplicationName) {
  InstallHelpKey(programInstance);
  EXPECT_NE(helpMessage, 0);
  EXPECT_EQ(helpMessage, RegisterWindowMessage(resourceStrings.appName));
}

// F1 pressed in a control goes to the nearest window that is not a child,
// however deep the control sits, and the dialog box does not see the key.
TEST_F(HelpKey, F1InADialogIsPostedToTheDialogBox) {
  InstallHelpKey(programInstance);
  for (const HWND window : {control, group, dialog}) {
    EXPECT_EQ(Filter(MSGF_DIALOGBOX, window, WM_KEYDOWN, VK_F1), TRUE);
    EXPECT_EQ(HelpMessagesPosted(), std::vector<HWND>{dialog});
  }
  EXPECT_EQ(nextFilterCalls, 0);
}

// Everything but an F1 key-down of a dialog box: negative codes and other
// messages go down the chain unchanged; other modal loops (positive codes)
// get 0 without the chain being called. Nothing is posted.
TEST_F(HelpKey, OtherMessagesAndLoops) {
  struct FilterCase {
    const char* name;
    int code;
    HWND window;
    UINT message;
    WPARAM wParam;
    bool passedDown;
  };
  InstallHelpKey(programInstance);
  const std::vector<FilterCase> cases = {
      {"negative code", -1, control, WM_KEYDOWN, VK_F1, true},
      {"menu loop", MSGF_MENU, control, WM_KEYDOWN, VK_F1, false},
      {"scroll bar loop", MSGF_SCROLLBAR, control, WM_KEYDOWN, 'A', false},
      {"another key", MSGF_DIALOGBOX, control, WM_KEYDOWN, VK_F10, true},
      {"F1 released", MSGF_DIALOGBOX, control, WM_KEYUP, VK_F1, true},
      {"F1 with Alt", MSGF_DIALOGBOX, control, WM_SYSKEYDOWN, VK_F1, true},
      {"character 'p' (0x70)", MSGF_DIALOGBOX, control, WM_CHAR, 0x70, true},
      {"F1 without a window", MSGF_DIALOGBOX, 0, WM_KEYDOWN, VK_F1, true},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    nextFilterCalls = 0;
    const LRESULT answer = Filter(c.code, c.window, c.message, c.wParam);
    // CallMsgFilter reports a non-zero answer as TRUE.
    EXPECT_EQ(answer, c.passedDown ? TRUE : FALSE);
    EXPECT_EQ(nextFilterCalls, c.passedDown ? 1 : 0);
    EXPECT_TRUE(HelpMessagesPosted().empty());
  }
}

TEST_F(HelpKey, HookFunctionReturnsTheChainsAnswerUnchanged) {
  InstallHelpKey(programInstance);
  MSG record = {control, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
  EXPECT_EQ(HELPMESSAGEFILTERHOOKFUNCTION(-1, 0, reinterpret_cast<LPARAM>(&record)), NEXT_FILTER_ANSWER);
  EXPECT_EQ(HELPMESSAGEFILTERHOOKFUNCTION(MSGF_DIALOGBOX, 0, reinterpret_cast<LPARAM>(&record)), NEXT_FILTER_ANSWER);
  EXPECT_EQ(HELPMESSAGEFILTERHOOKFUNCTION(MSGF_MENU, 0, reinterpret_cast<LPARAM>(&record)), 0);
}

// Without a help message no hook goes in: F1 reaches the filter before it
// and is processed normally; removing the help key changes nothing.
TEST_F(HelpKey, FailedRegistrationInstallsNoHook) {
  resourceStrings.appName[0] = '\0';  // a name that cannot be registered
  InstallHelpKey(programInstance);
  EXPECT_EQ(helpMessage, 0);
  EXPECT_EQ(Filter(MSGF_DIALOGBOX, control, WM_KEYDOWN, VK_F1), TRUE);
  EXPECT_EQ(nextFilterCalls, 1);
  RemoveHelpKey();
  EXPECT_EQ(Filter(MSGF_DIALOGBOX, control, WM_KEYDOWN, VK_F1), TRUE);
  EXPECT_EQ(nextFilterCalls, 2);
}

TEST_F(HelpKey, RemovingTheHelpKeyTakesTheHookOut) {
  InstallHelpKey(programInstance);
  RemoveHelpKey();
  EXPECT_EQ(Filter(MSGF_DIALOGBOX, control, WM_KEYDOWN, VK_F1), TRUE);
  EXPECT_EQ(nextFilterCalls, 1);
  EXPECT_TRUE(HelpMessagesPosted().empty());
}

}  // namespace
