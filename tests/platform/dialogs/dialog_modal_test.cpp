// Modal dialogs: creation failures, the owner's state, nested loops that
// keep every window's messages flowing, the message-filter hooks, the
// answers that keep a dialog open or active, and WM_QUIT.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_testing {
namespace {

using platform::testing::Modifiers;

constexpr UINT OPEN_NESTED = WM_USER + 100;
constexpr UINT HELP_REQUEST = WM_USER + 101;

class DialogModal : public DialogFlow {};

bool IsSmall(HWND dialog) { return GetDlgItem(dialog, SMALL_EDIT) != 0; }

TEST_F(DialogModal, MissingTemplateOrControlClassGivesMinusOne) {
  HWND owner = CreatePlainWindow();
  EXPECT_EQ(RunDialog(MISSING_DIALOG, owner), -1);
  EXPECT_EQ(DialogBox(0, "NoSuchName", owner, RecordingDialogProc), -1);

  platform::DialogTemplate broken;
  broken.cx = 50;
  broken.cy = 20;
  broken.style = WS_POPUP | WS_CAPTION;
  broken.items = {{"NOSUCHCLASS", 1, "", 0, 0, 10, 10, 0}};
  platform::ProgramResources().addDialog(MISSING_DIALOG, broken);
  const std::size_t windowsBefore = session.topLevelWindows().size();
  EXPECT_EQ(RunDialog(MISSING_DIALOG, owner), -1);
  EXPECT_EQ(session.topLevelWindows().size(), windowsBefore);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

// EndDialog inside WM_INITDIALOG: no loop runs (the session would stall
// without a script) and the result comes back.
TEST_F(DialogModal, EndDialogDuringInitReturnsAtOnce) {
  recorder.handler = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
    if (message == WM_INITDIALOG) EndDialog(dialog, 42);
    return std::nullopt;
  };
  EXPECT_EQ(RunDialog(FORM_DIALOG), 42);
  EXPECT_FALSE(IsWindow(recorder.dialog));
}

// Dialog over dialog over a plain window with a timer: the plain window's
// WM_TIMER keeps arriving while the upper loop runs; each owner is disabled
// for its dialog's life and enabled and active again afterwards.
TEST_F(DialogModal, NestedLoopsKeepTimersFlowingAndDisableEachOwner) {
  HWND plain = CreatePlainWindow();
  SetTimer(plain, 1, 10, nullptr);
  HWND form = 0;
  HWND small = 0;
  int nestedResult = 0;
  recorder.handler = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
    if (message == WM_INITDIALOG && IsSmall(dialog)) small = dialog;
    if (message == WM_INITDIALOG && !IsSmall(dialog)) form = dialog;
    if (message != OPEN_NESTED) return std::nullopt;
    nestedResult = DialogBox(0, MAKEINTRESOURCE(SMALL_DIALOG), dialog, RecordingDialogProc);
    return TRUE;
  };
  int ticksWhenNestedOpened = 0;
  Then([&] { PostMessage(form, OPEN_NESTED, 0, 0); });
  Then([&] {
    ASSERT_NE(small, 0);
    ticksWhenNestedOpened = PlainWindowTicks();
    EXPECT_FALSE(IsWindowEnabled(plain));
    EXPECT_FALSE(IsWindowEnabled(form));
    EXPECT_EQ(GetActiveWindow(), small);
  });
  Then([&] { EXPECT_GE(PlainWindowTicks() - ticksWhenNestedOpened, 10); }, 200);
  ThenPress(VK_ESCAPE);
  Then([&] {
    EXPECT_FALSE(IsWindow(small));
    EXPECT_TRUE(IsWindowEnabled(form));
    EXPECT_FALSE(IsWindowEnabled(plain));
    EXPECT_EQ(GetActiveWindow(), form);
  });
  ThenPress(VK_ESCAPE);

  EXPECT_EQ(RunDialog(FORM_DIALOG, plain), IDCANCEL);
  EXPECT_EQ(nestedResult, IDCANCEL);
  EXPECT_TRUE(IsWindowEnabled(plain));
  EXPECT_EQ(GetActiveWindow(), plain);
  KillTimer(plain, 1);
}

// An owner that was disabled before the dialog stays disabled after it.
TEST_F(DialogModal, AnOwnerDisabledBeforeStaysDisabled) {
  HWND plain = CreatePlainWindow();
  EnableWindow(plain, FALSE);
  ThenPress(VK_ESCAPE);
  RunDialog(SMALL_DIALOG, plain);
  EXPECT_FALSE(IsWindowEnabled(plain));
}

struct FilterLog {
  std::vector<int> codes;
  HWND f1Window = 0;
  bool swallowEscape = false;
};
FilterLog filterLog;
HOOKPROC nextFilter = nullptr;

LRESULT RecordingFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0) filterLog.codes.push_back(code);
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) {
    filterLog.f1Window = msg->hwnd;
    PostMessage(GetParent(msg->hwnd), HELP_REQUEST, 0, 0);
    return 1;
  }
  if (filterLog.swallowEscape && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return 1;
  return DefHookProc(code, wParam, lParam, &nextFilter);
}

class MessageFilter : public DialogModal {
 protected:
  MessageFilter() {
    filterLog = {};
    nextFilter = SetWindowsHook(WH_MSGFILTER, RecordingFilter);
  }
  ~MessageFilter() override { UnhookWindowsHook(WH_MSGFILTER, RecordingFilter); }
};

