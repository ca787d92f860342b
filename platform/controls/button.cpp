/*
 * Turns mouse and Space input into button clicks and paints the button from its state and style. A
 * window has a ButtonState from WM_CREATE to WM_DESTROY; ButtonProc looks it up for each later
 * message and leaves messages without one to DefWindowProc. A press sets tracking or spaceDown,
 * and the matching release clears it before Click, because the state may be gone afterwards.
 * Changes of look only invalidate the window; OnPaint draws them when WM_PAINT arrives.
 */
#include "platform/controls/button.h"

#include <cstdint>

#include "platform/controls/control_classes.h"
#include "platform/controls/window_states.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/style_painter.h"
#include "platform/user/window_text.h"
#include "platform/win16.h"

namespace platform {

namespace {

enum class Kind { PushButton, CheckBox, GroupBox };

// tracking and pressed differ once the mouse is dragged off the button: it is then shown released,
// yet tracking stays set and moving back presses it in again.
struct ButtonState {
  bool checked = false;
  bool focused = false;
  bool tracking = false;   // the left button went down on it; the capture is ours
  bool spaceDown = false;  // Space went down while it had the focus
  bool pressed = false;    // shown pushed in
};

WindowStates<ButtonState>& States() { return StatesOf<ButtonState>(); }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }
// The types are numbers, not flags, so they are compared whole: BS_AUTOCHECKBOX (3) contains the
// bit of BS_DEFPUSHBUTTON (1).
DWORD TypeOf(HWND window) { return StyleOf(window) & BS_TYPEMASK; }

Kind KindOf(DWORD type) {
  if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) return Kind::CheckBox;
  if (type == BS_GROUPBOX) return Kind::GroupBox;
  // Takes in every type not named above, not just the two push button ones.
  return Kind::PushButton;
}

Kind KindOf(HWND window) { return KindOf(TypeOf(window)); }

Rect ClientRect(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.left, client.top, client.right, client.bottom};
}

// While the mouse is captured the point can lie outside the window: 5 pixels left of it arrives as
// 0xFFFB and is read as -5.
bool Inside(HWND window, LPARAM point) {
  return ClientRect(window).contains(static_cast<std::int16_t>(LOWORD(point)),
                                     static_cast<std::int16_t>(HIWORD(point)));
}

void Repaint(HWND window) { InvalidateRect(window, nullptr, FALSE); }

void ShowPressed(HWND window, ButtonState& state, bool pressed) {
  if (state.pressed == pressed) return;
  state.pressed = pressed;
  Repaint(window);
}

// The click: an automatic check box toggles, then the parent hears of it.
// Nothing of the button is touched after the notification, which may
// destroy it.
void Click(HWND window, ButtonState& state) {
  // A plain BS_CHECKBOX is left as it is; its parent sets the check with BM_SETCHECK if it wants
  // one.
  if (TypeOf(window) == BS_AUTOCHECKBOX) {
    state.checked = !state.checked;
    Repaint(window);
  }
  HWND parent = GetParent(window);
  if (parent == 0) return;
  // Win16 packing: the handle in the low word of lParam, the notification code in the high word.
  SendMessage(parent, WM_COMMAND, GetWindowWord(window, GWW_ID), MAKELONG(window, BN_CLICKED));
}

