// The main menu's sound switches, settings page, store links and quit dialog, and the boot chain.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/ui/Interface.h"
#include "game/core/SavedKeys.h"
#include "game/flow/menus/MenuPageHandler.h"
#include "game/flow/menus/StoreLinks.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/flow/FlowFixture.h"

using namespace game;

namespace {

using flowtest::Flow;

// A path that finds nothing counts as not shown, just like an inactive object, so a false result
// alone does not prove that the object exists.
bool Shown(Flow& f, const char* path) {
    eng::GameObject* o = f.h.World().FindPath(path);
    return o && o->ActiveInHierarchy();
}

TEST(MainMenu, SwitchesShowTheSoundStateAndSaveBothOnAToggle) {
    Flow f;
    // The switches are saved before the scene starts, because the page is expected to open in that
    // state. Music on and effects off differ on purpose: a mix-up of the two keys would show.
    f.h.Prefs().SetInt(keys::JtSounds, 1);
    f.h.Prefs().SetInt(keys::IsMusicOn, 1);
    f.h.Prefs().SetInt(keys::IsSFXOn, 0);
    f.Start("MainMenu");
    EXPECT_FALSE(Shown(f, "SettingsPage")) << "the settings page starts closed";
    auto* music = AudioManager::au->backgroundMusic.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());

    f.Tap("Settings");
    ASSERT_TRUE(Shown(f, "SettingsPage"));
    EXPECT_TRUE(Shown(f, "SettingsPage/MusicOn"));
    EXPECT_FALSE(Shown(f, "SettingsPage/MusicOff"));
    EXPECT_TRUE(Shown(f, "SettingsPage/SFXOff"));
    EXPECT_FALSE(Shown(f, "SettingsPage/SFXOn"));

    // Each switch is a pair of objects named for the present state, one of them shown at a time.
    // Tapping MusicOn therefore turns the music off and swaps MusicOff in.
    f.Tap("SettingsPage/MusicOn");
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_FALSE(music->IsPlaying()) << "music stops at once";
    EXPECT_TRUE(Shown(f, "SettingsPage/MusicOff"));
    EXPECT_FALSE(Shown(f, "SettingsPage/MusicOn"));
    // Both keys are read after each toggle, so the one that was not tapped must keep its value: 0
    // and 0 here, then music 0 and effects 1 after the next tap.
    EXPECT_EQ(f.h.Prefs().GetInt(keys::IsMusicOn), 0);
    EXPECT_EQ(f.h.Prefs().GetInt(keys::IsSFXOn), 0);

    f.Tap("SettingsPage/SFXOff");
    EXPECT_TRUE(AudioManager::isSFXOn);
    EXPECT_TRUE(Shown(f, "SettingsPage/SFXOn"));
    EXPECT_EQ(f.h.Prefs().GetInt(keys::IsSFXOn), 1);
    EXPECT_EQ(f.h.Prefs().GetInt(keys::IsMusicOn), 0);

    f.Tap("SettingsPage/Close");
    EXPECT_FALSE(Shown(f, "SettingsPage"));
}

TEST(MainMenu, StoreButtonsOpenTheirAddresses) {
    Flow f;
    std::vector<std::string> opened;
    eng::App::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    f.Start("MainMenu");
    f.Tap("Rate");
    f.Tap("MoreGames");
    // The opener is not part of the Flow and its lambda refers to the local vector, so it must be
    // cleared before the test returns.
    eng::App::SetUrlOpener({});
    EXPECT_EQ(opened, (std::vector<std::string>{links::AppStorePage, links::MakerStorePage}));
}

// Where no browser could be opened the two buttons did nothing visible at all.
TEST(MainMenu, AStoreButtonThatCannotOpenItsPageSaysSoInOneLine) {
    Flow f;
    f.Start("MainMenu");
    // The value is copied into a string first, since setenv may invalidate the pointer getenv
    // returned. An unset PATH is kept as an empty string.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // No desktop opener on this machine.
    setenv("PATH", "/nonexistent", 1);
    f.Tap("MoreGames");
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(eng::Toast::Current(), links::CouldNotOpen);
    // The extra 0.1 second steps past the end of the notice. The screen is then free of it, so the
    // empty text checked after the Rate tap means that tap raised no notice.
    f.h.StepSeconds(eng::Toast::Seconds + 0.1);
    EXPECT_EQ(eng::Toast::Current(), "") << "a short notice";

    std::vector<std::string> opened;
    eng::App::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    f.Tap("Rate");
    eng::App::SetUrlOpener({});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(eng::Toast::Current(), "") << "nothing to say when the page opens";
}

TEST(MainMenu, TheBackKeyTogglesTheQuitDialogAndTheSound) {
    Flow f;
    f.Start("MainMenu");
    AudioManager::isMusicOn = false;
    f.BackKey();
    EXPECT_TRUE(Shown(f, "QuitDialog"));
    EXPECT_EQ(eng::AudioListener::Volume(), 0);
    f.BackKey();
    EXPECT_FALSE(Shown(f, "QuitDialog"));
    EXPECT_EQ(eng::AudioListener::Volume(), 0) << "with music off the sound stays down";
    // From here closing the dialog must bring the volume back to 1, where with music off it stayed
    // at 0.
    AudioManager::isMusicOn = true;
    f.BackKey();
    f.Tap("QuitDialog/No");
    EXPECT_FALSE(Shown(f, "QuitDialog"));
    EXPECT_EQ(eng::AudioListener::Volume(), 1);

    f.BackKey();
    f.Tap("QuitDialog/Yes");
    EXPECT_TRUE(eng::App::QuitRequested());
    // The quit request is cleared so that it cannot carry over into a later test in the same
    // process.
    eng::App::ResetQuit();
}

// The ads' consent form and first ads may hold game time for a moment (they answer themselves in
// headless runs), so the waits here allow for them.
TEST(BootChain, ReachesTheMainMenuAfterItsTimers) {
    Flow f;
    f.h.LoadScene("Boot");
    EXPECT_TRUE(f.h.StepUntil([&] { return f.Scene() == "Intro"; }, 10));
    // The limit sits a hundredth under 3 seconds to leave room for float rounding.
    EXPECT_GE(eng::Time::Now(), 2.99f) << "the boot scene waits its 3 seconds";
    const float introAt = eng::Time::Now();
    EXPECT_TRUE(f.h.StepUntil([&] { return f.Scene() == "MainMenu"; }, 10));
    EXPECT_NEAR(eng::Time::Now() - introAt, 1.0f, 0.05f) << "one second of the intro, then the menu";
    ASSERT_TRUE(AudioManager::au);
    EXPECT_TRUE(AudioManager::au->Owner().IsPersistent());
    // Six seconds is longer than the boot's 3 and the intro's 1 together, so a timer left over
    // from either would have fired by now.
    f.h.StepSeconds(6);
    EXPECT_EQ(f.Scene(), "MainMenu") << "nothing left behind moves the menu on";
    EXPECT_TRUE(f.h.Errors().empty());
}

}  // namespace
