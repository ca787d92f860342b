/*
 * Holds a table of control classes and registers each row with the window manager, which must
 * happen before windows of these classes can be created.
 */
#include "platform/controls/control_classes.h"

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static.h"
#include "platform/win16.h"

namespace platform {

namespace {

// One row per control class: a new control adds its procedure here.
struct ControlClass {
  const char* name;
  UINT style;
  WNDPROC procedure;
  LPCSTR cursor;
};

const ControlClass CONTROL_CLASSES[] = {
    {"BUTTON", CS_DBLCLKS, ButtonProc, IDC_ARROW},
    {"STATIC", 0, StaticProc, IDC_ARROW},
    {"EDIT", 0, EditProc, IDC_IBEAM},
    {"LISTBOX", CS_DBLCLKS, ListBoxProc, IDC_ARROW},
};

}  // namespace

void RegisterControlClasses() {
  for (const ControlClass& control : CONTROL_CLASSES) {
    // Zeroed first, so the fields the table does not give, such as the background brush and extra
    // bytes, stay null.
    WNDCLASS windowClass{};
    windowClass.style = control.style;
    windowClass.lpfnWndProc = control.procedure;
    // Instance 0 asks for a predefined system cursor.
    windowClass.hCursor = LoadCursor(0, control.cursor);
    windowClass.lpszClassName = control.name;
    RegisterClass(&windowClass);
  }
}

}  // namespace platform
