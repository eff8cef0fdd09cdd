// Input as phase 1 hands it to a frame: keys that went down or up this frame, the named axes,
// touches and their phases and tap counts, and named virtual joysticks.
#include <set>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/CaseName.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

class CoreInput : public EngineTest {
protected:
    InputState& input = engine.GetInput();
};

TEST_F(CoreInput, WentDownAndWentUpAreTrueForExactlyOneFrame) {
    input.KeyEvent("space", true);
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("space"));
    // The key repeat of a held key is not a new press.
    input.KeyEvent("space", true);
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("space"));

    input.KeyEvent("space", false);
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyUp("space"));

    // Down and up between two frames: the press still shows, for one frame.
    input.KeyEvent("escape", true);
    input.KeyEvent("escape", false);
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("escape"));
}

TEST_F(CoreInput, EveryHookOfAFrameSeesTheSamePress) {
    Recorder& r = AddRecorder("r");
    std::vector<bool> seen;
    for (const char* hook : {"frame", "lateFrame", "interface"})
        r.on[hook] = [&](Recorder&) { seen.push_back(Input::GetKeyDown("a")); };
    engine.StepFrames(1);
    input.KeyEvent("a", true);
    engine.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, true, true, false, false, false}));
}

// The pad's B and Back are the back key, as a phone takes them; the interface's keys gather the
// arrows, the pad's direction buttons and its stick, Enter and A. A name held by two keys at once
// stays held until both let go.
TEST_F(CoreInput, SomeKeysStandForOthersAndAreHeldWhileAnyOfThemIs) {
    struct Frame {
        bool down, held, up;
    };
    auto escape = [] { return Frame{Input::GetKeyDown("escape"), Input::GetKey("escape"), Input::GetKeyUp("escape")}; };
    auto same = [](Frame a, Frame b) { return a.down == b.down && a.held == b.held && a.up == b.up; };
    input.KeyEvent("gamepad b", true);
    engine.StepFrames(1);
    EXPECT_TRUE(same(escape(), {true, true, false}));
    EXPECT_TRUE(Input::GetKeyDown("gamepad b")) << "the button is still itself too";
    input.KeyEvent("escape", true);
    engine.StepFrames(1);
    EXPECT_TRUE(same(escape(), {false, true, false}));
    input.KeyEvent("gamepad b", false);
    engine.StepFrames(1);
    EXPECT_TRUE(same(escape(), {false, true, false}));
    input.KeyEvent("escape", false);
    engine.StepFrames(1);
    EXPECT_TRUE(same(escape(), {false, false, true}));
    input.KeyEvent("gamepad back", true);
    input.KeyEvent("gamepad back", false);
    engine.StepFrames(1);
    EXPECT_TRUE(same(escape(), {true, false, true})) << "a press between two frames still shows";

    for (const char* key : {"left", "gamepad dpad left"}) {
        input.KeyEvent(key, true);
        engine.StepFrames(1);
        EXPECT_TRUE(Input::GetKeyDown("ui left")) << key;
        input.KeyEvent(key, false);
        engine.StepFrames(1);
    }
    input.KeyEvent("return", true);
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("ui submit"));

    // The stick holds a direction from half-way and lets go below a third, so a wobble near the
    // threshold is one press.
    std::vector<bool> downs;
    for (float x : {0.2f, -0.6f, -0.4f, -0.55f, -0.2f, -0.7f}) {
        input.SetGamepadStick({x, 0});
        engine.StepFrames(1);
        downs.push_back(Input::GetKeyDown("ui left"));
        EXPECT_EQ(Input::GetKey("gamepad stick left"), x < -0.3f) << x;
    }
    EXPECT_EQ(downs, (std::vector<bool>{false, true, false, false, false, true}));
}

struct AxisCase {
    std::set<std::string> keys;
    Vec2 stick;
    float horizontal;
    float vertical;
};
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << "keys";
    for (const auto& k : c.keys) *os << " " << k;
    *os << " stick " << c.stick.x << " " << c.stick.y;
}

class CoreInputAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(CoreInputAxes, ArrowsWasdAndTheStickMakeAxesFromMinusOneToOne) {
    const AxisCase c = GetParam();
    Engine engine;
    for (const auto& k : c.keys) engine.GetInput().KeyEvent(k, true);
    engine.GetInput().SetGamepadStick(c.stick);
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
}

INSTANTIATE_TEST_SUITE_P(Keys, CoreInputAxes,
                         ::testing::Values(AxisCase{{}, {}, 0, 0}, AxisCase{{"d"}, {}, 1, 0},
                                           AxisCase{{"right"}, {}, 1, 0}, AxisCase{{"a"}, {}, -1, 0},
                                           AxisCase{{"left"}, {}, -1, 0}, AxisCase{{"w"}, {}, 0, 1},
                                           AxisCase{{"up"}, {}, 0, 1}, AxisCase{{"s"}, {}, 0, -1},
                                           AxisCase{{"down"}, {}, 0, -1}, AxisCase{{"d", "right"}, {}, 1, 0},
                                           AxisCase{{"a", "right"}, {}, 0, 0}, AxisCase{{"w", "a"}, {}, -1, 1},
                                           AxisCase{{"space", "x"}, {}, 0, 0},
                                           AxisCase{{}, {0.25f, -0.5f}, 0.25f, -0.5f}, AxisCase{{"d"}, {0.5f, 0}, 1, 0},
                                           AxisCase{{}, {-3, 2}, -1, 1}),
                         ::test::PrintedCaseName{});

TEST_F(CoreInput, TouchPhasesFollowTheFingerFromBeganToEnded) {
    input.FingerDown(0, {100, 50});
    engine.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vec2(100, 50));
    EXPECT_EQ(t.fingerId, 0);

    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    input.FingerMove(0, {130, 90});
    engine.StepFrames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, Vec2(30, 40));
    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

    input.FingerUp(0, {130, 90});
    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);

    input.FingerDown(3, {5, 5});
    engine.StepFrames(1);
    input.FingerUp(3, {5, 5}, true);
    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

// A quick tap can go down and up between two frames (a slow frame, a headless test); it still
// begins in one frame and ends in the next.
TEST_F(CoreInput, ATapWithinOneFrameStillBeginsThenEnds) {
    input.FingerDown(0, {10, 10});
    input.FingerUp(0, {10, 10});
    engine.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(CoreInput, QuickTapsInOnePlaceCountUp) {
    auto tap = [&](Vec2 at) {
        input.FingerDown(0, at);
        engine.StepFrames(1);
        int count = Input::GetTouch(0).tapCount;
        input.FingerUp(0, at);
        engine.StepFrames(1);
        EXPECT_EQ(Input::GetTouch(0).tapCount, count);
        return count;
    };
    EXPECT_EQ(tap({200, 200}), 1);
    EXPECT_EQ(tap({205, 198}), 2);
    EXPECT_EQ(tap({200, 200}), 3);
    // Far away, or after a pause, it starts again.
    EXPECT_EQ(tap({600, 200}), 1);
    engine.StepSeconds(1.0);
    EXPECT_EQ(tap({600, 200}), 1);
}

TEST_F(CoreInput, VirtualJoysticksAreReadByNameAndClamped) {
    input.SetJoystick("UJoyStick", {2, -0.5f});
    engine.StepFrames(1);
    EXPECT_EQ(Input::Joystick("UJoyStick"), Vec2(1, -0.5f));
    EXPECT_EQ(Input::Joystick("Other"), Vec2(0, 0));
    input.SetJoystick("UJoyStick", {-7, 9});
    EXPECT_EQ(Input::Joystick("UJoyStick"), Vec2(-1, 1));
}

TEST_F(CoreInput, LosingTheForegroundReleasesKeysAndFingers) {
    input.KeyEvent("w", true);
    input.FingerDown(0, {1, 1});
    engine.StepFrames(1);
    engine.SetApplicationPaused(true);
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_TRUE(Input::GetKeyUp("w"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
}

}  // namespace
}  // namespace eng::test
