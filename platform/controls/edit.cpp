/*
 * Runs the edit field's window procedure over one EditState per window, which is created on
 * WM_CREATE and erased on WM_DESTROY; a message that finds no state goes to DefWindowProc. Typed
 * bytes and the Delete key become edits of the EditTextBuffer, and the Outcome of each edit passes
 * to Report, which repaints and tells the parent. Mouse points become byte positions through an
 * EditLayout, built anew from the client rectangle and style at each use, so a resize leaves
 * nothing stale. SendMessage to the parent runs before the handler returns, so handlers notify
 * last and do not touch the state afterwards.
 */
#include "platform/controls/edit.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_look.h"
#include "platform/controls/edit_text_buffer.h"
#include "platform/controls/window_states.h"
#include "platform/core/cp932.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/win16.h"

namespace platform {

namespace {

// The dialog manager is asked to leave characters and arrow keys to the field and is told that it
// understands EM_SETSEL. DLGC_WANTTAB is not among the flags, so Tab stays with the dialog's
// navigation.
constexpr UINT DIALOG_CODE = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
constexpr WORD NO_SELECTION = 0xFFFF;  // EM_SETSEL start -1

struct EditState {
  EditTextBuffer buffer;
  bool focused = false;
  bool selecting = false;  // the left button is held after a press in the field
};

WindowStates<EditState>& States() { return StatesOf<EditState>(); }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

EditLayout LayoutOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const DWORD style = StyleOf(window);
  return EditLayout(DialogFont(), {client.left, client.top, client.right, client.bottom}, (style & WS_BORDER) != 0,
                    (style & ES_PASSWORD) != 0);
}

// Without ES_AUTOHSCROLL the text may grow only as long as it fits the field.
EditTextBuffer::FitTest FitTestOf(HWND window) {
  // An empty test means no width check: the buffer then applies its byte limit alone.
  if (StyleOf(window) & ES_AUTOHSCROLL) return {};
  // The layout is captured by value, so the test does not refer to a local that is gone when the
  // buffer calls it.
  return [layout = LayoutOf(window)](std::string_view text) { return layout.fits(text); };
}

// The x is taken as a signed 16-bit number because a captured pointer can be left of the window: a
// low word of 0xFFFB means -5, not 65531.
std::size_t PositionAt(HWND window, const EditState& state, LPARAM point) {
  const int x = static_cast<std::int16_t>(LOWORD(point));
  return LayoutOf(window).positionAt(state.buffer.text(), x);
}

std::optional<EditTextBuffer::Move> MoveForKey(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return EditTextBuffer::Move::CharLeft;
    case VK_RIGHT:
      return EditTextBuffer::Move::CharRight;
    case VK_HOME:
      return EditTextBuffer::Move::Home;
    case VK_END:
      return EditTextBuffer::Move::End;
    default:
      return std::nullopt;
  }
}

void Repaint(HWND window) { InvalidateRect(window, nullptr, FALSE); }

void Notify(HWND window, WORD code) {
  HWND parent = GetParent(window);
  if (parent == 0) return;
  // The 16-bit form of WM_COMMAND: the control's id in wParam, the window handle in the low word
  // of lParam and the code in the high word.
  SendMessage(parent, WM_COMMAND, GetWindowWord(window, GWW_ID), MAKELONG(window, code));
}

// The notifications of an edit go last, as the parent may do anything in
// answer, destroying the edit included.
void Report(HWND window, EditTextBuffer::Outcome outcome) {
  if (outcome.changed) {
    Repaint(window);
    Notify(window, EN_UPDATE);
    if (IsWindow(window)) Notify(window, EN_CHANGE);
  }
  // Not an alternative to the branch above: an insertion that was cut short has both changed the
  // text and been refused, so the parent gets all three codes.
  if (outcome.refused && IsWindow(window)) Notify(window, EN_MAXTEXT);
}

LRESULT OnCreate(HWND window, LPARAM lParam) {
  EditState& state = States().create(window);
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  // The initial text goes straight into the buffer, so the byte limit does not cut it and the
  // parent gets no notification while the window is being created.
  if (create != nullptr && create->lpszName != nullptr) state.buffer.setText(create->lpszName);
  return 0;
}

void OnPaint(HWND window, const EditState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (DeviceContext* context = FindDeviceContext(dc)) {
    Painter painter(*context);
    const EditTextBuffer& buffer = state.buffer;
    // The look holds a view of the buffer's text, not a copy, so the buffer must stay unchanged
    // until PaintEdit returns.
    const EditLook look{buffer.text(),
                        buffer.selectionStart(),
                        buffer.selectionEnd(),
                        buffer.caret(),
                        (StyleOf(window) & WS_BORDER) != 0,
                        state.focused,
                        IsWindowEnabled(window) != 0};
    PaintEdit(painter, DialogFont(), LayoutOf(window), look);
  }
  EndPaint(window, &paint);
}

void EndSelecting(EditState& state) {
  if (!state.selecting) return;
  // Cleared before the capture is released, so that a message handled during the release already
  // finds the selecting over.
  state.selecting = false;
  ReleaseCapture();
}

