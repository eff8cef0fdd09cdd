// Sound switches, the single instance and the sound operations.
#include "game/presentation/AudioManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/Tags.h"

namespace game {

using eng::Prefs;

eng::Ref<AudioManager> AudioManager::au;
bool AudioManager::isMusicOn = false;
bool AudioManager::isSFXOn = false;

// Set up when the scene is made, before its first frame: the menu's second then counts from the
// frame that loaded this scene, so the boot chain costs its timers and no frame more per screen.
void AudioManager::OnCreated() {
    // 1. Switches: the saved ones, or on for a first run.
    if (Prefs::GetInt(keys::JtSounds) == 1) {
        isMusicOn = Prefs::GetInt(keys::IsMusicOn) == 1;
        isSFXOn = Prefs::GetInt(keys::IsSFXOn) == 1;
    } else {
        Prefs::SetInt(keys::JtSounds, 1);
        Prefs::SetInt(keys::IsMusicOn, 1);
        Prefs::SetInt(keys::IsSFXOn, 1);
        Prefs::Save();
        isMusicOn = true;
        isSFXOn = true;
    }

    // 2. The first instance stays for the whole run; any later one removes itself.
    if (!au) {
        Owner().GetWorld().MarkPersistent(Owner());
        au = this;
    } else {
        Owner().GetWorld().Destroy(&Owner());
        return;
    }

    // 3. Then on to the main menu.
    CallLater("LoadMainMenu", MainMenuDelay);
}

void AudioManager::LoadMainMenu() { eng::Scenes::Load(scenes::MainMenu); }

void AudioManager::PlaySfx(eng::Ref<eng::AudioSource> AudioManager::*source) {
    AudioManager* a = au.Get();
    if (!a || !isSFXOn) return;
    if (eng::AudioSource* s = (a->*source).Get()) s->Play();
}

void AudioManager::PlayKickSound() { PlaySfx(&AudioManager::footballKicked); }
void AudioManager::PlayResumeWhistle() { PlaySfx(&AudioManager::resumeWhistle); }
void AudioManager::PlayRestartWhistle() { PlaySfx(&AudioManager::restartWhistle); }
void AudioManager::PlayPauseWhistle() { PlaySfx(&AudioManager::pauseWhistle); }
void AudioManager::PlayOnGoalRoar() { PlaySfx(&AudioManager::onGoal); }
void AudioManager::PlayAudienceSound() { PlaySfx(&AudioManager::onMatchStart); }
void AudioManager::PlayOnMissRoar() { PlaySfx(&AudioManager::onMiss); }

void AudioManager::StopAudienceSound() {
    AudioManager* a = au.Get();
    if (!a) return;
    if (eng::AudioSource* s = a->onMatchStart.Get()) s->Stop();
}

void AudioManager::PlayBackgroundMusic() {
    AudioManager* a = au.Get();
    if (!a || !isMusicOn) return;
    eng::AudioSource* s = a->backgroundMusic.Get();
    if (s && !s->IsPlaying()) s->Play();
}

void AudioManager::StopBackgroundMusic() {
    AudioManager* a = au.Get();
    if (!a) return;
    if (eng::AudioSource* s = a->backgroundMusic.Get()) s->Stop();
}

void AudioManager::Save() {
    Prefs::SetInt(keys::IsMusicOn, isMusicOn ? 1 : 0);
    Prefs::SetInt(keys::IsSFXOn, isSFXOn ? 1 : 0);
    Prefs::Save();
}

void AudioManager::Describe(eng::TypeBuilder<AudioManager> type) {
    type.Field("backgroundMusic", &AudioManager::backgroundMusic)
        .Field("footballKicked", &AudioManager::footballKicked)
        .Field("pauseWhistle", &AudioManager::pauseWhistle)
        .Field("resumeWhistle", &AudioManager::resumeWhistle)
        .Field("restartWhistle", &AudioManager::restartWhistle)
        .Field("onGoal", &AudioManager::onGoal)
        .Field("onMiss", &AudioManager::onMiss)
        .Field("onMatchStart", &AudioManager::onMatchStart)
        .Operation("LoadMainMenu", &AudioManager::LoadMainMenu);
}

}  // namespace game
