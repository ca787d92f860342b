/*
 * Runs a control that shows text, an icon or a black frame, chosen by the type bits of its window
 * style. StaticProc makes a window's state at WM_CREATE, looks it up for later messages and drops
 * it at WM_DESTROY. The state holds just the icon; text, style and enabled flag are read from the
 * window at each paint. Changes to these therefore need no more than a Repaint, which leads to
 * OnPaint and Paint.
 */
#include "platform/controls/static.h"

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

struct StaticState {
  HICON icon = 0;
};

WindowStates<StaticState>& States() { return StatesOf<StaticState>(); }

// The mask matters because the same style word also carries window bits such as WS_CHILD and
// WS_VISIBLE.
DWORD TypeOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & SS_TYPEMASK; }

bool IsText(DWORD type) { return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT; }

TextAlign AlignOf(DWORD type) {
  if (type == SS_CENTER) return TextAlign::Center;
  if (type == SS_RIGHT) return TextAlign::Right;
  return TextAlign::Left;
}

Rect ClientRect(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.left, client.top, client.right, client.bottom};
}

// FALSE asks for no background erase; Paint fills the background itself for text and icons.
void Repaint(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// An icon static names its icon in its text, "#100" for icon 100 of the
// instance that made it.
LRESULT OnCreate(HWND window, LPARAM lParam) {
  StaticState& state = States().create(window);
  const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
  if (TypeOf(window) == SS_ICON && create != nullptr && create->lpszName != nullptr && create->lpszName[0] != '\0') {
    state.icon = LoadIcon(create->hInstance, create->lpszName);
  }
  return 0;
}

// A type that matches no branch draws nothing.
void Paint(HWND window, const StaticState& state, Painter& painter, HDC dc) {
  const DWORD type = TypeOf(window);
  const Rect client = ClientRect(window);
  if (IsText(type)) {
    StylePainter::paintDialogBackground(painter, client);
    StylePainter::paintText(painter, DialogFont(), client, WholeWindowText(window), AlignOf(type),
                            IsWindowEnabled(window) != 0);
  } else if (type == SS_ICON) {
    StylePainter::paintDialogBackground(painter, client);
    if (state.icon != 0) DrawIcon(dc, 0, 0, state.icon);
  } else if (type == SS_BLACKFRAME) {
    // Only the frame: what is drawn inside belongs to the program.
    painter.drawRect(client, LookColours::FRAME);
  }
}

void OnPaint(HWND window, const StaticState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (DeviceContext* context = FindDeviceContext(dc)) {
    Painter painter(*context);
    Paint(window, state, painter, dc);
  }
  // EndPaint runs even when no device context was found, since every BeginPaint needs its
  // EndPaint.
  EndPaint(window, &paint);
}

// The previous icon goes back to the sender and is not destroyed here; 0 means there was none.
LRESULT OnSetIcon(HWND window, StaticState& state, WPARAM icon) {
  const HICON previous = state.icon;
  state.icon = static_cast<HICON>(icon);
  Repaint(window);
  return previous;
}

}  // namespace

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(window, lParam);
  StaticState* state = States().find(window);
  // Messages can arrive before WM_CREATE or after WM_DESTROY, when the window has no state.
  if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_DESTROY:
      // The state pointer dangles after this, so nothing may use it before the return.
      States().erase(window);
      return 0;
    case WM_PAINT:
      OnPaint(window, *state);
      return 0;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_ENABLE:
      Repaint(window);
      return 0;
    case WM_SETTEXT: {
      // The new text must be stored before the repaint, as painting reads it back from the window.
      const LRESULT stored = DefWindowProc(window, message, wParam, lParam);
      Repaint(window);
      return stored;
    }
    case STM_SETICON:
      return OnSetIcon(window, *state, wParam);
    case STM_GETICON:
      return state->icon;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace platform
