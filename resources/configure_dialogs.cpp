// The dialog templates of configure mode: the configure dialog (2003), its
// About box (102) and explanation box (103), the parameter list dialog
// (106), the parameter edit dialog (1003), the test drawing dialog (1008)
// and the password change dialog (2000). Controls are listed in template
// order, which is also the tab order.
#include "platform/kernel/resources.h"
#include "platform/win16/messages.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

namespace {

// Popup, visible, caption, system menu, modal frame and the font flag: 0x90C800C0.
constexpr DWORD BOX_STYLE = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// BOX_STYLE without WS_VISIBLE and DS_SETFONT: 0x80C80080 instead of 0x90C800C0. Frame fills in
// the font fields all the same.
constexpr DWORD MODAL_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// MODAL_STYLE without DS_MODALFRAME; only the test drawing dialog uses it.
constexpr DWORD MODELESS_LOOK_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Stops the build if a change to one of the combined flags alters the style value.
static_assert(BOX_STYLE == 0x90C800C0);

// The full-width letters belong to the font's name; the same name in ASCII letters would be a
// different string.
constexpr const char* FONT_FACE = "ＭＳ ゴシック";
constexpr int FONT_POINTS = 12;

// Control styles as the templates combine them.
constexpr DWORD TEXT = SS_LEFT;
// WS_GROUP starts a new control group, which runs to the next control with that flag; the arrow
// keys move only inside a group.
constexpr DWORD GROUP_TEXT = SS_LEFT | WS_GROUP;
// Nothing in this style limits typing to digits, so the text has to be checked when it is read.
// The A, B and C fields, which take decimal fractions, share it.
constexpr DWORD NUMBER_EDIT = ES_LEFT | WS_BORDER | WS_TABSTOP;
constexpr DWORD PASSWORD_EDIT = ES_LEFT | ES_PASSWORD | WS_BORDER | WS_TABSTOP;
constexpr DWORD GROUP_BOX = BS_GROUPBOX;
// LBS_NOTIFY reports selection changes and double-clicks to the dialog. LBS_NOINTEGRALHEIGHT keeps
// the list at its given height instead of trimming it to whole rows. WS_TABSTOP is left for the
// template to add.
constexpr DWORD LIST = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;

// Fills in everything but the controls; each builder below assigns its items to the result before
// returning it.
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

// The first field counts in thousands, as its "x1000" label says: 60 stands for 60000 dots. The
// password group box spans x 5 to 184 and y 103 to 146, and its check box and button must stay
// within that when moved. OK is the default button, so Enter confirms from an edit field.
platform::DialogTemplate ConfigureDialog() {
  platform::DialogTemplate dialog = Frame("壁紙の設定", 34, 32, 189, 149, BOX_STYLE);
  dialog.items = {
      {"STATIC", IDC_STATIC, "最大ドット数 :", 5, 8, 67, 10, TEXT},
      {"STATIC", IDC_STATIC, "x1000", 99, 21, 23, 9, GROUP_TEXT},
      {"EDIT", IDC_POINTS_PER_PATTERN, "", 76, 7, 41, 12, NUMBER_EDIT},
      {"STATIC", IDC_STATIC, "1回当たりの描画ドット数 :", 5, 28, 66, 17, GROUP_TEXT},
      {"EDIT", IDC_POINTS_PER_TICK, "", 76, 34, 41, 12, NUMBER_EDIT},
      {"BUTTON", IDC_SWITCH_SOUND, "切替音", 10, 50, 45, 13, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
      {"BUTTON", IDOK, "ＯＫ", 126, 6, 55, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 126, 28, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_ABOUT, "バージョン", 126, 58, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_EXPLANATION, "説 明", 126, 81, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_PARAMETER_LIST, "パラメータ操作", 53, 76, 67, 19, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_STATIC, "パスワード オプション", 5, 103, 179, 43, GROUP_BOX},
      {"BUTTON", IDC_PASSWORD_FLAG, "パスワードによるプロテクト", 12, 115, 165, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {"BUTTON", IDC_CHANGE_PASSWORD, "ﾊﾟｽﾜｰﾄﾞの設定...", 98, 127, 80, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

// The last item's text is a resource number, not a caption: with SS_ICON, "#100" names the icon
// numbered 100. It has to agree with IDI_PROGRAM, which the string does not refer to.
platform::DialogTemplate AboutBox() {
  platform::DialogTemplate dialog = Frame("QUIBのバージョン情報", 10, 20, 185, 86, BOX_STYLE);
  dialog.items = {
      {"BUTTON", IDOK, "わかった", 63, 60, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"STATIC", IDC_STATIC, "ケルミナの壁紙(QUIB)", 59, 14, 119, 10, GROUP_TEXT},
      {"STATIC", IDC_STATIC, "Versin 1.0", 76, 27, 78, 8, GROUP_TEXT},
      {"STATIC", IDC_STATIC, "#100", 14, 12, 18, 20, SS_ICON},
  };
  return dialog;
}

// Only the OK button has an id of its own; the rest is fixed text and frames. The texts state the
// units and limits of the fields in the configure and edit dialogs, such as 60 for 60000 dots and
// non-zero A, B and C, so they must be revised when those rules change.
platform::DialogTemplate ExplanationBox() {
  platform::DialogTemplate dialog = Frame("パラメータの説明", 100, 0, 288, 245, BOX_STYLE);
  dialog.items = {
      {"BUTTON", IDOK, "閉じる", 239, 12, 42, 17, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"STATIC", IDC_STATIC, "１つのパターンを描画するドット数。単位は1000(60=>6万)", 12, 22, 212, 9, GROUP_TEXT},
      {"STATIC", IDC_STATIC, "描画スピード。速くしたければ大きくする。(1～)", 12, 49, 212, 9, GROUP_TEXT},
      {"BUTTON", IDC_STATIC, "最大ドット数：", 4, 7, 228, 27, GROUP_BOX},
      {"BUTTON", IDC_STATIC, "１回当たりの描画ドット数：", 4, 35, 228, 27, GROUP_BOX},
      {"BUTTON", IDC_STATIC, "切替音：", 4, 63, 228, 27, GROUP_BOX},
      {"STATIC", IDC_STATIC, "１つのパターンが終わった時に音がでる。", 12, 76, 212, 9, GROUP_TEXT},
      {"BUTTON", IDC_STATIC, "パラメータ操作", 4, 90, 228, 27, GROUP_BOX},
      {"STATIC", IDC_STATIC, "パラメータリストの追加・削除・変更を行う。", 12, 104, 212, 9, GROUP_TEXT},
      {"BUTTON", IDC_STATIC, "パターン作成時のパラメータ", 4, 121, 229, 116, GROUP_BOX},
      {"BUTTON", IDC_STATIC, "縮小率:", 14, 131, 209, 31, GROUP_BOX},
      {"STATIC", IDC_STATIC, "画面に対する縮小率。はみ出すときは大きくする。", 26, 146, 185, 10, GROUP_TEXT},
      {"BUTTON", IDC_STATIC, "パラメータ(A/B/C)", 14, 162, 210, 35, GROUP_BOX},
      {"STATIC", IDC_STATIC, "壁紙を描く方程式のパラメータを設定する。", 29, 173, 187, 9, GROUP_TEXT},
      {"STATIC", IDC_STATIC, "小数点以下、5桁でも変化がある。(0以外)", 29, 183, 189, 11, GROUP_TEXT},
      {"BUTTON", IDC_STATIC, "テスト描画", 14, 198, 211, 32, GROUP_BOX},
      {"STATIC", IDC_STATIC, "設定したパラメータ値で描画してみる。", 31, 212, 183, 11, GROUP_TEXT},
  };
  return dialog;
}

// The default button is the test drawing one, so Enter from the list starts a test drawing and
// does not close the dialog. OK is drawn at the top (y 5) but comes sixth in the tab order, just
// before Cancel. The column heads in the last item are placed with spaces alone, so they fit the
// list rows only while the rows keep matching widths.
platform::DialogTemplate ParameterList() {
  platform::DialogTemplate dialog = Frame("パラメータリスト操作", 0, 0, 310, 139, MODAL_STYLE);
  dialog.items = {
      {"LISTBOX", IDC_LIST, "", 10, 17, 226, 112, LIST | WS_TABSTOP},
      {"BUTTON", IDC_TEST_DRAWING, "テスト描画", 248, 52, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_DELETE, "削除", 248, 76, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_ADD, "追加", 248, 97, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDC_CHANGE, "変更", 248, 118, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 248, 5, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 248, 26, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"STATIC", IDC_STATIC, "No.  縮小率         A           B           C", 14, 5, 186, 8, TEXT},
  };
  return dialog;
}

// The group box frames A, B and C (y 28 to 104), while the scale field lies above it at y 11. Here
// OK is the default button, unlike in the parameter list. The test drawing button has the same id
// in both dialogs.
platform::DialogTemplate EditParameters() {
  platform::DialogTemplate dialog = Frame("壁紙のパラメータ設定", 0, 0, 231, 112, MODAL_STYLE);
  dialog.items = {
      {"STATIC", IDC_STATIC, "縮小率(>0) :", 10, 13, 52, 11, TEXT},
      {"STATIC", IDC_STATIC, "A :", 41, 43, 19, 10, TEXT},
      {"STATIC", IDC_STATIC, "B :", 41, 62, 19, 10, TEXT},
      {"STATIC", IDC_STATIC, "C :", 41, 83, 19, 10, TEXT},
      {"BUTTON", IDC_STATIC, "パラメータ：", 26, 28, 139, 76, GROUP_BOX},
      {"EDIT", IDC_SCALE, "", 62, 11, 96, 12, NUMBER_EDIT},
      {"EDIT", IDC_A, "", 62, 42, 96, 14, NUMBER_EDIT},
      {"EDIT", IDC_B, "", 62, 61, 96, 14, NUMBER_EDIT},
      {"EDIT", IDC_C, "", 62, 80, 96, 14, NUMBER_EDIT},
      {"BUTTON", IDC_TEST_DRAWING, "テスト描画", 173, 60, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDOK, "OK", 173, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 173, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

// The drawing area is a static control with its own id instead of IDC_STATIC, so that it can be
// looked up. It fills the dialog below the button: 18 + 226 is the frame's height of 244, and both
// are 296 wide. Change these numbers together.
platform::DialogTemplate TestDrawing() {
  platform::DialogTemplate dialog = Frame("ただ今テスト描画中", 50, 50, 296, 244, MODELESS_LOOK_STYLE);
  dialog.items = {
      {"BUTTON", IDOK, "もうよい", 246, 0, 50, 18, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"STATIC", IDC_DRAWING_WINDOW, "", 0, 18, 296, 226, SS_BLACKFRAME},
  };
  return dialog;
}

// The labels have ids of their own, so each can be addressed, which the shared IDC_STATIC would
// not allow. Some ids repeat those of the configure dialog: 105 is the new password here and the
// points per pattern there. A lookup must therefore name the right dialog.
platform::DialogTemplate ChangePassword() {
  platform::DialogTemplate dialog = Frame("パスワードの設定", 12, 19, 206, 83, MODAL_STYLE);
  dialog.items = {
      {"STATIC", IDC_OLD_PASSWORD_LABEL, "古いパスワード :", 5, 6, 110, 9, SS_LEFT},
      {"EDIT", IDC_OLD_PASSWORD, "", 118, 4, 80, 13, PASSWORD_EDIT},
      {"STATIC", IDC_NEW_PASSWORD_LABEL, "新しいパスワード :", 5, 23, 110, 9, SS_LEFT},
      {"EDIT", IDC_NEW_PASSWORD, "", 118, 21, 80, 13, PASSWORD_EDIT},
      {"STATIC", IDC_RETYPED_PASSWORD_LABEL, "新しいパスワードの再入力 :", 5, 41, 110, 9, SS_LEFT},
      {"EDIT", IDC_RETYPED_PASSWORD, "", 118, 39, 80, 13, PASSWORD_EDIT},
      {"BUTTON", IDOK, "OK", 27, 62, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"BUTTON", IDCANCEL, "キャンセル", 123, 62, 56, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

// Builds each template and enters it under the number by which it is later opened. A new template
// in this group needs its line here as well as its id. The password prompt (2001) and the
// wrong-password notice (2002) are not among those added here.
void RegisterConfigureDialogs(platform::ResourceTable& table) {
  table.addDialog(IDD_CONFIGURE, ConfigureDialog());
  table.addDialog(IDD_ABOUT_BOX, AboutBox());
  table.addDialog(IDD_EXPLANATION_BOX, ExplanationBox());
  table.addDialog(IDD_PARAMETER_LIST, ParameterList());
  table.addDialog(IDD_EDIT_PARAMETERS, EditParameters());
  table.addDialog(IDD_TEST_DRAWING, TestDrawing());
  table.addDialog(IDD_CHANGE_PASSWORD, ChangePassword());
}
