// The interface's input beyond a tap: held buttons that let go when they go away, keys that press
// buttons as a finger would, screens that take every touch and key from the game, and the
// keyboard and pad focus.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/VirtualJoystick.h"
#include "engine/ui/Interface.h"
#include "support/CaseName.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

class InterfaceInput : public EngineTest {
protected:
    InputState& input = engine.GetInput();
    Interface& ui = engine.GetInterface();

    // A button at (x, y) from the top-left of the 1280 x 720 screen, writing "<name>:press" and
    // "<name>:release" (a button that acts on its release alone writes only "<name>:click").
    UIButton& Button(const std::string& name, Rect r, int layer = 0, bool hold = true) {
        UIButton& b = world.CreateObject(name).AddComponent<UIButton>();
        b.anchor = b.pivot = {0, 0};
        b.offset = {r.x, r.y};
        b.size = {r.width, r.height};
        b.layer = layer;
        if (hold) {
            b.onPress.AddListener([this, name] { lines.push_back(name + ":press"); });
            b.onRelease.AddListener([this, name] { lines.push_back(name + ":release"); });
        } else {
            b.onRelease.AddListener([this, name] { lines.push_back(name + ":click"); });
        }
        return b;
    }
    // Touches count from the bottom-left.
    static Vec2 At(const UIButton& b) {
        const Rect r = b.ScreenRect(1280, 720);
        return {r.x + r.width / 2, 720 - (r.y + r.height / 2)};
    }
    void Tap(const UIButton& b, int finger = 0) {
        input.FingerDown(finger, At(b));
        engine.StepFrames(1);
        input.FingerUp(finger, At(b));
        engine.StepFrames(1);
    }
    void Key(const char* key) {
        input.KeyEvent(key, true);
        engine.StepFrames(1);
        input.KeyEvent(key, false);
        engine.StepFrames(1);
    }
    UIModal& Modal(int layer) {
        UIModal& m = world.CreateObject("modal").AddComponent<UIModal>();
        m.layer = layer;
        m.onBack.AddListener([this] { lines.push_back("modal:back"); });
        return m;
    }
    // What the buttons and the modal did, without the frame marks and the recorders' hooks.
    Lines Actions() const {
        Lines out;
        for (const auto& l : lines) {
            bool hook = l == "--";
            for (const char* h : {"created", "enabled", "firstFrame", "frame", "lateFrame", "interface", "physicsStep"})
                hook |= IsHook(l, h);
            if (!hook) out.push_back(l);
        }
        return out;
    }
};

enum class Away { Hidden, NotInteractable, Destroyed };
struct AwayCase {
    Away away;
    bool byKey;
};
void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << (c.away == Away::Hidden      ? "hidden"
            : c.away == Away::Destroyed ? "destroyed"
                                        : "not interactable")
        << (c.byKey ? " under a key" : " under a finger");
}

class InterfaceInputAway : public InterfaceInput, public ::testing::WithParamInterface<AwayCase> {};

