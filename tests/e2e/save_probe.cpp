// Confirms the configure dialog once, headless, with the settings and the
// parameter list of one generation g (the argument), as a user's OK does:
//
//   points per pattern g (thousands), points per tick g, switch sound and
//   password protection g % 2, and g % 200 + 1 parameter sets whose scale
//   is g.
//
// The files go where the program keeps them (XDG_CONFIG_HOME). Message
// boxes are answered at once; the exit status is the number shown. The
// save kill loop (tests/stress/save_kill_loop.sh) kills it part-way and
// checks that each file holds one generation whole.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "params/parameter_store.h"
#include "params/resource_strings.h"
#include "platform/backend/headless_backend.h"
#include "platform/platform.h"
#include "platform/user/message_box_log.h"
#include "platform/win16.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

namespace {

constexpr int MAX_SETS = 200;

int generation = 0;

void FillGeneration(HWND dialog) {
  const UINT g = static_cast<UINT>(generation);
  SetDlgItemInt(dialog, IDC_POINTS_PER_PATTERN, g, FALSE);
  SetDlgItemInt(dialog, IDC_POINTS_PER_TICK, g, FALSE);
  CheckDlgButton(dialog, IDC_SWITCH_SOUND, g % 2);
  CheckDlgButton(dialog, IDC_PASSWORD_FLAG, g % 2);
  ResetParameterList(0);
  for (int i = 0; i <= generation % MAX_SETS; ++i) AppendParameterSet(generation, i, 0.5, 0.25);
}

BOOL ProbeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const BOOL answer = SCREENSAVERCONFIGUREDIALOG(dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG) {
    FillGeneration(dialog);
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
  }
  return answer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_probe GENERATION\n");
    return 2;
  }
  generation = std::atoi(argv[1]);
  platform::StartPlatform({"quib", std::make_unique<platform::HeadlessBackend>()});
  RegisterProgramResources();
  LoadAppName();
  platform::SetMessageBoxAutoAnswer(true);
  DialogBox(programInstance, MAKEINTRESOURCE(IDD_CONFIGURE), 0, ProbeProc);
  const int shown = static_cast<int>(platform::MessageBoxLog().size());
  platform::StopPlatform();
  return shown;
}
