// Desktop controls in the match: WASD and the gamepad's stick drive the joystick alone, the arrows
// keep the keyboard testing path, and keys press the action buttons that are shown.
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "engine/input/Input.h"
#include "support/CaseName.h"

namespace {

using eng::Vec2;
using teamtest::Setup;
using teamtest::TeamScene;

// Feeds keys, the gamepad stick and joystick values into a match scene, runs frames, and checks
// what the controls made of them. Each press or release needs a Step before its result is read.
// Movement is read back as the joystick's vector and as the axes, which stay separate while the
// match controls exist. Button keys are judged by the handler's pressed flags, which depend on
// both the key and whether the button's object is active.
Vec2 Stick() { return eng::Input::Joystick("UJoyStick"); }

TEST(DesktopControls, WasdAndTheStickSteerTheJoystickAndTheArrowsOnlyTheAxes) {
    TeamScene s({.desktopControls = true});
    s.h.PressKey("d");
    s.h.Step();
    EXPECT_EQ(Stick(), (Vec2{1, 0}));
    EXPECT_EQ(eng::Input::GetAxis("Horizontal"), 0) << "d no longer turns the player on the keyboard path";

    s.h.ReleaseKey("d");
    s.h.PressKey("right");
    s.h.Step();
    EXPECT_EQ(Stick(), (Vec2{0, 0}));
    EXPECT_EQ(eng::Input::GetAxis("Horizontal"), 1);
    s.h.ReleaseKey("right");

    s.h.Input().SetGamepadStick({0.5f, -1});
    s.h.Step();
    EXPECT_EQ(Stick(), (Vec2{0.5f, -1}));
    // The stick is held at -1 vertically, so 0 here shows that it moves the joystick without
    // reaching the axes.
    EXPECT_EQ(eng::Input::GetAxis("Vertical"), 0);
    s.h.Input().SetGamepadStick({});

    // Once the match controls are gone, the axes read WASD again.
    s.h.World().Destroy(&s.ui->Owner());
    s.h.PressKey("w");
    s.h.Step(2);
    EXPECT_EQ(eng::Input::GetAxis("Vertical"), 1);
}

TEST(DesktopControls, AnotherWriterKeepsTheJoystickWhileNoKeyPushesIt) {
    TeamScene s({.desktopControls = true});
    s.h.SetJoystick({0.5f, 0.5f});
    // Three frames with no key down: if the controls wrote a zero every frame, a joystick set from
    // elsewhere would be wiped.
    s.h.Step(3);
    EXPECT_EQ(Stick(), (Vec2{0.5f, 0.5f}));
    s.h.PressKey("w");
    s.h.Step();
    EXPECT_EQ(Stick(), (Vec2{0, 1}));
    s.h.ReleaseKey("w");
    s.h.Step();
    EXPECT_EQ(Stick(), (Vec2{0, 0})) << "letting go centres the stick once";
    s.h.SetJoystick({0.3f, 0});
    s.h.Step(3);
    EXPECT_EQ(Stick(), (Vec2{0.3f, 0}));
}

// The member pointers name a flag and a button without naming an object; the test applies them to
// its own scene's handler, so one body serves every key.
struct KeyCase {
    const char* key;
    bool GameUIHandler::*record;
    eng::Ref<eng::GameObject> GameUIHandler::*button;
};

class KeyPress : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPress, PressesItsButtonOnlyWhileItIsShown) {
    const KeyCase& c = GetParam();
    // No players: nobody uses the records up, so they show what the keys did.
    TeamScene s({.desktopControls = true});
    GameUIHandler& ui = *s.ui;
    s.h.PressKey(c.key);
    s.h.Step();
    EXPECT_FALSE(ui.*c.record) << "a hidden button cannot be pressed";
    // Let go before the button appears: a sprint key still held would start by itself then, and
    // the press below would not be a fresh one.
    s.h.ReleaseKey(c.key);
    s.h.Step();

    (ui.*c.button)->SetActive(true);
    s.h.PressKey(c.key);
    s.h.Step();
    EXPECT_TRUE(ui.*c.record);
    s.h.ReleaseKey(c.key);
    s.h.Step();
    EXPECT_FALSE(ui.*c.record);
}

// Each button is tried with a keyboard key and a gamepad button. Test names may hold only letters,
// digits and underscores, so keys such as "left shift" go through CaseName.
INSTANTIATE_TEST_SUITE_P(
    DesktopControls, KeyPress,
    ::testing::Values(KeyCase{"j", &GameUIHandler::PassBtnPressed, &GameUIHandler::PassBtnObj},
                      KeyCase{"gamepad a", &GameUIHandler::PassBtnPressed, &GameUIHandler::PassBtnObj},
                      KeyCase{"k", &GameUIHandler::ShootBtnPressed, &GameUIHandler::ShootBtnObj},
                      KeyCase{"gamepad b", &GameUIHandler::ShootBtnPressed, &GameUIHandler::ShootBtnObj},
                      KeyCase{"l", &GameUIHandler::TackleBtnPressed, &GameUIHandler::TackleBtnObj},
                      KeyCase{"gamepad x", &GameUIHandler::TackleBtnPressed, &GameUIHandler::TackleBtnObj},
                      KeyCase{"left shift", &GameUIHandler::SprintBtnPressed, &GameUIHandler::SprintBtnObj},
                      KeyCase{"gamepad y", &GameUIHandler::SprintBtnPressed, &GameUIHandler::SprintBtnObj}),
    [](const ::testing::TestParamInfo<KeyCase>& c) { return test::CaseName(c.param.key); });

// Sprint held through a goal, whose celebration hides the buttons, used to stay pressed after it.
TEST(DesktopControls, AButtonHiddenUnderAHeldKeyLetsGoOnceAndSprintComesBackWithIt) {
    TeamScene s({.desktopControls = true});
    GameUIHandler& ui = *s.ui;
    ui.SprintBtnObj->SetActive(true);
    ui.PassBtnObj->SetActive(true);
    // Both inputs stay down while the buttons are hidden and shown again; only then can sprint,
    // which follows a held key, be told from pass, which needs a new press.
    s.h.PressKey("gamepad y");
    s.h.PressKey("j");
    s.h.Step();
    ASSERT_TRUE(ui.SprintBtnPressed && ui.PassBtnPressed);
    ui.SprintBtnObj->SetActive(false);
    ui.PassBtnObj->SetActive(false);
    s.h.Step();
    EXPECT_FALSE(ui.SprintBtnPressed);
    EXPECT_FALSE(ui.PassBtnPressed);
    ui.SprintBtnObj->SetActive(true);
    ui.PassBtnObj->SetActive(true);
    s.h.Step();
    EXPECT_TRUE(ui.SprintBtnPressed) << "the key still held sprints again";
    EXPECT_FALSE(ui.PassBtnPressed) << "a pass is one press";
    s.h.ReleaseKey("gamepad y");
    s.h.Step();
    EXPECT_FALSE(ui.SprintBtnPressed);
}

// The key goes down three frames before the button is shown and is not pressed again, so sprint
// must look at the held state and not at the moment of pressing.
TEST(DesktopControls, SprintHeldBeforeItsButtonAppearsStartsWhenItDoes) {
    TeamScene s({.desktopControls = true});
    s.h.PressKey("left shift");
    s.h.Step(3);
    EXPECT_FALSE(s.ui->SprintBtnPressed);
    s.ui->SprintBtnObj->SetActive(true);
    s.h.Step();
    EXPECT_TRUE(s.ui->SprintBtnPressed);
}

}  // namespace
