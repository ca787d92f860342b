#include "password/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "params/resource_strings.h"
#include "params/settings.h"
#include "password/scramble.h"
#include "platform/kernel/procedure_instances.h"
#include "platform/kernel/resources.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "resources/resources.h"
#include "tests/shell/saver_flow.h"
#include "tests/support/dialog_template_checks.h"

namespace {

using saver_testing::SaverFlow;

// The prompt and the notice by what they must do: Tab goes from the field
// to OK and Cancel, Enter presses OK, the procedures find their field and
// the icon they fill in, and the controls lie inside and apart.
TEST(PasswordDialogTemplates, DoWhatTheLockNeeds) {
  RegisterProgramResources();
  using template_testing::Kind;
  struct Expected {
    WORD id;
    std::vector<int> tabOrder;
    std::vector<template_testing::Addressed> addressed;
  };
  const DWORD frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const std::vector<Expected> dialogs = {
      {IDD_PASSWORD_PROMPT,
       {IDC_PASSWORD, IDOK, IDCANCEL},
       {{IDC_PASSWORD, Kind::PasswordField}, {IDOK, Kind::Button}, {IDCANCEL, Kind::Button}, {IDC_ICON, Kind::Icon}}},
      {IDD_WRONG_PASSWORD_NOTICE, {IDOK}, {{IDC_ICON, Kind::Icon}, {IDOK, Kind::Button}}},
  };
  for (const Expected& expected : dialogs) {
    SCOPED_TRACE(testing::Message() << "template " << expected.id);
    const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(expected.id);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "<ケルミナの壁紙>");  // replaced when the dialog opens
    EXPECT_EQ(dialog->style, frame);
    EXPECT_EQ(dialog->fontFace, "ＭＳ ゴシック");
    EXPECT_EQ(template_testing::TabOrder(*dialog), expected.tabOrder);
    EXPECT_EQ(template_testing::DefaultButton(*dialog), IDOK);
    template_testing::ExpectAddressedControls(*dialog, expected.addressed);
    template_testing::ExpectControlsInsideAndApart(*dialog);
    template_testing::ExpectFieldsLabelled(*dialog);
    for (const platform::DialogItemTemplate& item : dialog->items) {
      if (item.id == IDC_ICON) {
        EXPECT_EQ(item.text, "") << "the icon is set when the dialog opens";
      }
    }
  }
}

LRESULT OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// PromptForPassword called on its own, owned by a plain full-screen window.
class Prompt : public SaverFlow {
 protected:
  Prompt() {
    WNDCLASS ownerClass = {};
    ownerClass.lpfnWndProc = OwnerProc;
    ownerClass.hInstance = programInstance;
    ownerClass.lpszClassName = "PromptOwner";
    RegisterClass(&ownerClass);
    owner = CreateWindow("PromptOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, session.backend().screenWidth(),
                         session.backend().screenHeight(), 0, 0, programInstance, nullptr);
  }
  ~Prompt() override { platform::SetProcInstanceFailureForTests(false); }

  HWND Edit() const { return GetDlgItem(PasswordDialog(), IDC_PASSWORD); }

  HWND owner = 0;
};

// The flag is the one the lock took from the profile file; only a non-zero
// value brings up the prompt.
TEST_F(Prompt, AsksOnlyWhenTheProfileSaysProtected) {
  struct FlagCase {
    const char* stored;  // null: no key
    bool asks;
  };
  for (const FlagCase c : {FlagCase{nullptr, false}, FlagCase{"0", false}, FlagCase{"1", true}, FlagCase{"7", true}}) {
    SCOPED_TRACE(c.stored ? c.stored : "no key");
    WritePrivateProfileString(resourceStrings.appName, resourceStrings.passwordFlagKey, c.stored,
                              resourceStrings.profileFileName);
    TakePasswordLock();
    bool asked = false;
    session.then(
        [this, &asked] {
          asked = PasswordDialog() != 0;
          session.pressKey(VK_ESCAPE);
        },
        20);
    EXPECT_EQ(PromptForPassword(owner), c.asks ? 0 : 1);
    EXPECT_EQ(asked, c.asks);
    if (!c.asks) session.pump(100);  // the unused action runs and its Esc goes nowhere
  }
}

