/*
 * Edits the parameter store's current set as text in four fields. OnInitDialog formats the set
 * into the fields; OK and the test button both go through TakeFields, which parses the fields and
 * makes them the current set, the one the test drawing then shows.
 */
#include "config/edit_parameters.h"

#include "config/parameter_text.h"
#include "params/parameter_store.h"
#include "program/program.h"
#include "program/resource_ids.h"

namespace {

void ShowField(HWND dialog, int id, double value) {
  char text[FIELD_TEXT_SIZE];
  // Six digits after the point are kept, so 0.1234567 shows as 0.123457, and OK stores that
  // rounded value even if the field was not touched.
  FormatFieldText(text, value);
  SetDlgItemText(dialog, id, text);
}

double ReadField(HWND dialog, int id, double fallback) {
  char text[FIELD_READ_SIZE];
  // Longer text is cut to fit the buffer. "12abc" then reads as 12, while "abc" gives the
  // fallback.
  GetDlgItemText(dialog, id, text, sizeof text);
  return ReadFieldValue(text, fallback);
}

// The fields' values become the current set.
void TakeFields(HWND dialog) {
  double scale, A, B, C;
  ReadParameterFields(dialog, scale, A, B, C);
  SetCurrentParameters(scale, A, B, C);
}

BOOL OnInitDialog(HWND dialog) {
  const ParameterSet set = GetCurrentParameters();
  ShowField(dialog, IDC_SCALE, set.scale);
  ShowField(dialog, IDC_A, set.A);
  ShowField(dialog, IDC_B, set.B);
  ShowField(dialog, IDC_C, set.C);
  return TRUE;
}

BOOL OnOk(HWND dialog) {
  TakeFields(dialog);
  EndDialog(dialog, IDOK);
  return TRUE;
}

// Puts nothing back: values taken by an earlier test drawing remain the store's current set. The
// parameter list's lines do not change, since its dialog inserts a line only on IDOK.
BOOL OnCancel(HWND dialog) {
  EndDialog(dialog, IDCANCEL);
  return TRUE;
}

// Draws the typed values; the fields keep their text and the dialog stays open.
BOOL OnTestDrawing(HWND dialog) {
  TakeFields(dialog);
  DialogBox(programInstance, MAKEINTRESOURCE(IDD_TEST_DRAWING), dialog, DLGTESTDRAWING);
  return TRUE;
}

BOOL OnCommand(HWND dialog, WPARAM id) {
  switch (id) {
    case IDOK:
      return OnOk(dialog);
    case IDCANCEL:
      return OnCancel(dialog);
    case IDC_TEST_DRAWING:
      return OnTestDrawing(dialog);
    default:
      return FALSE;
  }
}

}  // namespace

void ReadParameterFields(HWND dialog, double& scale, double& A, double& B, double& C) {
  scale = ReadField(dialog, IDC_SCALE, FIELD_FALLBACKS.scale);
  A = ReadField(dialog, IDC_A, FIELD_FALLBACKS.A);
  B = ReadField(dialog, IDC_B, FIELD_FALLBACKS.B);
  C = ReadField(dialog, IDC_C, FIELD_FALLBACKS.C);
}

BOOL DLGEDITPARAMETERS(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    default:
      return FALSE;
  }
}