// Sprint held when a goal hides the buttons used to stay pressed for the rest of the match.
TEST_P(InterfaceInputAway, AHeldButtonThatGoesAwayLetsGoOnceAndAClickIsNotMade) {
    const AwayCase c = GetParam();
    UIButton& sprint = Button("sprint", {100, 100, 200, 100});
    UIButton& menu = Button("menu", {600, 100, 200, 100}, 0, false);
    sprint.keys = {"left shift"};
    menu.keys = {"return"};
    if (c.byKey) {
        input.KeyEvent("left shift", true);
        input.KeyEvent("return", true);
    } else {
        input.FingerDown(1, At(sprint));
        input.FingerDown(2, At(menu));
    }
    engine.StepFrames(1);
    ASSERT_TRUE(sprint.IsHeld() && menu.IsHeld());
    ASSERT_EQ(Actions(), (Lines{"sprint:press"}));

    // Going away in the middle of a frame, as a goal's celebration hides the buttons.
    AddRecorder("match").on["frame"] = [&](Recorder& r) {
        if (Time::FrameCount() != 2) return;
        for (UIButton* b : {&sprint, &menu}) {
            if (c.away == Away::Hidden) b->Owner().SetActive(false);
            else if (c.away == Away::NotInteractable) b->interactable = false;
            else world.Destroy(&b->Owner());
        }
        r.Note("gone");
    };
    engine.StepFrames(1);
    EXPECT_EQ(Only(Frame(2), "gone").size(), 1u);
    EXPECT_EQ(Count(Frame(2), "sprint:release"), 1) << "released in the frame it went away";
    if (c.away != Away::Destroyed) {
        EXPECT_FALSE(sprint.IsHeld());
    }

    // The finger or key lifting later sends nothing more, and the click never comes.
    if (c.byKey) {
        input.KeyEvent("left shift", false);
        input.KeyEvent("return", false);
    } else {
        input.FingerUp(1, {150, 570});
        input.FingerUp(2, {700, 570});
    }
    engine.StepFrames(2);
    EXPECT_EQ(Count(lines, "sprint:release"), 1);
    EXPECT_EQ(Count(lines, "menu:click"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, InterfaceInputAway,
                         ::testing::Values(AwayCase{Away::Hidden, false}, AwayCase{Away::NotInteractable, false},
                                           AwayCase{Away::Destroyed, false}, AwayCase{Away::Hidden, true},
                                           AwayCase{Away::NotInteractable, true}, AwayCase{Away::Destroyed, true}),
                         ::test::PrintedCaseName{});

TEST_F(InterfaceInput, AButtonsKeyPressesItAsAFingerWouldWhileATapCouldReachIt) {
    UIButton& pause = Button("pause", {20, 16, 76, 76});
    pause.keys = {"p", "gamepad start"};
    input.KeyEvent("p", true);
    engine.StepFrames(1);
    EXPECT_EQ(Actions(), (Lines{"pause:press"}));
    input.KeyEvent("p", false);
    engine.StepFrames(1);
    EXPECT_EQ(Actions(), (Lines{"pause:press", "pause:release"}));

    // Down and up between two frames still makes the whole press, in order.
    lines.clear();
    input.KeyEvent("gamepad start", true);
    input.KeyEvent("gamepad start", false);
    engine.StepFrames(1);
    EXPECT_EQ(Actions(), (Lines{"pause:press", "pause:release"}));

    // Under a panel's blocker, as under the pause panel's shade, the key reaches it no more than a
    // finger would; a second button with the same key above the blocker takes it.
    lines.clear();
    UIButton& shade = world.CreateObject("shade").AddComponent<UIButton>();
    shade.size = {4000, 4000};
    shade.layer = 40;
    Key("p");
    EXPECT_TRUE(Actions().empty());
    UIButton& resume = Button("resume", {500, 300, 300, 80}, 42);
    resume.keys = {"p"};
    Key("p");
    EXPECT_EQ(Actions(), (Lines{"resume:press", "resume:release"}));
}

TEST_F(InterfaceInput, AModalScreenTakesEveryTouchAndKeyFromTheGame) {
    UIButton& game = Button("game", {100, 100, 200, 100});
    game.keys = {"p"};
    Recorder& reader = AddRecorder("reader");
    reader.on["frame"] = [&](Recorder& r) {
        if (Input::GetKeyDown("a") || Input::GetKeyDown("escape")) r.Note("key");
        if (Input::TouchCount() > 0) r.Note("touch");
        if (Input::GetAxis("Horizontal") != 0) r.Note("axis");
    };
    UIModal& modal = Modal(100);
    UIButton& close = Button("close", {150, 125, 100, 50}, 101);
    engine.StepFrames(1);
    lines.clear();

    Tap(game);  // lands on the modal's own button, which lies over the game's
    Tap(game, 3);
    Key("a");
    Key("p");
    input.SetGamepadStick({1, 0});
    engine.StepFrames(1);
    input.SetGamepadStick({});
    Key("escape");
    EXPECT_EQ(Actions(), (Lines{"close:press", "close:release", "close:press", "close:release", "modal:back"}));
    EXPECT_TRUE(engine.GetInput().Captured());

    // Gone: the game has its input back.
    close.Owner().SetActive(false);
    modal.Owner().SetActive(false);
    lines.clear();
    Key("a");
    Tap(game);
    EXPECT_EQ(Count(lines, "reader:key"), 1);
    EXPECT_EQ(Count(lines, "game:press"), 1);
    EXPECT_EQ(Count(lines, "modal:back"), 0);
}

TEST_F(InterfaceInput, WhenAModalOpensTheGameLetsGoOfWhatItHolds) {
    UIButton& sprint = Button("sprint", {100, 100, 200, 100});
    Lines seen;
    AddRecorder("reader").on["frame"] = [&](Recorder&) {
        std::string s;
        if (Input::GetKey("left shift")) s += "held ";
        if (Input::GetKeyDown("left shift")) s += "down ";
        if (Input::GetKeyUp("left shift")) s += "up ";
        for (int i = 0; i < Input::TouchCount(); ++i)
            s += "finger" + std::to_string(Input::GetTouch(i).fingerId) +
                 (Input::GetTouch(i).phase == TouchPhase::Cancelled ? "-cancelled " : " ");
        seen.push_back(s);
    };
    input.KeyEvent("left shift", true);
    input.FingerDown(1, At(sprint));
    engine.StepFrames(1);
    UIModal& modal = Modal(100);
    engine.StepFrames(2);
    // A finger that goes down under the modal and is still down when it closes.
    input.FingerDown(2, {640, 360});
    engine.StepFrames(1);
    modal.Owner().SetActive(false);
    engine.StepFrames(2);
    input.FingerUp(2, {640, 360});
    input.KeyEvent("left shift", false);
    engine.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"held down finger1 ", "up finger1-cancelled ", "", "", "held ", "held ", "up "}));
    EXPECT_EQ(Count(lines, "sprint:release"), 1) << "the button under the modal let go";
    EXPECT_FALSE(sprint.IsHeld());
}

