// The parameter list dialog (template 106, "パラメータリスト操作"), whose
// procedure is DLGPARAMETERLIST: every stored parameter set as one numbered
// line of its list box, with test drawing, Delete, Add and Change. While it
// is open the lines are the working copy of the list; OK rewrites the
// store's list from them, Cancel leaves it.
#include <cstdint>

#include "config/parameter_text.h"
#include "params/parameter_store.h"
#include "program/program.h"
#include "program/resource_ids.h"

namespace {

LRESULT SendToList(HWND dialog, UINT message, LRESULT position = 0, LPARAM lParam = 0) {
  return SendMessage(GetDlgItem(dialog, IDC_LIST), message, static_cast<WPARAM>(position), lParam);
}

LRESULT LineCount(HWND dialog) { return SendToList(dialog, LB_GETCOUNT); }
LRESULT SelectedLine(HWND dialog) { return SendToList(dialog, LB_GETCURSEL); }
void SelectLine(HWND dialog, LRESULT position) { SendToList(dialog, LB_SETCURSEL, position); }
void RemoveLine(HWND dialog, LRESULT position) { SendToList(dialog, LB_DELETESTRING, position); }

// The set that the line at position holds; the fallbacks for a line that
// cannot be had or read.
ParameterSet ReadLine(HWND dialog, LRESULT position) {
  char line[LIST_LINE_SIZE] = "";
  SendToList(dialog, LB_GETTEXT, position, reinterpret_cast<LPARAM>(line));
  return ReadListLine(line);
}

void AppendLine(HWND dialog, int number, const ParameterSet& set) {
  char line[LIST_LINE_SIZE];
  FormatListLine(line, number, set);
  SendToList(dialog, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
}

void InsertLine(HWND dialog, LRESULT position, const ParameterSet& set) {
  char line[LIST_LINE_SIZE];
  FormatListLine(line, static_cast<int>(position + 1), set);
  SendToList(dialog, LB_INSERTSTRING, position, reinterpret_cast<LPARAM>(line));
}

// The current set for test drawing, Add and Change: the selected line's set,
// or on an empty list the store's next set.
void PreFill(HWND dialog) {
  if (LineCount(dialog) < 1) {
    NextParameterSet();
    return;
  }
  const ParameterSet set = ReadLine(dialog, SelectedLine(dialog));
  SetCurrentParameters(set.scale, set.A, set.B, set.C);
}

BOOL OnInitDialog(HWND dialog) {
  const std::int16_t count = BeginEnumeration();
  SendToList(dialog, LB_RESETCONTENT);
  for (std::int16_t i = 0; i < count; ++i) {
    NextParameterSet();
    AppendLine(dialog, i + 1, GetCurrentParameters());
  }
  SelectLine(dialog, 0);
  return TRUE;
}

// The store's list becomes the lines (the store counts the first 254).
BOOL OnOk(HWND dialog) {
  const LRESULT count = LineCount(dialog);
  ResetParameterList(0);
  for (LRESULT i = 0; i < count; ++i) {
    const ParameterSet set = ReadLine(dialog, i);
    AppendParameterSet(set.scale, set.A, set.B, set.C);
  }
  EndDialog(dialog, IDOK);
  return TRUE;
}

BOOL OnCancel(HWND dialog) {
  EndDialog(dialog, IDCANCEL);
  return TRUE;
}

BOOL OnTestDrawing(HWND dialog) {
  PreFill(dialog);
  DialogBox(programInstance, MAKEINTRESOURCE(IDD_TEST_DRAWING), dialog, DLGTESTDRAWING);
  return TRUE;
}

// Add appends the edited set as the last line; Change replaces the selected
// line. On an empty list both add. The new line is selected.
BOOL OnAddOrChange(HWND dialog, WPARAM command) {
  if (LineCount(dialog) < 1) command = IDC_ADD;
  PreFill(dialog);
  if (DialogBox(programInstance, MAKEINTRESOURCE(IDD_EDIT_PARAMETERS), dialog, DLGEDITPARAMETERS) != IDOK) {
    return TRUE;
  }
  LRESULT position = 0;
  if (command == IDC_ADD) {
    position = LineCount(dialog);
  } else {
    position = SelectedLine(dialog);
    RemoveLine(dialog, position);
  }
  InsertLine(dialog, position, GetCurrentParameters());
  SelectLine(dialog, position);
  return TRUE;
}

// Renumbers the lines from position `from` on: each is read, numbered anew,
// taken out and appended, so that they come back in their order.
void RenumberFrom(HWND dialog, LRESULT from, LRESULT count) {
  for (LRESULT k = from; k < count; ++k) {
    const ParameterSet set = ReadLine(dialog, from);
    RemoveLine(dialog, from);
    AppendLine(dialog, static_cast<int>(k + 1), set);
  }
}

BOOL OnDelete(HWND dialog) {
  if (LineCount(dialog) < 0) {
    SelectLine(dialog, 0);
    return TRUE;
  }
  LRESULT selected = SelectedLine(dialog);
  RemoveLine(dialog, selected);
  const LRESULT count = LineCount(dialog);
  if (selected >= count) selected = count - 1;
  if (selected < 1) selected = 0;
  RenumberFrom(dialog, selected, count);
  SelectLine(dialog, selected);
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
    case IDC_ADD:
    case IDC_CHANGE:
      return OnAddOrChange(dialog, id);
    case IDC_DELETE:
      return OnDelete(dialog);
    default:
      return FALSE;
  }
}

}  // namespace

BOOL DLGPARAMETERLIST(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    default:
      return FALSE;
  }
}