void OnFocus(HWND window, EditState& state, bool focused) {
  state.focused = focused;
  // Losing the focus in the middle of a drag ends it here, as the button may be released
  // elsewhere; otherwise later mouse moves would go on extending the selection.
  if (!focused) EndSelecting(state);
  Repaint(window);
  Notify(window, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void OnChar(HWND window, EditState& state, WPARAM character) {
  if (!IsWindowEnabled(window)) return;
  // Each WM_CHAR brings one byte. A double-byte character takes two messages, and the buffer keeps
  // the first byte until the second comes.
  Report(window, state.buffer.typeByte(LOBYTE(character), FitTestOf(window)));
}

void OnKeyDown(HWND window, EditState& state, WPARAM key) {
  if (!IsWindowEnabled(window)) return;
  // Delete is handled as a key because it has no character of its own to insert, whereas Backspace
  // arrives through WM_CHAR as byte 0x08.
  if (key == VK_DELETE) {
    Report(window, state.buffer.deleteForward());
    return;
  }
  const std::optional<EditTextBuffer::Move> move = MoveForKey(key);
  if (!move) return;
  // GetKeyState sets the top bit of its 16-bit result while the key is down, so a negative value
  // means that Shift is held and the move extends the selection.
  state.buffer.moveCaret(*move, GetKeyState(VK_SHIFT) < 0);
  Repaint(window);
}

// A press takes the focus first; the focus notification may reach a parent
// that changes the edit, so the state is looked up again after it.
void OnButtonDown(HWND window, WPARAM keys, LPARAM point) {
  if (!IsWindowEnabled(window)) return;
  if (GetFocus() != window) SetFocus(window);
  EditState* state = States().find(window);
  if (state == nullptr) return;
  state->buffer.placeCaret(PositionAt(window, *state, point), (keys & MK_SHIFT) != 0);
  state->selecting = true;
  SetCapture(window);
  Repaint(window);
}

void OnMouseMove(HWND window, EditState& state, LPARAM point) {
  if (!state.selecting) return;
  // Extending keeps the anchor where the press put it, so the selection runs from there to the
  // pointer in either direction.
  state.buffer.placeCaret(PositionAt(window, state, point), true);
  Repaint(window);
}

// The low word of the range is the anchor and the high word the caret. A range of 0 to 0xFFFF
// selects a short text whole, because the buffer brings 65535 back to the text's end; 0xFFFF in
// the low word drops the selection and leaves the caret in place.
LRESULT OnSetSel(HWND window, EditState& state, LPARAM range) {
  if (LOWORD(range) == NO_SELECTION) {
    state.buffer.removeSelection();
  } else {
    state.buffer.setSelection(LOWORD(range), HIWORD(range));
  }
  Repaint(window);
  return TRUE;
}

LRESULT OnGetSel(const EditState& state) {
  return MAKELONG(static_cast<WORD>(state.buffer.selectionStart()), static_cast<WORD>(state.buffer.selectionEnd()));
}

LRESULT OnSetText(HWND window, EditState& state, LPARAM text) {
  const char* source = reinterpret_cast<LPCSTR>(text);
  state.buffer.setText(source != nullptr ? source : "");
  // Reported as a change even when the new text equals the old one, so the parent gets EN_UPDATE
  // and EN_CHANGE for every WM_SETTEXT.
  Report(window, {true, false});
  return TRUE;
}

// Cut to the buffer's size less the terminating zero, in whole characters.
LRESULT OnGetText(const EditState& state, WPARAM size, LPARAM buffer) {
  char* destination = reinterpret_cast<LPSTR>(buffer);
  if (destination == nullptr || size == 0) return 0;
  const std::string& text = state.buffer.text();
  // One byte is kept for the zero. With a size of 4 and a text of two double-byte characters, 3
  // bytes are left, so one character is copied and 2 is returned.
  const std::size_t length = Cp932PrefixLength(text, static_cast<std::size_t>(size) - 1);
  std::memcpy(destination, text.data(), length);
  destination[length] = '\0';
  return static_cast<LRESULT>(length);
}

}  // namespace

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(window, lParam);
  EditState* state = States().find(window);
  // Covers messages that come before WM_CREATE or after WM_DESTROY, when there is no state to work
  // on.
  if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      States().erase(window);
      return 0;
    case WM_PAINT:
      OnPaint(window, *state);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;  // painting covers the whole window
    case WM_ENABLE:
      Repaint(window);
      return 0;
    case WM_SETFOCUS:
      OnFocus(window, *state, true);
      return 0;
    case WM_KILLFOCUS:
      OnFocus(window, *state, false);
      return 0;
    case WM_CHAR:
      OnChar(window, *state, wParam);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(window, *state, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown(window, wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, *state, lParam);
      return 0;
    case WM_LBUTTONUP:
      EndSelecting(*state);
      return 0;
    case WM_GETDLGCODE:
      return DIALOG_CODE;
    case WM_SETTEXT:
      return OnSetText(window, *state, lParam);
    case WM_GETTEXT:
      return OnGetText(*state, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(state->buffer.text().size());
    case EM_SETSEL:
      return OnSetSel(window, *state, lParam);
    case EM_GETSEL:
      return OnGetSel(*state);
    case EM_LIMITTEXT:
      state->buffer.setLimit(wParam);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace platform
