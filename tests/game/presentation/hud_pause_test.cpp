// The pause button and panel in the match scene: the panel opens and the game freezes a moment
// later; Resume brings everything back, also before the freeze; once a half's dialog owns the
// screen the button still asks for its ad but opens no panel.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/presentation/PauseController.h"
#include "game/services/AdsFixture.h"
#include "tests/game/presentation/HudFixture.h"

using namespace game;

namespace {

constexpr const char* Panel = "Hud/PausePanel";

TEST(PausePanel, HiddenAtStartAndFreezesTheGameAMomentAfterOpening) {
    test::MatchScreen s;
    s.Load();
    EXPECT_FALSE(s.Shown(Panel));
    EXPECT_TRUE(PauseController::Instance) << "the panel registered itself while it was shown";
    GameManager& m = GameManager::SharedObject();
    m.IsGameReady = true;
    s.h.StepSeconds(0.5);

    s.Tap("Hud/PauseButton");
    EXPECT_TRUE(s.Shown(Panel));
    EXPECT_EQ(eng::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f) << "not frozen at once";
    s.h.StepSeconds(0.6);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    s.h.StepSeconds(0.3);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);

    // Frozen: the clock stands still, the buttons still answer.
    const int clock = m.GameTime;
    s.h.StepSeconds(2);
    EXPECT_EQ(m.GameTime, clock);

    s.Tap("Hud/PausePanel/Resume");
    EXPECT_FALSE(s.Shown(Panel));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(eng::AudioListener::Volume(), 1.0f);
    s.h.StepSeconds(1);
    EXPECT_GT(m.GameTime, clock) << "the clock runs again";
}

// On the desktop the match could not be paused from the keyboard or a pad at all.
TEST(PausePanel, PAndTheGamepadsStartPressPauseAndResumeAsAFingerWould) {
    test::MatchScreen s;
    s.Load();
    GameManager::SharedObject().IsGameReady = true;
    auto press = [&](const char* key) {
        s.h.PressKey(key);
        s.h.Step();
        s.h.ReleaseKey(key);
        s.h.Step();
    };
    press("p");
    ASSERT_TRUE(s.Shown(Panel));
    s.h.StepSeconds(1);
    ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
    // The back key does nothing in the match, paused or not.
    press("escape");
    EXPECT_TRUE(s.Shown(Panel));
    EXPECT_EQ(s.Scene(), "MatchScene");
    press("gamepad start");
    EXPECT_FALSE(s.Shown(Panel));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    press("gamepad start");
    EXPECT_TRUE(s.Shown(Panel));
    press("p");
    EXPECT_FALSE(s.Shown(Panel));
    press("escape");
    EXPECT_FALSE(s.Shown(Panel));
    EXPECT_EQ(s.Scene(), "MatchScene");
}

// A quick Resume used to be overtaken by the stop that the opening had scheduled, which froze
// the game with no panel left to resume from.
TEST(PausePanel, AResumeBeforeTheFreezeCallsTheFreezeOff) {
    test::MatchScreen s;
    s.Load();
    s.Tap("Hud/PauseButton");
    s.h.StepSeconds(0.3);
    s.Tap("Hud/PausePanel/Resume");
    ASSERT_FALSE(s.Shown(Panel));
    s.h.StepSeconds(2);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(s.Shown(Panel));
    EXPECT_EQ(eng::AudioListener::Volume(), 1.0f);

    // And a second pause after it freezes as the first would have.
    s.Tap("Hud/PauseButton");
    s.h.StepSeconds(1);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(s.Shown(Panel));
}

TEST(PausePanel, ResumeClearsTheOlderPauseSwitch) {
    test::MatchScreen s;
    s.Load();
    PauseController::isPaused = true;
    s.Tap("Hud/PauseButton");
    s.Tap("Hud/PausePanel/Resume");
    EXPECT_FALSE(PauseController::isPaused);
}

// Whether the pause button asked for an interstitial: the ad manager logs each request.
int AdRequests(const test::Harness& h) {
    return h.CountLogged("Ad not loaded, requesting ad") + h.CountLogged("calling interstitial ad.");
}

TEST(PauseButton, AfterAHalfHasEndedAsksForItsAdButOpensNoPanel) {
    test::AdsScene ads;
    test::MatchScreen s(ads.h);
    s.Load();
    ASSERT_TRUE(AdController::instance) << "the ads object outlives the boot scene";

    // In play the button asks for the ad and opens the panel.
    int before = AdRequests(ads.h);
    s.Tap("Hud/PauseButton");
    ads.h.Step(2);
    EXPECT_GT(AdRequests(ads.h), before);
    EXPECT_TRUE(s.Shown(Panel));
    // The ad comes over the panel, which answers again once the ad is closed.
    ASSERT_TRUE(ads.StepUntilShowing(eng::AdFormat::Interstitial));
    ads.CloseAd();
    s.Tap("Hud/PausePanel/Resume");
    ASSERT_FALSE(s.Shown(Panel));

    s.EndHalf();
    ASSERT_TRUE(s.Shown("Canvas/HalfTimeDialog"));
    ads.h.Step();
    before = AdRequests(ads.h);
    s.Tap("Hud/PauseButton");
    ads.h.StepSeconds(1.5);
    EXPECT_GT(AdRequests(ads.h), before) << "the ad is still asked for";
    EXPECT_FALSE(s.Shown(Panel));
    // (A full-screen ad holds the time scale at 0 while it shows, so the panel's own stop is
    // what to look for.)
    EXPECT_FALSE(PauseController::Instance->IsCallPending("timeScaleZero"));
}

}  // namespace
