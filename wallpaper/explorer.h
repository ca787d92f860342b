// The search for new parameter sets: candidates (A, B, C) drawn from a
// seeded sequence, judged on every core, and the best of those that look
// like neither a built-in set nor each other.
//
// Candidates are judged in batches in the sequence's order, and the choice
// after each batch depends only on the candidates judged so far, so a seed
// always gives the same sets unless the time runs out first.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "wallpaper/candidate.h"

struct ExploreJob {
  std::uint64_t seed = 1;
  int count = 24;               // sets wanted
  double seconds = 60;          // time allowed
  std::int64_t candidates = 0;  // candidates to judge at most; 0: no limit but the time
  int workers = 1;
  // Updated after each batch, for a progress display.
  std::atomic<std::int64_t>* judged = nullptr;
  std::atomic<int>* found = nullptr;
};

struct ExploreResult {
  std::vector<Judgement> sets;  // best first
  std::int64_t judged = 0;
  bool outOfTime = false;
};

// The search stops once it holds SEARCH_BREADTH times the sets wanted, all
// distinct, and returns the best of them.
constexpr int SEARCH_BREADTH = 8;
// Patterns whose thumbnails are closer than this are taken for the same one.
constexpr double SAME_PATTERN_DISTANCE = 0.15;

ExploreResult Explore(const ExploreJob& job);

// The candidate numbered index in the sequence of the seed: A, B and C of
// three significant digits, of either sign, spread over several decades.
ParameterSet CandidateParameters(std::uint64_t seed, std::int64_t index);
