// MessageBox: the log of calls, the automatic answer, and the box drawn in
// a modal loop over a disabled owner.
#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "platform/user/message_box_log.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_testing {
namespace {

class MessageBoxFlow : public DialogFlow {
 protected:
  MessageBoxFlow() { platform::ClearMessageBoxLog(); }
  ~MessageBoxFlow() override {
    platform::SetMessageBoxAutoAnswer(false);
    platform::ClearMessageBoxLog();
  }
};

TEST_F(MessageBoxFlow, AutoAnswerRecordsAndReturnsOkWithoutAWindow) {
  platform::SetMessageBoxAutoAnswer(true);
  const std::size_t windowsBefore = session.topLevelWindows().size();
  EXPECT_EQ(MessageBox(0, "one", "first", MB_ICONEXCLAMATION), IDOK);
  EXPECT_EQ(MessageBox(0, "two", nullptr, MB_OK), IDOK);
  EXPECT_EQ(session.topLevelWindows().size(), windowsBefore);

  const auto& log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "one");
  EXPECT_EQ(log[0].caption, "first");
  EXPECT_EQ(log[0].style, MB_ICONEXCLAMATION);
  EXPECT_EQ(log[1].caption, "Error");
}

// The drawn box: titled with the caption, showing the text, over a disabled
// owner; Enter presses its OK, and the owner is enabled and active again.
TEST_F(MessageBoxFlow, TheDrawnBoxIsClosedByEnter) {
  HWND owner = CreatePlainWindow();
  const std::string caption = platform::Utf8ToCp932("パスワード変更");
  const std::string text = platform::Utf8ToCp932("パスワードが違います。\nもう一度入力してください。");
  HWND box = 0;
  Then([&] {
    box = GetActiveWindow();
    EXPECT_NE(box, owner);
    EXPECT_EQ(session.windowText(box), caption);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
  });
  ThenPress(VK_RETURN);

  EXPECT_EQ(MessageBox(owner, text.c_str(), caption.c_str(), MB_ICONHAND | MB_OK), IDOK);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform::MessageBoxLog()[0].owner, owner);
  EXPECT_EQ(platform::MessageBoxLog()[0].text, text);
}

// The box is big enough for its wrapped text and lies on the screen; Esc
// also answers IDOK, the box having no other button.
TEST_F(MessageBoxFlow, LongTextWrapsInsideTheScreenAndEscAnswersOk) {
  const std::string text(600, 'w');
  Then([&] {
    RECT rect;
    GetWindowRect(GetActiveWindow(), &rect);
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(rect.bottom - rect.top, 3 * 16);  // several lines
  });
  ThenPress(VK_ESCAPE);
  EXPECT_EQ(MessageBox(0, text.c_str(), "", MB_OK), IDOK);
}

}  // namespace
}  // namespace dialog_testing
