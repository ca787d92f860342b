#include "wallpaper/explorer.h"

#include <gtest/gtest.h>

#include <vector>

#include "params/parameter_store.h"

namespace {

bool SameSet(const ParameterSet& a, const ParameterSet& b) {
  return a.scale == b.scale && a.A == b.A && a.B == b.B && a.C == b.C;
}

ExploreResult Search(std::uint64_t seed, int workers) {
  ExploreJob job;
  job.seed = seed;
  job.count = 3;
  job.seconds = 3600;
  job.candidates = 128;
  job.workers = workers;
  return Explore(job);
}

// A seed gives the same sets on any number of threads; another seed, others.
TEST(Explorer, SameSetsForASeed) {
  const ExploreResult one = Search(11, 1);  // on the calling thread
  const ExploreResult four = Search(11, 4);
  ASSERT_EQ(one.sets.size(), 3u);
  ASSERT_EQ(four.sets.size(), one.sets.size());
  for (std::size_t i = 0; i < one.sets.size(); ++i) EXPECT_TRUE(SameSet(one.sets[i].set, four.sets[i].set)) << i;
  const ExploreResult other = Search(12, 4);
  ASSERT_FALSE(other.sets.empty());
  EXPECT_FALSE(SameSet(other.sets[0].set, one.sets[0].set));
}

// What it finds is worth a screen, best first, and unlike the built-in sets and each other.
TEST(Explorer, FindsDistinctSetsThatFillTheScreen) {
  const ExploreResult result = Search(5, 4);
  ASSERT_EQ(result.sets.size(), 3u);
  ReinitialiseParameterStore();
  for (std::size_t i = 0; i < result.sets.size(); ++i) {
    const Judgement& found = result.sets[i];
    const Judgement again = JudgeCandidate(found.set.A, found.set.B, found.set.C);
    EXPECT_TRUE(again.worthShowing);
    EXPECT_EQ(again.set.scale, found.set.scale);
    EXPECT_GE(found.coverage, 0.3);
    if (i > 0) {
      EXPECT_LE(found.score, result.sets[i - 1].score);
    }
    for (int b = 0; b < BUILT_IN_SET_COUNT; ++b) {
      EXPECT_GE(ThumbnailDistance(found.thumbnail, ThumbnailOf(parameterStore.slots[b])), SAME_PATTERN_DISTANCE);
    }
    for (std::size_t k = 0; k < i; ++k) {
      EXPECT_GE(ThumbnailDistance(found.thumbnail, result.sets[k].thumbnail), SAME_PATTERN_DISTANCE);
    }
  }
}

// Orbits that run away, sit still or close on a short cycle are not worth a screen.
TEST(Explorer, RefusesDegenerateOrbits) {
  struct Case {
    const char* what;
    double A, B, C;
  };
  for (const Case& c : {Case{"runs away", 1e300, 1e300, -1e300}, Case{"stays at the origin", 0, 0, 0},
                        Case{"a fixed point", 0, 1, 0}, Case{"a built-in thin ring", 200, 0.1, 0}}) {
    EXPECT_FALSE(JudgeCandidate(c.A, c.B, c.C).worthShowing) << c.what;
  }
}

}  // namespace
