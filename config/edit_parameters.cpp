#include "config/edit_parameters.h"

#include "config/parameter_text.h"
#include "config/test_drawing.h"
#include "params/parameter_store.h"
#include "shell/program_instance.h"

namespace {

constexpr int SCALE_FIELD = 1004;
constexpr int A_FIELD = 1005;
constexpr int B_FIELD = 1006;
constexpr int C_FIELD = 1007;
constexpr int TEST_DRAWING_BUTTON = 1008;
constexpr WORD TEST_DRAWING_DIALOG = 1008;

void ShowField(HWND dialog, int id, double value) {
  char text[FIELD_TEXT_SIZE];
  FormatFieldText(text, value);
  SetDlgItemText(dialog, id, text);
}

double ReadField(HWND dialog, int id, double fallback) {
  char text[FIELD_READ_SIZE];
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
  ShowField(dialog, SCALE_FIELD, set.scale);
  ShowField(dialog, A_FIELD, set.A);
  ShowField(dialog, B_FIELD, set.B);
  ShowField(dialog, C_FIELD, set.C);
  return TRUE;
}

BOOL OnOk(HWND dialog) {
  TakeFields(dialog);
  EndDialog(dialog, IDOK);
  return TRUE;
}

BOOL OnCancel(HWND dialog) {
  EndDialog(dialog, IDCANCEL);
  return TRUE;
}

// Draws the typed values; the fields keep their text and the dialog stays open.
BOOL OnTestDrawing(HWND dialog) {
  TakeFields(dialog);
  DialogBox(programInstance, MAKEINTRESOURCE(TEST_DRAWING_DIALOG), dialog, DLGTESTDRAWING);
  return TRUE;
}

BOOL OnCommand(HWND dialog, WPARAM id) {
  switch (id) {
    case IDOK:
      return OnOk(dialog);
    case IDCANCEL:
      return OnCancel(dialog);
    case TEST_DRAWING_BUTTON:
      return OnTestDrawing(dialog);
    default:
      return FALSE;
  }
}

}  // namespace

void ReadParameterFields(HWND dialog, double& scale, double& A, double& B, double& C) {
  scale = ReadField(dialog, SCALE_FIELD, FIELD_FALLBACKS.scale);
  A = ReadField(dialog, A_FIELD, FIELD_FALLBACKS.A);
  B = ReadField(dialog, B_FIELD, FIELD_FALLBACKS.B);
  C = ReadField(dialog, C_FIELD, FIELD_FALLBACKS.C);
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
