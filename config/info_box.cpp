// DLGINFOBOX: the procedure of the About box (template 102) and the
// explanation box (template 103), information boxes with one button.
#include "program/program.h"

BOOL DLGINFOBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (wParam != IDOK && wParam != IDCANCEL) return FALSE;
      EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}
