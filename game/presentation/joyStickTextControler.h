// Moves the older overlay's joystick and its background off the screen while the older pause
// switch is on or a half is over, and back afterwards. Positions are in world units, which
// overlay elements read as viewport units, so a y of 20 is off the screen. It writes only when
// the value would change.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class joyStickTextControler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<joyStickTextControler> type);
    // Where the joystick and its background stand on screen and where they go while hidden.
    static constexpr eng::Vec3 Shown{0, 0, 3};
    static constexpr eng::Vec3 Hidden{0, 20, 3};
    static constexpr eng::Vec3 BackgroundShown{0.05f, 0.06f, 2.870852f};
    static constexpr eng::Vec3 BackgroundHidden{0.05f, 20, 2.870852f};

    // The joystick's background picture, an overlay object of its own.
    eng::Ref<eng::GameObject> backgroundTexture;

protected:
    void OnFrame() override;
};

}  // namespace game
