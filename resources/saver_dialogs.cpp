// Dialog templates 2001 (the password prompt) and 2002 (the wrong-password
// notice). Both carry the caption "<ケルミナの壁紙>", which the dialogs
// replace with their title when they open.
#include "platform/kernel/resources.h"
#include "platform/win16/messages.h"
#include "resources/resources.h"

namespace {

constexpr WORD PASSWORD_PROMPT_ID = 2001;
constexpr WORD WRONG_PASSWORD_NOTICE_ID = 2002;

constexpr int NO_ID = -1;
constexpr int ICON_CONTROL = 108;
constexpr int PASSWORD_LABEL = 103;
constexpr int PASSWORD_EDIT = 107;

constexpr DWORD FRAME_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* FONT_FACE = "ＭＳ ゴシック";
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
  dialog.items = {
      {"STATIC", NO_ID,
       "このスクリーン セーバーはパスワードによりプロテクトされています。"
       "Windows画面に戻るには、このスクリーン セーバーのパスワードを入力しなければなりません。",
       36, 5, 145, 42, SS_LEFT},
      {"STATIC", PASSWORD_LABEL, "パスワード:", 36, 58, 45, 8, SS_LEFT},
      {"EDIT", PASSWORD_EDIT, "", 85, 55, 80, 14, ES_LEFT | ES_PASSWORD | WS_BORDER | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 39, 76, 46, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 100, 76, 46, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"STATIC", ICON_CONTROL, "", 8, 15, 18, 20, SS_ICON},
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
  dialog.items = {
      {"STATIC", ICON_CONTROL, "", 3, 3, 18, 20, SS_ICON},
      {"STATIC", NO_ID, "パスワードが正しくありません。\nパスワードをもう一度入力してください。", 27, 8, 125, 24,
       SS_LEFT},
      {"BUTTON", IDOK, "OK", 65, 39, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

void RegisterSaverDialogs(platform::ResourceTable& table) {
  table.addDialog(PASSWORD_PROMPT_ID, PasswordPrompt());
  table.addDialog(WRONG_PASSWORD_NOTICE_ID, WrongPasswordNotice());
}
