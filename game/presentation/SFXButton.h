// Turns the sound effects on or off.
#pragma once

#include "game/presentation/SoundSwitchButton.h"

class SFXButton : public SoundSwitchButton {
protected:
    void OnPressed() override;
};
