// The help file "control.hlp" with the one topic the program asks for:
// context 9000, opened by F1 in the password change dialog.
#include "platform/kernel/resources.h"
#include "program/resource_ids.h"
#include "resources/resources.h"

namespace {

constexpr const char* HELP_FILE = "control.hlp";

platform::HelpTopic PasswordTopic() {
  platform::HelpTopic topic;
  topic.title = "スクリーン セーバーのパスワード";
  topic.text =
      "パスワードを設定すると、スクリーン セーバーを終了するときにパスワードの入力が求められます。\n"
      "パスワードを初めて設定するときは、「新しいパスワード」と「新しいパスワードの再入力」に同じパスワードを"
      "入力して [OK] を押してください。\n"
      "パスワードを変更するときは、まず「古いパスワード」に今のパスワードを入力してから、新しいパスワードを"
      "2回入力します。新しいパスワードを空のままにして [OK] を押すと、パスワードは解除されます。\n"
      "パスワードは半角20文字（全角10文字）までで、大文字と小文字は区別されません。\n"
      "パスワードによるプロテクトを有効にするには、設定画面の「パスワードによるプロテクト」をチェックしてください。";
  return topic;
}

}  // namespace

void RegisterHelpTopics(platform::ResourceTable& table) {
  table.addHelpTopic(HELP_FILE, IDH_PASSWORD, PasswordTopic());
}
