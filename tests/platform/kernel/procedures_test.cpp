/*
 * Checks that a procedure instance is the procedure's own address unless the test switch forces
 * failure, and that looking up RegisterPenApp gives null.
 */
#include "platform/kernel/procedure_instances.h"

#include <gtest/gtest.h>

#include "platform/win16.h"

namespace {

BOOL SomeDialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(ProcInstances, AreTheProcedureUnlessATestMakesThemFail) {
  EXPECT_EQ(MakeProcInstanceOf(&SomeDialogProcedure, 1), &SomeDialogProcedure);
  platform::SetProcInstanceFailureForTests(true);
  EXPECT_EQ(MakeProcInstanceOf(&SomeDialogProcedure, 1), nullptr);
  // The switch stays on across calls, so it must be turned off before another test runs.
  platform::SetProcInstanceFailureForTests(false);
  EXPECT_EQ(MakeProcInstanceOf(&SomeDialogProcedure, 1), &SomeDialogProcedure);
}

TEST(GetProcAddress, FindsNoPenExtension) {
  EXPECT_EQ(GetProcAddress(0, "RegisterPenApp"), nullptr);
  EXPECT_EQ(GetProcAddress(1, "RegisterPenApp"), nullptr);
}

}  // namespace
