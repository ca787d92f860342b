#include "password/change_password.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "params/resource_strings.h"
#include "password/prompt.h"
#include "password/scramble.h"
#include "platform/core/cp932.h"
#include "platform/help/help_window.h"
#include "platform/kernel/resources.h"
#include "platform/user/message_box_log.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "resources/resources.h"
#include "shell/help_key.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ConfigFlow;
using config_testing::PASSWORD_CAPTION;

// The fields that open once an old password is typed.
constexpr int NEW_PASSWORD_FIELDS[] = {IDC_NEW_PASSWORD, IDC_NEW_PASSWORD_LABEL, IDC_RETYPED_PASSWORD,
                                       IDC_RETYPED_PASSWORD_LABEL};

std::string Scrambled(const char* password) {
  char text[21] = {};
  const std::string_view kept = std::string_view(password).substr(0, sizeof text - 1);
  std::copy(kept.begin(), kept.end(), text);
  ScramblePassword(text);
  return text;
}

class ChangePassword : public ConfigFlow {
 protected:
  ChangePassword() { InstallHelpKey(programInstance); }
  ~ChangePassword() override {
    RemoveHelpKey();
    platform::CloseHelpWindow();
  }

  int Run() { return DialogBox(programInstance, MAKEINTRESOURCE(IDD_CHANGE_PASSWORD), 0, DLGCHANGEPASSWORD); }
  HWND Dialog() const { return Window(PASSWORD_CAPTION); }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(Dialog(), id)) != 0; }
  HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
  int DefaultButton() const { return LOWORD(SendMessage(Dialog(), DM_GETDEFID, 0, 0)); }

  void Store(const char* password) {
    WritePrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, Scrambled(password).c_str(),
                              resourceStrings.profileFileName);
  }
  // The stored value; "<none>" when the key is missing.
  std::string Stored() const {
    char value[64];
    GetPrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, "<none>", value, sizeof value,
                            resourceStrings.profileFileName);
    return value;
  }
  void ExpectEmptyEdits(std::initializer_list<int> ids) {
    for (int id : ids) EXPECT_EQ(Text(Dialog(), id), "") << id;
  }
};

