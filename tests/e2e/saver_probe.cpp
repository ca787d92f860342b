// Runs saver mode on the SDL backend as the program's entry does: resources,
// application name, help key, the saver window and its message loop. The
// exit status is the quit message's value (0 once the saver is dismissed);
// 2 when no display can be opened.
#include <cstdio>
#include <string>

#include "params/resource_strings.h"
#include "platform/backend/sdl_backend.h"
#include "platform/gdi/font.h"
#include "platform/platform.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "platform/win16.h"
#include "program/program.h"
#include "resources/resources.h"
#include "shell/help_key.h"
#include "shell/saver_window.h"

namespace {

constexpr int NO_DISPLAY = 2;

int RunSaverMode() {
  int exitValue = 0;
  if (CreateSaverWindow(programInstance, 0) != 0) {
    MSG message;
    while (GetMessage(&message, 0, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    exitValue = message.wParam;
  }
  return exitValue;
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<platform::Backend> backend = platform::CreateSaverSdlBackend(&error);
  if (!backend) {
    std::fprintf(stderr, "saver_probe: no display: %s\n", error.c_str());
    return NO_DISPLAY;
  }
  platform::StartPlatform({"quib", std::move(backend)});
  platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
  RegisterProgramResources();
  LoadAppName();
  InstallHelpKey(programInstance);
  const int exitValue = RunSaverMode();
  RemoveHelpKey();
  platform::StopPlatform();
  return exitValue;
}
