// Flipping the switches.
#include "game/presentation/SoundButtons.h"

#include "game/presentation/AudioManager.h"

void MusicButton::OnPressed() {
    AudioManager::isMusicOn = !AudioManager::isMusicOn;
    AudioManager::Save();
    if (AudioManager::isMusicOn) AudioManager::PlayBackgroundMusic();
    else AudioManager::StopBackgroundMusic();
}

void SFXButton::OnPressed() {
    AudioManager::isSFXOn = !AudioManager::isSFXOn;
    AudioManager::Save();
}
