#include "config/configure_dialog.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "params/parameter_store.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "platform/core/cp932.h"
#include "platform/kernel/procedure_instances.h"
#include "platform/user/message_box_log.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "shell/entry.h"
#include "shell/help_key.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ABOUT_CAPTION;
using config_testing::ConfigFlow;
using config_testing::CONFIGURE_CAPTION;
using config_testing::EXPLANATION_CAPTION;
using config_testing::LIST_CAPTION;
using config_testing::PASSWORD_CAPTION;

constexpr std::size_t PARAMETER_FILE_OF_33 = 2 + 32 * 33;

class ConfigureDialog : public ConfigFlow {
 protected:
  ConfigureDialog() { InstallHelpKey(programInstance); }
  ~ConfigureDialog() override { RemoveHelpKey(); }

  WORD Run() { return RunConfigureDialog(programInstance, FALSE); }
  HWND Dialog() const { return Window(CONFIGURE_CAPTION); }
  bool Checked(int id) const { return IsDlgButtonChecked(Dialog(), id) != 0; }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(Dialog(), id)) != 0; }
};

TEST_F(ConfigureDialog, OpensWithTheDefaultsOnAFreshAccount) {
  Then([this] {
    ASSERT_NE(Dialog(), 0);
    EXPECT_EQ(Text(Dialog(), IDC_POINTS_PER_PATTERN), "300");
    EXPECT_EQ(Text(Dialog(), IDC_POINTS_PER_TICK), "80");
    EXPECT_TRUE(Checked(IDC_SWITCH_SOUND));
    EXPECT_FALSE(Checked(IDC_PASSWORD_FLAG));
    EXPECT_FALSE(Enabled(IDC_CHANGE_PASSWORD));
    EXPECT_EQ(session.focusWindow(), GetDlgItem(Dialog(), IDC_POINTS_PER_PATTERN));
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 1);
}

// Enter presses OK: the four settings go to the profile, the points per
// pattern in thousands, and the parameter file gets the whole list.
TEST_F(ConfigureDialog, OkWritesTheSettingsAndTheParameterFile) {
  Then([this] {
    session.typeText("60\t");
    session.typeText("120");
    session.pressKey(VK_TAB);
    session.pressKey(VK_SPACE);  // the switch sound off
    session.pressKey(VK_RETURN);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Setting("ドット数"), "60");
  EXPECT_EQ(Setting("サイクル"), "120");
  EXPECT_EQ(Setting("サウンド"), "0");
  EXPECT_EQ(Setting("PWProtected"), "0");
  EXPECT_EQ(saverSettings.pointsPerPattern, 60000);
  EXPECT_EQ(saverSettings.pointsPerTick, 120);
  const std::string file = FileBytes("quib.dat");
  ASSERT_EQ(file.size(), PARAMETER_FILE_OF_33);
  EXPECT_EQ(static_cast<unsigned char>(file[0]), 33);
  EXPECT_EQ(file[1], 0);
  double firstScale = 0;
  std::memcpy(&firstScale, file.data() + 2, sizeof firstScale);
  EXPECT_EQ(firstScale, 20.0);
}

// When the settings cannot be saved (here a directory holds the profile's
// place), OK says so in the save error box; the parameter file is saved.
TEST_F(ConfigureDialog, OkReportsSettingsThatCannotBeSaved) {
  std::filesystem::create_directories(session.windowsDirectory() / "quib.ini");
  platform::SetMessageBoxAutoAnswer(true);
  platform::ClearMessageBoxLog();
  Then([this] { session.pressKey(VK_RETURN); });
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run(), 1);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  const std::vector<platform::RecordedMessageBox> boxes = platform::MessageBoxLog();
  platform::SetMessageBoxAutoAnswer(false);
  platform::ClearMessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(platform::Cp932ToUtf8(boxes[0].text), "書き込みエラーじゃ。(quib.ini)");
  EXPECT_EQ(platform::Cp932ToUtf8(boxes[0].caption), "セーブエラーじゃ");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_NE(stderrText.find("cannot save " + (session.windowsDirectory() / "quib.ini").string()), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(session.windowsDirectory() / "quib.ini"));
  EXPECT_EQ(FileBytes("quib.dat").size(), PARAMETER_FILE_OF_33);
}

// In a Windows directory that cannot be written, OK reports both files with
// the save error: the settings, and the parameter file that cannot be
// created. Root, who writes anywhere, runs the dialog as nobody.
TEST_F(ConfigureDialog, OkInADirectoryThatCannotBeWrittenReportsBothFiles) {
  constexpr uid_t NOBODY = 65534;
  namespace fs = std::filesystem;
  fs::permissions(session.windowsDirectory().parent_path(), fs::perms(0711));
  fs::permissions(session.windowsDirectory(), fs::perms(0555));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) ::_exit(100);
    platform::SetMessageBoxAutoAnswer(true);
    Then([this] { session.pressKey(VK_RETURN); });
    Run();
    // The number of boxes, and which of the two expected ones were shown.
    int seen = 0;
    for (const platform::RecordedMessageBox& box : platform::MessageBoxLog()) {
      const std::string text = platform::Cp932ToUtf8(box.text);
      if (platform::Cp932ToUtf8(box.caption) != "セーブエラーじゃ") continue;
      if (text == "書き込みエラーじゃ。(quib.ini)") seen |= 1;
      if (text == "ファイルが作れない。(0xffffffff)") seen |= 2;
    }
    ::_exit(static_cast<int>(platform::MessageBoxLog().size()) * 4 + seen);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  fs::permissions(session.windowsDirectory(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2 * 4 + 3) << "2 boxes, both save errors";
  EXPECT_TRUE(fs::is_empty(session.windowsDirectory()));
}

// Cancel writes nothing, whatever was edited, the list included.
TEST_F(ConfigureDialog, CancelWritesNothing) {
  Then([this] {
    SetText(Dialog(), IDC_POINTS_PER_PATTERN, "5");
    Click(Dialog(), IDC_PASSWORD_FLAG);
    Click(Dialog(), IDC_PARAMETER_LIST);
  });
  Then([this] {
    Click(Window(LIST_CAPTION), IDC_DELETE);
    Click(Window(LIST_CAPTION), IDOK);
  });
  Then([this] { Click(Dialog(), IDCANCEL); });
  EXPECT_EQ(Run(), 1);
  EXPECT_FALSE(FileExists("quib.ini"));
  EXPECT_FALSE(FileExists("quib.dat"));
  // The list dialog's OK reached the store only.
  EXPECT_EQ(parameterStore.count, 32);
}

// What the number fields give on OK. A negative entry is read as a signed
// number and kept unsigned: -1 is 65535.
TEST_F(ConfigureDialog, NumberFieldsFallBackOnZeroAndNoNumber) {
  struct Case {
    const char* points;
    const char* tick;
    const char* storedPoints;
    const char* storedTick;
  };
  for (const Case& c :
       {Case{"", "0", "30", "10"}, Case{"0", "", "30", "10"}, Case{"abc", "8x", "30", "10"}, Case{"65", "1", "65", "1"},
        Case{"-1", "-2", "65535", "65534"}, Case{"32767", "40000", "32767", "10"}}) {
    SCOPED_TRACE(testing::Message() << "'" << c.points << "', '" << c.tick << "'");
    Then([this, &c] {
      SetText(Dialog(), IDC_POINTS_PER_PATTERN, c.points);
      SetText(Dialog(), IDC_POINTS_PER_TICK, c.tick);
      Click(Dialog(), IDOK);
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Setting("ドット数"), c.storedPoints);
    EXPECT_EQ(Setting("サイクル"), c.storedTick);
    EXPECT_EQ(saverSettings.pointsPerPattern, std::stol(c.storedPoints) * 1000);
  }
}

// The password flag follows its check box at once, and the password button with it.
TEST_F(ConfigureDialog, ProtectionBoxEnablesThePasswordButton) {
  Then([this] { Click(Dialog(), IDC_PASSWORD_FLAG); });
  Then([this] {
    EXPECT_TRUE(Checked(IDC_PASSWORD_FLAG));
    EXPECT_TRUE(Enabled(IDC_CHANGE_PASSWORD));
    EXPECT_EQ(saverSettings.passwordProtected, 1);
    Click(Dialog(), IDC_PASSWORD_FLAG);
  });
  Then([this] {
    EXPECT_FALSE(Checked(IDC_PASSWORD_FLAG));
    EXPECT_FALSE(Enabled(IDC_CHANGE_PASSWORD));
    EXPECT_EQ(saverSettings.passwordProtected, 0);
    Click(Dialog(), IDC_PASSWORD_FLAG);
    session.pressKey(VK_RETURN);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Setting("PWProtected"), "1");
}

// A stored setup opens as stored, and the password button is open.
TEST_F(ConfigureDialog, OpensWithTheStoredSettings) {
  WriteSetting(resourceStrings.appName, PointsPerPatternKey(), 65535);
  WriteSetting(resourceStrings.appName, PointsPerTickKey(), 0);
  WriteSetting(resourceStrings.appName, SwitchSoundKey(), 0);
  WriteSetting(resourceStrings.appName, resourceStrings.passwordFlagKey, 1);
  Then([this] {
    EXPECT_EQ(Text(Dialog(), IDC_POINTS_PER_PATTERN), "65535");
    EXPECT_EQ(Text(Dialog(), IDC_POINTS_PER_TICK), "0");
    EXPECT_FALSE(Checked(IDC_SWITCH_SOUND));
    EXPECT_TRUE(Checked(IDC_PASSWORD_FLAG));
    EXPECT_TRUE(Enabled(IDC_CHANGE_PASSWORD));
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 1);
}

// F1 anywhere in the configure dialog opens the explanation box; inside
// the boxes it does nothing. Esc closes a box as its button does.
TEST_F(ConfigureDialog, HelpKeyAndInformationBoxes) {
  Then([this] { session.pressKey(VK_F1); });
  Then([this] {
    const HWND box = Window(EXPLANATION_CAPTION);
    ASSERT_NE(box, 0);
    EXPECT_EQ(GetWindow(box, GW_OWNER), Dialog());
    session.pressKey(VK_F1);
  });
  Then([this] {
    EXPECT_EQ(session.topLevelWindows().size(), 2u);
    session.pressKey(VK_ESCAPE);
  });
  Then([this] {
    EXPECT_EQ(Window(EXPLANATION_CAPTION), 0);
    Click(Dialog(), IDC_ABOUT);
  });
  Then([this] {
    ASSERT_NE(Window(ABOUT_CAPTION), 0);
    session.pressKey(VK_ESCAPE);
  });
  Then([this] {
    EXPECT_EQ(Window(ABOUT_CAPTION), 0);
    Click(Dialog(), IDC_EXPLANATION);
  });
  Then([this] {
    ASSERT_NE(Window(EXPLANATION_CAPTION), 0);
    session.pressKey(VK_RETURN);
  });
  Then([this] {
    EXPECT_EQ(Window(EXPLANATION_CAPTION), 0);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 1);
}

// After the password dialog closes, OK has the focus; without a procedure
// instance the password button does nothing.
TEST_F(ConfigureDialog, PasswordButtonOpensThePasswordDialog) {
  WriteSetting(resourceStrings.appName, resourceStrings.passwordFlagKey, 1);
  Then([this] { Click(Dialog(), IDC_CHANGE_PASSWORD); });
  Then([this] {
    const HWND password = Window(PASSWORD_CAPTION);
    ASSERT_NE(password, 0);
    EXPECT_EQ(GetWindow(password, GW_OWNER), Dialog());
    session.pressKey(VK_ESCAPE);
  });
  Then([this] {
    EXPECT_EQ(Window(PASSWORD_CAPTION), 0);
    EXPECT_EQ(session.focusWindow(), GetDlgItem(Dialog(), IDOK));
    platform::SetProcInstanceFailureForTests(true);
    Click(Dialog(), IDC_CHANGE_PASSWORD);
  });
  Then([this] {
    EXPECT_EQ(Window(PASSWORD_CAPTION), 0);
    platform::SetProcInstanceFailureForTests(false);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 1);
}

}  // namespace
