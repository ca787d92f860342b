/*
 * Sets up a fresh program state on a headless session, then runs the saver's window and message
 * loop to the end. A test first writes its profile values and queues its input on the session,
 * because RunSaver blocks until the quit message and the queued steps act from inside its loop.
 * The program's global variables are shared by all runs, so they are reset before and after each
 * test.
 */
#include "tests/shell/saver_flow.h"

#include <cstring>

#include "params/resource_strings.h"
#include "password/prompt.h"
#include "password/scramble.h"
#include "platform/core/cp932.h"
#include "program/program.h"
#include "resources/resources.h"
#include "shell/help_key.h"
#include "shell/program_reset.h"
#include "shell/saver_window.h"

namespace saver_testing {

SaverFlow::SaverFlow(platform::Milliseconds clockStart)
    : session(platform::HeadlessBackend::DEFAULT_SCREEN_WIDTH, platform::HeadlessBackend::DEFAULT_SCREEN_HEIGHT,
              clockStart) {
  ResetProgram();
  // The limit counts from the session's present time, so a clock started at 5000 ms gets until
  // 65000 ms.
  session.backend().setMaxVirtualTime(session.now() + RUN_LIMIT_MS);
  SetCursorPos(START_X, START_Y);
  RegisterProgramResources();
  LoadAppName();
  LoadResourceStrings();
}

SaverFlow::~SaverFlow() { ResetProgram(); }

void SaverFlow::Protect(const char* password) {
  WritePrivateProfileString(resourceStrings.appName, resourceStrings.passwordFlagKey, "1",
                            resourceStrings.profileFileName);
  if (password != nullptr) {
    // At most 20 characters are copied, so the last byte stays zero and ends the string.
    char scrambled[21] = {};
    std::strncpy(scrambled, password, sizeof scrambled - 1);
    ScramblePassword(scrambled);
    WritePrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, scrambled,
                              resourceStrings.profileFileName);
  }
  // Comes after the writes, so that the lock sees the new values.
  TakePasswordLock();
}

void SaverFlow::WriteSetting(const char* utf8Key, const char* value) {
  WritePrivateProfileString(resourceStrings.appName, platform::Utf8ToCp932(utf8Key).c_str(), value,
                            resourceStrings.profileFileName);
}

int SaverFlow::RunSaver() {
  InstallHelpKey(programInstance);
  if (CreateSaverWindow(programInstance, 0) == 0) {
    RemoveHelpKey();
    ADD_FAILURE() << "the saver window was not made";
    return -1;
  }
  MSG message;
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  RemoveHelpKey();
  return message.wParam;
}

void SaverFlow::PrepareAnotherRun() {
  ResetProgram();
  // Lets the next run register its window class afresh.
  UnregisterClass("WindowsScreenSaverClass", programInstance);
  LoadAppName();
  LoadResourceStrings();
}

HWND SaverFlow::PasswordDialog() const { return session.findTopLevel("ケルミナの壁紙"); }

int SaverFlow::DialogCount() const {
  int count = 0;
  for (HWND window : session.topLevelWindows()) {
    if (window != saverWindow) ++count;
  }
  return count;
}

bool SaverFlow::SaverRunning() const { return saverWindow != 0 && IsWindow(saverWindow); }

void SaverFlow::ThenEndSaver(std::uint32_t afterMs) {
  session.then(
      [this] {
        // With the lock still on, the key would bring up the prompt instead of closing the saver.
        lockProtected = 0;
        session.pressKey(VK_SPACE);
      },
      afterMs);
}

}  // namespace saver_testing
