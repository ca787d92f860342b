// Dialog templates 2001 (the password prompt) and 2002 (the wrong-password
// notice). Both carry the caption "<ケルミナの壁紙>", which the dialogs
// replace with their title when they open.
#include "platform/kernel/resources.h"
#include "platform/win16/messages.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

namespace {

// WS_SYSMENU takes effect only together with WS_CAPTION, because the system menu sits in the title
// bar.
constexpr DWORD FRAME_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* FONT_FACE = "ＭＳ ゴシック";
// Windows measures dialog templates in units derived from the dialog's font, so a change of face
// or size rescales every position and extent in both templates.
constexpr int FONT_POINTS = 12;
constexpr const char* CAPTION = "<ケルミナの壁紙>";

platform::DialogTemplate PasswordPrompt() {
  platform::DialogTemplate dialog;
  dialog.caption = CAPTION;
  dialog.x = 50;
  dialog.y = 40;
  dialog.cx = 185;
  dialog.cy = 96;
  dialog.style = FRAME_STYLE;
  dialog.fontFace = FONT_FACE;
  dialog.fontPoints = FONT_POINTS;
  // The order of the items is also the tab order: the edit field is the first tab stop, ahead of
  // OK and Cancel. OK is the default button, so Enter presses it. The lower edge of the buttons is
  // 76 + 14 = 90, inside the height of 96.
  dialog.items = {
      {"STATIC", IDC_STATIC,
       "このスクリーン セーバーはパスワードによりプロテクトされています。"
       "Windows画面に戻るには、このスクリーン セーバーのパスワードを入力しなければなりません。",
       36, 5, 145, 42, SS_LEFT},
      {"STATIC", IDC_PASSWORD_LABEL, "パスワード:", 36, 58, 45, 8, SS_LEFT},
      {"EDIT", IDC_PASSWORD, "", 85, 55, 80, 14, ES_LEFT | ES_PASSWORD | WS_BORDER | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 39, 76, 46, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 100, 76, 46, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"STATIC", IDC_ICON, "", 8, 15, 18, 20, SS_ICON},
  };
  return dialog;
}

platform::DialogTemplate WrongPasswordNotice() {
  platform::DialogTemplate dialog;
  dialog.caption = CAPTION;
  dialog.x = 8;
  dialog.y = 16;
  dialog.cx = 169;
  dialog.cy = 57;
  dialog.style = FRAME_STYLE;
  dialog.fontFace = FONT_FACE;
  dialog.fontPoints = FONT_POINTS;
  // The single button is centred by hand: its middle is 65 + 40 / 2 = 85, against half the width,
  // 169 / 2 = 84.5. A new width needs a new x.
  dialog.items = {
      {"STATIC", IDC_ICON, "", 3, 3, 18, 20, SS_ICON},
      {"STATIC", IDC_STATIC, "パスワードが正しくありません。\nパスワードをもう一度入力してください。", 27, 8, 125, 24,
       SS_LEFT},
      {"BUTTON", IDOK, "OK", 65, 39, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

void RegisterSaverDialogs(platform::ResourceTable& table) {
  table.addDialog(IDD_PASSWORD_PROMPT, PasswordPrompt());
  table.addDialog(IDD_WRONG_PASSWORD_NOTICE, WrongPasswordNotice());
}
