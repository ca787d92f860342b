// Every start of the platform begins from nothing: what one run left behind
// (open files, brushes, icons, a pending profile batch, the message box log,
// the switches of tests) is gone in the next.
#include <gtest/gtest.h>

#include <optional>

#include "platform/kernel/procedure_instances.h"
#include "platform/testing/headless_session.h"
#include "platform/user/message_box_log.h"
#include "platform/win16.h"

namespace {

using platform::testing::HeadlessSession;

struct LeftBehind {
  HFILE file = HFILE_ERROR;
  HBRUSH brush = 0;
};

LeftBehind LeaveThingsBehind() {
  LeftBehind left;
  OFSTRUCT opened{};
  left.file = OpenFile("left.dat", &opened, OF_CREATE);
  left.brush = CreateSolidBrush(RGB(1, 2, 3));
  BeginProfileBatch("quib.ini");
  platform::SetMessageBoxAutoAnswer(true);
  MessageBox(0, "left", "behind", MB_OK);
  platform::SetProcInstanceFailureForTests(true);
  return left;
}

TEST(PlatformState, ANewStartHasNoneOfWhatTheLastRunLeft) {
  std::optional<HeadlessSession> first;
  first.emplace();
  const LeftBehind left = LeaveThingsBehind();
  ASSERT_NE(left.file, HFILE_ERROR);
  ASSERT_NE(left.brush, 0);
  ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
  first.reset();

  HeadlessSession second;
  char byte = 0;
  EXPECT_EQ(_lread(left.file, &byte, 1), static_cast<UINT>(HFILE_ERROR));
  EXPECT_EQ(DeleteObject(left.brush), FALSE);
  EXPECT_FALSE(EndProfileBatch("quib.ini"));
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_FALSE(platform::MessageBoxAutoAnswer());
  EXPECT_NE(MakeProcInstance([] {}, 0), nullptr);
}

}  // namespace
