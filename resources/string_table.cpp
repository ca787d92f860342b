// The program's string table, 1000-1009, in UTF-8 (CP932 once loaded).
#include "platform/kernel/resources.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

// The ids come from program/resource_ids.h; code asks for a text by id, so rewording one here
// needs no change there.
void RegisterStringTable(platform::ResourceTable& table) {
  table.addString(IDS_PASSWORD_FLAG_KEY, "PWProtected");
  table.addString(IDS_PROFILE_FILE_NAME, "quib.ini");
  table.addString(IDS_PASSWORD_SECTION, "スクリーン セーバー");
  table.addString(IDS_PASSWORD_KEY, "パスワード");
  table.addString(IDS_PASSWORD_MISMATCH_TEXT,
                  "新しいパスワードと再入力した新しいパスワードが一致していません。\n\n入力し直してください。");
  table.addString(IDS_PASSWORD_CHANGE_CAPTION, "パスワード変更");
  table.addString(IDS_WRONG_OLD_PASSWORD_TEXT,
                  "古いパスワードが正しくありませんでした。.\n\n正しいパスワードを入力してください。");
  // InstallHelpKey registers the help message under the application name, and
  // RegisterWindowMessage gives equal strings the same message number.
  table.addString(IDS_APP_NAME, "ScreenSaver.ケルミナの壁紙");
  // The two adjacent literals join into one string, with an empty line between its sentences.
  table.addString(IDS_HELP_MEMORY_TEXT,
                  "ヘルプを起動するのに必要なメモリが足りません。.\n\n"
                  "いくつかのWindowsアプリケーションを終了して、やり直してください。");
  table.addString(IDS_HELP_FILE_NAME, "control.hlp");
}
