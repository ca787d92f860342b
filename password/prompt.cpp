/*
 * Decides whether the saver may close. TakePasswordLock copies the flag and the scrambled password
 * into the lock, and has to run before PromptForPassword, which works from that copy and not from
 * the profile file. The prompt is a modal dialog that ends with 1 for a matching entry and 0
 * otherwise; a wrong entry first runs the notice as a second modal dialog on top of it. Both
 * dialogs hold on to the activation, and noticeOpen and noticeClosing mark the moments when they
 * must let it go.
 */
#include "password/prompt.h"

#include <cstdint>

#include "params/resource_strings.h"
#include "params/settings.h"
#include "password/scramble.h"
#include "platform/core/cp932.h"
#include "program/program.h"
#include "program/resource_ids.h"

BOOL noticeOpen = 0;
BOOL promptImeWasOn = 0;
BOOL noticeClosing = 0;
const std::string dialogTitle = platform::Utf8ToCp932("ケルミナの壁紙");

BOOL lockProtected = 0;
// Must hold PASSWORD_BUFFER bytes, the size TakePasswordLock passes for it; that constant is
// defined further down.
char lockPassword[21] = "";

namespace {

constexpr WPARAM PASSWORD_LIMIT = 20;
constexpr int PASSWORD_BUFFER = PASSWORD_LIMIT + 1;

// A non-zero answer from a dialog procedure means the message was handled, so the handle serves as
// TRUE.
BOOL DialogHandle(HWND dialog) { return static_cast<BOOL>(dialog); }

void SetIcon(HWND dialog, LPCSTR systemIcon) {
  SendDlgItemMessage(dialog, IDC_ICON, STM_SETICON, LoadIcon(0, systemIcon), 0);
}

// Places the dialog in the middle of the screen, in the 16-bit arithmetic
// the program has always used.
void CentreOnScreen(HWND dialog) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  const auto screenWidth = static_cast<std::int16_t>(GetSystemMetrics(SM_CXSCREEN));
  const auto screenHeight = static_cast<std::int16_t>(GetSystemMetrics(SM_CYSCREEN));
  // The size is taken negative so that the two halves can be added: a dialog 200 wide on a screen
  // 640 wide gets x = 320 + (-100) = 220.
  const auto negativeWidth = static_cast<std::int16_t>(frame.left - frame.right);
  const auto negativeHeight = static_cast<std::int16_t>(frame.top - frame.bottom);
  const auto x = static_cast<std::int16_t>(screenWidth / 2 + negativeWidth / 2);
  const auto y = static_cast<std::int16_t>(screenHeight / 2 + negativeHeight / 2);
  MoveWindow(dialog, x, y, frame.right - frame.left, frame.bottom - frame.top, FALSE);
}

BOOL OnInitPrompt(HWND dialog) {
  SetIcon(dialog, IDI_EXCLAMATION);
  SetWindowText(dialog, dialogTitle.c_str());
  CentreOnScreen(dialog);
  PostMessage(GetDlgItem(dialog, IDC_PASSWORD), EM_LIMITTEXT, PASSWORD_LIMIT, 0);
  ShowWindow(dialog, SW_SHOWNORMAL);
  // Changes only this dialog's own copy of the system menu, which EndRefused drops again.
  // OnPromptSysCommand also stops SC_CLOSE itself.
  EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
  return TRUE;  // the focus goes to the first tab stop, the password edit
}

// The input method stays off while the password edit has the focus.
BOOL OnPasswordEditNotification(WORD notification) {
  if (notification == EN_SETFOCUS) {
    promptImeWasOn = WINNLSEnableIME(0, FALSE);
  } else if (notification == EN_KILLFOCUS) {
    if (promptImeWasOn != 0) WINNLSEnableIME(0, TRUE);
  }
  return FALSE;
}

// Ends the prompt with "may not close"; the standard system menu comes back.
BOOL EndRefused(HWND dialog) {
  GetSystemMenu(dialog, TRUE);
  EndDialog(dialog, 0);
  return FALSE;
}

void ShowWrongPasswordNotice(HWND prompt) {
  // Set before the notice takes the activation: the prompt is told of the loss at that moment, and
  // OnPromptActivation would otherwise answer it as handled.
  noticeOpen = 1;
  const DLGPROC procedure = MakeProcInstanceOf(DLGINVALIDPASSWORD, programInstance);
  // Without a procedure the notice is skipped, but the entry is still refused, as OnPromptOk ends
  // the prompt afterwards either way.
  if (procedure != nullptr) {
    DialogBox(programInstance, MAKEINTRESOURCE(IDD_WRONG_PASSWORD_NOTICE), prompt, procedure);
    FreeProcInstanceOf(procedure);
  }
  noticeOpen = 0;
}

