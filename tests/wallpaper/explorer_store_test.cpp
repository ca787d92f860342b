// The explorer compares its finds with the built-in sets without touching
// the program's parameter store, which a tool may have filled.
#include <gtest/gtest.h>

#include <cstring>

#include "params/parameter_store.h"
#include "wallpaper/explorer.h"

namespace {

TEST(ExplorerStore, TheSearchLeavesTheStoreAsItWas) {
  ReinitialiseParameterStore();
  ResetParameterList(0);
  AppendParameterSet(1.0, 2.0, 3.0, 4.0);
  SetCurrentParameters(5.0, 6.0, 7.0, 8.0);
  const ParameterStore before = parameterStore;

  ExploreJob job;
  job.seed = 3;
  job.count = 1;
  job.candidates = 16;
  job.workers = 1;
  Explore(job);

  EXPECT_EQ(std::memcmp(&parameterStore, &before, sizeof before), 0);
  ReinitialiseParameterStore();
}

TEST(ExplorerStore, TheBuiltInSetsAreTheStoresFirst) {
  ReinitialiseParameterStore();
  const auto sets = BuiltInParameterSets();
  ASSERT_EQ(parameterStore.count, static_cast<std::int16_t>(sets.size()));
  EXPECT_EQ(std::memcmp(parameterStore.slots, sets.data(), sets.size_bytes()), 0);
}

}  // namespace
