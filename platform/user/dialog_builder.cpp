/*
 * Builds a dialog in a fixed order: units from the dialog font, the hidden popup, its controls,
 * the stored state, then WM_INITDIALOG. The default button is noted in a local DialogState while
 * the controls are made, and that state is stored together with the procedure. When a control
 * cannot be made the window is destroyed and the caller gets 0.
 */
#include "platform/user/dialog_builder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/cp932.h"
#include "platform/gdi/font.h"
#include "platform/user/dialog_class.h"
#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_state.h"
#include "platform/win16.h"

namespace platform {

namespace {

constexpr char NUMBERED_NAME_PREFIX = '#';

// WS_VISIBLE is dropped even when the template has it, so the controls are made and WM_INITDIALOG
// is sent before the dialog appears.
DWORD DialogWindowStyle(const DialogTemplate& dialog) { return (dialog.style | WS_POPUP) & ~WS_VISIBLE; }

Point OwnerOrigin(HWND owner) {
  POINT origin{0, 0};
  if (owner != 0) ClientToScreen(owner, &origin);
  return {origin.x, origin.y};
}

// The outer max decides when the dialog is larger than the screen, which keeps its top left corner
// in view. On a 640 wide screen, position 600 with size 200 gives 440, and with size 700 gives 0,
// not -60.
int ClampOnto(int position, int size, int screenSize) { return std::max(0, std::min(position, screenSize - size)); }

Rect DialogScreenRect(const DialogTemplate& dialog, const DialogBaseUnits& units, HWND owner) {
  const Point origin = OwnerOrigin(owner);
  const Rect rect = units.toPixels(dialog.x, dialog.y, dialog.cx, dialog.cy).translated(origin.x, origin.y);
  const int left = ClampOnto(rect.left, rect.width(), GetSystemMetrics(SM_CXSCREEN));
  const int top = ClampOnto(rect.top, rect.height(), GetSystemMetrics(SM_CYSCREEN));
  return {left, top, left + rect.width(), top + rect.height()};
}

bool IsDefaultPushButton(const DialogItemTemplate& item) {
  return item.className == "BUTTON" && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

HWND CreateControl(HINSTANCE instance, HWND dialog, const DialogItemTemplate& item, const DialogBaseUnits& units) {
  const Rect rect = units.toPixels(item.x, item.y, item.cx, item.cy);
  const std::string text = Utf8ToCp932(item.text);
  // For a child window the menu argument carries the control id, by which GetDlgItem finds it
  // later.
  return CreateWindowEx(0, item.className.c_str(), text.c_str(), item.style | WS_CHILD | WS_VISIBLE, rect.left,
                        rect.top, rect.width(), rect.height(), dialog, static_cast<HMENU>(item.id), instance, nullptr);
}

// The template's default push button becomes the DM_SETDEFID default.
// False when a control cannot be made (an unknown class, say).
bool CreateControls(HINSTANCE instance, HWND dialog, const DialogTemplate& dialogTemplate, const DialogBaseUnits& units,
                    DialogState& state) {
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    HWND control = CreateControl(instance, dialog, item, units);
    if (control == 0) return false;
    // Only the first default push button in template order counts; later ones leave the state
    // alone.
    if (!IsDefaultPushButton(item) || state.hasDefaultId) continue;
    state.defaultId = item.id;
    state.hasDefaultId = true;
    state.shownDefault = control;
  }
  return true;
}

// WM_INITDIALOG; TRUE asks for the focus on the first tab stop.
void InitDialog(HWND dialog) {
  HWND firstTabStop = NextTabStop(dialog, 0, false);
  const LRESULT answer = SendMessage(dialog, WM_INITDIALOG, firstTabStop, 0);
  // The procedure may have destroyed the dialog while handling the message.
  if (!IsWindow(dialog)) return;
  if (answer != 0) {
    // The tab stop is looked up again, since the procedure may have hidden or disabled the first
    // one.
    SetDialogFocus(dialog, NextTabStop(dialog, 0, false));
  } else {
    // The procedure may have placed the focus itself, so it is only recorded and the default
    // button matched to it.
    FollowFocus(dialog);
  }
}

}  // namespace

const DialogTemplate* FindDialogTemplate(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return ProgramResources().dialog(RESOURCE_ID(name));
  if (name[0] != NUMBERED_NAME_PREFIX) return nullptr;
  char* end = nullptr;
  const unsigned long id = std::strtoul(name + 1, &end, 10);
  // "#12" gives 12, while "#", "#12x" and "#70000" are turned down.
  if (end == name + 1 || *end != '\0' || id > 0xFFFF) return nullptr;
  return ProgramResources().dialog(static_cast<WORD>(id));
}

HWND OwningTopLevel(HWND window) {
  while (window != 0 && (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD)) window = GetParent(window);
  return window;
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner, DLGPROC proc) {
  const DialogBaseUnits units = BaseUnitsOf(DialogFont(dialogTemplate.fontPoints));
  const Rect rect = DialogScreenRect(dialogTemplate, units, owner);
  const std::string caption = Utf8ToCp932(dialogTemplate.caption);
  HWND dialog = CreateWindowEx(0, DIALOG_CLASS_NAME, caption.c_str(), DialogWindowStyle(dialogTemplate), rect.left,
                               rect.top, rect.width(), rect.height(), owner, 0, instance, nullptr);
  if (dialog == 0) return 0;
  DialogState state;
  state.owner = owner;
  if (!CreateControls(instance, dialog, dialogTemplate, units, state)) {
    DestroyWindow(dialog);
    return 0;
  }
  state.proc = proc;
  // This must precede InitDialog: FollowFocus finds the state through FindDialog and does nothing
  // without it.
  RememberDialog(dialog, state);
  InitDialog(dialog);
  return IsWindow(dialog) ? dialog : 0;
}

}  // namespace platform
