// The windowed loop's pace: steady costs give a steady whole fraction of the display rate (or,
// without a display to wait for, a steady rate of their own), and costs that wander around a
// boundary or spike once do not make the rate flip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/desktop/FramePacer.h"

namespace eng::test {
namespace {

constexpr double kDisplay = 1.0 / 60.0;
constexpr double kMs = 0.001;

// Every display-frame multiple the pacer chose, one per recorded frame, with runs of the same
// one collapsed: {2} means it settled at 2 and never changed.
std::vector<int> Multiples(FramePacer& pacer, const std::vector<double>& costsMs, int repeat) {
    std::vector<int> seen{pacer.Multiple()};
    for (int r = 0; r < repeat; ++r)
        for (double c : costsMs) {
            pacer.Record(c * kMs);
            if (pacer.Multiple() != seen.back()) seen.push_back(pacer.Multiple());
        }
    return seen;
}

struct PaceCase {
    std::string name;
    std::vector<double> costsMs;
    std::vector<int> multiples;
};

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, SettlesOnOneRate) {
    FramePacer pacer(kDisplay, true);
    EXPECT_EQ(Multiples(pacer, GetParam().costsMs, 600), GetParam().multiples);
}

INSTANTIATE_TEST_SUITE_P(
    FramePacer, Pacing,
    ::testing::Values(PaceCase{"CheapFramesRunAtTheDisplayRate", {9, 11, 10}, {1}},
                      PaceCase{"FramesJustOverAFrameRunAtHalfTheRate", {18, 20, 19}, {1, 2}},
                      // Half the frames fit one display frame, half do not: the slow ones decide.
                      PaceCase{"FramesEitherSideOfTheBoundaryStayAtHalf", {14, 25, 15, 27}, {1, 2}},
                      PaceCase{"OneHitchInAWindowChangesNothing",
                               {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 80},
                               {1}},
                      PaceCase{"BeyondFourFramesTheLoopRunsFlatOut", {120, 130}, {1, 4}}),
    [](const ::testing::TestParamInfo<PaceCase>& param) { return param.param.name; });

TEST(FramePacer, ReturnsToTheDisplayRateOnlyOnceTheFramesFitWithRoomToSpare) {
    FramePacer pacer(kDisplay, true);
    for (int i = 0; i < 300; ++i) pacer.Record(28 * kMs);
    ASSERT_EQ(pacer.Multiple(), 2);
    EXPECT_DOUBLE_EQ(pacer.IntervalSeconds(), 2 * kDisplay);
    // Frames that only just fit one display frame do not earn it back: they must fit with room
    // to spare, or the rate would swap at every wobble.
    for (int i = 0; i < 300; ++i) pacer.Record((i % 2 ? 15.5 : 16.5) * kMs);
    ASSERT_EQ(pacer.Multiple(), 2);
    // Cheap frames must fill most of a window before the rate goes back up, then it stays.
    int frame = 0;
    while (pacer.Multiple() == 2 && frame < 300) {
        pacer.Record(8 * kMs);
        ++frame;
    }
    EXPECT_EQ(pacer.Multiple(), 1);
    EXPECT_GE(frame, static_cast<int>(FramePacer::kWindowFrames * FramePacer::kFitShare));
    for (int i = 0; i < 300; ++i) pacer.Record(8 * kMs);
    EXPECT_EQ(pacer.Multiple(), 1);
}

// Without a display to wait for, the rate is whatever the machine sustains: chosen once from the
// typical cost, kept while the costs wobble, and capped at the display's rate.
TEST(FramePacer, WithoutADisplayTheIntervalFollowsTheTypicalCostAndHoldsIt) {
    FramePacer pacer(kDisplay, false);
    std::vector<double> intervals{pacer.IntervalSeconds()};
    for (int i = 0; i < 600; ++i) {
        pacer.Record((i % 3 == 0 ? 38 : 30) * kMs);
        if (pacer.IntervalSeconds() != intervals.back()) intervals.push_back(pacer.IntervalSeconds());
    }
    ASSERT_EQ(intervals.size(), 2u) << "one change, then steady";
    EXPECT_NEAR(intervals.back(), 38 * kMs * FramePacer::kHeadroom, 1e-9);

    for (int i = 0; i < 600; ++i) pacer.Record(5 * kMs);
    EXPECT_DOUBLE_EQ(pacer.IntervalSeconds(), kDisplay) << "never faster than the display";
    for (int i = 0; i < 600; ++i) pacer.Record(500 * kMs);
    EXPECT_DOUBLE_EQ(pacer.IntervalSeconds(), kDisplay * FramePacer::kMaxMultiple);
}

}  // namespace
}  // namespace eng::test
