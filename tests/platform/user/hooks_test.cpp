// The message-filter chain: the newest filter is called first and passes the
// message on with DefHookProc; a non-zero answer tells the loop to skip it.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/headless_session.h"

namespace {

using platform::testing::HeadlessSession;

std::string calls;
HOOKPROC nextOfFirst = nullptr;
HOOKPROC nextOfSecond = nullptr;

LRESULT FirstFilter(int code, WPARAM wParam, LPARAM lParam) {
  calls += "1";
  return DefHookProc(code, wParam, lParam, &nextOfFirst);
}

// Swallows WM_USER; passes everything else on.
LRESULT SecondFilter(int code, WPARAM wParam, LPARAM lParam) {
  calls += "2";
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg->message == WM_USER) return 1;
  return DefHookProc(code, wParam, lParam, &nextOfSecond);
}

class MessageFilterHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    nextOfFirst = SetWindowsHook(WH_MSGFILTER, FirstFilter);
    nextOfSecond = SetWindowsHook(WH_MSGFILTER, SecondFilter);
  }

  HeadlessSession session;
};

TEST_F(MessageFilterHooks, InstallingReturnsThePreviousFilter) {
  EXPECT_EQ(nextOfFirst, nullptr);
  EXPECT_EQ(nextOfSecond, FirstFilter);
}

TEST_F(MessageFilterHooks, NewestFilterFirstThenDownTheChain) {
  MSG msg{};
  msg.message = WM_KEYDOWN;
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
  EXPECT_EQ(calls, "21");
}

TEST_F(MessageFilterHooks, ANonZeroAnswerSwallowsTheMessage) {
  MSG msg{};
  msg.message = WM_USER;
  EXPECT_TRUE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
  EXPECT_EQ(calls, "2");
}

TEST_F(MessageFilterHooks, UnhookedFiltersAreNoLongerCalled) {
  EXPECT_TRUE(UnhookWindowsHook(WH_MSGFILTER, SecondFilter));
  MSG msg{};
  msg.message = WM_USER;
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
  EXPECT_EQ(calls, "1");
  EXPECT_FALSE(UnhookWindowsHook(WH_MSGFILTER, SecondFilter));

  // The filter that kept the removed one as its next reaches the end of the chain.
  calls.clear();
  SetWindowsHook(WH_MSGFILTER, SecondFilter);
  UnhookWindowsHook(WH_MSGFILTER, FirstFilter);
  msg.message = WM_KEYDOWN;
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
  EXPECT_EQ(calls, "2");
}

TEST(MessageFilterChain, EmptyChainAnswersZero) {
  HeadlessSession session;
  MSG msg{};
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
  HOOKPROC none = nullptr;
  EXPECT_EQ(DefHookProc(0, 0, 0, &none), 0);
}

}  // namespace
