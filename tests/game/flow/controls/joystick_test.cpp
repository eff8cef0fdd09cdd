// The touch pad: latching a finger in its zone, the drag as output, and the per-axis shaping.
#include <gtest/gtest.h>

#include "game/flow/controls/Joystick_2.h"
#include "support/Harness.h"

using namespace game;

namespace {

TEST(TouchPadShaping, DeadZoneRescalingAndSnapping) {
    const struct {
        float in, dead;
        bool normalise, round;
        float expected;
    } cases[] = {
        {0.1f, 0.2f, true, false, 0},     // inside the dead zone
        {0.6f, 0.2f, true, false, 0.5f},  // rescaled: (0.6 - 0.2) / 0.8
        {-0.6f, 0.2f, true, false, -0.5f}, {1.0f, 0.2f, true, false, 1.0f},
        {0.2f, 0.2f, true, false, 0.0f},                                    // on the edge: outside, rescaled to 0
        {0.6f, 0.2f, false, false, 0.6f},                                   // kept as it is without rescaling
        {0.15f, 0.2f, false, true, 0.0f},  {0.9f, 0.2f, true, true, 1.0f},  // 0.875 snaps up
        {0.5f, 0.2f, true, true, 0.0f},                                     // 0.375 is under the threshold
        {-0.9f, 0.2f, true, true, -1.0f},  {0.0f, 0.0f, true, false, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Joystick_2::ShapeAxis(c.in, c.dead, c.normalise, c.round, 0.5f), c.expected)
            << c.in << " dead " << c.dead << " normalise " << c.normalise << " round " << c.round;
}

struct Pads {
    test::Harness h;
    Joystick_2* pad = nullptr;
    Joystick_2* other = nullptr;
    Pads() {
        h.BuildScene("Pads", [&](eng::World& w) {
            pad = &w.CreateObject("Pad").AddComponent<Joystick_2>();
            pad->touchPad = true;
            pad->touchZone.x = 0;
            pad->touchZone.y = 0;
            pad->touchZone.width = 400;
            pad->touchZone.height = 200;
            pad->deadZone = {0.2f, 0.2f};
            pad->normalize = true;
            other = &w.CreateObject("Stick").AddComponent<Joystick_2>();
        });
        h.Step();
    }
};

TEST(TouchPad, LatchesAFingerInItsZoneAndReportsTheDrag) {
    Pads s;
    s.h.TouchDown(0, {100, 100});
    s.h.Step();
    EXPECT_TRUE(s.pad->IsFingerDown());
    EXPECT_EQ(s.pad->tapCount, 1);
    // 160 px right over a half-width of 200 is 0.8, then rescaled outside the dead zone: 0.75.
    // 10 px up over a half-height of 100 is 0.1, inside the dead zone.
    s.h.Input().FingerMove(0, {260, 110});
    s.h.Step();
    EXPECT_FLOAT_EQ(s.pad->position.x, 0.75f);
    EXPECT_FLOAT_EQ(s.pad->position.y, 0.0f);
    // Far beyond the zone the drag is clamped to the full range.
    s.h.Input().FingerMove(0, {900, -300});
    s.h.Step();
    EXPECT_FLOAT_EQ(s.pad->position.x, 1.0f);
    EXPECT_FLOAT_EQ(s.pad->position.y, -1.0f);
    s.h.TouchUp(0, {900, -300});
    s.h.Step();
    EXPECT_FALSE(s.pad->IsFingerDown());
    EXPECT_FLOAT_EQ(s.pad->position.x, 0.0f);
    EXPECT_EQ(s.other->lastFingerId, -1) << "a joystick that is not a touch pad never latches";
    EXPECT_FLOAT_EQ(s.other->position.x, 0.0f);
}

// The tap window of 0.1 s runs down by each frame's exact time: at 60 frames a second a touch 5
// frames after the first is a second tap, one 6 frames after (0.1 s) starts a new count. The
// second touch lands far from the first, so only the pad's own window can count it.
struct TapCase {
    int framesApart;
    int taps;
};

class TouchPadTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(TouchPadTaps, CountWithinTheWindowOnly) {
    const TapCase c = GetParam();
    Pads s;
    s.h.TouchDown(0, {50, 50});
    s.h.Step();
    ASSERT_EQ(s.pad->tapCount, 1);
    s.h.TouchUp(0, {50, 50});
    s.h.Step(c.framesApart - 1);
    s.h.TouchDown(1, {350, 150});
    s.h.Step();
    EXPECT_EQ(s.pad->tapCount, c.taps) << c.framesApart << " frames apart";
}

INSTANTIATE_TEST_SUITE_P(FramesApart, TouchPadTaps, ::testing::Values(TapCase{5, 2}, TapCase{6, 1}),
                         [](const ::testing::TestParamInfo<TapCase>& row) {
                             return std::to_string(row.param.framesApart) + "Frames";
                         });

TEST(TouchPad, ATouchOutsideTheZoneIsIgnoredAndASecondFingerTakesOver) {
    Pads s;
    s.h.TouchDown(0, {600, 100});
    s.h.Step();
    EXPECT_FALSE(s.pad->IsFingerDown());
    s.h.TouchDown(1, {50, 50});
    s.h.Step();
    EXPECT_EQ(s.pad->lastFingerId, 1);
    s.h.TouchDown(2, {300, 150});
    s.h.Step();
    EXPECT_EQ(s.pad->lastFingerId, 2);
    EXPECT_FLOAT_EQ(s.pad->fingerDownPos.x, 300);
}

}  // namespace
