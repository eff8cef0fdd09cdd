// Flipping the music switch, which starts or stops the music at once.
#include "game/presentation/MusicButton.h"

#include "game/presentation/AudioManager.h"

namespace game {

void MusicButton::OnPressed() {
    AudioManager::isMusicOn = !AudioManager::isMusicOn;
    AudioManager::Save();
    if (AudioManager::isMusicOn) AudioManager::PlayBackgroundMusic();
    else AudioManager::StopBackgroundMusic();
}

}  // namespace game
