// The shared generator gives the same sequence everywhere for a seed.
#include "app/random.h"

#include <gtest/gtest.h>

TEST(Random, SeedOneGivesTheKnownSequence) {
    seed_random(1);
    EXPECT_EQ(random_number(), 41);
    EXPECT_EQ(random_number(), 18467);
    EXPECT_EQ(random_number(), 6334);
}
