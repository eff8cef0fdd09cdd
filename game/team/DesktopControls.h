// Desktop controls for the match: WASD and a gamepad's stick drive the on-screen joystick, and
// keys or gamepad buttons press the four action buttons. Lives on the in-match controls object,
// so it exists exactly as long as the controls do; meanwhile the arrows, Enter and the pad belong
// to the match, not to the interface's focus.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DesktopControls : public eng::Behaviour {
protected:
    // While the match controls exist, WASD and the stick drive only the joystick; the arrows are
    // left to the "Horizontal" / "Vertical" axes of the keyboard testing path.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    // The last value written to the joystick from the keys and the stick.
    eng::Vec2 written_;
    // Which action buttons a key holds down now (in the order of the bindings), so that a button
    // hidden under a held key lets go once, as it does for a finger.
    bool heldByKey_[4] = {};
};

}  // namespace game
