// An older clickable object that flips one of the sound switches when the user presses on it; the
// music and the effects button differ only in which switch.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class SoundSwitchButton : public eng::Behaviour {
public:
    // Its scene fields, by the names scene files use; both buttons share them.
    static void Describe(eng::TypeBuilder<SoundSwitchButton> type);
    // Kept from the scene; the button does not draw them.
    std::string onTexture;
    std::string offTexture;
};

}  // namespace game
