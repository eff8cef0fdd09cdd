// The game's sounds: menu music and the match sounds, played through static operations so any
// component can make a sound without finding it. Two saved switches gate everything.
// The instance lives on an object of the first scene and survives every later load.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class AudioManager : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AudioManager> type);
    // Seconds after it is created at which the staying instance opens the main menu.
    static constexpr float MainMenuDelay = 1.0f;

    eng::Ref<eng::AudioSource> backgroundMusic;
    eng::Ref<eng::AudioSource> footballKicked;
    eng::Ref<eng::AudioSource> pauseWhistle;
    eng::Ref<eng::AudioSource> resumeWhistle;
    eng::Ref<eng::AudioSource> restartWhistle;
    eng::Ref<eng::AudioSource> onGoal;
    eng::Ref<eng::AudioSource> onMiss;
    eng::Ref<eng::AudioSource> onMatchStart;

    // Process-wide: the single instance (absent before the first scene has one).
    static eng::Ref<AudioManager> au;
    static bool isMusicOn;
    static bool isSFXOn;

    // Each does nothing while there is no instance; the Play ones also while sound is off.
    static void PlayKickSound();
    static void PlayResumeWhistle();
    static void PlayRestartWhistle();
    static void PlayPauseWhistle();
    static void PlayOnGoalRoar();
    static void PlayAudienceSound();
    static void StopAudienceSound();
    static void PlayOnMissRoar();
    // Starts the music unless it already plays (music switch gates it).
    static void PlayBackgroundMusic();
    static void StopBackgroundMusic();
    // Writes both switches and flushes the store.
    static void Save();

    // The delayed call that opens the main menu.
    void LoadMainMenu();

protected:
    void OnCreated() override;

private:
    static void PlaySfx(eng::Ref<eng::AudioSource> AudioManager::*source);
};

}  // namespace game
