#include "config/info_box.h"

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
