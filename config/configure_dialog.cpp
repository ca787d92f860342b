/*
 * Shows the saver's settings in a dialog and, on OK, reads the controls back, writes the settings
 * out and saves the parameter file. SCREENSAVERCONFIGUREDIALOG passes WM_INITDIALOG to
 * OnInitDialog, which fills the controls from saverSettings, and WM_COMMAND to OnCommand, which
 * picks a handler by control id. The handlers share saverSettings and two button handles, which
 * OnInitDialog has to set before a password command is handled.
 */
#include "config/configure_dialog.h"

#include "params/parameter_file.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "program/program.h"
#include "program/resource_ids.h"

HWND passwordButton = 0;
HWND okButton = 0;

namespace {

// What an empty field, one without a number, or 0 gives.
constexpr UINT FALLBACK_THOUSANDS_PER_PATTERN = 30;
constexpr UINT FALLBACK_POINTS_PER_TICK = 10;

constexpr LPARAM FOCUS_BY_HANDLE = 1;

void OpenBox(HWND dialog, WORD box, DLGPROC procedure) {
  DialogBox(programInstance, MAKEINTRESOURCE(box), dialog, procedure);
}

// A number field as the unsigned 16-bit number the settings keep.
UINT ReadNumberField(HWND dialog, int id, UINT fallback) {
  // No success flag is asked for: a failed read gives 0 as well, and the next line turns 0 into
  // the fallback, so 0 cannot be entered as a value.
  const UINT value = GetDlgItemInt(dialog, id, nullptr, TRUE);
  return value != 0 ? value : fallback;
}

BOOL OnInitDialog(HWND dialog) {
  LoadResourceStrings();
  ReadSettings();
  // Shown in units of POINTS_PER_THOUSAND; a remainder is dropped, so OK gives back whole units
  // only.
  SetDlgItemInt(dialog, IDC_POINTS_PER_PATTERN, static_cast<UINT>(saverSettings.pointsPerPattern / POINTS_PER_THOUSAND),
                FALSE);
  SetDlgItemInt(dialog, IDC_POINTS_PER_TICK, saverSettings.pointsPerTick, FALSE);
  SendDlgItemMessage(dialog, IDC_SWITCH_SOUND, BM_SETCHECK, saverSettings.switchSound, 0);
  SendDlgItemMessage(dialog, IDC_PASSWORD_FLAG, BM_SETCHECK, saverSettings.passwordProtected, 0);
  passwordButton = GetDlgItem(dialog, IDC_CHANGE_PASSWORD);
  EnableWindow(passwordButton, static_cast<BOOL>(saverSettings.passwordProtected));
  okButton = GetDlgItem(dialog, IDOK);
  LoadParameterFile(dialog);
  return TRUE;  // the focus goes to the first tab stop, field 105
}

BOOL OnOk(HWND dialog) {
  const UINT thousands = ReadNumberField(dialog, IDC_POINTS_PER_PATTERN, FALLBACK_THOUSANDS_PER_PATTERN);
  // Holds thousands from here until the multiplication below, because the profile keeps thousands:
  // an entry of 30 is written as 30 and only then becomes 30 * POINTS_PER_THOUSAND in memory.
  // Writing after the multiplication would store the wrong unit.
  saverSettings.pointsPerPattern = static_cast<LONG>(static_cast<DWORD>(thousands));
  saverSettings.pointsPerTick = ReadNumberField(dialog, IDC_POINTS_PER_TICK, FALLBACK_POINTS_PER_TICK);
  saverSettings.switchSound = IsDlgButtonChecked(dialog, IDC_SWITCH_SOUND);
  saverSettings.passwordProtected = IsDlgButtonChecked(dialog, IDC_PASSWORD_FLAG);
  BeginSettingsWrite();
  WriteSetting(resourceStrings.appName, PointsPerPatternKey(), static_cast<UINT>(saverSettings.pointsPerPattern));
  WriteSetting(resourceStrings.appName, PointsPerTickKey(), saverSettings.pointsPerTick);
  WriteSetting(resourceStrings.appName, SwitchSoundKey(), saverSettings.switchSound);
  WriteSetting(resourceStrings.appName, resourceStrings.passwordFlagKey, saverSettings.passwordProtected);
  EndSettingsWrite(dialog);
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
  // Flips bit 0, so 0 becomes 1 and 1 becomes 0; the check box is then set from the flag, which
  // keeps the two in step.
  saverSettings.passwordProtected ^= 1u;
  CheckDlgButton(dialog, IDC_PASSWORD_FLAG, saverSettings.passwordProtected);
  EnableWindow(passwordButton, static_cast<BOOL>(saverSettings.passwordProtected));
  return FALSE;
}

BOOL OnPasswordButton(HWND dialog) {
  // The procedure instance must outlive the modal DialogBox call, so it is freed only after that
  // returns. If none can be made, no dialog opens and the focus stays where it is.
  const DLGPROC procedure = MakeProcInstanceOf(DLGCHANGEPASSWORD, programInstance);
  if (procedure == nullptr) return FALSE;
  DialogBox(programInstance, MAKEINTRESOURCE(IDD_CHANGE_PASSWORD), dialog, procedure);
  FreeProcInstanceOf(procedure);
  // A non-zero lParam makes wParam the handle of the control to focus; unlike a bare SetFocus, the
  // message also updates the default button's border.
  SendMessage(dialog, WM_NEXTDLGCTL, okButton, FOCUS_BY_HANDLE);
  return FALSE;
}

BOOL OnCommand(HWND dialog, WPARAM id) {
  switch (id) {
    case IDOK:
      return OnOk(dialog);
    case IDCANCEL:
      return OnCancel(dialog);
    case IDC_ABOUT:
      OpenBox(dialog, IDD_ABOUT_BOX, DLGINFOBOX);
      return FALSE;
    case IDC_EXPLANATION:
      OpenBox(dialog, IDD_EXPLANATION_BOX, DLGINFOBOX);
      return FALSE;
    case IDC_PARAMETER_LIST:
      OpenBox(dialog, IDD_PARAMETER_LIST, DLGPARAMETERLIST);
      return FALSE;
    case IDC_PASSWORD_FLAG:
      return OnPasswordFlag(dialog);
    case IDC_CHANGE_PASSWORD:
      return OnPasswordButton(dialog);
    default:
      return FALSE;
  }
}

// F1 arrives as the help message; with no help message (its registration
// failed) no message counts as one.
bool IsHelpMessage(UINT message) { return helpMessage != 0 && message == helpMessage; }

}  // namespace

void ResetConfigureDialogState() {
  passwordButton = 0;
  okButton = 0;
}

BOOL SCREENSAVERCONFIGUREDIALOG(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    default:
      // helpMessage is a run-time value and cannot be a case label, so it is tested after the
      // fixed messages.
      if (IsHelpMessage(message)) OpenBox(dialog, IDD_EXPLANATION_BOX, DLGINFOBOX);
      return FALSE;
  }
}
