// The game's random stream: a fixed seed repeats its draws, ranges keep their ends.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RandomTest, ASeedRepeatsTheDrawsAndRangesKeepTheirEnds) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::value());
    Random::InitState(42);
    for (float v : first) EXPECT_EQ(Random::value(), v);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the integer maximum is left out";
        ++seen[v];
        const float f = Random::Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f);
    }
    for (int n : seen) EXPECT_GT(n, 800) << "each of three values about a third of the time";
    EXPECT_EQ(Random::Range(5, 5), 5);
    RandomStream a(9), b(9);
    EXPECT_EQ(a.Next(), b.Next());
}

// A state taken and put back leaves the later draws as if nothing had drawn in between.
TEST(RandomTest, AStatePutBackRepeatsTheDrawsThatFollowedIt) {
    Random::InitState(7);
    Random::value();
    const Random::State at = Random::GetState();
    const float next = Random::value(), after = Random::value();
    for (int i = 0; i < 5; ++i) Random::Range(0, 10);
    Random::SetState(at);
    EXPECT_EQ(Random::value(), next);
    EXPECT_EQ(Random::value(), after);
}
