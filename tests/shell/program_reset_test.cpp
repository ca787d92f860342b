/*
 * Leaves the program's global state dirty, calls ResetProgram once and checks that each variable
 * it touched holds its start value again. A start value need not be zero: programInstance goes
 * from 7 back to 1. A module that gains a reset needs a line on both sides of the call.
 */
#include "shell/program_reset.h"

#include <gtest/gtest.h>

#include "config/configure_dialog.h"
#include "config/test_drawing.h"
#include "engine/pattern_schedule.h"
#include "engine/plotter.h"
#include "engine/saver_proc.h"
#include "params/parameter_store.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "password/change_password.h"
#include "password/prompt.h"
#include "program/program.h"
#include "shell/entry.h"
#include "shell/help_key.h"
#include "shell/saver_window.h"

namespace {

void SomeHook(WORD, BOOL) {}

// One variable of each module's reset, left as a run would leave it: a
// module whose reset the program reset forgot keeps its value.
TEST(ProgramReset, PutsEveryModuleBackAsAtStart) {
  // Each value set here has to differ from the one expected below, or its check would pass without
  // any reset; 0 would prove nothing for colourIndex, for example.
  programInstance = 7;
  resourceStrings.appName[0] = 'x';
  saverSettings.pointsPerTick = 1;
  settingOverrides.switchSound = 0;
  parameterStore.count = 1;
  plotState.colourIndex = 3;
  scheduleState.patternCounter = 5;
  timerActive = 1;
  noticeOpen = 1;
  oldPasswordEdit = 3;
  okButton = 4;
  testTimer = 1;
  penRegisterEntry = SomeHook;
  // 1 is just a non-null marker, not a callable function.
  nextHook = reinterpret_cast<HOOKPROC>(1);
  anchorSet = 1;

  ResetProgram();

  EXPECT_EQ(programInstance, 1);
  EXPECT_EQ(resourceStrings.appName[0], '\0');
  EXPECT_EQ(saverSettings.pointsPerTick, DEFAULT_POINTS_PER_TICK);
  EXPECT_FALSE(settingOverrides.switchSound.has_value());
  EXPECT_EQ(parameterStore.count, BUILT_IN_SET_COUNT);
  EXPECT_EQ(plotState.colourIndex, 0);
  EXPECT_EQ(scheduleState.patternCounter, 0);
  EXPECT_EQ(timerActive, 0u);
  EXPECT_EQ(noticeOpen, 0);
  EXPECT_EQ(oldPasswordEdit, 0);
  EXPECT_EQ(okButton, 0);
  EXPECT_EQ(testTimer, 0u);
  EXPECT_EQ(penRegisterEntry, nullptr);
  EXPECT_EQ(nextHook, nullptr);
  EXPECT_EQ(anchorSet, 0);
}

}  // namespace