TEST_F(InterfaceInput, TheJoystickCannotBeGrabbedUnderAModal) {
    VirtualJoystick& stick = world.CreateObject("stick").AddComponent<VirtualJoystick>();
    Modal(100);
    engine.StepFrames(1);
    const Vec2 centre = stick.Centre(1280, 720);
    input.FingerDown(0, {centre.x, 720 - centre.y});
    engine.StepFrames(1);
    input.FingerMove(0, {centre.x + 60, 720 - centre.y});
    engine.StepFrames(2);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(Input::Joystick("UJoyStick"), (Vec2{0, 0}));
}

// Three buttons in a row and one under the right-hand one, laid out as the mode screen is.
class InterfaceFocus : public InterfaceInput {
protected:
    UIButton& left = Button("left", {90, 200, 340, 320});
    UIButton& middle = Button("middle", {470, 200, 340, 320});
    UIButton& right = Button("right", {850, 200, 340, 320});
    UIButton& below = Button("below", {850, 560, 340, 60});
    UIButton& back = Button("back", {30, 630, 220, 70});
    Lines Pressed() const {
        Lines out;
        for (const auto& l : lines)
            if (l.size() > 6 && l.substr(l.size() - 6) == ":press") out.push_back(l.substr(0, l.size() - 6));
        return out;
    }
};

TEST_F(InterfaceFocus, ArrowsMoveToTheNearestButtonInTheirDirectionAndEnterPresses) {
    EXPECT_EQ(ui.Focus(), nullptr) << "no focus until a key asks for it";
    Key("right");
    EXPECT_EQ(ui.Focus(), &middle) << "the first key shows the focus nearest the middle";
    Key("right");
    EXPECT_EQ(ui.Focus(), &right);
    Key("right");
    EXPECT_EQ(ui.Focus(), &right) << "nothing further that way";
    Key("down");
    EXPECT_EQ(ui.Focus(), &below);
    Key("left");
    EXPECT_EQ(ui.Focus(), &middle) << "up and to the left is nearer than the far corner";
    Key("left");
    EXPECT_EQ(ui.Focus(), &left);
    Key("down");
    EXPECT_EQ(ui.Focus(), &back);
    Key("up");
    EXPECT_EQ(ui.Focus(), &left);
    Key("return");
    EXPECT_EQ(Pressed(), (Lines{"left"}));
    EXPECT_EQ(Count(lines, "left:release"), 1);

    // The pad the same way: the direction buttons, the stick (once per push) and A.
    Key("gamepad dpad right");
    EXPECT_EQ(ui.Focus(), &middle);
    input.SetGamepadStick({0.9f, 0});
    engine.StepFrames(3);
    input.SetGamepadStick({0.4f, 0});  // eased off, not let go
    engine.StepFrames(1);
    input.SetGamepadStick({0.9f, 0});
    engine.StepFrames(1);
    EXPECT_EQ(ui.Focus(), &right);
    input.SetGamepadStick({});
    engine.StepFrames(1);
    input.SetGamepadStick({0, -1});
    engine.StepFrames(1);
    EXPECT_EQ(ui.Focus(), &below);
    input.SetGamepadStick({});
    Key("gamepad a");
    EXPECT_EQ(Pressed(), (Lines{"left", "below"}));
}