// Compares the scrambled entry with the password the lock took at the start.
BOOL OnPromptOk(HWND dialog) {
  char entry[PASSWORD_BUFFER];
  GetDlgItemText(dialog, IDC_PASSWORD, entry, PASSWORD_BUFFER);
  ScramblePassword(entry);
  if (lstrcmpi(lockPassword, entry) == 0) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  ShowWrongPasswordNotice(dialog);
  // Each prompt allows one try; another needs a new call of PromptForPassword.
  return EndRefused(dialog);
}

BOOL OnPromptCommand(HWND dialog, WPARAM id, LPARAM lParam) {
  switch (id) {
    case IDC_PASSWORD:
      return OnPasswordEditNotification(HIWORD(lParam));
    case IDOK:
      return OnPromptOk(dialog);
    case IDCANCEL:
      return EndRefused(dialog);
    default:
      return FALSE;
  }
}

// A loss of activation is answered as handled, so the prompt keeps the
// screen, except while the notice runs over it.
BOOL OnPromptActivation(WPARAM wParam) { return wParam == 0 && noticeOpen == 0 ? TRUE : FALSE; }

BOOL OnPromptSysCommand(HWND dialog, WPARAM command) {
  switch (command) {
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
      // TRUE or the handle keeps the command from its default action. While the notice is open,
      // the two window-switching commands are let through.
      return noticeOpen == 0 ? DialogHandle(dialog) : FALSE;
    case SC_CLOSE:
    case SC_TASKLIST:
    case SC_HOTKEY:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL OnInitNotice(HWND dialog) {
  // The previous notice left this at 1; back at 0, it makes OnNoticeNcActivate hold the activation
  // until a command arrives.
  noticeClosing = 0;
  SetIcon(dialog, IDI_HAND);
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetWindowText(dialog, dialogTitle.c_str());
  return TRUE;  // the focus goes to OK, the only tab stop
}

// Any command ends the notice: OK, Enter, Esc, or Close from its system menu.
BOOL OnNoticeCommand(HWND dialog) {
  // Must be set before EndDialog, so that the deactivation that comes with closing is no longer
  // held back.
  noticeClosing = 1;
  EndDialog(dialog, 1);
  return TRUE;
}

BOOL OnNoticeNcActivate(WPARAM wParam) { return wParam == 0 && noticeClosing == 0 ? TRUE : FALSE; }

BOOL OnNoticeSysCommand(HWND dialog, WPARAM command) {
  // SC_CLOSE is not listed, unlike in the prompt: the default handling turns it into an IDCANCEL
  // command, which ends the notice.
  switch (command) {
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
      return DialogHandle(dialog);
    case SC_TASKLIST:
    case SC_HOTKEY:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void TakePasswordLock() {
  // An override decides whenever it is present, even as 0; otherwise the profile's flag does, with
  // 0 for a missing key. Either way the result is 0 or 1. The names in resourceStrings must be
  // loaded by now.
  lockProtected = settingOverrides.passwordProtected
                      ? *settingOverrides.passwordProtected != 0
                      : GetPrivateProfileInt(resourceStrings.appName, resourceStrings.passwordFlagKey, 0,
                                             resourceStrings.profileFileName) != 0;
  GetPrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, "", lockPassword,
                          PASSWORD_BUFFER, resourceStrings.profileFileName);
}

BOOL PromptForPassword(HWND window) {
  const HINSTANCE instance = GetWindowWord(window, GWW_HINSTANCE);
  if (lockProtected == 0) return 1;
  const DLGPROC procedure = MakeProcInstanceOf(DLGGETPASSWORD, instance);
  // A prompt that cannot be shown counts as a refusal.
  if (procedure == nullptr) return 0;
  const int result = DialogBox(instance, MAKEINTRESOURCE(IDD_PASSWORD_PROMPT), window, procedure);
  FreeProcInstanceOf(procedure);
  // DialogBox answers -1 when it cannot create the dialog, so only the exact 1 from OnPromptOk
  // lets the saver close.
  return result == 1 ? 1 : 0;
}

void ResetPromptState() {
  noticeOpen = 0;
  promptImeWasOn = 0;
  noticeClosing = 0;
  lockProtected = 0;
  lockPassword[0] = '\0';
}

BOOL DLGGETPASSWORD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitPrompt(dialog);
    case WM_COMMAND:
      return OnPromptCommand(dialog, wParam, lParam);
    // These three share a handler because a wParam of 0 means loss of activation in each of them.
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
      return OnPromptActivation(wParam);
    case WM_SYSCOMMAND:
      return OnPromptSysCommand(dialog, wParam);
    default:
      return FALSE;
  }
}

BOOL DLGINVALIDPASSWORD(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitNotice(dialog);
    case WM_COMMAND:
      return OnNoticeCommand(dialog);
    case WM_NCACTIVATE:
      return OnNoticeNcActivate(wParam);
    case WM_SYSCOMMAND:
      return OnNoticeSysCommand(dialog, wParam);
    default:
      return FALSE;
  }
}
