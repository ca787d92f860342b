// The templates of configure mode, by what they must do: the dialog a user
// meets (caption, frame, font), the order Tab takes through its controls and
// the button Enter presses, controls inside the dialog and apart with every
// field labelled, and the controls each procedure addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/kernel/resources.h"
#include "platform/win16/messages.h"
#include "program/resource_ids.h"
#include "resources/resources.h"
#include "tests/support/dialog_template_checks.h"

namespace {

using platform::DialogItemTemplate;
using template_testing::Addressed;
using template_testing::Kind;

constexpr DWORD BOX = 0x90C800C0;  // popup, visible, caption, system menu, modal frame, font
// Comes to 0x80C80080, which is BOX without the visible bit 0x10000000 and the font bit 0x40.
constexpr DWORD MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// MODAL without the 0x80 of DS_MODALFRAME: 0x80C80000.
constexpr DWORD MODELESS_LOOK = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// What one template is expected to hold. The general tests walk a table of these, so a new
// template is covered by adding one row.
struct Dialog {
  WORD id;
  const char* caption;
  DWORD style;
  // Control ids in the order Tab reaches them. The whole vector is compared, so an added, dropped
  // or moved tab stop fails the test.
  std::vector<int> tabOrder;
  // Need not be OK: in the parameter list Enter presses the test drawing button.
  int defaultButton;
  // Controls by id and kind. This may name more than the tab order does: the password labels and
  // the frame of the test drawing are addressed but are not tab stops.
  std::vector<Addressed> addressed;
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. Captions are UTF-8, like the texts of the templates, and are compared without
// conversion.
const std::vector<Dialog>& Dialogs() {
  static const std::vector<Dialog> dialogs = {
      {IDD_CONFIGURE,
       "壁紙の設定",
       BOX,
       {IDC_POINTS_PER_PATTERN, IDC_POINTS_PER_TICK, IDC_SWITCH_SOUND, IDOK, IDCANCEL, IDC_ABOUT, IDC_EXPLANATION,
        IDC_PARAMETER_LIST, IDC_PASSWORD_FLAG, IDC_CHANGE_PASSWORD},
       IDOK,
       {{IDC_POINTS_PER_PATTERN, Kind::Field},
        {IDC_POINTS_PER_TICK, Kind::Field},
        {IDC_SWITCH_SOUND, Kind::CheckBox},
        {IDC_PASSWORD_FLAG, Kind::CheckBox},
        {IDOK, Kind::Button},
        {IDCANCEL, Kind::Button},
        {IDC_ABOUT, Kind::Button},
        {IDC_EXPLANATION, Kind::Button},
        {IDC_PARAMETER_LIST, Kind::Button},
        {IDC_CHANGE_PASSWORD, Kind::Button}}},
      {IDD_ABOUT_BOX, "QUIBのバージョン情報", BOX, {IDOK}, IDOK, {{IDOK, Kind::Button}}},
      {IDD_EXPLANATION_BOX, "パラメータの説明", BOX, {IDOK}, IDOK, {{IDOK, Kind::Button}}},
      {IDD_PARAMETER_LIST,
       "パラメータリスト操作",
       MODAL,
       {IDC_LIST, IDC_TEST_DRAWING, IDC_DELETE, IDC_ADD, IDC_CHANGE, IDOK, IDCANCEL},
       IDC_TEST_DRAWING,
       {{IDC_LIST, Kind::List},
        {IDC_TEST_DRAWING, Kind::Button},
        {IDC_DELETE, Kind::Button},
        {IDC_ADD, Kind::Button},
        {IDC_CHANGE, Kind::Button},
        {IDOK, Kind::Button},
        {IDCANCEL, Kind::Button}}},
      {IDD_EDIT_PARAMETERS,
       "壁紙のパラメータ設定",
       MODAL,
       {IDC_SCALE, IDC_A, IDC_B, IDC_C, IDC_TEST_DRAWING, IDOK, IDCANCEL},
       IDOK,
       {{IDC_SCALE, Kind::Field},
        {IDC_A, Kind::Field},
        {IDC_B, Kind::Field},
        {IDC_C, Kind::Field},
        {IDC_TEST_DRAWING, Kind::Button},
        {IDOK, Kind::Button},
        {IDCANCEL, Kind::Button}}},
      {IDD_TEST_DRAWING,
       "ただ今テスト描画中",
       MODELESS_LOOK,
       {IDOK},
       IDOK,
       {{IDOK, Kind::Button}, {IDC_DRAWING_WINDOW, Kind::Frame}}},
      {IDD_CHANGE_PASSWORD,
       "パスワードの設定",
       MODAL,
       {IDC_OLD_PASSWORD, IDC_NEW_PASSWORD, IDC_RETYPED_PASSWORD, IDOK, IDCANCEL},
       IDOK,
       {{IDC_OLD_PASSWORD_LABEL, Kind::Label},
        {IDC_NEW_PASSWORD_LABEL, Kind::Label},
        {IDC_RETYPED_PASSWORD_LABEL, Kind::Label},
        {IDC_OLD_PASSWORD, Kind::PasswordField},
        {IDC_NEW_PASSWORD, Kind::PasswordField},
        {IDC_RETYPED_PASSWORD, Kind::PasswordField},
        {IDOK, Kind::Button},
        {IDCANCEL, Kind::Button}}},
  };
  return dialogs;
}

class ConfigureTemplates : public ::testing::Test {
 protected:
  // Runs before each test, because the template and help lookups below read the registered
  // resources. Tests that share a process register them repeatedly.
  void SetUp() override { RegisterProgramResources(); }
};

TEST_F(ConfigureTemplates, ShowTheirCaptionFrameAndFont) {
  for (const Dialog& expected : Dialogs()) {
    const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(expected.id);
    // Guards the dereferences below. It returns from the whole test, so after one missing template
    // the later rows are not checked.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, expected.caption) << expected.id;
    // An exact match: a style bit too many fails just as a missing one does.
    EXPECT_EQ(dialog->style, expected.style) << expected.id;
    // Checked for every row, also for those whose expected style lacks the font bit, so the face
    // and size must be filled in whatever the style says.
    EXPECT_EQ(dialog->fontFace, "ＭＳ ゴシック") << expected.id;
    EXPECT_EQ(dialog->fontPoints, 12) << expected.id;
  }
}

TEST_F(ConfigureTemplates, TabVisitsTheControlsInTheirOrderAndEnterPressesTheDefault) {
  for (const Dialog& expected : Dialogs()) {
    const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(expected.id);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(template_testing::TabOrder(*dialog), expected.tabOrder) << expected.id;
    EXPECT_EQ(template_testing::DefaultButton(*dialog), expected.defaultButton) << expected.id;
  }
}

TEST_F(ConfigureTemplates, ControlsLieInsideApartAndFieldsAreLabelled) {
  for (const Dialog& expected : Dialogs()) {
    // The helpers below take no id and report failures from their own code; the trace adds which
    // template was being checked.
    SCOPED_TRACE(testing::Message() << "template " << expected.id);
    const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(expected.id);
    ASSERT_NE(dialog, nullptr);
    template_testing::ExpectControlsInsideAndApart(*dialog);
    template_testing::ExpectFieldsLabelled(*dialog);
  }
}

TEST_F(ConfigureTemplates, HoldTheControlsTheirProceduresAddress) {
  for (const Dialog& expected : Dialogs()) {
    SCOPED_TRACE(testing::Message() << "template " << expected.id);
    const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(expected.id);
    ASSERT_NE(dialog, nullptr);
    template_testing::ExpectAddressedControls(*dialog, expected.addressed);
  }
}

// The password's two controls sit in the group box of the password options.
TEST_F(ConfigureTemplates, TheConfigureDialogGroupsThePasswordOptions) {
  const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(IDD_CONFIGURE);
  ASSERT_NE(dialog, nullptr);
  // Stays null when no item carries the group's caption, which the assertion after the loop
  // catches before box is used.
  const DialogItemTemplate* box = nullptr;
  for (const DialogItemTemplate& item : dialog->items) {
    // The group box is found by its text, so rewording the caption in the template means changing
    // it here too.
    if (item.text == "パスワード オプション") box = &item;
  }
  ASSERT_NE(box, nullptr);
  for (const DialogItemTemplate& item : dialog->items) {
    // Only the two password controls are compared. One that is absent is simply not visited here;
    // the row of IDD_CONFIGURE lists both as addressed controls.
    if (item.id != IDC_PASSWORD_FLAG && item.id != IDC_CHANGE_PASSWORD) continue;
    // Both rectangles are in the template's own units, and edges may touch: a control ending
    // exactly at box->x + box->cx still counts as inside.
    EXPECT_TRUE(item.x >= box->x && item.y >= box->y && item.x + item.cx <= box->x + box->cx &&
                item.y + item.cy <= box->y + box->cy)
        << item.id;
  }
}

// Every text converts to the code page the program works in: a character
// without a CP932 code would show as '?'.
TEST_F(ConfigureTemplates, TextsAreShiftJis) {
  for (const Dialog& expected : Dialogs()) {
    const platform::DialogTemplate* dialog = template_testing::RegisteredTemplate(expected.id);
    ASSERT_NE(dialog, nullptr);
    // Converts there and back. A character lost on the way returns as something else, so the
    // result no longer equals the text it started from.
    EXPECT_EQ(platform::Cp932ToUtf8(platform::Utf8ToCp932(dialog->caption)), dialog->caption);
    // Covers the items without an id of interest as well, such as static texts and group captions,
    // which the other table checks may not name.
    for (const DialogItemTemplate& item : dialog->items) {
      EXPECT_EQ(platform::Cp932ToUtf8(platform::Utf8ToCp932(item.text)), item.text);
    }
  }
}

// The help topic that F1 in the password dialog asks for.
TEST_F(ConfigureTemplates, HelpFileHoldsThePasswordTopic) {
  // The topic is looked up by help file name and context id together, so both must match what was
  // registered.
  const platform::HelpTopic* topic = platform::ProgramResources().helpTopic("CONTROL.HLP", IDH_PASSWORD);
  ASSERT_NE(topic, nullptr);
  EXPECT_FALSE(topic->text.empty());
  // Help text has to survive the CP932 round trip just as the dialog texts do.
  EXPECT_EQ(platform::Cp932ToUtf8(platform::Utf8ToCp932(topic->text)), topic->text);
}

}  // namespace
