/*
 * Exercises the global parameter store directly: its built-in list, the rotation through the
 * slots, the current set, and appending and resetting. NextParameterSet copies the slot at the
 * rotation index into the current set and then moves the index on, wrapping at the count.
 * Appending and setting change the current set as well, so the tests look at the slots, the count,
 * the index and the current set separately. The fixture reinitialises the store around each test,
 * as changes would otherwise carry over.
 */
#include "params/parameter_store.h"

#include <gtest/gtest.h>

namespace {

class ParameterStoreTest : public testing::Test {
 protected:
  void SetUp() override { ReinitialiseParameterStore(); }
  void TearDown() override { ReinitialiseParameterStore(); }
};

bool Same(const ParameterSet& a, const ParameterSet& b) {
  return a.scale == b.scale && a.A == b.A && a.B == b.B && a.C == b.C;
}

// Returns an AssertionResult so that a failed EXPECT_TRUE prints both sets and not just "false".
testing::AssertionResult IsSet(const ParameterSet& actual, const ParameterSet& expected) {
  if (Same(actual, expected)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.scale << ", " << actual.A << ", " << actual.B << ", " << actual.C
                                     << ") instead of (" << expected.scale << ", " << expected.A << ", " << expected.B
                                     << ", " << expected.C << ")";
}

TEST_F(ParameterStoreTest, StartsWithTheBuiltInListAndTheDefaultSet) {
  EXPECT_EQ(parameterStore.count, 33);
  EXPECT_EQ(parameterStore.rotationIndex, 0);
  EXPECT_TRUE(IsSet(GetCurrentParameters(), {40.0, 1.0, 1.0, 1.0}));
  EXPECT_TRUE(IsSet(parameterStore.slots[0], {20.0, 4.0, 0.25, 0.1}));
  EXPECT_TRUE(IsSet(parameterStore.slots[6], {200.0, -99.0, 0.3, -40.5}));
  EXPECT_TRUE(IsSet(parameterStore.slots[24], {20.0, 3.3, 0.22222, 0.3}));
  EXPECT_TRUE(IsSet(parameterStore.slots[27], {20.0, 9.999, 0.87654, 0.002}));
  EXPECT_TRUE(IsSet(parameterStore.slots[32], {300.0, 200.0, 0.1, 0.0}));
  for (int i = 33; i < PARAMETER_SLOTS; ++i) EXPECT_TRUE(IsSet(parameterStore.slots[i], {0, 0, 0, 0})) << i;
  EXPECT_EQ(BeginEnumeration(), 33);
}

// The index moves after the copy: the 33rd call yields slot 32 and leaves the index at 0. The
// second round shows that the wrap loses or repeats no slot.
TEST_F(ParameterStoreTest, RotatesThroughTheSlotsInOrderAndWraps) {
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 33; ++i) {
      NextParameterSet();
      EXPECT_TRUE(IsSet(GetCurrentParameters(), parameterStore.slots[i])) << "round " << round << " slot " << i;
    }
    EXPECT_EQ(parameterStore.rotationIndex, 0);
  }
}

TEST_F(ParameterStoreTest, AnEnumerationVisitsEverySlotOnceAndEndsOnTheLast) {
  // Two steps leave the index at 2, so BeginEnumeration has to bring it back to 0 for the loop to
  // start at the first slot.
  NextParameterSet();
  NextParameterSet();
  const int count = BeginEnumeration();
  for (int i = 0; i < count; ++i) {
    NextParameterSet();
    EXPECT_TRUE(IsSet(GetCurrentParameters(), parameterStore.slots[i])) << i;
  }
  EXPECT_EQ(parameterStore.rotationIndex, 0);
  EXPECT_TRUE(IsSet(GetCurrentParameters(), parameterStore.slots[32]));
}

TEST_F(ParameterStoreTest, AnEmptyListYieldsTheDefaultSetWithoutMovingTheRotation) {
  ResetParameterList(0);
  // Makes the current set differ from the default, so the first pass proves that the default is
  // really put in place.
  SetCurrentParameters(1, 2, 3, 4);
  for (int i = 0; i < 3; ++i) {
    NextParameterSet();
    EXPECT_TRUE(IsSet(GetCurrentParameters(), {40.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(parameterStore.rotationIndex, 0);
  }
}

TEST_F(ParameterStoreTest, AOneSetListAlwaysYieldsSlotZero) {
  ResetParameterList(0);
  AppendParameterSet(7, 8, 9, 10);
  for (int i = 0; i < 3; ++i) {
    // Clears the current set each time, so a call that did nothing would be noticed.
    SetCurrentParameters(0, 0, 0, 0);
    NextParameterSet();
    EXPECT_TRUE(IsSet(GetCurrentParameters(), {7, 8, 9, 10}));
  }
}

TEST_F(ParameterStoreTest, SettingTheCurrentSetLeavesTheList) {
  SetCurrentParameters(1.5, 2.5, 3.5, 4.5);
  EXPECT_TRUE(IsSet(GetCurrentParameters(), {1.5, 2.5, 3.5, 4.5}));
  EXPECT_EQ(parameterStore.count, 33);
  EXPECT_TRUE(IsSet(parameterStore.slots[0], {20.0, 4.0, 0.25, 0.1}));
}

// The 254th append fills slot 253. Those from 255 to 300 no longer raise the count and overwrite
// slot 254 one after another, so it ends with the last set, whose B is 0.5 * 300 = 150. Each
// append is also made the current set, even past the limit.
TEST_F(ParameterStoreTest, AppendsCountUpTo254AndThenLandInTheSpareSlot) {
  NextParameterSet();
  ResetParameterList(0);
  EXPECT_EQ(parameterStore.rotationIndex, 0);
  for (int i = 1; i <= 300; ++i) {
    AppendParameterSet(i, -i, 0.5 * i, 0.25);
    EXPECT_TRUE(IsSet(GetCurrentParameters(), {double(i), double(-i), 0.5 * i, 0.25})) << i;
  }
  EXPECT_EQ(parameterStore.count, 254);
  for (int i = 0; i < 254; ++i) EXPECT_EQ(parameterStore.slots[i].scale, i + 1) << i;
  EXPECT_TRUE(IsSet(parameterStore.slots[254], {300, -300, 150, 0.25}));
}

TEST_F(ParameterStoreTest, AResetListRestartsTheRotation) {
  // Five steps put the index at 5, outside the three sets kept below, so the reset must also
  // return it to 0.
  for (int i = 0; i < 5; ++i) NextParameterSet();
  ResetParameterList(3);
  EXPECT_EQ(parameterStore.count, 3);
  NextParameterSet();
  EXPECT_TRUE(IsSet(GetCurrentParameters(), parameterStore.slots[0]));
}

// Only 0 is passed by the program; a count outside the list's range is kept
// within it so that an append still lands in a slot of the store.
TEST_F(ParameterStoreTest, AResetCountOutsideTheListIsKeptWithinIt) {
  // Counts are clamped to 0..254. At 254 the next append goes to the spare slot 254.
  ResetParameterList(-5);
  EXPECT_EQ(parameterStore.count, 0);
  ResetParameterList(1000);
  EXPECT_EQ(parameterStore.count, 254);
  AppendParameterSet(1, 2, 3, 4);
  EXPECT_TRUE(IsSet(parameterStore.slots[254], {1, 2, 3, 4}));
}

}  // namespace
