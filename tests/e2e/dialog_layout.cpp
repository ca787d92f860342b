// Where the controls of one of the program's dialogs lie, for the
// end-to-end tests that click them: the dialog is laid out without a
// display, as the program lays it out on one, and each control with an
// identifier is printed in the dialog's client coordinates.
//
//   dialog_layout <template-id>
//   item ID L T R B    one line per control
//
// Exit status 0, or 2 when the dialog cannot be made.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/headless_backend.h"
#include "platform/gdi/font.h"
#include "platform/platform.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "platform/win16.h"
#include "program/program.h"
#include "resources/resources.h"

namespace {

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
void PrintControls(HWND dialog) {
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    if (id <= 0 || id == 0xFFFF) continue;  // statics and group boxes have none
    RECT r;
    GetWindowRect(child, &r);
    std::printf("item %d %d %d %d %d\n", id, r.left - origin.x, r.top - origin.y, r.right - origin.x,
                r.bottom - origin.y);
  }
}

// Prints the laid-out dialog and closes it at once.
BOOL PrintAndClose(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (message != WM_INITDIALOG) return FALSE;
  PrintControls(dialog);
  EndDialog(dialog, IDOK);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dialog_layout <template-id>\n");
    return 2;
  }
  const int templateId = std::atoi(argv[1]);
  std::string error;
  platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
  if (!platform::LoadDialogFont(&error)) {
    std::fprintf(stderr, "dialog_layout: %s\n", error.c_str());
    return 2;
  }
  platform::StartPlatform({"dialog_layout", std::make_unique<platform::HeadlessBackend>(SCREEN_WIDTH, SCREEN_HEIGHT)});
  RegisterProgramResources();
  const int result = DialogBox(programInstance, MAKEINTRESOURCE(static_cast<WORD>(templateId)), 0, PrintAndClose);
  if (result != IDOK) {
    std::fprintf(stderr, "dialog_layout: no dialog %d\n", templateId);
    platform::StopPlatform();
    return 2;
  }
  platform::StopPlatform();
  return 0;
}
