// Flipping the effects switch.
#include "game/presentation/SFXButton.h"

#include "game/presentation/AudioManager.h"

namespace game {

void SFXButton::OnPressed() {
    AudioManager::isSFXOn = !AudioManager::isSFXOn;
    AudioManager::Save();
}

}  // namespace game
