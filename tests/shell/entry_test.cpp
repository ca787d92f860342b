#include "shell/entry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/procedure_instances.h"
#include "program/program.h"
#include "shell/help_key.h"
#include "shell/saver_window.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ConfigFlow;
using config_testing::CONFIGURE_CAPTION;
using config_testing::EXPLANATION_CAPTION;

enum class Mode { None, Saver, ConfigureOwned, ConfigureUnowned };

const char* NameOf(Mode mode) {
  switch (mode) {
    case Mode::None:
      return "nothing";
    case Mode::Saver:
      return "saver";
    case Mode::ConfigureOwned:
      return "configure dialog owned by the active window";
    case Mode::ConfigureUnowned:
      return "configure dialog without owner";
  }
  return "?";
}

LRESULT PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

class Entry : public ConfigFlow {
 protected:
  // A window of another program that is active when the entry runs.
  HWND OpenActiveWindow() {
    WNDCLASS plainClass = {};
    plainClass.lpfnWndProc = PlainWindowProc;
    plainClass.hInstance = programInstance;
    plainClass.lpszClassName = "EntryTestActiveWindow";
    RegisterClass(&plainClass);
    const HWND window = CreateWindow("EntryTestActiveWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, 0, 0,
                                     programInstance, nullptr);
    SetActiveWindow(window);
    return window;
  }

  // Runs the entry with the command line; once it shows something, notes
  // which mode that is and ends it (a key ends the saver, Esc the dialog).
  Mode RunEntry(const char* commandLine, HWND activeWindow, WORD& exitValue) {
    Mode seen = Mode::None;
    Then(
        [this, &seen, activeWindow] {
          const HWND configure = Window(CONFIGURE_CAPTION);
          if (saverWindow != 0 && IsWindow(saverWindow)) {
            seen = Mode::Saver;
            session.pressKey(VK_SPACE);
          } else if (configure != 0) {
            const HWND owner = GetWindow(configure, GW_OWNER);
            seen = owner == 0 ? Mode::ConfigureUnowned : owner == activeWindow ? Mode::ConfigureOwned : Mode::None;
            session.pressKey(VK_ESCAPE);
          }
        },
        100);
    exitValue = SaverMain(programInstance, 0, commandLine, SW_SHOWNORMAL);
    session.pumpUntilIdle();  // a script action left over when nothing was shown
    return seen;
  }
};

// The whole command line is compared with each form, letter case aside;
// anything else opens the configure dialog without owner. The exit value is
// 0 after the saver and 1 after the configure dialog.
TEST_F(Entry, CommandLineChoosesTheMode) {
  struct Case {
    const char* commandLine;
    Mode mode;
  };
  const Case cases[] = {
      {"/s", Mode::Saver},
      {"-s", Mode::Saver},
      {"s", Mode::Saver},
      {"/S", Mode::Saver},
      {"-S", Mode::Saver},
      {"S", Mode::Saver},
      {"/c", Mode::ConfigureOwned},
      {"-c", Mode::ConfigureOwned},
      {"c", Mode::ConfigureOwned},
      {"/C", Mode::ConfigureOwned},
      {"-C", Mode::ConfigureOwned},
      {"C", Mode::ConfigureOwned},
      {"", Mode::ConfigureUnowned},
      {"/x", Mode::ConfigureUnowned},
      {"/s ", Mode::ConfigureUnowned},
      {"/s x", Mode::ConfigureUnowned},
      {" /s", Mode::ConfigureUnowned},
      {"/c:1234", Mode::ConfigureUnowned},
  };
  const HWND active = OpenActiveWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("command line '") + c.commandLine + "'");
    SetActiveWindow(active);
    WORD exitValue = 99;
    const Mode mode = RunEntry(c.commandLine, active, exitValue);
    EXPECT_STREQ(NameOf(mode), NameOf(c.mode));
    EXPECT_EQ(exitValue, c.mode == Mode::Saver ? 0 : 1);
    EXPECT_EQ(IsSaverCommandLine(c.commandLine), c.mode == Mode::Saver);
    // The next saver starts from scratch, as a new process would.
    UnregisterClass("WindowsScreenSaverClass", programInstance);
    saverWindow = 0;
    anchorSet = 0;
    promptActive = 0;
  }
}

TEST_F(Entry, ConfigureWithNoActiveWindowHasNoOwner) {
  WORD exitValue = 99;
  EXPECT_EQ(RunEntry("/c", 0, exitValue), Mode::ConfigureUnowned);
  EXPECT_EQ(exitValue, 1);
}

// A copy started while another runs shows nothing and exits with 0.
TEST_F(Entry, SecondSaverExitsAtOnce) {
  EXPECT_EQ(SaverMain(programInstance, programInstance, "/s", SW_SHOWNORMAL), 0);
  EXPECT_EQ(saverWindow, 0);
  EXPECT_TRUE(session.topLevelWindows().empty());
}

TEST_F(Entry, NoProcedureInstanceForTheConfigureDialogExitsWithZero) {
  platform::SetProcInstanceFailureForTests(true);
  EXPECT_EQ(SaverMain(programInstance, 0, "", SW_SHOWNORMAL), 0);
  EXPECT_TRUE(session.topLevelWindows().empty());
}

// The help key is installed for the run: F1 in the configure dialog opens
// the explanation box. It is gone afterwards.
TEST_F(Entry, HelpKeyWorksInConfigureMode) {
  bool explained = false;
  Then([this] { session.pressKey(VK_F1); }, 100);
  Then([this, &explained] {
    explained = Window(EXPLANATION_CAPTION) != 0;
    session.pressKey(VK_ESCAPE);
  });
  Then([this] { session.pressKey(VK_ESCAPE); });
  EXPECT_EQ(SaverMain(programInstance, 0, "", SW_SHOWNORMAL), 1);
  EXPECT_TRUE(explained);
  MSG f1 = {0, WM_KEYDOWN, VK_F1, 0, 0, {0, 0}};
  EXPECT_EQ(CallMsgFilter(&f1, MSGF_DIALOGBOX), FALSE);
  EXPECT_EQ(penRegisterEntry, nullptr);  // no pen extension here
}

}  // namespace