UINT DialogCodeOf(HWND window) {
  switch (KindOf(window)) {
    case Kind::GroupBox:
      return DLGC_STATIC;
    case Kind::CheckBox:
      return DLGC_BUTTON;
    case Kind::PushButton:
      break;
  }
  return DLGC_BUTTON | (TypeOf(window) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void OnPaint(HWND window, const ButtonState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (DeviceContext* context = FindDeviceContext(dc)) {
    Painter painter(*context);
    Font& font = DialogFont();
    const Rect client = ClientRect(window);
    const std::string text = WholeWindowText(window);
    const bool enabled = IsWindowEnabled(window) != 0;
    switch (KindOf(window)) {
      case Kind::PushButton:
        StylePainter::paintPushButton(painter, font, client, text,
                                      {TypeOf(window) == BS_DEFPUSHBUTTON, state.pressed, state.focused, enabled});
        break;
      case Kind::CheckBox:
        StylePainter::paintCheckBox(painter, font, client, text,
                                    {state.checked, state.pressed, state.focused, enabled});
        break;
      case Kind::GroupBox:
        StylePainter::paintGroupBox(painter, font, client, text, enabled);
        break;
    }
  }
  // Also reached when no context was found, since each BeginPaint needs its EndPaint.
  EndPaint(window, &paint);
}

// A press takes the focus first; the focus change may reach a parent that
// does anything, so the state is looked up again after it.
void OnButtonDown(HWND window) {
  if (KindOf(window) == Kind::GroupBox) return;
  if (GetFocus() != window) SetFocus(window);
  ButtonState* state = States().find(window);
  // Null when the button was destroyed during the focus change.
  if (state == nullptr) return;
  state->tracking = true;
  // The capture brings the release here even when it happens outside the button.
  SetCapture(window);
  ShowPressed(window, *state, true);
}

void OnMouseMove(HWND window, ButtonState& state, LPARAM point) {
  if (state.tracking) ShowPressed(window, state, Inside(window, point));
}

void OnButtonUp(HWND window, ButtonState& state, LPARAM point) {
  if (!state.tracking) return;
  state.tracking = false;
  ShowPressed(window, state, false);
  ReleaseCapture();
  if (Inside(window, point)) Click(window, state);
}

void OnSpaceDown(HWND window, ButtonState& state) {
  // A held key repeats WM_KEYDOWN; spaceDown lets only the first through.
  if (KindOf(window) == Kind::GroupBox || state.spaceDown) return;
  state.spaceDown = true;
  ShowPressed(window, state, true);
}

void OnSpaceUp(HWND window, ButtonState& state) {
  // A release whose press went to another window, before the focus came here, is no click.
  if (!state.spaceDown) return;
  state.spaceDown = false;
  ShowPressed(window, state, false);
  Click(window, state);
}

// Losing the focus ends a press without a click.
void OnFocus(HWND window, ButtonState& state, bool focused) {
  state.focused = focused;
  if (!focused) {
    state.spaceDown = false;
    if (state.tracking) {
      // With tracking off, a button release that still arrives finds nothing to do in OnButtonUp.
      state.tracking = false;
      ReleaseCapture();
    }
    state.pressed = false;
  }
  Repaint(window);
}

void OnSetCheck(HWND window, ButtonState& state, WPARAM check) {
  if (KindOf(window) != Kind::CheckBox || state.checked == (check != 0)) return;
  // Any nonzero value checks the box, so BM_GETCHECK gives 1 after a 2 was set. The parent is not
  // notified.
  state.checked = check != 0;
  Repaint(window);
}

// Switches between a push button and a default push button (or any other
// type), keeping the other style bits.
void OnSetStyle(HWND window, WPARAM style, LPARAM repaint) {
  // Style 0x50010001 with a new type of 0 becomes 0x50010000.
  const DWORD kept = StyleOf(window) & ~BS_TYPEMASK;
  SetWindowLong(window, GWL_STYLE, static_cast<LONG>(kept | (style & BS_TYPEMASK)));
  if (LOWORD(repaint) != 0) Repaint(window);
}

}  // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    States().create(window);
    return 0;
  }
  ButtonState* state = States().find(window);
  if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      // Done while the state still tells whether the capture is ours.
      if (state->tracking) ReleaseCapture();
      States().erase(window);
      return 0;
    case WM_PAINT:
      OnPaint(window, *state);
      return 0;
    case WM_NCHITTEST:
      // A group box lets the mouse through to the windows beneath it, such as the controls it
      // frames.
      return KindOf(window) == Kind::GroupBox ? HTTRANSPARENT : HTCLIENT;
    case WM_GETDLGCODE:
      return DialogCodeOf(window);
    case WM_SETFOCUS:
      OnFocus(window, *state, true);
      return 0;
    case WM_KILLFOCUS:
      OnFocus(window, *state, false);
      return 0;
    case WM_ENABLE:
      Repaint(window);
      return 0;
    case WM_SETTEXT: {
      // Stored first, as OnPaint reads the text back from the window.
      const LRESULT stored = DefWindowProc(window, message, wParam, lParam);
      Repaint(window);
      return stored;
    }
    case WM_LBUTTONDOWN:
    // The second press of a double click is a press like any other, so two quick clicks give two
    // BN_CLICKED.
    case WM_LBUTTONDBLCLK:
      OnButtonDown(window);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, *state, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(window, *state, lParam);
      return 0;
    case WM_KEYDOWN:
      if (wParam != VK_SPACE) return DefWindowProc(window, message, wParam, lParam);
      OnSpaceDown(window, *state);
      return 0;
    case WM_KEYUP:
      if (wParam != VK_SPACE) return DefWindowProc(window, message, wParam, lParam);
      OnSpaceUp(window, *state);
      return 0;
    case BM_GETCHECK:
      return state->checked ? 1 : 0;
    case BM_SETCHECK:
      OnSetCheck(window, *state, wParam);
      return 0;
    case BM_SETSTYLE:
      OnSetStyle(window, wParam, lParam);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace platform
