// The engine generator: repeatable from a seed, identical across library versions, within bounds.
#include "engine/core/Random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace eng {
namespace {

std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 200; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(Random::Range(5.0f, 36.0f));
        draws.push_back(static_cast<float>(Random::Range(0, 32)));
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::Seed(42);
    const auto first = MixedDraws();
    Random::Seed(42);
    EXPECT_EQ(MixedDraws(), first);
    Random::Seed(43);
    EXPECT_NE(MixedDraws(), first);
}

// The generator's raw output is fixed by the standard; these pin the mapping on top of it, so a
// recorded run replays the same on every machine and after every change to this code.
TEST(RandomTest, SequenceForAKnownSeedNeverChanges) {
    Random::Seed(5489);
    EXPECT_EQ(Random::Range(0, 100), 12);
    EXPECT_EQ(Random::Range(-10, 10), -8);
    EXPECT_EQ(Random::Value(), 15196666.0f / 16777215.0f);
    EXPECT_EQ(Random::Range(0, INT_MAX), 1438850938);
}

TEST(RandomTest, IntRangeStaysWithinBoundsAndReachesBothEnds) {
    struct Case {
        int min;
        int maxExclusive;
    };
    const std::vector<Case> cases = {{0, 3}, {-5, 5}, {7, 8}, {-36, -5}, {0, 32}, {INT_MIN, INT_MAX}, {0, INT_MAX}};
    Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int value = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        const long long span = static_cast<long long>(c.maxExclusive) - c.min;
        if (span <= 100) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span) << "every value turns up";
        }
    }
    // An empty range gives its minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(RandomTest, FloatRangeStaysWithinItsInclusiveBounds) {
    struct Case {
        float a;
        float b;
    };
    const std::vector<Case> cases = {{0.0f, 1.0f}, {5.0f, 36.0f},   {-36.0f, -5.0f},   {3.0f, 1.0f},
                                     {2.5f, 2.5f}, {-1e30f, 1e30f}, {0.1f, 0.1000001f}};
    Random::Seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        const float lo = std::min(c.a, c.b);
        const float hi = std::max(c.a, c.b);
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(c.a, c.b);
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
        }
    }
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

}  // namespace
}  // namespace eng