TEST_F(InterfaceFocus, ATouchHidesTheFocusAndAHiddenButtonHandsItToTheNearest) {
    Key("down");
    ASSERT_EQ(ui.Focus(), &middle);
    Tap(left);
    EXPECT_EQ(ui.Focus(), nullptr);
    lines.clear();
    Key("return");
    EXPECT_TRUE(Pressed().empty()) << "the first key after a touch only shows the focus";
    EXPECT_EQ(ui.Focus(), &middle);
    middle.Owner().SetActive(false);
    engine.StepFrames(1);
    EXPECT_EQ(ui.Focus(), &left) << "left and right are as near; the first made wins";

    // A dialog's blocker over the screen: the focus moves to the dialog's buttons only.
    UIButton& blocker = world.CreateObject("blocker").AddComponent<UIButton>();
    blocker.size = {4000, 4000};
    blocker.layer = 20;
    UIButton& yes = Button("yes", {400, 400, 200, 80}, 21);
    UIButton& no = Button("no", {700, 400, 200, 80}, 21);
    engine.StepFrames(1);
    EXPECT_EQ(ui.Focus(), &yes);
    Key("right");
    EXPECT_EQ(ui.Focus(), &no);
    Key("up");
    EXPECT_EQ(ui.Focus(), &no) << "the buttons under the blocker cannot be reached";
}

TEST_F(InterfaceFocus, DirectionKeysBrowseUnlessTheyCanMoveTheFocusFromAnotherButton) {
    // The first two as a team screen's arrows.
    left.keys = {"ui left"};
    middle.keys = {"ui right"};
    Key("right");
    EXPECT_EQ(Pressed(), (Lines{"middle"})) << "with no focus shown, right browses";
    Key("down");
    ASSERT_EQ(ui.Focus(), &middle);
    Key("right");
    EXPECT_EQ(Pressed(), (Lines{"middle", "middle"})) << "on an arrow, right still browses";
    EXPECT_EQ(ui.Focus(), &middle);
    Key("down");
    EXPECT_EQ(ui.Focus(), &below);
    Key("right");
    EXPECT_EQ(Pressed(), (Lines{"middle", "middle", "middle"})) << "at the edge, right browses after all";
    EXPECT_EQ(ui.Focus(), &below);
    Key("left");
    EXPECT_EQ(ui.Focus(), &middle) << "on a plain button, left moves the focus";
    Key("left");
    EXPECT_EQ(Pressed(), (Lines{"middle", "middle", "middle", "left"}));
    EXPECT_EQ(ui.Focus(), &middle);
}

TEST_F(InterfaceFocus, AScreenThatUsesTheKeysTurnsItOffButAModalIsNavigatedAllTheSame) {
    Key("down");
    ASSERT_EQ(ui.Focus(), &middle);
    ui.SetNavigation(false);
    EXPECT_EQ(ui.Focus(), nullptr);
    Key("right");
    Key("return");
    EXPECT_TRUE(Pressed().empty());

    Modal(100);
    UIButton& close = Button("close", {900, 100, 200, 60}, 101);
    engine.StepFrames(1);
    Key("down");
    EXPECT_EQ(ui.Focus(), &close) << "the focus goes to the modal's own button";
    Key("return");
    EXPECT_EQ(Pressed(), (Lines{"close"}));
}

}  // namespace
}  // namespace eng::test
