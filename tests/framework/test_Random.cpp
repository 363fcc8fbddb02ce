/*
 * Pins the random generator to a 32-bit linear congruential recurrence (state times 134775813 plus
 * 1, modulo 2^32) and checks the range and seeding functions.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "kelrune/framework/Random.h"

using namespace Kelrune;

namespace {

TEST(FrameworkRandom, FollowsTheLinearCongruentialSequence) {
    SetRandSeed(12345);
    uint32_t State = 12345;
    for (int I = 0; I < 100; ++I) {
        State = State * 134775813u + 1u;
        // Random(N) keeps the high 32 bits of State times N, so the result lies in [0, N).
        const int32_t Expected = static_cast<int32_t>((static_cast<uint64_t>(State) * 1000u) >> 32);
        ASSERT_EQ(Random(1000), Expected) << I;
    }
    EXPECT_EQ(RandSeed(), State);
    const double X = Random();
    // Random() advances the state once more and divides it by 2^32, so the result lies in [0, 1).
    EXPECT_EQ(X, (State * 134775813u + 1u) / 4294967296.0);
}

TEST(FrameworkRandom, StaysInRangeAndRandomizeMovesTheSeed) {
    SetRandSeed(0xFFFFFFFFu);
    for (int I = 0; I < 1000; ++I) {
        const int32_t R = Random(0x7FFEFFFF);
        ASSERT_GE(R, 0);
        ASSERT_LT(R, 0x7FFEFFFF);
        const double X = Random();
        ASSERT_GE(X, 0.0);
        ASSERT_LT(X, 1.0);
    }
    // A bound of zero or below yields 0.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    SetRandSeed(0);
    Randomize();
    EXPECT_NE(RandSeed(), 0u);
}

} // namespace
