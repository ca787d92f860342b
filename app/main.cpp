// The process entry: reads the command line (app/command_line.h), starts
// the platform on the desktop, registers the program's resources and hands
// the Windows command line to SaverMain.
//
//   quib /s         the saver
//   quib /c         the configure dialog, owned by the active window (none:
//                   only the program's own windows count)
//   quib            the configure dialog
//   quib /s --window  the saver in an ordinary window, for development
//   quib --root     the saver in $XSCREENSAVER_WINDOW or the root window,
//                   as a hack of XScreenSaver (--window-id ID: that window)
//   quib --help     the usage, also without a display
//
// The platform runs on the backend that QUIB_BACKEND names (wayland, x11, sdl), or
// else on the first of its backends that can run here, the saver's
// preference first.
//
// Exit status: 0 when the program ran (SaverMain's value is a Windows value:
// 1 after the configure dialog is no failure), 1 for a bad command line, 2
// when the program cannot start. The dialog font is needed only by dialogs:
// the configure dialog opens it before its window. The saver looks for its
// file right after its first frame is on the screen (so it starts drawing
// sooner), or as soon as a message box or its prompt needs it, if that comes
// first, and opens it, loading the SDL module that draws the glyphs, only
// when a box or the password prompt first shows text (so on the Xlib
// backend a saver that shows neither never loads the module for it);
// without the font or the module either ends with 2 and says why. SIGTERM
// and SIGINT end every mode at once, by that signal (app/process_signals.h).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/instance_lock.h"
#include "app/process_signals.h"
#include "app/saver_glyphs.h"
#include "platform/backend/backend_table.h"
#include "platform/backend/x11/x11_backend.h"
#include "platform/core/application_name.h"
#include "platform/gdi/font.h"
#include "platform/platform.h"
#include "platform/sdl_module/sdl_module.h"
#include "platform/sdl_module/sdl_module_sound.h"
#include "platform/user/first_frame.h"
#include "platform/user/message_box_log.h"
#include "platform/user/quit_request.h"
#include "program/program.h"
#include "resources/resources.h"
#include "shell/entry.h"

