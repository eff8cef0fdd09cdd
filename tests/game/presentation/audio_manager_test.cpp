// The sound switches, the single AudioManager and its sound operations.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/core/SavedKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MusicButton.h"
#include "game/presentation/SFXButton.h"
#include "support/Harness.h"

using namespace game;

namespace {

// An AudioManager with a source per sound, built in code.
void BuildAudio(eng::World& w, const char* objectName = "Audio") {
    eng::GameObject& root = w.CreateObject(objectName);
    // Each source sits on its own child of the root, and the returned pointer goes into the
    // manager's fields below.
    auto source = [&](const char* name, const char* clip) {
        auto& s = w.CreateObject(name, &root).AddComponent<eng::AudioSource>();
        s.clip = clip;
        return &s;
    };
    auto* music = source("Music", "menu_music");
    auto* kick = source("Kick", "kick");
    auto* crowd = source("Crowd", "crowd_ambience");
    // The source fields are filled only after AddComponent returns, so they are still unset during
    // anything the manager runs while being added.
    auto& am = root.AddComponent<AudioManager>();
    am.backgroundMusic = music;
    am.footballKicked = kick;
    am.onMatchStart = crowd;
}

// Registers a bare MainMenu before building First, because the manager opens that scene by name
// about a second after it starts. The constructor takes no step itself; each test does its own
// stepping.
struct AudioScene {
    test::Harness h;
    AudioScene() {
        h.Engine().GetScenes().RegisterBuilder("MainMenu", [](eng::World& w) { w.CreateObject("Menu"); });
        h.BuildScene("First", [](eng::World& w) { BuildAudio(w); });
    }
};

TEST(AudioManagerSetup, FirstRunTurnsBothSwitchesOnAndOpensTheMenu) {
    AudioScene s;
    s.h.Step();
    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_TRUE(AudioManager::isSFXOn);
    // JtSounds marks that the defaults have been written. With it already at 1, as in the next
    // test, a saved 0 is kept.
    EXPECT_EQ(s.h.Prefs().GetInt(keys::JtSounds), 1);
    EXPECT_EQ(s.h.Prefs().GetInt(keys::IsMusicOn), 1);
    EXPECT_EQ(s.h.Prefs().GetInt(keys::IsSFXOn), 1);
    ASSERT_TRUE(AudioManager::au);
    EXPECT_TRUE(AudioManager::au->Owner().IsPersistent());

    // Brackets the delay before the menu opens: still First after one step and 0.9 s, MainMenu
    // once another 0.2 s has passed.
    s.h.StepSeconds(0.9);
    EXPECT_EQ(s.h.Engine().GetScenes().ActiveSceneName(), "First");
    s.h.StepSeconds(0.2);
    EXPECT_EQ(s.h.Engine().GetScenes().ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(AudioManager::au) << "it survives the load";
}

TEST(AudioManagerSetup, LaterRunsUseTheSavedSwitches) {
    test::Harness h;
    h.Prefs().SetInt(keys::JtSounds, 1);
    // The two switches get different values, so mixing up the keys or falling back to the defaults
    // would show.
    h.Prefs().SetInt(keys::IsMusicOn, 0);
    h.Prefs().SetInt(keys::IsSFXOn, 1);
    h.BuildScene("First", [](eng::World& w) { BuildAudio(w); });
    h.Step();
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_TRUE(AudioManager::isSFXOn);
}

TEST(AudioManagerSetup, ASecondInstanceRemovesItselfAndStaysOnItsScene) {
    AudioScene s;
    // Long enough for the first manager's own menu load to be over before the second scene is
    // built.
    s.h.StepSeconds(1.5);
    ASSERT_EQ(s.h.Engine().GetScenes().ActiveSceneName(), "MainMenu");
    AudioManager* first = AudioManager::au.Get();
    s.h.BuildScene("Later", [](eng::World& w) { BuildAudio(w, "Audio2"); });
    // Twice the usual delay, so a menu load scheduled by the duplicate would have replaced Later
    // by now.
    s.h.StepSeconds(2);
    EXPECT_EQ(AudioManager::au.Get(), first);
    EXPECT_EQ(s.h.World().Find("Audio2"), nullptr);
    EXPECT_EQ(s.h.Engine().GetScenes().ActiveSceneName(), "Later");
}

TEST(AudioManagerSounds, DoNothingBeforeThereIsAnInstance) {
    test::Harness h;
    ASSERT_FALSE(AudioManager::au);
    AudioManager::PlayKickSound();
    AudioManager::PlayAudienceSound();
    AudioManager::StopAudienceSound();
    AudioManager::PlayBackgroundMusic();
    AudioManager::StopBackgroundMusic();
    SUCCEED();
}

TEST(AudioManagerSounds, SwitchesGateThePlayOperations) {
    AudioScene s;
    s.h.Step();
    AudioManager& am = *AudioManager::au;
    // The refused kick comes first, since a kick already sounding would hide whether the switch
    // worked.
    AudioManager::isSFXOn = false;
    AudioManager::PlayKickSound();
    EXPECT_FALSE(am.footballKicked->IsPlaying());
    AudioManager::isSFXOn = true;
    AudioManager::PlayKickSound();
    EXPECT_TRUE(am.footballKicked->IsPlaying());

    AudioManager::PlayAudienceSound();
    ASSERT_TRUE(am.onMatchStart->IsPlaying());
    AudioManager::isSFXOn = false;
    AudioManager::StopAudienceSound();
    EXPECT_FALSE(am.onMatchStart->IsPlaying()) << "stopping is never gated";

    AudioManager::isMusicOn = false;
    AudioManager::PlayBackgroundMusic();
    EXPECT_FALSE(am.backgroundMusic->IsPlaying());
}

TEST(AudioManagerSounds, MusicAlreadyPlayingIsNotRestarted) {
    AudioScene s;
    s.h.Step();
    eng::AudioSource& music = *AudioManager::au->backgroundMusic;
    music.loop = false;
    const eng::AudioClip* clip = eng::AudioClips::Find("menu_music");
    ASSERT_NE(clip, nullptr);
    AudioManager::PlayBackgroundMusic();
    // With looping off the clip can end. For a 10 s clip the second call comes at 9.5 s and the
    // check at 10.5 s: the first play is over, while a restart would be only 1 s in.
    s.h.StepSeconds(clip->Length() - 0.5);
    AudioManager::PlayBackgroundMusic();
    s.h.StepSeconds(1.0);
    EXPECT_FALSE(music.IsPlaying()) << "a restart would still be playing";
}

TEST(AudioManagerSounds, TheLegacyButtonsFlipAndSaveTheSwitches) {
    AudioScene s;
    s.h.Step();
    eng::GameObject& b = s.h.World().CreateObject("Buttons");
    auto& musicButton = b.AddComponent<MusicButton>();
    // Both buttons share one object, so the single press below reaches both, and each switch goes
    // from its first-run on to off.
    auto& sfxButton = b.AddComponent<SFXButton>();
    s.h.Step();
    s.h.World().DispatchPressed(b);
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_FALSE(AudioManager::isSFXOn);
    EXPECT_EQ(s.h.Prefs().GetInt(keys::IsMusicOn), 0);
    EXPECT_EQ(s.h.Prefs().GetInt(keys::IsSFXOn), 0);
    EXPECT_FALSE(AudioManager::au->backgroundMusic->IsPlaying());
    (void)musicButton;
    (void)sfxButton;
}

}  // namespace
