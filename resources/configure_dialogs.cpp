// The dialog templates of configure mode: the configure dialog (2003), its
// About box (102) and explanation box (103), the parameter list dialog
// (106), the parameter edit dialog (1003), the test drawing dialog (1008)
// and the password change dialog (2000). Controls are listed in template
// order, which is also the tab order.
#include "platform/kernel/resources.h"
#include "platform/win16/messages.h"
#include "resources/resources.h"

namespace {

constexpr WORD CONFIGURE_DIALOG_ID = 2003;
constexpr WORD ABOUT_BOX_ID = 102;
constexpr WORD EXPLANATION_BOX_ID = 103;
constexpr WORD PARAMETER_LIST_ID = 106;
constexpr WORD EDIT_PARAMETERS_ID = 1003;
constexpr WORD TEST_DRAWING_ID = 1008;
constexpr WORD CHANGE_PASSWORD_ID = 2000;

constexpr int NO_ID = -1;

// Popup, visible, caption, system menu, modal frame and the font flag: 0x90C800C0.
constexpr DWORD BOX_STYLE = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD MODAL_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD MODELESS_LOOK_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
static_assert(BOX_STYLE == 0x90C800C0);

constexpr const char* FONT_FACE = "ＭＳ ゴシック";
constexpr int FONT_POINTS = 12;

// Control styles as the templates combine them.
constexpr DWORD TEXT = SS_LEFT;
constexpr DWORD GROUP_TEXT = SS_LEFT | WS_GROUP;
constexpr DWORD NUMBER_EDIT = ES_LEFT | WS_BORDER | WS_TABSTOP;
constexpr DWORD PASSWORD_EDIT = ES_LEFT | ES_PASSWORD | WS_BORDER | WS_TABSTOP;
constexpr DWORD GROUP_BOX = BS_GROUPBOX;
constexpr DWORD LIST = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;

platform::DialogTemplate Frame(const char* caption, int x, int y, int cx, int cy, DWORD style) {
  platform::DialogTemplate dialog;
  dialog.caption = caption;
  dialog.x = x;
  dialog.y = y;
  dialog.cx = cx;
  dialog.cy = cy;
  dialog.style = style;
  dialog.fontFace = FONT_FACE;
  dialog.fontPoints = FONT_POINTS;
  return dialog;
}

platform::DialogTemplate ConfigureDialog() {
  platform::DialogTemplate dialog = Frame("壁紙の設定", 34, 32, 189, 149, BOX_STYLE);
  dialog.items = {
      {"STATIC", NO_ID, "最大ドット数 :", 5, 8, 67, 10, TEXT},
      {"STATIC", NO_ID, "x1000", 99, 21, 23, 9, GROUP_TEXT},
      {"EDIT", 105, "", 76, 7, 41, 12, NUMBER_EDIT},
      {"STATIC", NO_ID, "1回当たりの描画ドット数 :", 5, 28, 66, 17, GROUP_TEXT},
      {"EDIT", 1000, "", 76, 34, 41, 12, NUMBER_EDIT},
      {"BUTTON", 106, "切替音", 10, 50, 45, 13, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
      {"BUTTON", IDOK, "ＯＫ", 126, 6, 55, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 126, 28, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 102, "バージョン", 126, 58, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 110, "説 明", 126, 81, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 1014, "パラメータ操作", 53, 76, 67, 19, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", NO_ID, "パスワード オプション", 5, 103, 179, 43, GROUP_BOX},
      {"BUTTON", 108, "パスワードによるプロテクト", 12, 115, 165, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {"BUTTON", 109, "ﾊﾟｽﾜｰﾄﾞの設定...", 98, 127, 80, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

platform::DialogTemplate AboutBox() {
  platform::DialogTemplate dialog = Frame("QUIBのバージョン情報", 10, 20, 185, 86, BOX_STYLE);
  dialog.items = {
      {"BUTTON", IDOK, "わかった", 63, 60, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"STATIC", NO_ID, "ケルミナの壁紙(QUIB)", 59, 14, 119, 10, GROUP_TEXT},
      {"STATIC", NO_ID, "Versin 1.0", 76, 27, 78, 8, GROUP_TEXT},
      {"STATIC", NO_ID, "#100", 14, 12, 18, 20, SS_ICON},
  };
  return dialog;
}

platform::DialogTemplate ExplanationBox() {
  platform::DialogTemplate dialog = Frame("パラメータの説明", 100, 0, 288, 245, BOX_STYLE);
  dialog.items = {
      {"BUTTON", IDOK, "閉じる", 239, 12, 42, 17, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"STATIC", NO_ID, "１つのパターンを描画するドット数。単位は1000(60=>6万)", 12, 22, 212, 9, GROUP_TEXT},
      {"STATIC", NO_ID, "描画スピード。速くしたければ大きくする。(1～)", 12, 49, 212, 9, GROUP_TEXT},
      {"BUTTON", NO_ID, "最大ドット数：", 4, 7, 228, 27, GROUP_BOX},
      {"BUTTON", NO_ID, "１回当たりの描画ドット数：", 4, 35, 228, 27, GROUP_BOX},
      {"BUTTON", NO_ID, "切替音：", 4, 63, 228, 27, GROUP_BOX},
      {"STATIC", NO_ID, "１つのパターンが終わった時に音がでる。", 12, 76, 212, 9, GROUP_TEXT},
      {"BUTTON", NO_ID, "パラメータ操作", 4, 90, 228, 27, GROUP_BOX},
      {"STATIC", NO_ID, "パラメータリストの追加・削除・変更を行う。", 12, 104, 212, 9, GROUP_TEXT},
      {"BUTTON", NO_ID, "パターン作成時のパラメータ", 4, 121, 229, 116, GROUP_BOX},
      {"BUTTON", NO_ID, "縮小率:", 14, 131, 209, 31, GROUP_BOX},
      {"STATIC", NO_ID, "画面に対する縮小率。はみ出すときは大きくする。", 26, 146, 185, 10, GROUP_TEXT},
      {"BUTTON", NO_ID, "パラメータ(A/B/C)", 14, 162, 210, 35, GROUP_BOX},
      {"STATIC", NO_ID, "壁紙を描く方程式のパラメータを設定する。", 29, 173, 187, 9, GROUP_TEXT},
      {"STATIC", NO_ID, "小数点以下、5桁でも変化がある。(0以外)", 29, 183, 189, 11, GROUP_TEXT},
      {"BUTTON", NO_ID, "テスト描画", 14, 198, 211, 32, GROUP_BOX},
      {"STATIC", NO_ID, "設定したパラメータ値で描画してみる。", 31, 212, 183, 11, GROUP_TEXT},
  };
  return dialog;
}

platform::DialogTemplate ParameterList() {
  platform::DialogTemplate dialog = Frame("パラメータリスト操作", 0, 0, 310, 139, MODAL_STYLE);
  dialog.items = {
      {"LISTBOX", 1010, "", 10, 17, 226, 112, LIST | WS_TABSTOP},
      {"BUTTON", 1008, "テスト描画", 248, 52, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 1012, "削除", 248, 76, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 1003, "追加", 248, 97, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", 1016, "変更", 248, 118, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 248, 5, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 248, 26, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"STATIC", NO_ID, "No.  縮小率         A           B           C", 14, 5, 186, 8, TEXT},
  };
  return dialog;
}

platform::DialogTemplate EditParameters() {
  platform::DialogTemplate dialog = Frame("壁紙のパラメータ設定", 0, 0, 231, 112, MODAL_STYLE);
  dialog.items = {
      {"STATIC", NO_ID, "縮小率(>0) :", 10, 13, 52, 11, TEXT},
      {"STATIC", NO_ID, "A :", 41, 43, 19, 10, TEXT},
      {"STATIC", NO_ID, "B :", 41, 62, 19, 10, TEXT},
      {"STATIC", NO_ID, "C :", 41, 83, 19, 10, TEXT},
      {"BUTTON", NO_ID, "パラメータ：", 26, 28, 139, 76, GROUP_BOX},
      {"EDIT", 1004, "", 62, 11, 96, 12, NUMBER_EDIT},
      {"EDIT", 1005, "", 62, 42, 96, 14, NUMBER_EDIT},
      {"EDIT", 1006, "", 62, 61, 96, 14, NUMBER_EDIT},
      {"EDIT", 1007, "", 62, 80, 96, 14, NUMBER_EDIT},
      {"BUTTON", 1008, "テスト描画", 173, 60, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 173, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 173, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

platform::DialogTemplate TestDrawing() {
  platform::DialogTemplate dialog = Frame("ただ今テスト描画中", 50, 50, 296, 244, MODELESS_LOOK_STYLE);
  dialog.items = {
      {"BUTTON", IDOK, "もうよい", 246, 0, 50, 18, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"STATIC", 1009, "", 0, 18, 296, 226, SS_BLACKFRAME},
  };
  return dialog;
}

platform::DialogTemplate ChangePassword() {
  platform::DialogTemplate dialog = Frame("パスワードの設定", 12, 19, 206, 83, MODAL_STYLE);
  dialog.items = {
      {"STATIC", 100, "古いパスワード :", 5, 6, 110, 9, SS_LEFT},
      {"EDIT", 104, "", 118, 4, 80, 13, PASSWORD_EDIT},
      {"STATIC", 101, "新しいパスワード :", 5, 23, 110, 9, SS_LEFT},
      {"EDIT", 105, "", 118, 21, 80, 13, PASSWORD_EDIT},
      {"STATIC", 102, "新しいパスワードの再入力 :", 5, 41, 110, 9, SS_LEFT},
      {"EDIT", 106, "", 118, 39, 80, 13, PASSWORD_EDIT},
      {"BUTTON", IDOK, "OK", 27, 62, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 123, 62, 56, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

void RegisterConfigureDialogs(platform::ResourceTable& table) {
  table.addDialog(CONFIGURE_DIALOG_ID, ConfigureDialog());
  table.addDialog(ABOUT_BOX_ID, AboutBox());
  table.addDialog(EXPLANATION_BOX_ID, ExplanationBox());
  table.addDialog(PARAMETER_LIST_ID, ParameterList());
  table.addDialog(EDIT_PARAMETERS_ID, EditParameters());
  table.addDialog(TEST_DRAWING_ID, TestDrawing());
  table.addDialog(CHANGE_PASSWORD_ID, ChangePassword());
}
