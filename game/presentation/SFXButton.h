// Turns the sound effects on or off.
#pragma once

#include "game/presentation/SoundSwitchButton.h"

namespace game {

class SFXButton : public SoundSwitchButton {
protected:
    void OnPressed() override;
};

}  // namespace game