// The prompt opens centred on the screen with the program's title, the
// exclamation icon, the focus in the edit and Close greyed.
// The saver shown in a window to be watched locks nothing: its override
// wins over the profile's flag.
TEST_F(Prompt, AnOverriddenFlagWinsOverTheProfile) {
  WritePrivateProfileString(resourceStrings.appName, resourceStrings.passwordFlagKey, "1",
                            resourceStrings.profileFileName);
  settingOverrides.passwordProtected = 0;
  TakePasswordLock();
  settingOverrides = {};
  EXPECT_EQ(PromptForPassword(owner), 1);
  EXPECT_EQ(PasswordDialog(), 0);
}

TEST_F(Prompt, OpensCentredWithTitleIconAndFocus) {
  Protect("Kelmina");
  bool checked = false;
  session.then(
      [this, &checked] {
        const HWND prompt = PasswordDialog();
        ASSERT_NE(prompt, 0);
        EXPECT_EQ(session.windowText(prompt), dialogTitle);
        RECT rect;
        GetWindowRect(prompt, &rect);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        EXPECT_EQ(rect.left, session.backend().screenWidth() / 2 - width / 2);
        EXPECT_EQ(rect.top, session.backend().screenHeight() / 2 - height / 2);
        EXPECT_EQ(static_cast<HICON>(SendDlgItemMessage(prompt, IDC_ICON, STM_GETICON, 0, 0)),
                  LoadIcon(0, IDI_EXCLAMATION));
        EXPECT_EQ(session.focusWindow(), Edit());
        EXPECT_EQ(session.activeWindow(), prompt);
        EXPECT_EQ(session.backend().window(prompt)->policy.modalFor, owner);
        EXPECT_TRUE(session.backend().window(prompt)->policy.dialog);
        // Asking again for the greyed state answers the state it already had.
        EXPECT_EQ(EnableMenuItem(GetSystemMenu(prompt, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED),
                  MF_DISABLED | MF_GRAYED);
        checked = true;
        session.pressKey(VK_ESCAPE);
      },
      20);
  EXPECT_EQ(PromptForPassword(owner), 0);
  EXPECT_TRUE(checked);
}

// The edit takes 20 bytes; what is typed beyond them is lost, so a password
// of 20 letters is accepted from a longer entry.
TEST_F(Prompt, EditTakesTwentyBytes) {
  Protect("abcdefghijklmnopqrst");
  session.then([this] { session.typeText("abcdefghijklmnopqrstuvwxy"); }, 20);
  int held = -1;
  session.then(
      [this, &held] {
        held = GetWindowTextLength(Edit());
        session.pressKey(VK_RETURN);
      },
      20);
  EXPECT_EQ(PromptForPassword(owner), 1);
  EXPECT_EQ(held, 20);
}

// The lock keeps the flag and the password it took at the start, whatever
// becomes of the profile file: rewritten with another password or without
// protection, or gone.
TEST_F(Prompt, KeepsTheLockTakenAtTheStart) {
  Protect("first");
  const std::filesystem::path profile = session.windowsDirectory() / "quib.ini";
  WritePrivateProfileString(resourceStrings.appName, resourceStrings.passwordFlagKey, "0",
                            resourceStrings.profileFileName);
  char scrambled[21] = "SECOND";
  ScramblePassword(scrambled);
  WritePrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, scrambled,
                            resourceStrings.profileFileName);
  session.then([this] { session.typeText("second\n"); }, 20);
  session.then([this] { session.pressKey(VK_RETURN); }, 50);  // the notice's OK
  EXPECT_EQ(PromptForPassword(owner), 0);

  std::filesystem::rename(profile, session.windowsDirectory() / "quib.ini.away");
  session.then([this] { session.typeText("first\n"); }, 20);
  EXPECT_EQ(PromptForPassword(owner), 1);
}

