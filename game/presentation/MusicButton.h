// Turns the music on or off.
#pragma once

#include "game/presentation/SoundSwitchButton.h"

class MusicButton : public SoundSwitchButton {
protected:
    void OnPressed() override;
};
