// Flipping the switches.
#include "game/presentation/SoundButtons.h"

#include "engine/core/ComponentRegistry.h"
#include "game/presentation/AudioManager.h"

// Each press inverts a shared switch on AudioManager and then saves, so Save runs with the new
// value already in place; the music button also starts or stops the background music to match,
// while the effects button does nothing further.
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

void MusicButton::Describe(eng::TypeBuilder<MusicButton> type) {
    type.Field("onTexture", &MusicButton::onTexture)
        .Field("offTexture", &MusicButton::offTexture);
}

void SFXButton::Describe(eng::TypeBuilder<SFXButton> type) {
    type.Field("onTexture", &SFXButton::onTexture)
        .Field("offTexture", &SFXButton::offTexture);
}
