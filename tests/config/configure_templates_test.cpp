// The templates of configure mode as the program ships them: every control
// with its id, class, text, place, size and style, in template (tab) order.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/cp932.h"
#include "platform/kernel/resources.h"
#include "platform/win16/messages.h"
#include "resources/resources.h"
#include "tests/support/dialog_template_expectations.h"

namespace {

using platform::DialogItemTemplate;

// One dialog as it should be registered. The table fills the fields by position, so their order
// must match its rows. The items stand in tab order, and many of them share the id -1, so for
// those the place in the vector is what identifies them.
struct ExpectedDialog {
  WORD id;
  const char* caption;
  int x, y, cx, cy;
  DWORD style;
  std::vector<DialogItemTemplate> items;
};

// The bits add up as 0x80000000 popup, 0x10000000 visible, 0x00C00000 caption, 0x00080000 system
// menu, 0x80 modal frame and 0x40 font.
constexpr DWORD BOX = 0x90C800C0;  // popup, visible, caption, system menu, modal frame, font
// Unlike BOX this has neither the visible nor the font bit and comes to 0x80C80080. The test below
// still expects a font for these dialogs.
constexpr DWORD MODAL = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// MODAL without the modal frame, 0x80C80000; the test drawing window, 1008, has it.
constexpr DWORD MODELESS_LOOK = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// ES_LEFT is 0 and is written only to name the kind of control. No row lists WS_CHILD or
// WS_VISIBLE, so a new row should leave them out too.
constexpr DWORD EDIT = ES_LEFT | WS_BORDER | WS_TABSTOP;
// ES_PASSWORD in place of ES_LEFT, for the three entry fields of dialog 2000.
constexpr DWORD PASSWORD = ES_PASSWORD | WS_BORDER | WS_TABSTOP;
// SS_LEFT is 0 as well, so this equals WS_GROUP alone. In the same way BS_PUSHBUTTON is 0, and
// rows with WS_TABSTOP alone describe the same style as those that spell out both.
constexpr DWORD GROUP_TEXT = SS_LEFT | WS_GROUP;

// An item row reads class, id, text, x, y, width, height, style: {"EDIT", 105, "", 76, 7, 41, 12,
// EDIT} is an empty field at 76, 7 that is 41 wide and 12 high. Control ids are unique only within
// a dialog: 105 is an entry field in both 2003 and 2000, and 102 is a button in one and a static
// text in the other. The icon control's text, "#100", names an icon resource by number.
const std::vector<ExpectedDialog>& Expected() {
  static const std::vector<ExpectedDialog> dialogs = {
      {2003, "壁紙の設定", 34, 32, 189, 149, BOX,
       {{"STATIC", -1, "最大ドット数 :", 5, 8, 67, 10, SS_LEFT},
        {"STATIC", -1, "x1000", 99, 21, 23, 9, GROUP_TEXT},
        {"EDIT", 105, "", 76, 7, 41, 12, EDIT},
        {"STATIC", -1, "1回当たりの描画ドット数 :", 5, 28, 66, 17, GROUP_TEXT},
        {"EDIT", 1000, "", 76, 34, 41, 12, EDIT},
        {"BUTTON", 106, "切替音", 10, 50, 45, 13, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
        {"BUTTON", 1, "ＯＫ", 126, 6, 55, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        {"BUTTON", 2, "キャンセル", 126, 28, 55, 14, WS_TABSTOP},
        {"BUTTON", 102, "バージョン", 126, 58, 55, 14, WS_TABSTOP},
        {"BUTTON", 110, "説 明", 126, 81, 55, 14, WS_TABSTOP},
        {"BUTTON", 1014, "パラメータ操作", 53, 76, 67, 19, WS_TABSTOP},
        {"BUTTON", -1, "パスワード オプション", 5, 103, 179, 43, BS_GROUPBOX},
        {"BUTTON", 108, "パスワードによるプロテクト", 12, 115, 165, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
        {"BUTTON", 109, "ﾊﾟｽﾜｰﾄﾞの設定...", 98, 127, 80, 14, WS_TABSTOP}}},
      {102, "QUIBのバージョン情報", 10, 20, 185, 86, BOX,
       {{"BUTTON", 1, "わかった", 63, 60, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"STATIC", -1, "ケルミナの壁紙(QUIB)", 59, 14, 119, 10, GROUP_TEXT},
        {"STATIC", -1, "Versin 1.0", 76, 27, 78, 8, GROUP_TEXT},
        {"STATIC", -1, "#100", 14, 12, 18, 20, SS_ICON}}},
      {103, "パラメータの説明", 100, 0, 288, 245, BOX,
       {{"BUTTON", 1, "閉じる", 239, 12, 42, 17, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"STATIC", -1, "１つのパターンを描画するドット数。単位は1000(60=>6万)", 12, 22, 212, 9, GROUP_TEXT},
        {"STATIC", -1, "描画スピード。速くしたければ大きくする。(1～)", 12, 49, 212, 9, GROUP_TEXT},
        {"BUTTON", -1, "最大ドット数：", 4, 7, 228, 27, BS_GROUPBOX},
        {"BUTTON", -1, "１回当たりの描画ドット数：", 4, 35, 228, 27, BS_GROUPBOX},
        {"BUTTON", -1, "切替音：", 4, 63, 228, 27, BS_GROUPBOX},
        {"STATIC", -1, "１つのパターンが終わった時に音がでる。", 12, 76, 212, 9, GROUP_TEXT},
        {"BUTTON", -1, "パラメータ操作", 4, 90, 228, 27, BS_GROUPBOX},
        {"STATIC", -1, "パラメータリストの追加・削除・変更を行う。", 12, 104, 212, 9, GROUP_TEXT},
        {"BUTTON", -1, "パターン作成時のパラメータ", 4, 121, 229, 116, BS_GROUPBOX},
        {"BUTTON", -1, "縮小率:", 14, 131, 209, 31, BS_GROUPBOX},
        {"STATIC", -1, "画面に対する縮小率。はみ出すときは大きくする。", 26, 146, 185, 10, GROUP_TEXT},
        {"BUTTON", -1, "パラメータ(A/B/C)", 14, 162, 210, 35, BS_GROUPBOX},
        {"STATIC", -1, "壁紙を描く方程式のパラメータを設定する。", 29, 173, 187, 9, GROUP_TEXT},
        {"STATIC", -1, "小数点以下、5桁でも変化がある。(0以外)", 29, 183, 189, 11, GROUP_TEXT},
        {"BUTTON", -1, "テスト描画", 14, 198, 211, 32, BS_GROUPBOX},
        {"STATIC", -1, "設定したパラメータ値で描画してみる。", 31, 212, 183, 11, GROUP_TEXT}}},
      {106, "パラメータリスト操作", 0, 0, 310, 139, MODAL,
       {{"LISTBOX", 1010, "", 10, 17, 226, 112, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP},
        {"BUTTON", 1008, "テスト描画", 248, 52, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 1012, "削除", 248, 76, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 1003, "追加", 248, 97, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 1016, "変更", 248, 118, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 1, "OK", 248, 5, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 2, "キャンセル", 248, 26, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {"STATIC", -1, "No.  縮小率         A           B           C", 14, 5, 186, 8, SS_LEFT}}},
      {1003, "壁紙のパラメータ設定", 0, 0, 231, 112, MODAL,
       {{"STATIC", -1, "縮小率(>0) :", 10, 13, 52, 11, SS_LEFT},
        {"STATIC", -1, "A :", 41, 43, 19, 10, SS_LEFT},
        {"STATIC", -1, "B :", 41, 62, 19, 10, SS_LEFT},
        {"STATIC", -1, "C :", 41, 83, 19, 10, SS_LEFT},
        {"BUTTON", -1, "パラメータ：", 26, 28, 139, 76, BS_GROUPBOX},
        {"EDIT", 1004, "", 62, 11, 96, 12, EDIT},
        {"EDIT", 1005, "", 62, 42, 96, 14, EDIT},
        {"EDIT", 1006, "", 62, 61, 96, 14, EDIT},
        {"EDIT", 1007, "", 62, 80, 96, 14, EDIT},
        {"BUTTON", 1008, "テスト描画", 173, 60, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 1, "OK", 173, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 2, "キャンセル", 173, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP}}},
      {1008, "ただ今テスト描画中", 50, 50, 296, 244, MODELESS_LOOK,
       {{"BUTTON", 1, "もうよい", 246, 0, 50, 18, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"STATIC", 1009, "", 0, 18, 296, 226, SS_BLACKFRAME}}},
      {2000, "パスワードの設定", 12, 19, 206, 83, MODAL,
       {{"STATIC", 100, "古いパスワード :", 5, 6, 110, 9, SS_LEFT},
        {"EDIT", 104, "", 118, 4, 80, 13, PASSWORD},
        {"STATIC", 101, "新しいパスワード :", 5, 23, 110, 9, SS_LEFT},
        {"EDIT", 105, "", 118, 21, 80, 13, PASSWORD},
        {"STATIC", 102, "新しいパスワードの再入力 :", 5, 41, 110, 9, SS_LEFT},
        {"EDIT", 106, "", 118, 39, 80, 13, PASSWORD},
        {"BUTTON", 1, "OK", 27, 62, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"BUTTON", 2, "キャンセル", 123, 62, 56, 14, WS_TABSTOP}}},
  };
  // The table is built on the first call and lives until the program ends, so the returned
  // reference stays valid for both tests that walk it.
  return dialogs;
}

TEST(ConfigureTemplates, HoldTheirControlsAsShipped) {
  // Each test registers for itself, so it also works when run alone. In a full run the call is
  // repeated in one process and has to bear that.
  RegisterProgramResources();
  for (const ExpectedDialog& expected : Expected()) {
    // The font name and the 12 after it are the same for every dialog and are therefore given here
    // instead of in each row.
    template_testing::ExpectRegisteredTemplate(
        expected.id, {expected.caption, expected.x, expected.y, expected.cx, expected.cy, expected.style,
                      "ＭＳ ゴシック", 12, expected.items});
  }
}

// Every text converts to the code page the program works in: a character
// without a CP932 code would show as '?'.
TEST(ConfigureTemplates, TextsAreShiftJis) {
  RegisterProgramResources();
  for (const ExpectedDialog& expected : Expected()) {
    // Only the id comes from the table; the texts checked are those of the registered template. A
    // dialog without a row in Expected() is not covered.
    const platform::DialogTemplate* dialog = platform::ProgramResources().dialog(expected.id);
    // The assertion ends the whole test, so after a missing dialog the remaining ones go
    // unchecked.
    ASSERT_NE(dialog, nullptr);
    // The way to CP932 and back must return the same UTF-8 bytes; a character replaced by '?' on
    // the way out makes the two differ. Half-width katakana, as on the password button, have codes
    // of their own in CP932 and must come back half-width.
    EXPECT_EQ(platform::Cp932ToUtf8(platform::Utf8ToCp932(dialog->caption)), dialog->caption);
    for (const DialogItemTemplate& item : dialog->items) {
      EXPECT_EQ(platform::Cp932ToUtf8(platform::Utf8ToCp932(item.text)), item.text);
    }
  }
}

// The help topic that F1 in the password dialog asks for.
TEST(ConfigureTemplates, HelpFileHoldsThePasswordTopic) {
  RegisterProgramResources();
  const platform::HelpTopic* topic = platform::ProgramResources().helpTopic("CONTROL.HLP", 9000);
  // An assertion, since the lines below follow the pointer.
  ASSERT_NE(topic, nullptr);
  // An empty text would pass the conversion check below unchanged, so it is ruled out separately.
  EXPECT_FALSE(topic->text.empty());
  EXPECT_EQ(platform::Cp932ToUtf8(platform::Utf8ToCp932(topic->text)), topic->text);
}

}  // namespace
