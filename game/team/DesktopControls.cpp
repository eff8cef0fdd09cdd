// Keys and the gamepad on the match controls.
#include "game/team/DesktopControls.h"

#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "engine/render/VirtualJoystick.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Interface.h"
#include "game/core/Tags.h"
#include "game/team/GameUIHandler.h"

namespace game {

namespace {

struct Binding {
    std::initializer_list<const char*> keys;
    eng::Ref<eng::GameObject> GameUIHandler::*button;
    void (GameUIHandler::*click)(bool);
    // Set for a button that is held rather than pressed: a key already down when the button
    // appears presses it then.
    bool GameUIHandler::*heldRecord = nullptr;
};

// Which keys press which button. Sprint is held like its button; the others are one press each.
const Binding kBindings[] = {
    {{"j", "gamepad a"}, &GameUIHandler::PassBtnObj, &GameUIHandler::PassBtnClick},
    {{"k", "gamepad b"}, &GameUIHandler::ShootBtnObj, &GameUIHandler::ShootBtnClick},
    {{"l", "gamepad x"}, &GameUIHandler::TackleBtnObj, &GameUIHandler::TackleBtnClick},
    {{"left shift", "gamepad y", "gamepad right shoulder"},
     &GameUIHandler::SprintBtnObj,
     &GameUIHandler::SprintBtnClick,
     &GameUIHandler::SprintBtnPressed},
};

bool FingerOnJoystick(const eng::World& world) {
    for (const eng::VirtualJoystick* j : world.FindAllComponents<eng::VirtualJoystick>())
        if (j->control == names::Joystick && j->IsHeld()) return true;
    return false;
}

}  // namespace

void DesktopControls::OnEnabled() {
    if (eng::Engine* e = eng::Engine::CurrentOrNull()) {
        e->GetInput().SetAxesFromWasdAndGamepad(false);
        e->GetInterface().SetNavigation(false);
    }
}

void DesktopControls::OnDisabled() {
    if (eng::Engine* e = eng::Engine::CurrentOrNull()) {
        e->GetInput().SetAxesFromWasdAndGamepad(true);
        e->GetInterface().SetNavigation(true);
    }
}

void DesktopControls::OnFrame() {
    eng::InputState& input = eng::Engine::Current().GetInput();

    // The joystick: written while a key or the stick pushes it, and once more when they let go,
    // so that a finger on the screen (or a tool that plays) keeps the control otherwise.
    const eng::Vec2 stick = input.GamepadStick();
    eng::Vec2 value{static_cast<float>(input.Key("d") - input.Key("a")) + stick.x,
                    static_cast<float>(input.Key("w") - input.Key("s")) + stick.y};
    value = {eng::math::Clamp(value.x, -1, 1), eng::math::Clamp(value.y, -1, 1)};
    // Only a push (or its release) writes, and only while no finger holds the on-screen stick;
    // the finger test walks the scene, so it waits until there is something to write.
    const bool pushing = !(value == eng::Vec2{}) || !(written_ == eng::Vec2{});
    if (pushing && !FingerOnJoystick(Owner().GetWorld())) {
        input.SetJoystick(names::Joystick, value);
        written_ = value;
    }

    GameUIHandler* ui = GameUIHandler::Instance.Get();
    if (!ui) return;
    static_assert(std::size(kBindings) == std::extent_v<decltype(heldByKey_)>, "one flag per binding");
    for (size_t i = 0; i < std::size(kBindings); ++i) {
        const Binding& b = kBindings[i];
        bool down = false, held = false, up = false;
        for (const char* key : b.keys) {
            down = down || input.KeyDown(key);
            held = held || input.Key(key);
            up = up || input.KeyUp(key);
        }
        if (b.heldRecord) down = held && !(ui->*b.heldRecord);
        // A key presses its button only while the button is shown, as a finger would. Letting go
        // releases; so does the button going away under the key, once (a key still held when it
        // comes back presses Sprint again).
        const eng::GameObject* button = (ui->*b.button).Get();
        const bool shown = button && button->ActiveInHierarchy();
        if (down && shown) {
            (ui->*b.click)(true);
            heldByKey_[i] = true;
        }
        if (heldByKey_[i] && !shown) {
            (ui->*b.click)(false);
            heldByKey_[i] = false;
        } else if (up && !held) {
            (ui->*b.click)(false);
            heldByKey_[i] = false;
        }
    }
}

}  // namespace game
