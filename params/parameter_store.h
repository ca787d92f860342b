// The parameter store: the program's one list of parameter sets, the
// rotation position in it and the current set, the one the plotter draws
// with and the dialogs edit. It starts with the 33 built-in sets.
#pragma once

#include <cstdint>
#include <span>

// One pattern's parameters, exactly four doubles (32 bytes), in this order.
struct ParameterSet {
  double scale;  // model units across the drawing area; must be non-zero
  double A;
  double B;
  double C;
};
static_assert(sizeof(ParameterSet) == 32, "a parameter set is four packed doubles");

// 255 slots, of which at most 254 are ever counted: the last slot only
// receives the sets appended while the list is full.
constexpr int PARAMETER_SLOTS = 255;
constexpr int MAX_PARAMETER_SETS = 254;
constexpr int BUILT_IN_SET_COUNT = 33;

struct ParameterStore {
  ParameterSet slots[PARAMETER_SLOTS];  // slots 0 ... count-1 form the list
  std::int16_t count;                   // 0 ... 254
  std::int16_t rotationIndex;           // the slot NextParameterSet copies next
  ParameterSet current;
};

// The built-in sets, in the order the store starts with them; reading them
// leaves the store as it is.
std::span<const ParameterSet, BUILT_IN_SET_COUNT> BuiltInParameterSets();

// The set drawn when the list is empty.
constexpr ParameterSet DEFAULT_PARAMETER_SET = {40.0, 1.0, 1.0, 1.0};

// The one store of the program. The parameter file reads and writes its
// slots and count directly; everything else goes through the operations below.
extern ParameterStore parameterStore;

// current := the next set in rotation order (the default set when the list is empty).
void NextParameterSet();
// Restarts the rotation at slot 0 and returns the number of sets.
std::int16_t BeginEnumeration();
ParameterSet GetCurrentParameters();
void SetCurrentParameters(double scale, double A, double B, double C);
// Rotation index := 0; count := n (0 ... 254).
void ResetParameterList(std::int16_t n);
// Writes the set into slots[count] and current, and counts it while the list holds fewer than 254.
void AppendParameterSet(double scale, double A, double B, double C);

// Puts the store back into its state at program start: the built-in list,
// count 33, rotation index 0, current = the default set.
void ReinitialiseParameterStore();
