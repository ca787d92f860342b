/*
 * Checks what WINNLSEnableIME answers, the state ImeEnabled then reports, and the text input
 * switches that reach the recording backend. The IME state lives outside the fixture, so it is
 * reset before each test.
 */
#include <gtest/gtest.h>

#include "platform/win16.h"
#include "platform/winnls/ime_state.h"
#include "tests/platform/backend/recording_backend.h"

namespace platform::testing {
namespace {

class ImeTest : public RecordingBackendTest {
 protected:
  void SetUp() override {
    RecordingBackendTest::SetUp();
    ResetImeState();
    // The reset switches text input on by itself; clearing after it leaves only the switches a
    // test causes.
    backend().textInputSwitches.clear();
  }
};

TEST_F(ImeTest, StartsEnabledAndResetSwitchesTextInputOn) {
  WINNLSEnableIME(0, FALSE);
  ResetImeState();
  EXPECT_TRUE(ImeEnabled());
  EXPECT_EQ(backend().textInputSwitches, (std::vector<bool>{false, true}));
}

TEST_F(ImeTest, EachCallAnswersThePreviousStateAndSwitchesTextInput) {
  struct Step {
    BOOL enable;
    BOOL expectedAnswer;
    bool enabledAfter;
  };
  const Step steps[] = {
      {FALSE, TRUE, false},                                        // the saver switches it off: it was on
      {FALSE, FALSE, false},                                       // off again: it was already off
      {TRUE, FALSE, true},   {TRUE, TRUE, true}, {2, TRUE, true},  // any non-zero flag means on
      {FALSE, TRUE, false},  {-1, FALSE, true},
  };
  // Gets one entry for each step, even where the state stays the same: seven calls must give seven
  // switches.
  std::vector<bool> expectedSwitches;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.enable);
    EXPECT_EQ(WINNLSEnableIME(0, step.enable), step.expectedAnswer);
    EXPECT_EQ(ImeEnabled(), step.enabledAfter);
    expectedSwitches.push_back(step.enabledAfter);
  }
  EXPECT_EQ(backend().textInputSwitches, expectedSwitches);
}

}  // namespace
}  // namespace platform::testing