// The filter sees F1 addressed to the edit before the dialog handles it and
// swallows it; the dialog gets what the filter posted. A swallowed Esc
// does not cancel the dialog. Message boxes call the filter
// with their own code.
TEST_F(MessageFilter, SeesKeysBeforeTheControlAndSwallowsThem) {
  int helpRequests = 0;
  recorder.handler = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
    if (message == HELP_REQUEST) ++helpRequests;
    if (message == OPEN_NESTED) {
      filterLog.codes.clear();
      MessageBox(dialog, "text", "caption", MB_OK);
      return TRUE;
    }
    return std::nullopt;
  };
  HWND edit = 0;
  Then([&] { edit = Item(SMALL_EDIT); });
  ThenPress(VK_F1);
  Then([&] { filterLog.swallowEscape = true; });
  ThenPress(VK_ESCAPE);
  Then([&] {
    EXPECT_TRUE(IsWindow(recorder.dialog));
    filterLog.swallowEscape = false;
    PostMessage(recorder.dialog, OPEN_NESTED, 0, 0);
  });
  ThenPress(VK_RETURN);  // closes the message box
  ThenPress(VK_ESCAPE);

  EXPECT_EQ(RunDialog(SMALL_DIALOG), IDCANCEL);
  EXPECT_EQ(filterLog.f1Window, edit);
  EXPECT_EQ(helpRequests, 1);
  ASSERT_FALSE(filterLog.codes.empty());
  EXPECT_EQ(filterLog.codes.front(), MSGF_MESSAGEBOX);
  EXPECT_EQ(filterLog.codes.back(), MSGF_DIALOGBOX);
}

struct CloseCase {
  const char* name;
  BOOL answer;   // the procedure's answer to SC_CLOSE
  bool useKeys;  // Alt+F4, else the desktop's close button
  int result;    // TRUE keeps the dialog, which Enter then ends
};

class SystemClose : public DialogModal, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SystemClose, TrueAnswerToScCloseKeepsTheDialog) {
  const CloseCase& c = GetParam();
  recorder.handler = [&c](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) return c.answer;
    return std::nullopt;
  };
  Then([&] {
    if (c.useKeys) {
      session.pressKey(VK_F4, Modifiers{false, false, true});
    } else {
      session.requestClose(recorder.dialog);
    }
  });
  ThenPress(VK_RETURN, {}, 20);
  EXPECT_EQ(RunDialog(SMALL_DIALOG), c.result);
}

INSTANTIATE_TEST_SUITE_P(Answers, SystemClose,
                         ::testing::Values(CloseCase{"HandledButton", TRUE, false, IDOK},
                                           CloseCase{"HandledKeys", TRUE, true, IDOK},
                                           CloseCase{"DefaultButton", FALSE, false, IDCANCEL},
                                           CloseCase{"DefaultKeys", FALSE, true, IDCANCEL}),
                         [](const ::testing::TestParamInfo<CloseCase>& test) { return std::string(test.param.name); });

// TRUE answers to losing the activation keep the dialog active and in front;
// once it has ended, the activation goes back to the owner all the same,
// before the dialog is destroyed.
TEST_F(DialogModal, TrueAnswersToLosingActivationKeepTheDialogActive) {
  HWND owner = CreatePlainWindow();
  HWND other = CreatePlainWindow();
  HWND activeAtDestroy = 0;
  recorder.handler = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
    if (message == WM_DESTROY) activeAtDestroy = GetActiveWindow();
    if ((message == WM_NCACTIVATE || message == WM_ACTIVATE) && wParam == 0) return TRUE;
    return std::nullopt;
  };
  Then([&] {
    SetActiveWindow(other);
    EXPECT_EQ(GetActiveWindow(), recorder.dialog);
    EXPECT_EQ(session.topLevelWindows().front(), recorder.dialog);
  });
  ThenPress(VK_RETURN);
  EXPECT_EQ(RunDialog(SMALL_DIALOG, owner), IDOK);
  EXPECT_EQ(activeAtDestroy, owner);
  EXPECT_EQ(GetActiveWindow(), owner);
}

// Reactivated, a dialog gives the focus back to the control that had it.
TEST_F(DialogModal, ReactivationRestoresTheFocus) {
  HWND other = CreatePlainWindow();
  int focusAfter = 0;
  Then([&] {
    SetFocus(Item(IDCANCEL));
    SetActiveWindow(other);
    EXPECT_EQ(GetActiveWindow(), other);
    SetActiveWindow(recorder.dialog);
    focusAfter = FocusId();
  });
  ThenPress(VK_ESCAPE);
  RunDialog(FORM_DIALOG);
  EXPECT_EQ(focusAfter, IDCANCEL);
}

// WM_QUIT ends the loop and is posted again for the loop below.
TEST_F(DialogModal, QuitEndsTheLoopAndIsPostedAgain) {
  recorder.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
    if (message == OPEN_NESTED) PostQuitMessage(7);
    return std::nullopt;
  };
  Then([&] { PostMessage(recorder.dialog, OPEN_NESTED, 0, 0); });
  RunDialog(FORM_DIALOG);
  EXPECT_FALSE(IsWindow(recorder.dialog));
  EXPECT_EQ(session.pumpUntilIdle(), std::optional<int>(7));
}

}  // namespace
}  // namespace dialog_testing
