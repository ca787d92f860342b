/*
 * Keeps the program's list of parameter sets and the current set that the plotter draws from. The
 * list starts as the built-in sets and can be emptied and refilled by appending. NextParameterSet
 * walks it in a circle, copying one slot at a time into current. An enumeration shares its
 * rotation index with that walk, so starting one sends the walk back to the first slot.
 */
#include "params/parameter_store.h"

#include <algorithm>

namespace {

// Each row is scale, A, B, C, the order in which the parameter file stores a record.
constexpr ParameterSet BUILT_IN_SETS[BUILT_IN_SET_COUNT] = {
    {20.0, 4.0, 0.25, 0.1},         // 0
    {35.0, 2.7, 0.6, 0.6},          // 1
    {10.0, 0.9, -0.2, 0.04},        // 2
    {7.2, 0.9, 0.4, -0.02},         // 3
    {40.0, 0.0, 0.5, 1.6},          // 4
    {10.2, 0.4, -1.0, 0.02},        // 5
    {200.0, -99.0, 0.3, -40.5},     // 6
    {25.0, 0.2, 0.2, 0.2},          // 7
    {135.0, 80.4, 1.0, 20.0},       // 8
    {7.0, -0.04, 5.5, 0.02},        // 9
    {20.0, 0.12, 4.0, -0.2},        // 10
    {11.0, -0.04, 9.0, 0.04},       // 11
    {4.0, 1.2, -0.4, 0.002},        // 12
    {5.0, 2.5, -0.4, 0.003},        // 13
    {22.0, 0.5, 0.5, 0.6},          // 14
    {40.0, 0.8, 0.8, 1.8},          // 15
    {30.5, 0.0, 1.5, 0.2},          // 16
    {300.0, -200.0, 0.3, -39.2},    // 17
    {41.2, 0.5, 0.5, 1.2},          // 18
    {35.3, 0.0, 1.5, 0.8},          // 19
    {200.0, 0.0, 5.0, 6.0},         // 20
    {39.9, 0.0, 0.5, 1.2},          // 21
    {200.0, 12.7, 10.2, -8.12},     // 22
    {30.0, 0.5, 0.5, 1.8},          // 23
    {20.0, 3.3, 0.22222, 0.3},      // 24
    {130.0, 12.0, 0.0, 0.7},        // 25
    {40.0, 12.0, -0.5, 0.5},        // 26
    {20.0, 9.999, 0.87654, 0.002},  // 27
    {200.0, 10.0, 0.1, 100.0},      // 28
    {2000.0, 1000.0, 0.1, 100.0},   // 29
    {300.0, 200.0, 0.001, 5.0},     // 30
    {300.0, 200.0, 0.0, 0.1},       // 31
    {300.0, 200.0, 0.1, 0.0},       // 32
};

constexpr ParameterStore InitialParameterStore() {
  ParameterStore store{};
  for (int i = 0; i < BUILT_IN_SET_COUNT; ++i) store.slots[i] = BUILT_IN_SETS[i];
  store.count = BUILT_IN_SET_COUNT;
  store.rotationIndex = 0;
  store.current = DEFAULT_PARAMETER_SET;
  return store;
}

}  // namespace

std::span<const ParameterSet, BUILT_IN_SET_COUNT> BuiltInParameterSets() { return BUILT_IN_SETS; }

// Filled at compile time, so initialisers in other sources already find the complete list.
constinit ParameterStore parameterStore = InitialParameterStore();

void ReinitialiseParameterStore() { parameterStore = InitialParameterStore(); }

void NextParameterSet() {
  // Without this exit an empty list would make the modulo below divide by zero.
  if (parameterStore.count < 1) {
    parameterStore.current = DEFAULT_PARAMETER_SET;
    return;
  }
  parameterStore.current = parameterStore.slots[parameterStore.rotationIndex];
  // The index names the set to hand out next: with 33 sets, 32 is followed by 33 % 33 = 0.
  parameterStore.rotationIndex = static_cast<std::int16_t>((parameterStore.rotationIndex + 1) % parameterStore.count);
}

std::int16_t BeginEnumeration() {
  parameterStore.rotationIndex = 0;
  return parameterStore.count;
}

ParameterSet GetCurrentParameters() { return parameterStore.current; }

void SetCurrentParameters(double scale, double A, double B, double C) { parameterStore.current = {scale, A, B, C}; }

// The count is kept within 0 ... 254 so that slots[count] is always a slot
// of the store; the program itself only ever passes 0.
void ResetParameterList(std::int16_t n) {
  // Slots and current keep their values; only the count drops.
  parameterStore.rotationIndex = 0;
  parameterStore.count = std::clamp<std::int16_t>(n, 0, MAX_PARAMETER_SETS);
}

void AppendParameterSet(double scale, double A, double B, double C) {
  const ParameterSet set = {scale, A, B, C};
  parameterStore.slots[parameterStore.count] = set;
  parameterStore.current = set;
  // At 254 the count stays, so the set lies in slots[254], outside the walk, and the next append
  // overwrites it.
  if (parameterStore.count < MAX_PARAMETER_SETS) ++parameterStore.count;
}
