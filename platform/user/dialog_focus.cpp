/*
 * Keeps a dialog's focus and its highlighted default button in step, and finds the control a
 * keyboard move leads to. DialogState remembers the last focus, the default id and the button now
 * shown as default. SetDialogFocus moves the focus and ends in FollowFocus, which restyles buttons
 * only when the focus differs from the remembered one. The searches walk the controls in dialog
 * order and wrap around, over the whole dialog for tab stops and inside one group for group items.
 */
#include "platform/user/dialog_focus.h"

#include <vector>

#include "platform/user/dialog_controls.h"
#include "platform/user/dialog_state.h"
#include "platform/win16/messages.h"
#include "platform/win16/user.h"

namespace platform {

namespace {

// Start 0 sits in the low word and end 0xFFFF in the high word.
constexpr LPARAM SELECT_ALL = MAKELONG(0, 0xFFFF);

bool IsGroupStart(HWND control) { return (static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & WS_GROUP) != 0; }

int IndexOf(const std::vector<HWND>& controls, HWND control) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i] == control) return static_cast<int>(i);
  }
  return -1;
}

// The remainder keeps the sign of the index, so -1 of 5 is first -1, then 4 after adding the
// count. The count must not be 0.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

// The control at an index IndexOf or Wrapped gave, which is never negative.
HWND ControlAt(const std::vector<HWND>& controls, int index) { return controls[static_cast<std::size_t>(index)]; }

HWND DefaultButton(HWND dialog, const DialogState& state) {
  if (!state.hasDefaultId) return 0;
  HWND button = GetDlgItem(dialog, state.defaultId);
  return IsPushButton(button) ? button : 0;
}

void ShowAsDefault(HWND dialog, DialogState& state, HWND button) {
  if (state.shownDefault == button) return;
  // The old button may have been destroyed since it was highlighted, so it is checked before it is
  // sent a message.
  if (state.shownDefault != 0 && IsWindow(state.shownDefault) && IsChild(dialog, state.shownDefault)) {
    SendMessage(state.shownDefault, BM_SETSTYLE, static_cast<WPARAM>(BS_PUSHBUTTON), TRUE);
  }
  state.shownDefault = button;
  if (button != 0) SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>(BS_DEFPUSHBUTTON), TRUE);
}

// The default that goes with a focus window: the focused push button, else the DM_SETDEFID one.
HWND DefaultFor(HWND dialog, const DialogState& state, HWND focus) {
  return IsPushButton(focus) ? focus : DefaultButton(dialog, state);
}

HWND FocusInDialog(HWND dialog) {
  HWND focus = GetFocus();
  return focus != 0 && IsChild(dialog, focus) ? focus : 0;
}

}  // namespace

void SetDialogFocus(HWND dialog, HWND control) {
  if (control == 0) return;
  SetFocus(control);
  if (DialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, SELECT_ALL);
  FollowFocus(dialog);
}

void FollowFocus(HWND dialog) {
  DialogState* state = FindDialog(dialog);
  HWND focus = FocusInDialog(dialog);
  // When the focus is outside the dialog the remembered control stays, ready for
  // RestoreDialogFocus.
  if (state == nullptr || focus == 0 || focus == state->focus) return;
  state->focus = focus;
  ShowAsDefault(dialog, *state, DefaultFor(dialog, *state, focus));
}

// Records the focus without touching the default button, unlike FollowFocus.
void SaveDialogFocus(HWND dialog) {
  DialogState* state = FindDialog(dialog);
  HWND focus = FocusInDialog(dialog);
  if (state != nullptr && focus != 0) state->focus = focus;
}

void RestoreDialogFocus(HWND dialog) {
  DialogState* state = FindDialog(dialog);
  if (state == nullptr) return;
  HWND saved = state->focus;
  if (saved != 0 && IsWindow(saved) && IsChild(dialog, saved) && CanTakeFocus(saved)) {
    SetFocus(saved);
    return;
  }
  SetDialogFocus(dialog, NextTabStop(dialog, 0, false));
}

void SetDefaultId(HWND dialog, int id) {
  DialogState* state = FindDialog(dialog);
  if (state == nullptr) return;
  state->defaultId = id;
  state->hasDefaultId = true;
  // A focused push button keeps the highlight; the new id shows once the focus moves to another
  // kind of control.
  ShowAsDefault(dialog, *state, DefaultFor(dialog, *state, FocusInDialog(dialog)));
}

LRESULT GetDefaultId(HWND dialog) {
  const DialogState* state = FindDialog(dialog);
  if (state == nullptr || !state->hasDefaultId) return 0;
  return MAKELONG(static_cast<WORD>(state->defaultId), static_cast<WORD>(DC_HASDEFID));
}

HWND NextTabStop(HWND dialog, HWND from, bool previous) {
  const std::vector<HWND> controls = DialogControls(dialog);
  const int count = static_cast<int>(controls.size());
  const int found = IndexOf(controls, DirectChildOf(dialog, from));
  // With no starting control, forward starts at -1 so that the first step reaches index 0, and
  // backward starts at 0 so that it reaches the last.
  const int start = found >= 0 ? found : (previous ? 0 : -1);
  const int step = previous ? -1 : 1;
  // Running k up to count tries the starting control last, so a lone tab stop finds itself.
  for (int k = 1; k <= count; ++k) {
    HWND candidate = ControlAt(controls, Wrapped(start + step * k, count));
    if (IsTabStop(candidate)) return candidate;
  }
  return 0;
}

HWND NextGroupItem(HWND dialog, HWND from, bool previous) {
  const std::vector<HWND> controls = DialogControls(dialog);
  const int at = IndexOf(controls, DirectChildOf(dialog, from));
  if (at < 0) return 0;
  int first = at;
  while (first > 0 && !IsGroupStart(ControlAt(controls, first))) --first;
  // The group runs from the nearest WS_GROUP control at or before this one, or from index 0, up to
  // the next WS_GROUP control.
  int end = at + 1;
  while (end < static_cast<int>(controls.size()) && !IsGroupStart(ControlAt(controls, end))) ++end;
  const int size = end - first;
  const int step = previous ? -1 : 1;
  for (int k = 1; k < size; ++k) {
    // In a group at indexes 3 to 6, a forward step from 6 wraps 4 to 0 and lands on 3.
    HWND candidate = ControlAt(controls, first + Wrapped(at - first + step * k, size));
    if (CanTakeFocus(candidate) && !(DialogCode(candidate) & DLGC_STATIC)) return candidate;
  }
  return ControlAt(controls, at);
}

}  // namespace platform
