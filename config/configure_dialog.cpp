#include "config/configure_dialog.h"

#include "config/info_box.h"
#include "config/parameter_list.h"
#include "params/parameter_file.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "password/change_password.h"
#include "shell/help_key.h"
#include "shell/program_instance.h"

HWND passwordButton = 0;
HWND okButton = 0;

namespace {

constexpr int POINTS_PER_PATTERN_FIELD = 105;
constexpr int POINTS_PER_TICK_FIELD = 1000;
constexpr int SWITCH_SOUND_BOX = 106;
constexpr int ABOUT_BUTTON = 102;
constexpr int EXPLANATION_BUTTON = 110;
constexpr int PARAMETER_LIST_BUTTON = 1014;
constexpr int PASSWORD_FLAG_BOX = 108;
constexpr int PASSWORD_BUTTON = 109;

constexpr WORD ABOUT_BOX = 102;
constexpr WORD EXPLANATION_BOX = 103;
constexpr WORD PARAMETER_LIST_DIALOG = 106;
constexpr WORD CHANGE_PASSWORD_DIALOG = 2000;

// What an empty field, one without a number, or 0 gives.
constexpr UINT FALLBACK_THOUSANDS_PER_PATTERN = 30;
constexpr UINT FALLBACK_POINTS_PER_TICK = 10;

constexpr LPARAM FOCUS_BY_HANDLE = 1;

void OpenBox(HWND dialog, WORD box, DLGPROC procedure) {
  DialogBox(programInstance, MAKEINTRESOURCE(box), dialog, procedure);
}

// A number field as the unsigned 16-bit number the settings keep.
UINT ReadNumberField(HWND dialog, int id, UINT fallback) {
  const UINT value = GetDlgItemInt(dialog, id, nullptr, TRUE);
  return value != 0 ? value : fallback;
}

BOOL OnInitDialog(HWND dialog) {
  LoadResourceStrings();
  ReadSettings();
  SetDlgItemInt(dialog, POINTS_PER_PATTERN_FIELD, static_cast<UINT>(saverSettings.pointsPerPattern / POINTS_PER_THOUSAND),
                FALSE);
  SetDlgItemInt(dialog, POINTS_PER_TICK_FIELD, saverSettings.pointsPerTick, FALSE);
  SendDlgItemMessage(dialog, SWITCH_SOUND_BOX, BM_SETCHECK, saverSettings.switchSound, 0);
  SendDlgItemMessage(dialog, PASSWORD_FLAG_BOX, BM_SETCHECK, saverSettings.passwordProtected, 0);
  passwordButton = GetDlgItem(dialog, PASSWORD_BUTTON);
  EnableWindow(passwordButton, static_cast<BOOL>(saverSettings.passwordProtected));
  okButton = GetDlgItem(dialog, IDOK);
  LoadParameterFile(dialog);
  return TRUE;  // the focus goes to the first tab stop, field 105
}

BOOL OnOk(HWND dialog) {
  const UINT thousands = ReadNumberField(dialog, POINTS_PER_PATTERN_FIELD, FALLBACK_THOUSANDS_PER_PATTERN);
  saverSettings.pointsPerPattern = static_cast<LONG>(static_cast<DWORD>(thousands));
  saverSettings.pointsPerTick = ReadNumberField(dialog, POINTS_PER_TICK_FIELD, FALLBACK_POINTS_PER_TICK);
  saverSettings.switchSound = IsDlgButtonChecked(dialog, SWITCH_SOUND_BOX);
  saverSettings.passwordProtected = IsDlgButtonChecked(dialog, PASSWORD_FLAG_BOX);
  WriteSetting(resourceStrings.appName, PointsPerPatternKey(), static_cast<UINT>(saverSettings.pointsPerPattern));
  WriteSetting(resourceStrings.appName, PointsPerTickKey(), saverSettings.pointsPerTick);
  WriteSetting(resourceStrings.appName, SwitchSoundKey(), saverSettings.switchSound);
  WriteSetting(resourceStrings.appName, resourceStrings.passwordFlagKey, saverSettings.passwordProtected);
  saverSettings.pointsPerPattern = saverSettings.pointsPerPattern * POINTS_PER_THOUSAND;
  SaveParameterFile(dialog);
  EndDialog(dialog, 1);
  return TRUE;
}

BOOL OnCancel(HWND dialog) {
  EndDialog(dialog, 0);
  return TRUE;
}

// The flag in memory follows the check box at once, and the password button with it.
BOOL OnPasswordFlag(HWND dialog) {
  saverSettings.passwordProtected ^= 1u;
  CheckDlgButton(dialog, PASSWORD_FLAG_BOX, saverSettings.passwordProtected);
  EnableWindow(passwordButton, static_cast<BOOL>(saverSettings.passwordProtected));
  return FALSE;
}

BOOL OnPasswordButton(HWND dialog) {
  const DLGPROC procedure = MakeProcInstanceOf(DLGCHANGEPASSWORD, programInstance);
  if (procedure == nullptr) return FALSE;
  DialogBox(programInstance, MAKEINTRESOURCE(CHANGE_PASSWORD_DIALOG), dialog, procedure);
  FreeProcInstanceOf(procedure);
  SendMessage(dialog, WM_NEXTDLGCTL, okButton, FOCUS_BY_HANDLE);
  return FALSE;
}

BOOL OnCommand(HWND dialog, WPARAM id) {
  switch (id) {
    case IDOK:
      return OnOk(dialog);
    case IDCANCEL:
      return OnCancel(dialog);
    case ABOUT_BUTTON:
      OpenBox(dialog, ABOUT_BOX, DLGINFOBOX);
      return FALSE;
    case EXPLANATION_BUTTON:
      OpenBox(dialog, EXPLANATION_BOX, DLGINFOBOX);
      return FALSE;
    case PARAMETER_LIST_BUTTON:
      OpenBox(dialog, PARAMETER_LIST_DIALOG, DLGPARAMETERLIST);
      return FALSE;
    case PASSWORD_FLAG_BOX:
      return OnPasswordFlag(dialog);
    case PASSWORD_BUTTON:
      return OnPasswordButton(dialog);
    default:
      return FALSE;
  }
}

// F1 arrives as the help message; with no help message (its registration
// failed) no message counts as one.
bool IsHelpMessage(UINT message) { return helpMessage != 0 && message == helpMessage; }

}  // namespace

BOOL SCREENSAVERCONFIGUREDIALOG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    default:
      if (IsHelpMessage(message)) OpenBox(dialog, EXPLANATION_BOX, DLGINFOBOX);
      return FALSE;
  }
}
