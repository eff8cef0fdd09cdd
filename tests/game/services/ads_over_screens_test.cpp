// The game's screens under the ads: while a full-screen ad, the backdrop of one being fetched or
// the consent form shows, it takes every tap and key, and the back key goes to it alone; a reward
// earned is never lost to a screen left behind the video.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/AdConsent.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/Services.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/services/AdsFixture.h"

using namespace game;

namespace {

using eng::AdFormat;

struct Screens {
    test::AdsScene ads;
    explicit Screens(const eng::AdProfile& profile = test::QuickProfile(), bool answerConsent = true)
        : ads(profile, answerConsent) {
        // Where the back key and the buttons lead, stood in by empty scenes.
        for (const char* s : {"MainMenu", "1stTeamSelection", "2ndTeamSelection", "MatchesScene", "MatchScene"})
            ads.h.Engine().GetScenes().RegisterBuilder(s, [](eng::World&) {});
    }
    std::string Scene() { return ads.h.Engine().GetScenes().ActiveSceneName(); }
    void Open(const std::string& scene) {
        ads.h.LoadScene(scene);
        ads.h.Step();
    }
    // A finger down on the button's centre, up a frame later.
    void Tap(const std::string& path) {
        eng::GameObject* o = ads.h.World().FindPath(path);
        ASSERT_NE(o, nullptr) << path;
        const eng::Rect r = o->GetComponent<eng::UIButton>()->ScreenRect(1280, 720);
        const eng::Vec2 at{r.x + r.width / 2, 720 - (r.y + r.height / 2)};
        ads.h.TouchDown(0, at);
        ads.h.Step();
        ads.h.TouchUp(0, at);
        ads.h.Step();
    }
    void Back() {
        ads.h.PressKey("escape");
        ads.h.Step();
        ads.h.ReleaseKey("escape");
        ads.h.Step();
    }
    bool AdOrBackdropUp() { return ads.BackdropShown() || !ads.NothingShowing(); }
};

class BackThroughTheRewardedVideo : public ::testing::TestWithParam<int> {};

// Back during the video used to leave the mode screen, so the reward it still paid unlocked
// nothing. Each case starts pressing at a different frame, so between them the presses fall on
// every moment: the wait behind the backdrop, the video, its reward, and the close it allows.
TEST_P(BackThroughTheRewardedVideo, LeavesTheModeScreenWhereItIsAndTheCupUnlocked) {
    Screens s;
    GameSelectionHandler::isTournamentUnlocked = false;
    s.Open("GameSelectionScene");
    s.Tap("WatchVideo");
    ASSERT_TRUE(s.ads.BackdropShown()) << "the video is fetched behind the backdrop";
    s.ads.h.Step(GetParam());
    int presses = 0;
    while (s.AdOrBackdropUp() && presses < 100) {
        s.Back();
        ++presses;
        s.ads.h.Step(3);
    }
    EXPECT_GT(presses, 20);
    EXPECT_TRUE(s.ads.NothingShowing()) << "the back key closed the video once it had paid";
    EXPECT_EQ(s.Scene(), "GameSelectionScene");
    EXPECT_TRUE(GameSelectionHandler::isTournamentUnlocked);
    EXPECT_FALSE(s.ads.h.World().FindPath("WatchVideo")->ActiveSelf());

    // With the ad gone, the back key is the screen's again.
    s.Back();
    EXPECT_EQ(s.Scene(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(StartingFrames, BackThroughTheRewardedVideo, ::testing::Values(0, 2, 4),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return "After" + std::to_string(row.param) + "Frames";
                         });

// The same leak opened another screen behind the kick-off screen's interstitial.
TEST(AdsOverScreens, TheBackKeyUnderTheKickOffInterstitialGoesToTheAdAlone) {
    Screens s;
    GameManager::SharedObject().isQuickMatch = true;
    s.Open("KickOffScene");
    ASSERT_TRUE(s.ads.h.StepUntil([&] { return s.ads.BackdropShown(); }, 1)) << "the screen asks for its interstitial";
    s.Back();
    ASSERT_TRUE(s.ads.StepUntilShowing(AdFormat::Interstitial));
    s.Back();
    EXPECT_TRUE(s.ads.Showing(AdFormat::Interstitial)) << "an ad that cannot be closed yet stays";
    ASSERT_TRUE(s.ads.h.StepUntil([] { return eng::AdSimulation::CanClose(); }, 5));
    s.Back();
    EXPECT_TRUE(s.ads.NothingShowing()) << "once it may be closed, back closes it, as a phone's does";
    EXPECT_EQ(s.Scene(), "KickOffScene");
    s.Back();
    EXPECT_EQ(s.Scene(), "2ndTeamSelection");
}

// Repeated taps on WATCH A VIDEO during one wait used to start a load each.
TEST(AdsOverScreens, TheBackdropTakesTheTapsMeantForTheScreenUnderIt) {
    Screens s(eng::AdProfile{.loadLatency = 3});
    s.Open("GameSelectionScene");
    s.Tap("WatchVideo");
    ASSERT_TRUE(s.ads.BackdropShown());
    s.Tap("WatchVideo");
    s.Tap("WatchVideo");
    s.Tap("QuickMatch");
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::RewardedVideo), 1);
    EXPECT_EQ(s.Scene(), "GameSelectionScene");
    ASSERT_TRUE(s.ads.StepUntilShowing(AdFormat::RewardedVideo, 4));
}

// The same with the game's own boot scene, whose backdrop is scene data.
TEST(AdsOverScreens, TheBootScenesBackdropTakesTheTapsToo) {
    test::Harness h;
    eng::Services::Reset();
    h.LoadScene("Boot");
    ASSERT_TRUE(h.StepUntil([&] { return h.Engine().GetScenes().ActiveSceneName() == "MainMenu"; }, 15));
    h.LoadScene("GameSelectionScene");
    h.Step();
    const eng::Rect r = h.World().FindPath("WatchVideo")->GetComponent<eng::UIButton>()->ScreenRect(1280, 720);
    const eng::Vec2 at{r.x + r.width / 2, 720 - (r.y + r.height / 2)};
    for (int i = 0; i < 3; ++i) {
        h.TouchDown(0, at);
        h.Step();
        h.TouchUp(0, at);
        h.Step();
    }
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::RewardedVideo), 1);
    eng::Services::Reset();
}

TEST(AdsOverScreens, TheConsentFormTakesTheBackKeyAndTheTapsFromTheScreenUnderIt) {
    Screens s(test::QuickProfile(), false);
    ASSERT_TRUE(s.ads.h.StepUntil([] { return eng::AdConsent::FormShowing(); }, 2));
    s.Open("GameSelectionScene");
    s.Back();
    s.Tap("QuickMatch");
    EXPECT_EQ(s.Scene(), "GameSelectionScene");
    EXPECT_TRUE(eng::AdConsent::FormShowing()) << "the form wants an answer, not the back key";

    eng::AdConsent::Answer(true);
    s.ads.h.Step(2);
    s.Back();
    EXPECT_EQ(s.Scene(), "MainMenu");
}

}  // namespace