// No password stored: the old-password field is grey for good, OK is grey
// and Cancel the default until a new password is typed.
TEST_F(ChangePassword, WithoutAPasswordOkOpensAsANewOneIsTyped) {
  Then([this] {
    ASSERT_NE(Dialog(), 0);
    EXPECT_FALSE(Enabled(IDC_OLD_PASSWORD));
    EXPECT_FALSE(Enabled(IDC_OLD_PASSWORD_LABEL));
    EXPECT_TRUE(Enabled(IDC_NEW_PASSWORD));
    EXPECT_TRUE(Enabled(IDC_RETYPED_PASSWORD));
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_EQ(DefaultButton(), IDCANCEL);
    EXPECT_EQ(session.focusWindow(), Item(IDC_NEW_PASSWORD));
    session.typeText("k");
  });
  Then([this] {
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_EQ(DefaultButton(), IDOK);
    session.pressKey(VK_BACK);
  });
  Then([this] {
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_EQ(DefaultButton(), IDCANCEL);
    session.pressKey(VK_RETURN);  // presses Cancel
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(FileExists("quib.ini"));
}

// The two entries may differ in letter case: the scramble upper-cases them.
TEST_F(ChangePassword, WithoutAPasswordStoresTheNewOneScrambled) {
  Then([this] { session.typeText("Kelmina\tkELMINA\n"); });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Stored(), Scrambled("KELMINA"));
  // From now on the dialog asks for the old password first.
  Then([this] {
    EXPECT_TRUE(Enabled(IDC_OLD_PASSWORD));
    EXPECT_EQ(session.focusWindow(), Item(IDC_OLD_PASSWORD));
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
}

// A password stored: the new-password fields stay grey while the old-password
// field is empty; OK is open and the default throughout.
TEST_F(ChangePassword, WithAPasswordTheNewFieldsOpenOnceTheOldOneIsTyped) {
  Store("kelmina");
  Then([this] {
    EXPECT_EQ(session.focusWindow(), Item(IDC_OLD_PASSWORD));
    for (int id : NEW_PASSWORD_FIELDS) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDOK));
    EXPECT_EQ(DefaultButton(), IDOK);
    session.typeText("x");
  });
  Then([this] {
    for (int id : NEW_PASSWORD_FIELDS) EXPECT_TRUE(Enabled(id)) << id;
    session.pressKey(VK_BACK);
  });
  Then([this] {
    for (int id : NEW_PASSWORD_FIELDS) EXPECT_FALSE(Enabled(id)) << id;
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
}

// A wrong old password is reported before the new entries are compared:
// one message, the three fields emptied, the focus back in the first.
TEST_F(ChangePassword, WrongOldPasswordIsRefused) {
  Store("kelmina");
  platform::SetMessageBoxAutoAnswer(true);
  Then([this] { session.typeText("wrong\tone\tother\n"); });
  Then([this] {
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    const platform::RecordedMessageBox& box = platform::MessageBoxLog()[0];
    EXPECT_EQ(box.owner, Dialog());
    EXPECT_EQ(box.text, resourceStrings.wrongOldPasswordText);
    EXPECT_EQ(box.caption, resourceStrings.passwordChangeCaption);
    EXPECT_EQ(box.style, MB_ICONHAND | MB_OK);
    ExpectEmptyEdits({IDC_OLD_PASSWORD, IDC_NEW_PASSWORD, IDC_RETYPED_PASSWORD});
    EXPECT_FALSE(Enabled(IDC_NEW_PASSWORD));
    EXPECT_EQ(session.focusWindow(), Item(IDC_OLD_PASSWORD));
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Stored(), Scrambled("kelmina"));
}

TEST_F(ChangePassword, DifferingNewEntriesAreRefused) {
  Store("kelmina");
  platform::SetMessageBoxAutoAnswer(true);
  Then([this] { session.typeText("KELMINA\tabc\tabd\n"); });
  Then([this] {
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::MessageBoxLog()[0].text, resourceStrings.passwordMismatchText);
    EXPECT_EQ(platform::MessageBoxLog()[0].caption, resourceStrings.passwordChangeCaption);
    EXPECT_EQ(platform::MessageBoxLog()[0].style, MB_ICONHAND | MB_OK);
    ExpectEmptyEdits({IDC_NEW_PASSWORD, IDC_RETYPED_PASSWORD});
    EXPECT_EQ(Text(Dialog(), IDC_OLD_PASSWORD), "KELMINA");
    EXPECT_EQ(session.focusWindow(), Item(IDC_NEW_PASSWORD));
    // Typed again alike, the new password is taken.
    session.typeText("abc\tabc\n");
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Stored(), Scrambled("abc"));
}

// The right old password with both new fields empty clears the password.
TEST_F(ChangePassword, EmptyNewPasswordClearsIt) {
  Store("kelmina");
  Then([this] { session.typeText("kelmina\n"); });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Stored(), "");
  Then([this] {
    EXPECT_FALSE(Enabled(IDC_OLD_PASSWORD));
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
}

// A new password that the profile file does not take (here a directory
// holds its place) is not reported as stored: the save error, owned by the
// dialog, and the dialog stays open with the entries; once the file can be
// written, OK stores it.
TEST_F(ChangePassword, APasswordThatCannotBeWrittenKeepsTheDialogOpen) {
  const std::filesystem::path profile = session.windowsDirectory() / "quib.ini";
  std::filesystem::create_directory(profile);
  platform::SetMessageBoxAutoAnswer(true);
  ::testing::internal::CaptureStderr();
  Then([this] { session.typeText("kelmina\tkelmina\n"); });
  Then([this, &profile] {
    ASSERT_NE(Dialog(), 0);
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    const platform::RecordedMessageBox& box = platform::MessageBoxLog()[0];
    EXPECT_EQ(box.owner, Dialog());
    EXPECT_EQ(platform::Cp932ToUtf8(box.text), "書き込みエラーじゃ。(quib.ini)");
    EXPECT_EQ(platform::Cp932ToUtf8(box.caption), "セーブエラーじゃ");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(Text(Dialog(), IDC_NEW_PASSWORD), "kelmina");
    EXPECT_EQ(Text(Dialog(), IDC_RETYPED_PASSWORD), "kelmina");
    std::filesystem::remove(profile);
    session.pressKey(VK_RETURN);
  });
  EXPECT_EQ(Run(), 1);
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(platform::MessageBoxLog().size(), 1u);
  EXPECT_EQ(Stored(), Scrambled("kelmina"));
  EXPECT_NE(stderrText.find("cannot save " + profile.string()), std::string::npos) << stderrText;
}

TEST_F(ChangePassword, EditsTakeTwentyBytes) {
  Then([this] { session.typeText("abcdefghijklmnopqrstuvwxy\tabcdefghijklmnopqrst\n"); });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Stored(), Scrambled("abcdefghijklmnopqrst"));
}

// F1 opens help topic 9000 of control.hlp; closing the dialog, by Cancel or
// OK, closes the help again, in this dialog and in later ones.
TEST_F(ChangePassword, HelpKeyOpensTheTopicAndClosingQuitsIt) {
  Then([this] { session.pressKey(VK_F1); });
  Then([this] {
    EXPECT_NE(platform::HelpWindow(), 0);
    EXPECT_NE(helpStarted, 0);
    SetActiveWindow(Dialog());  // back from the help window
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(platform::HelpWindow(), 0);

  ASSERT_NE(helpStarted, 0);
  WinHelp(0, resourceStrings.helpFileName, HELP_CONTEXT, IDH_PASSWORD);  // help opened from elsewhere
  Then([this] {
    ASSERT_NE(platform::HelpWindow(), 0);
    SetActiveWindow(Dialog());
    session.typeText("new\tnew\n");
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(platform::HelpWindow(), 0);
}

TEST_F(ChangePassword, HelpThatCannotStartIsReported) {
  platform::ResourceTable& table = platform::ProgramResources();
  table.clear();
  RegisterStringTable(table);
  RegisterConfigureDialogs(table);
  platform::SetMessageBoxAutoAnswer(true);
  Then([this] { session.pressKey(VK_F1); });
  Then([this] {
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::MessageBoxLog()[0].text, resourceStrings.helpMemoryText);
    EXPECT_EQ(platform::MessageBoxLog()[0].caption, dialogTitle);
    EXPECT_EQ(platform::MessageBoxLog()[0].style, MB_OK);
    EXPECT_EQ(helpStarted, 0);
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
}

// The input method is off while one of the edits has the focus and comes
// back as the focus leaves them.
TEST_F(ChangePassword, InputMethodIsOffInTheEdits) {
  WINNLSEnableIME(0, TRUE);
  Then([this] {
    EXPECT_FALSE(session.backend().textInput());
    session.typeText("a\t");
  });
  Then([this] {
    EXPECT_EQ(session.focusWindow(), Item(IDC_RETYPED_PASSWORD));
    EXPECT_FALSE(session.backend().textInput());
    session.pressKey(VK_TAB);
  });
  Then([this] {
    EXPECT_EQ(session.focusWindow(), Item(IDOK));
    EXPECT_TRUE(session.backend().textInput());
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
