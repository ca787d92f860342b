// A dialog of its own on the real desktop, for the end-to-end tests: the
// caption "Probe", an edit and a default push button OK. Once the dialog is
// up it prints where its parts are on the screen; on OK it prints the edit's
// text and ends. Exit status 0 after OK, 1 after Cancel, 2 when it could not
// start. With the argument --ime-off the input method is switched off first,
// so that characters come from key presses rather than from text input.
//
//   edit L T R B      the edit's window rectangle in the dialog's client area
//   ok L T R B        the OK button's, likewise
//   text TEXT         the edit's text, when OK was pressed
#include <cstdio>
#include <string>

#include "platform/backend/sdl_backend.h"
#include "platform/gdi/font.h"
#include "platform/kernel/resources.h"
#include "platform/platform.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "platform/win16.h"

namespace {

constexpr WORD PROBE_DIALOG = 900;
constexpr int PROBE_EDIT = 101;
constexpr int TEXT_BUFFER_SIZE = 64;

void RegisterProbeDialog() {
  platform::DialogTemplate probe;
  probe.caption = "Probe";
  probe.x = 20;
  probe.y = 20;
  probe.cx = 160;
  probe.cy = 60;
  probe.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  probe.fontFace = "ＭＳ ゴシック";
  probe.fontPoints = 12;
  probe.items = {
      {"EDIT", PROBE_EDIT, "", 10, 10, 140, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
      {"BUTTON", IDOK, "OK", 55, 36, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  platform::ProgramResources().addDialog(PROBE_DIALOG, probe);
}

// Client coordinates: a window manager may still move the dialog.
void PrintRect(const char* name, HWND dialog, HWND window) {
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  RECT r;
  GetWindowRect(window, &r);
  std::printf("%s %d %d %d %d\n", name, r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y);
}

void ReportLayout(HWND dialog) {
  PrintRect("edit", dialog, GetDlgItem(dialog, PROBE_EDIT));
  PrintRect("ok", dialog, GetDlgItem(dialog, IDOK));
}

BOOL ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      ReportLayout(dialog);
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK) {
        char text[TEXT_BUFFER_SIZE] = {};
        GetDlgItemText(dialog, PROBE_EDIT, text, sizeof text);
        std::printf("text %s\n", text);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool imeOff = argc > 1 && std::string(argv[1]) == "--ime-off";
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // the test reads the lines while the dialog runs
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::CreateSdlBackend(&error);
  if (!backend) {
    std::fprintf(stderr, "dialog_probe: %s\n", error.c_str());
    return 2;
  }
  platform::StartPlatform({"dialog_probe", std::move(backend)});
  platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
  RegisterProbeDialog();
  if (imeOff) WINNLSEnableIME(0, FALSE);
  int result = DialogBox(0, MAKEINTRESOURCE(PROBE_DIALOG), 0, ProbeDialogProc);
  platform::StopPlatform();
  if (result == IDOK) return 0;
  if (result == IDCANCEL) return 1;
  std::fprintf(stderr, "dialog_probe: DialogBox answered %d\n", result);
  return 2;
}