// The prompt keeps the screen: Close, the task list, the hot key and
// switching windows are not carried out, and it keeps the activation. The notice likewise, except that it
// closes from its system menu; the prompt then ends refused.
TEST_F(Prompt, SystemCommandsThatWouldLeaveTheLockAreSwallowed) {
  Protect("Kelmina");
  const std::vector<WPARAM> held = {SC_CLOSE, SC_TASKLIST, SC_HOTKEY, SC_NEXTWINDOW, SC_PREVWINDOW};
  HWND prompt = 0;
  bool noticeChecked = false;
  session.then(
      [this, &held, &prompt] {
        prompt = PasswordDialog();
        ASSERT_NE(prompt, 0);
        for (const WPARAM command : held) {
          SendMessage(prompt, WM_SYSCOMMAND, command, 0);
          EXPECT_TRUE(IsWindow(prompt)) << std::hex << command;
          EXPECT_EQ(session.activeWindow(), prompt) << std::hex << command;
        }
        // Nor can another window take the activation from it.
        SetActiveWindow(owner);
        EXPECT_EQ(session.activeWindow(), prompt);
        session.typeText("wrong\n");
      },
      20);
  session.then(
      [this, &prompt, &noticeChecked] {
        const HWND notice = session.activeWindow();
        ASSERT_NE(notice, prompt);
        for (const WPARAM command : {SC_TASKLIST, SC_HOTKEY, SC_NEXTWINDOW, SC_PREVWINDOW}) {
          SendMessage(notice, WM_SYSCOMMAND, command, 0);
          EXPECT_TRUE(IsWindow(notice)) << std::hex << command;
          EXPECT_EQ(session.activeWindow(), notice) << std::hex << command;
        }
        noticeChecked = true;
        PostMessage(notice, WM_SYSCOMMAND, SC_CLOSE, 0);
      },
      20);
  EXPECT_EQ(PromptForPassword(owner), 0);
  EXPECT_TRUE(noticeChecked);
  EXPECT_FALSE(IsWindow(prompt));
}

// The keys that make those commands are swallowed with them: Ctrl+Esc, the
// task list's key, cancels the prompt no more than Alt+Tab switches away
// from it; the entry typed before them is still there.
TEST_F(Prompt, SystemKeysLeaveThePromptUp) {
  Protect("Kelmina");
  session.then(
      [this] {
        ASSERT_NE(PasswordDialog(), 0);
        session.typeText("kel");
        session.pressKey(VK_ESCAPE, {.control = true});
        session.pressKey(VK_TAB, {.alt = true});
        session.pressKey(VK_ESCAPE, {.alt = true});
        session.pressKey(VK_F4, {.alt = true});
      },
      20);
  session.then(
      [this] {
        ASSERT_NE(PasswordDialog(), 0);
        EXPECT_EQ(session.activeWindow(), PasswordDialog());
        session.typeText("mina\n");
      },
      20);
  EXPECT_EQ(PromptForPassword(owner), 1);
}