namespace {

constexpr const char* APPLICATION_NAME = "quib";
constexpr const char* BACKEND_VARIABLE = "QUIB_BACKEND";
constexpr int RAN = 0;
constexpr int BAD_COMMAND_LINE = 1;
constexpr int START_FAILED = 2;
constexpr char SAVER_COMMAND_LINE[] = "/s";

// The instance of a saver that already runs on this display, or none. Only
// savers count: a settings dialog left open must not keep the saver from
// starting (and the screen from being locked).
HINSTANCE PreviousInstance(bool saver) { return saver && !TakeInstanceLock() ? programInstance : 0; }

// The backend the environment names; empty for the platform's choice.
std::string BackendName() {
  const char* named = std::getenv(BACKEND_VARIABLE);
  return named != nullptr ? named : "";
}

bool dialogFontMissing = false;

// The glyph rasterizer, then the font.
bool OpenDialogFont() {
  std::string error;
  const platform::SdlModule* sdl = platform::OpenSdlModule(&error);
  if (sdl == nullptr) {
    std::fprintf(stderr, "%s: no glyphs for the dialog font: %s\n", APPLICATION_NAME, error.c_str());
    return false;
  }
  platform::InstallGlyphRasterizer(sdl->createGlyphRasterizer());
  if (platform::LoadDialogFont(&error)) return true;
  std::fprintf(stderr, "%s: %s\n", APPLICATION_NAME, error.c_str());
  return false;
}

// The saver's font, once its first frame is shown: its file found, and the
// module that will draw it there, but neither opened. Without them the
// saver ends as if it had not started.
void FindSaverDialogFont() {
  std::string error;
  if (!platform::SdlModulePresent(&error)) {
    std::fprintf(stderr, "%s: no glyphs for the dialog font: %s\n", APPLICATION_NAME, error.c_str());
  } else {
    platform::InstallGlyphRasterizer(CreateSaverGlyphRasterizer());
    if (platform::FindDialogFont(&error)) return;
    std::fprintf(stderr, "%s: %s\n", APPLICATION_NAME, error.c_str());
  }
  dialogFontMissing = true;
  platform::RequestQuit();
}

bool StartOnDesktop(bool saver, bool inWindow) {
  std::string error;
  platform::SetApplicationName(APPLICATION_NAME);  // for what the backend says as it starts
  std::unique_ptr<platform::Backend> backend =
      platform::ChooseBackend(saver ? platform::SaverBackends() : platform::Backends(), BackendName(), &error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", APPLICATION_NAME, error.c_str());
    return false;
  }
  platform::StartPlatform({APPLICATION_NAME, std::move(backend), inWindow});
  if (saver) {
    platform::DeferDialogFont(FindSaverDialogFont);  // or sooner, for a box shown before it
    platform::RunAfterFirstFrame(platform::OpenDeferredDialogFont);
  } else if (!OpenDialogFont()) {
    platform::StopPlatform();
    return false;
  }
  return true;
}

int RunWindowsCommandLine(const std::string& commandLine) {
  const bool saver = IsSaverCommandLine(commandLine.c_str());
  InstallProcessSignals(saver ? SignalRule::Saver : SignalRule::Other);
  if (!StartOnDesktop(saver, false)) return START_FAILED;
  RegisterProgramResources();
  const HINSTANCE previousInstance = PreviousInstance(saver);
  SaverMain(programInstance, previousInstance, commandLine.c_str(), SW_SHOWNORMAL);
  platform::StopPlatform();
  return dialogFontMissing ? START_FAILED : RAN;
}

// "/s --window": the saver as "/s" runs it, in an ordinary window of the
// desktop that holds neither keyboard nor pointer and covers nothing, so
// that it can be watched and debugged beside other windows. Input ends it as
// it ends the saver, without the password: nothing is locked. Like a hack
// it runs beside a saver that runs already, and its signals are a dialog's
// (it holds no screen).
int RunSaverInWindow() {
  InstallProcessSignals(SignalRule::Other);
  if (!StartOnDesktop(true, true)) return START_FAILED;
  RegisterProgramResources();
  settingOverrides.passwordProtected = 0;
  SaverMain(programInstance, 0, SAVER_COMMAND_LINE, SW_SHOWNORMAL);
  platform::StopPlatform();
  return dialogFontMissing ? START_FAILED : RAN;
}

platform::X11BackendOptions HackBackendOptions(const HackWindow& window) {
  platform::X11BackendOptions options;
  options.target =
      window.root ? platform::X11BackendOptions::Target::Root : platform::X11BackendOptions::Target::ForeignWindow;
  options.windowId = window.windowId;
  return options;
}

// The saver, exactly as "/s" runs it, in a window handed over: the backend
// draws into that window and takes no input, so nothing asks for the
// password and no dialog opens (no font is needed): a message box, which
// nobody could answer, is answered at once, its failure told on stderr.
// No check for a running copy: a settings tool's preview runs beside the
// daemon's hack and beside the settings dialog.
int RunHack(const CommandLine& commandLine) {
  InstallProcessSignals(SignalRule::Other);
  std::string error;
  std::unique_ptr<platform::Backend> backend =
      platform::CreateX11Backend(HackBackendOptions(commandLine.hackWindow), platform::CreateSdlModuleSound(), &error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", APPLICATION_NAME, error.c_str());
    return START_FAILED;
  }
  platform::StartPlatform({APPLICATION_NAME, std::move(backend)});
  platform::SetMessageBoxAutoAnswer(true);
  RegisterProgramResources();
  settingOverrides = commandLine.overrides;
  SaverMain(programInstance, 0, SAVER_COMMAND_LINE, SW_SHOWNORMAL);
  platform::StopPlatform();
  return RAN;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (commandLine.mode) {
    case RunMode::Help:
      std::fputs(UsageText().c_str(), stdout);
      return RAN;
    case RunMode::Version:
      std::printf("quib %s\n", QUIB_VERSION);
      return RAN;
    case RunMode::UsageError:
      std::fprintf(stderr, "quib: %s\n\n%s", commandLine.error.c_str(), UsageText().c_str());
      return BAD_COMMAND_LINE;
    case RunMode::Hack:
      // --display names the display as $DISPLAY would, for Xlib and SDL alike.
      if (!commandLine.display.empty()) ::setenv("DISPLAY", commandLine.display.c_str(), 1);
      return RunHack(commandLine);
    case RunMode::Windows:
      break;
  }
  if (commandLine.inWindow) return RunSaverInWindow();
  return RunWindowsCommandLine(commandLine.windowsCommandLine);
}
