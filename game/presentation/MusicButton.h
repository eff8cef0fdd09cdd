// Turns the music on or off.
#pragma once

#include "game/presentation/SoundSwitchButton.h"

namespace game {

class MusicButton : public SoundSwitchButton {
protected:
    void OnPressed() override;
};

}  // namespace game
