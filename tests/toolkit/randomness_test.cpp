// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/randomness.h"

#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <vector>

namespace {

TEST(RandomnessTest, DrawsStayInRangeAndRepeatForASeed) {
  Pcg32Randomness first;
  Pcg32Randomness second;
  // Both generators get one seed and are drawn from in step, so each pair of draws must agree.
  first.SeedRandom(123456789);
  second.SeedRandom(123456789);
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::uint32_t a = first.Random(8);
    EXPECT_EQ(a, second.Random(8));
    EXPECT_LT(a, 8u);
    seen.insert(a);
  }
  // With every draw below 8, eight different values mean that 0 to 7 all came up. The seed is
  // fixed, so the outcome is the same on each run.
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(first.Random(1), 0u);
  // A range of nothing gives 0 as well, without dividing by zero.
  EXPECT_EQ(first.Random(0), 0u);
  const std::uint64_t before = first.TickCount();
  QTest::qWait(20);
  // The margin of 5 allows for a coarse clock.
  EXPECT_GE(first.TickCount(), before + 15);
}

// A generator that ignored its seed would scramble every game the same way.
TEST(RandomnessTest, TwoSeedsGiveTwoDifferentSequences) {
  // Each call seeds a fresh generator, so no draws carry over between sequences.
  const auto drawsFor = [](std::uint64_t seed) {
    Pcg32Randomness randomness;
    randomness.SeedRandom(seed);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 64; ++i) draws.push_back(randomness.Random(15));
    return draws;
  };
  // The two ends of the range and two neighbours, which differ in one bit.
  const std::uint64_t kSeeds[] = {0, 1, 424242, 424243, 0xFFFFFFFFFFFFFFFFULL};
  for (const std::uint64_t a : kSeeds) {
    EXPECT_EQ(drawsFor(a), drawsFor(a)) << "seed " << a;
    for (const std::uint64_t b : kSeeds) {
      if (a == b) continue;
      EXPECT_NE(drawsFor(a), drawsFor(b)) << "seeds " << a << " and " << b;
    }
  }
}

}  // namespace
