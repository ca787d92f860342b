/*
 * Turns the command line into a mode by a table lookup and runs that mode between a setup and its
 * undoing. The pen extension's entry point, looked up during setup, stays in penRegisterEntry so
 * that the same function can sign the program off afterwards. The saver runs its own message loop
 * here, while the configure dialog runs inside DialogBox; both return to SaverMain, which then
 * cleans up.
 */
#include "shell/entry.h"

#include "params/resource_strings.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "shell/help_key.h"
#include "shell/saver_window.h"

RegisterPenAppProc penRegisterEntry = nullptr;

namespace {

constexpr WORD PEN_FLAGS = 1;

enum class Mode { Saver, ConfigureOwned, ConfigureUnowned };

struct CommandLineForm {
  const char* text;
  Mode mode;
};

// In the order they are compared; the first equal text decides.
constexpr CommandLineForm COMMAND_LINE_FORMS[] = {
    {"/s", Mode::Saver},          {"-s", Mode::Saver},          {"s", Mode::Saver},
    {"/c", Mode::ConfigureOwned}, {"-c", Mode::ConfigureOwned}, {"c", Mode::ConfigureOwned},
};

// "/S" gives Saver, but "/s extra" and an empty text equal no entry and give ConfigureUnowned.
Mode ModeOf(LPCSTR commandLine) {
  for (const CommandLineForm& form : COMMAND_LINE_FORMS) {
    if (lstrcmpi(commandLine, form.text) == 0) return form.mode;
  }
  return Mode::ConfigureUnowned;
}

}  // namespace

bool IsSaverCommandLine(LPCSTR commandLine) { return ModeOf(commandLine) == Mode::Saver; }

namespace {

void RegisterWithPenExtension() {
  penRegisterEntry = reinterpret_cast<RegisterPenAppProc>(
      GetProcAddress(static_cast<HMODULE>(GetSystemMetrics(SM_PENWINDOWS)), "RegisterPenApp"));
  if (penRegisterEntry != nullptr) penRegisterEntry(PEN_FLAGS, TRUE);
}

void UnregisterFromPenExtension() {
  if (penRegisterEntry != nullptr) penRegisterEntry(PEN_FLAGS, FALSE);
}

// The saver window and its message loop; the exit value is what the quit
// message carries.
WORD RunSaver(HINSTANCE instance, HINSTANCE previousInstance) {
  // Without a window nothing would post the quit message, and the loop below would wait forever.
  if (CreateSaverWindow(instance, previousInstance) == 0) return 0;
  MSG message = {};
  // GetMessage returns 0 on WM_QUIT, which the saver window posts with value 0 when it is
  // destroyed.
  while (GetMessage(&message, 0, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}

WORD RunMode(HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine) {
  const Mode mode = ModeOf(commandLine);
  if (mode == Mode::Saver) return RunSaver(instance, previousInstance);
  return RunConfigureDialog(instance, mode == Mode::ConfigureOwned ? TRUE : FALSE);
}

}  // namespace

WORD SaverMain(HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int) {
  programInstance = instance;
  RegisterWithPenExtension();
  // Must come before InstallHelpKey, which registers its message under the loaded name.
  LoadAppName();
  InstallHelpKey(instance);
  const WORD exitValue = RunMode(instance, previousInstance, commandLine);
  UnregisterFromPenExtension();
  RemoveHelpKey();
  return exitValue;
}

WORD RunConfigureDialog(HINSTANCE instance, BOOL ownedByActiveWindow) {
  const DLGPROC procedure = MakeProcInstanceOf(SCREENSAVERCONFIGUREDIALOG, instance);
  if (procedure == nullptr) return 0;
  const HWND owner = ownedByActiveWindow != 0 ? GetActiveWindow() : 0;
  if (RegisterConfigureClasses(instance) != 0) {
    saverWindow = 0;
    DialogBox(instance, MAKEINTRESOURCE(IDD_CONFIGURE), owner, procedure);
  }
  // The dialog calls through this instance until DialogBox returns, so it is freed only now.
  FreeProcInstanceOf(procedure);
  return 1;
}

WORD RegisterConfigureClasses(HINSTANCE) { return 1; }

void ResetEntryState() { penRegisterEntry = nullptr; }
