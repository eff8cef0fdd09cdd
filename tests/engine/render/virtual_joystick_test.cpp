// The on-screen joystick: a drag that starts on it steers the control; anything else leaves the
// control to the keyboard and gamepad.
#include <gtest/gtest.h>

#include "engine/render/VirtualJoystick.h"
#include "engine/runtime/Engine.h"

namespace eng::test {
namespace {

class RenderJoystick : public ::testing::Test {
protected:
    RenderJoystick() {
        // Centre at (200, 520) from the top-left of 1280 x 720, i.e. (200, 200) from the
        // bottom-left where touches count from; 100 px of travel.
        stick.anchor = {0, 1};
        stick.offset = {200, -200};
        stick.radius = 100;
    }
    Vec2 Value() { return engine.GetInput().Joystick("UJoyStick"); }
    void Down(Vec2 p) {
        engine.GetInput().FingerDown(0, p);
        engine.StepFrames(1);
    }
    void Move(Vec2 p) {
        engine.GetInput().FingerMove(0, p);
        engine.StepFrames(1);
    }
    void Up(Vec2 p) {
        engine.GetInput().FingerUp(0, p);
        engine.StepFrames(1);
    }
    Engine engine;
    GameObject& object = engine.GetWorld().CreateObject("joystick");
    VirtualJoystick& stick = object.AddComponent<VirtualJoystick>();
};

TEST_F(RenderJoystick, ADragFromTheRingSteersAndLettingGoCentres) {
    Down({200, 200});
    EXPECT_TRUE(stick.IsHeld());
    EXPECT_EQ(Value(), (Vec2{0, 0}));
    Move({250, 225});  // right and up
    EXPECT_NEAR(Value().x, 0.5f, 1e-5);
    EXPECT_NEAR(Value().y, 0.25f, 1e-5);
    Move({200, 500});  // far past the ring: clamped to length 1
    EXPECT_NEAR(Value().x, 0, 1e-5);
    EXPECT_NEAR(Value().y, 1, 1e-5);
    Up({200, 500});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(Value(), (Vec2{0, 0}));
}

TEST_F(RenderJoystick, APressElsewhereLeavesTheControlToTheKeyboard) {
    engine.GetInput().SetJoystick("UJoyStick", {-1, 0});
    Down({900, 400});
    Move({950, 400});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(Value(), (Vec2{-1, 0}));
}

TEST_F(RenderJoystick, MovedOffScreenItIgnoresTouchesAndItsSizeFollowsTheScreen) {
    object.transform.SetPosition({0, 20, 3});
    Down({200, 200});
    EXPECT_FALSE(stick.IsHeld());
    Up({200, 200});

    object.transform.SetPosition({0, 0, 3});
    engine.SetScreenSize(640, 360);  // half the reference: everything halves
    EXPECT_EQ(stick.Centre(640, 360), (Vec2{100, 260}));
    EXPECT_FLOAT_EQ(stick.PixelRadius(640, 360), 50);
    Down({100, 100});
    Move({125, 100});
    EXPECT_NEAR(Value().x, 0.5f, 1e-5);
}

TEST_F(RenderJoystick, LosingTheFingerWithoutARelease) {
    Down({200, 200});
    Move({300, 200});
    EXPECT_NEAR(Value().x, 1, 1e-5);
    engine.SetApplicationPaused(true);  // drops every finger
    engine.StepFrames(2);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(Value(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace eng::test
