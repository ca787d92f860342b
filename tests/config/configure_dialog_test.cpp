#include "config/configure_dialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "params/parameter_store.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "platform/kernel/procedure_instances.h"
#include "program/program.h"
#include "shell/entry.h"
#include "shell/help_key.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ABOUT_CAPTION;
using config_testing::CONFIGURE_CAPTION;
using config_testing::ConfigFlow;
using config_testing::EXPLANATION_CAPTION;
using config_testing::LIST_CAPTION;
using config_testing::PASSWORD_CAPTION;

constexpr int POINTS_FIELD = 105;
constexpr int TICK_FIELD = 1000;
constexpr int SOUND_BOX = 106;
constexpr int ABOUT_BUTTON = 102;
constexpr int EXPLANATION_BUTTON = 110;
constexpr int LIST_BUTTON = 1014;
constexpr int PROTECT_BOX = 108;
constexpr int PASSWORD_BUTTON = 109;
constexpr int LIST_BOX = 1010;
constexpr int DELETE_BUTTON = 1012;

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
    EXPECT_EQ(Text(Dialog(), POINTS_FIELD), "300");
    EXPECT_EQ(Text(Dialog(), TICK_FIELD), "80");
    EXPECT_TRUE(Checked(SOUND_BOX));
    EXPECT_FALSE(Checked(PROTECT_BOX));
    EXPECT_FALSE(Enabled(PASSWORD_BUTTON));
    EXPECT_EQ(session.focusWindow(), GetDlgItem(Dialog(), POINTS_FIELD));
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

// Cancel writes nothing, whatever was edited, the list included.
TEST_F(ConfigureDialog, CancelWritesNothing) {
  Then([this] {
    SetText(Dialog(), POINTS_FIELD, "5");
    Click(Dialog(), PROTECT_BOX);
    Click(Dialog(), LIST_BUTTON);
  });
  Then([this] {
    Click(Window(LIST_CAPTION), DELETE_BUTTON);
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
  for (const Case& c : {Case{"", "0", "30", "10"}, Case{"0", "", "30", "10"}, Case{"abc", "8x", "30", "10"},
                        Case{"65", "1", "65", "1"}, Case{"-1", "-2", "65535", "65534"},
                        Case{"32767", "40000", "32767", "10"}}) {
    SCOPED_TRACE(testing::Message() << "'" << c.points << "', '" << c.tick << "'");
    Then([this, &c] {
      SetText(Dialog(), POINTS_FIELD, c.points);
      SetText(Dialog(), TICK_FIELD, c.tick);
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
  Then([this] { Click(Dialog(), PROTECT_BOX); });
  Then([this] {
    EXPECT_TRUE(Checked(PROTECT_BOX));
    EXPECT_TRUE(Enabled(PASSWORD_BUTTON));
    EXPECT_EQ(saverSettings.passwordProtected, 1);
    Click(Dialog(), PROTECT_BOX);
  });
  Then([this] {
    EXPECT_FALSE(Checked(PROTECT_BOX));
    EXPECT_FALSE(Enabled(PASSWORD_BUTTON));
    EXPECT_EQ(saverSettings.passwordProtected, 0);
    Click(Dialog(), PROTECT_BOX);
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
    EXPECT_EQ(Text(Dialog(), POINTS_FIELD), "65535");
    EXPECT_EQ(Text(Dialog(), TICK_FIELD), "0");
    EXPECT_FALSE(Checked(SOUND_BOX));
    EXPECT_TRUE(Checked(PROTECT_BOX));
    EXPECT_TRUE(Enabled(PASSWORD_BUTTON));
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
    Click(Dialog(), ABOUT_BUTTON);
  });
  Then([this] {
    ASSERT_NE(Window(ABOUT_CAPTION), 0);
    session.pressKey(VK_ESCAPE);
  });
  Then([this] {
    EXPECT_EQ(Window(ABOUT_CAPTION), 0);
    Click(Dialog(), EXPLANATION_BUTTON);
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
  Then([this] { Click(Dialog(), PASSWORD_BUTTON); });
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
    Click(Dialog(), PASSWORD_BUTTON);
  });
  Then([this] {
    EXPECT_EQ(Window(PASSWORD_CAPTION), 0);
    platform::SetProcInstanceFailureForTests(false);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 1);
}

}  // namespace