// The answers the two dialogs give the dialog manager for activation and
// system commands, which decide whether the default handling runs.
TEST(PasswordDialogAnswers, ActivationAndSystemCommands) {
  const HWND dialog = 0x0123;
  struct AnswerCase {
    const char* name;
    DLGPROC proc;
    BOOL noticeState;  // noticeOpen for the prompt, noticeClosing for the notice
    UINT message;
    WPARAM wParam;
    BOOL answer;
  };
  const std::vector<AnswerCase> cases = {
      {"prompt keeps activation", DLGGETPASSWORD, 0, WM_ACTIVATE, WA_INACTIVE, TRUE},
      {"prompt keeps activation of the program", DLGGETPASSWORD, 0, WM_ACTIVATEAPP, 0, TRUE},
      {"prompt stays shown active", DLGGETPASSWORD, 0, WM_NCACTIVATE, 0, TRUE},
      {"prompt being activated", DLGGETPASSWORD, 0, WM_ACTIVATE, WA_ACTIVE, FALSE},
      {"prompt gives way to its notice", DLGGETPASSWORD, 1, WM_ACTIVATE, WA_INACTIVE, FALSE},
      {"prompt shown inactive under its notice", DLGGETPASSWORD, 1, WM_NCACTIVATE, 0, FALSE},
      {"prompt holds next window", DLGGETPASSWORD, 0, WM_SYSCOMMAND, SC_NEXTWINDOW, static_cast<BOOL>(dialog)},
      {"prompt holds previous window", DLGGETPASSWORD, 0, WM_SYSCOMMAND, SC_PREVWINDOW, static_cast<BOOL>(dialog)},
      {"prompt under its notice lets next window pass", DLGGETPASSWORD, 1, WM_SYSCOMMAND, SC_NEXTWINDOW, FALSE},
      {"prompt holds close", DLGGETPASSWORD, 1, WM_SYSCOMMAND, SC_CLOSE, TRUE},
      {"prompt holds the task list", DLGGETPASSWORD, 0, WM_SYSCOMMAND, SC_TASKLIST, TRUE},
      {"prompt holds the hot key", DLGGETPASSWORD, 0, WM_SYSCOMMAND, SC_HOTKEY, TRUE},
      {"prompt lets move pass", DLGGETPASSWORD, 0, WM_SYSCOMMAND, SC_MOVE, FALSE},
      {"notice stays shown active", DLGINVALIDPASSWORD, 0, WM_NCACTIVATE, 0, TRUE},
      {"closing notice gives way", DLGINVALIDPASSWORD, 1, WM_NCACTIVATE, 0, FALSE},
      {"notice leaves activation alone", DLGINVALIDPASSWORD, 0, WM_ACTIVATE, WA_INACTIVE, FALSE},
      {"notice holds next window", DLGINVALIDPASSWORD, 0, WM_SYSCOMMAND, SC_NEXTWINDOW, static_cast<BOOL>(dialog)},
      {"notice holds previous window", DLGINVALIDPASSWORD, 1, WM_SYSCOMMAND, SC_PREVWINDOW, static_cast<BOOL>(dialog)},
      {"notice holds the task list", DLGINVALIDPASSWORD, 0, WM_SYSCOMMAND, SC_TASKLIST, TRUE},
      {"notice holds the hot key", DLGINVALIDPASSWORD, 0, WM_SYSCOMMAND, SC_HOTKEY, TRUE},
      {"notice lets close pass", DLGINVALIDPASSWORD, 0, WM_SYSCOMMAND, SC_CLOSE, FALSE},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    noticeOpen = c.proc == DLGGETPASSWORD ? c.noticeState : 0;
    noticeClosing = c.proc == DLGINVALIDPASSWORD ? c.noticeState : 0;
    EXPECT_EQ(c.proc(dialog, c.message, c.wParam, 0), c.answer);
  }
  noticeOpen = 0;
  noticeClosing = 0;
}

// The input method is off while the password edit has the focus, and comes
// back when the focus leaves it, if it had been on.
TEST_F(Prompt, InputMethodIsOffInThePasswordEdit) {
  Protect("Kelmina");
  WINNLSEnableIME(0, TRUE);
  bool backInTheEdit = false;
  session.then(
      [this] {
        EXPECT_FALSE(session.backend().textInput());
        session.pressKey(VK_TAB);
      },
      20);
  session.then(
      [this] {
        EXPECT_NE(session.focusWindow(), Edit());
        EXPECT_TRUE(session.backend().textInput());
        session.pressKey(VK_TAB, {.shift = true});
      },
      20);
  session.then(
      [this, &backInTheEdit] {
        EXPECT_EQ(session.focusWindow(), Edit());
        EXPECT_FALSE(session.backend().textInput());
        backInTheEdit = true;
        session.pressKey(VK_ESCAPE);
      },
      20);
  EXPECT_EQ(PromptForPassword(owner), 0);
  EXPECT_TRUE(backInTheEdit);
}

// Without a procedure instance nothing opens and the saver may not close.
TEST_F(Prompt, NoProcedureInstanceRefuses) {
  Protect("Kelmina");
  platform::SetProcInstanceFailureForTests(true);
  EXPECT_EQ(PromptForPassword(owner), 0);
  EXPECT_EQ(PasswordDialog(), 0);
}

}  // namespace
