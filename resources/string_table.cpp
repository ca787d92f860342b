// The program's string table, 1000-1009, in UTF-8 (CP932 once loaded).
#include "platform/kernel/resources.h"
#include "resources/resources.h"

void RegisterStringTable(platform::ResourceTable& table) {
  table.addString(1000, "PWProtected");
  table.addString(1001, "quib.ini");
  table.addString(1002, "スクリーン セーバー");
  table.addString(1003, "パスワード");
  table.addString(1004, "新しいパスワードと再入力した新しいパスワードが一致していません。\n\n入力し直してください。");
  table.addString(1005, "パスワード変更");
  table.addString(1006, "古いパスワードが正しくありませんでした。.\n\n正しいパスワードを入力してください。");
  table.addString(1007, "ScreenSaver.ケルミナの壁紙");
  table.addString(1008,
                  "ヘルプを起動するのに必要なメモリが足りません。.\n\n"
                  "いくつかのWindowsアプリケーションを終了して、やり直してください。");
  table.addString(1009, "control.hlp");
}
