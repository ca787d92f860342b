/*
 * Supplies what the dialog tests share: templates built in code, a dialog procedure that logs to
 * one global recorder, and helpers that schedule input. DialogBox returns only when the dialog has
 * ended, so a test first queues its key presses and checks, then calls RunDialog, and looks at the
 * recorder afterwards. The constructor and destructor reset the recorder and the registered
 * templates, so that nothing passes from one test to the next.
 */
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_testing {

namespace {

constexpr const char* PLAIN_CLASS = "DialogTestPlainWindow";
constexpr DWORD FRAME = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The order of the items is the tab order that the keyboard tests expect. WS_GROUP on OK starts
// the group of push buttons in which the arrows move.
platform::DialogTemplate Form() {
  platform::DialogTemplate form;
  form.caption = "Form";
  form.x = 10;
  form.y = 10;
  form.cx = 190;
  form.cy = 60;
  form.style = FRAME;
  form.items = {
      {"STATIC", -1, "Name:", 5, 5, 40, 10, SS_LEFT},
      {"EDIT", NAME_EDIT, "abc", 50, 5, 80, 12, WS_BORDER | WS_TABSTOP},
      {"BUTTON", CHECK_BOX, "Check", 50, 20, 80, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
      {"EDIT", DISABLED_EDIT, "", 50, 35, 80, 12, WS_BORDER | WS_TABSTOP | WS_DISABLED},
      {"BUTTON", IDOK, "OK", 140, 5, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
      {"BUTTON", IDCANCEL, "Cancel", 140, 22, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", OTHER_BUTTON, "Other", 140, 39, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"STATIC", -1, "Note", 5, 50, 40, 8, SS_LEFT},
  };
  return form;
}

platform::DialogTemplate Small() {
  platform::DialogTemplate small;
  small.caption = "Small";
  small.x = 30;
  small.y = 30;
  small.cx = 120;
  small.cy = 40;
  small.style = FRAME;
  small.items = {
      {"EDIT", SMALL_EDIT, "", 5, 5, 60, 12, WS_BORDER | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 75, 5, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "Cancel", 75, 22, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return small;
}

// The list box comes first, so it gets the first focus. Making Test the default, not OK, shows
// whether Enter really follows the template.
platform::DialogTemplate List() {
  platform::DialogTemplate list;
  list.caption = "List";
  list.cx = 160;
  list.cy = 70;
  list.style = FRAME;
  list.items = {
      {"LISTBOX", LIST_BOX, "", 5, 5, 100, 60, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
      {"BUTTON", TEST_BUTTON, "Test", 110, 5, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 110, 25, 45, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "Cancel", 110, 45, 45, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return list;
}

// With no Cancel button, Esc has no control to name, so its IDCANCEL arrives with control 0.
platform::DialogTemplate Notice() {
  platform::DialogTemplate notice;
  notice.caption = "Notice";
  notice.cx = 100;
  notice.cy = 40;
  notice.style = FRAME;
  notice.items = {
      {"STATIC", -1, "Something happened.", 5, 5, 90, 10, SS_LEFT},
      {"BUTTON", IDOK, "OK", 30, 20, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return notice;
}

// Counts the ticks of all plain windows together and still passes the message on.
LRESULT PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) ++PlainWindowTicks();
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

int& PlainWindowTicks() {
  static int ticks = 0;
  return ticks;
}

// BN_CLICKED is 0, so a command sent with an lParam of 0, such as that of Esc without a Cancel
// button, is included.
std::vector<Command> DialogRecorder::clicks() const {
  std::vector<Command> clicked;
  for (const Command& command : commands) {
    if (command.notification == BN_CLICKED) clicked.push_back(command);
  }
  return clicked;
}

// A dialog procedure is a plain function with no pointer to the fixture, so both meet at this one
// object.
DialogRecorder& Recorder() {
  static DialogRecorder recorder;
  return recorder;
}

// Records first and asks the handler second, so commands that a handler answers itself are in the
// log too.
BOOL RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogRecorder& recorder = Recorder();
  // A dialog opened from another replaces the handle, and closing it does not bring the first one
  // back.
  if (message == WM_INITDIALOG) recorder.dialog = dialog;
  // The lParam packs two values: the control's handle in the low word and the notification code in
  // the high word.
  if (message == WM_COMMAND) recorder.commands.push_back({wParam, static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam)});
  if (recorder.handler) {
    // Tests whether there is an answer, not what it is, so a handler's FALSE is returned as well.
    if (const std::optional<BOOL> answer = recorder.handler(dialog, message, wParam, lParam)) return *answer;
  }
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (wParam != IDOK && wParam != IDCANCEL) return FALSE;
      // The id becomes the result of RunDialog.
      EndDialog(dialog, wParam);
      return TRUE;
    default:
      return FALSE;
  }
}

DialogFlow::DialogFlow() {
  recorder = DialogRecorder{};
  PlainWindowTicks() = 0;
  platform::ProgramResources().addDialog(FORM_DIALOG, Form());
  platform::ProgramResources().addDialog(SMALL_DIALOG, Small());
  platform::ProgramResources().addDialog(LIST_DIALOG, List());
  platform::ProgramResources().addDialog(NOTICE_DIALOG, Notice());
}

DialogFlow::~DialogFlow() {
  // Drops the handler as well, which may refer to variables of the finished test.
  recorder = DialogRecorder{};
  platform::ProgramResources().clear();
}

// Blocks until the dialog ends, so something queued beforehand has to end it.
int DialogFlow::RunDialog(WORD templateId, HWND owner) {
  return DialogBox(0, MAKEINTRESOURCE(templateId), owner, RecordingDialogProc);
}

// Works once WM_INITDIALOG has recorded the dialog, so tests call it from queued actions.
HWND DialogFlow::Item(int id) const { return GetDlgItem(recorder.dialog, id); }

int DialogFlow::FocusId() const { return GetDlgCtrlID(GetFocus()); }

bool DialogFlow::IsDefaultStyle(int id) const {
  // The button kind is a number in the low bits, not a flag: BS_AUTOCHECKBOX is 3 and would pass a
  // plain test for BS_DEFPUSHBUTTON, which is 1.
  return (static_cast<DWORD>(GetWindowLong(Item(id), GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

HWND DialogFlow::CreatePlainWindow() {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = PlainWindowProc;
  wndClass.lpszClassName = PLAIN_CLASS;
  RegisterClass(&wndClass);
  return CreateWindowEx(0, PLAIN_CLASS, "Plain", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 150, 0, 0, 0, nullptr);
}

void DialogFlow::ThenPress(WORD vk, platform::testing::Modifiers mods, std::uint32_t afterMs) {
  // Captures the key and modifiers by value, as the action runs after this call has returned.
  session.then([this, vk, mods] { session.pressKey(vk, mods); }, afterMs);
}

void DialogFlow::ThenType(const std::string& text, std::uint32_t afterMs) {
  session.then([this, text] { session.typeText(text); }, afterMs);
}

void DialogFlow::Then(std::function<void()> action, std::uint32_t afterMs) { session.then(std::move(action), afterMs); }

}  // namespace dialog_testing
