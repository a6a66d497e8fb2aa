/*
 * Checks that a seed alone fixes the sequence, across instances, after reseeding and against
 * recorded values, and that the draws fill the unit interval evenly.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

using platform::Random;

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double x = a.next();
    EXPECT_EQ(x, b.next());
    if (x != c.next()) differs = true;
  }
  EXPECT_TRUE(differs);
}

TEST(Random, ReseedingRestartsTheSequence) {
  Random r(7);
  const double first = r.next();
  // A further draw moves the generator on, so that reseeding has something to undo.
  r.next();
  r.setSeed(7);
  EXPECT_EQ(r.next(), first);
}

TEST(Random, KnownValuesOnEveryMachine) {
  // Fixed by the generator's integer arithmetic; a change here changes every seeded game.
  Random r(1);
  EXPECT_EQ(r.next(), 0.7029218331588505);
  EXPECT_EQ(r.next(), 0.5204366199388569);
  EXPECT_EQ(r.next(), 0.5741057000197225);
}

TEST(Random, StaysInUnitIntervalAndSpreads) {
  Random r(123);
  int buckets[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const double x = r.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    // The assertions above stop the test first if x would give an index outside 0 to 9.
    ++buckets[static_cast<int>(x * 10)];
  }
  for (int b : buckets) {
    // An even spread puts 10000 draws in each bucket; a tenth either way is allowed.
    EXPECT_GT(b, 9000);
    EXPECT_LT(b, 11000);
  }
}

TEST(Random, SeedZeroIsUsable) {
  Random r(0);
  const double a = r.next(), b = r.next();
  EXPECT_NE(a, b);
}
