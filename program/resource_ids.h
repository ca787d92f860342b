// The numbers by which the program's resources are known: string table
// entries, dialog templates, the controls in them, the icon and the help
// topic. The templates, the procedures and the tests all take them from
// here. Control ids are per dialog; two dialogs may use the same number.
#pragma once

#include "platform/win16.h"

// String table.
constexpr UINT IDS_PASSWORD_FLAG_KEY = 1000;
constexpr UINT IDS_PROFILE_FILE_NAME = 1001;
constexpr UINT IDS_PASSWORD_SECTION = 1002;
constexpr UINT IDS_PASSWORD_KEY = 1003;
constexpr UINT IDS_PASSWORD_MISMATCH_TEXT = 1004;
constexpr UINT IDS_PASSWORD_CHANGE_CAPTION = 1005;
constexpr UINT IDS_WRONG_OLD_PASSWORD_TEXT = 1006;
constexpr UINT IDS_APP_NAME = 1007;
constexpr UINT IDS_HELP_MEMORY_TEXT = 1008;
constexpr UINT IDS_HELP_FILE_NAME = 1009;

// The program's icon.
constexpr WORD IDI_PROGRAM = 100;

// The topic of "control.hlp" that F1 opens in the password change dialog.
constexpr DWORD IDH_PASSWORD = 9000;

// Dialog templates.
constexpr WORD IDD_ABOUT_BOX = 102;
constexpr WORD IDD_EXPLANATION_BOX = 103;
constexpr WORD IDD_PARAMETER_LIST = 106;
constexpr WORD IDD_EDIT_PARAMETERS = 1003;
constexpr WORD IDD_TEST_DRAWING = 1008;
constexpr WORD IDD_CHANGE_PASSWORD = 2000;
constexpr WORD IDD_PASSWORD_PROMPT = 2001;
constexpr WORD IDD_WRONG_PASSWORD_NOTICE = 2002;
constexpr WORD IDD_CONFIGURE = 2003;

// A control that is never addressed (texts, frames, group boxes).
constexpr int IDC_STATIC = -1;

// The configure dialog.
constexpr int IDC_POINTS_PER_PATTERN = 105;
constexpr int IDC_SWITCH_SOUND = 106;
constexpr int IDC_ABOUT = 102;
constexpr int IDC_PASSWORD_FLAG = 108;
constexpr int IDC_CHANGE_PASSWORD = 109;
constexpr int IDC_EXPLANATION = 110;
constexpr int IDC_POINTS_PER_TICK = 1000;
constexpr int IDC_PARAMETER_LIST = 1014;

// The parameter list dialog; the test drawing button also in the edit dialog.
constexpr int IDC_ADD = 1003;
constexpr int IDC_TEST_DRAWING = 1008;
constexpr int IDC_LIST = 1010;
constexpr int IDC_DELETE = 1012;
constexpr int IDC_CHANGE = 1016;

// The parameter edit dialog.
constexpr int IDC_SCALE = 1004;
constexpr int IDC_A = 1005;
constexpr int IDC_B = 1006;
constexpr int IDC_C = 1007;

// The test drawing dialog.
constexpr int IDC_DRAWING_WINDOW = 1009;

// The password change dialog.
constexpr int IDC_OLD_PASSWORD_LABEL = 100;
constexpr int IDC_NEW_PASSWORD_LABEL = 101;
constexpr int IDC_RETYPED_PASSWORD_LABEL = 102;
constexpr int IDC_OLD_PASSWORD = 104;
constexpr int IDC_NEW_PASSWORD = 105;
constexpr int IDC_RETYPED_PASSWORD = 106;

// The password prompt; the icon also in the wrong-password notice.
constexpr int IDC_PASSWORD_LABEL = 103;
constexpr int IDC_PASSWORD = 107;
constexpr int IDC_ICON = 108;
