// The two on-demand full-screen formats, interstitial and rewarded video, through every row of
// their state table, and the reward's way to the mode screen.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/Time.h"
#include "game/flow/menus/GameSelectionHandler.h"

using namespace game;

using eng::AdFormat;
using test::AdsScene;

namespace {

// Starts from the quick profile and lets the caller alter a copy, so a test names only what
// differs. The parameter is a plain function pointer, so only lambdas without captures can be
// passed.
eng::AdProfile With(void (*change)(eng::AdProfile&)) {
    eng::AdProfile p = test::QuickProfile();
    change(p);
    return p;
}

float TimeScale() { return eng::Time::TimeScale(); }

// Index of the first log line that starts with `prefix`, or -1.
int IndexOf(const test::Harness& h, std::string_view prefix) {
    // Matches by prefix because the load lines end in response details that a test cannot know in
    // full. Searching backwards from position 0 tests only the start of each line.
    const auto& log = h.Log();
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

// With no ad held, a request raises the backdrop and label, starts a load and schedules the
// timeout. The delivery then shows the ad, and its opening takes the backdrop, the label and the
// timeout away again.
TEST(InterstitialOnDemand, IsFetchedBehindTheBackdropShownOnArrivalAndClearsItWhenItOpens) {
    AdsScene s;
    s.h.ClearLogs();
    s.ads->ShowInterstitialAd();
    EXPECT_TRUE(s.h.Logged("Ad not loaded, requesting ad"));
    EXPECT_TRUE(s.h.Logged("Loading interstitial ad."));
    EXPECT_TRUE(s.BackdropShown());
    EXPECT_TRUE(s.LabelShown());
    EXPECT_EQ(s.label->text, "Ad Break...");
    // This flag is what makes a delivery show the ad. The timeout clears it, and after that a
    // delivery is only kept.
    EXPECT_TRUE(s.manager->loadAndShow);
    EXPECT_TRUE(s.manager->IsCallPending("CancelAdIfNotLoaded"));

    // The bound lies well below the five-second timeout, so the ad must come from the delivery.
    ASSERT_TRUE(s.StepUntilShowing(AdFormat::Interstitial, 1.5));
    EXPECT_TRUE(s.LogStartsWith("Interstitial ad loaded with response : { ResponseId: "));
    EXPECT_TRUE(s.h.Logged("calling interstitial ad."));
    EXPECT_TRUE(AdmobManagerInspector::InterstitialShowing(*s.manager));
    s.h.Step(3);
    EXPECT_TRUE(s.h.Logged("Interstitial ad full screen content opened."));
    EXPECT_TRUE(s.h.Logged("Interstitial ad recorded an impression."));
    EXPECT_TRUE(s.h.Logged("Interstitial ad paid 12000 USD."));
    EXPECT_FALSE(s.manager->isInterstitialAdLoaded());
    EXPECT_FALSE(s.BackdropShown()) << "the backdrop goes as soon as an interstitial opens";
    EXPECT_FALSE(s.LabelShown());
    // A timeout left pending would later announce a failure for an ad that had been shown.
    EXPECT_FALSE(s.manager->IsCallPending("CancelAdIfNotLoaded"));
    EXPECT_EQ(TimeScale(), 0) << "the game stands still under the ad";
    EXPECT_TRUE(s.manager->loadAndShow) << "only the timeout clears it";

    s.CloseAd();
    EXPECT_TRUE(s.h.Logged("Interstitial ad full screen content closed."));
    EXPECT_EQ(TimeScale(), 1);
    // 1.9 and then 0.2 more seconds make 2.1, which puts one check on each side of the two-second
    // delay. The app-open ad is kept away for as long as this flag is up.
    s.h.StepSeconds(1.9);
    EXPECT_TRUE(AdmobManagerInspector::InterstitialShowing(*s.manager))
        << "the showing flag falls 2 seconds after the close";
    s.h.StepSeconds(0.2);
    EXPECT_FALSE(AdmobManagerInspector::InterstitialShowing(*s.manager));
}

// The timeout works in two stages: at 5 seconds the backdrop goes and the label turns to the
// failure text, and 1.5 seconds later the label goes too. The failed load itself changes nothing
// on screen, which is why the row at 1.5 seconds still shows the waiting state.
TEST(InterstitialOnDemand, OfflineGivesUpAtFiveSecondsAndClearsTheLabelAtSixAndAHalf) {
    // Offline, the consent update fails too, so no form comes up.
    AdsScene s(With([](eng::AdProfile& p) { p.offline = true; }), false);
    s.h.ClearLogs();
    s.ads->ShowInterstitialAd();
    struct Checkpoint {
        double at;
        bool backdrop, label;
        const char* text;
    };
    // In the last row the label is hidden but keeps its text, so visibility and text are checked
    // apart.
    const Checkpoint checkpoints[] = {
        {1.5, true, true, "Ad Break..."},   {4.9, true, true, "Ad Break..."},    {5.1, false, true, "Ad Failed..."},
        {6.4, false, true, "Ad Failed..."}, {6.6, false, false, "Ad Failed..."},
    };
    double now = 0;
    for (const Checkpoint& c : checkpoints) {
        // The table holds times since the request, so each round steps only the difference: 1.5,
        // then 3.4, 0.2, 1.3 and 0.2 seconds.
        s.h.StepSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(s.BackdropShown(), c.backdrop) << "at " << c.at;
        EXPECT_EQ(s.LabelShown(), c.label) << "at " << c.at;
        EXPECT_EQ(s.label->text, c.text) << "at " << c.at;
    }
    EXPECT_TRUE(s.ErrorStartsWith("Interstitial ad failed to load an ad with error : { Code: 2"));
    EXPECT_TRUE(s.h.Logged("Ad Failed..."));
    EXPECT_FALSE(s.manager->loadAndShow);
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::Interstitial), 1) << "nothing retries";
}

TEST(InterstitialOnDemand, ALateDeliveryIsOnlyMarkedLoadedAndTheNextRequestShowsItAtOnce) {
    // Seven seconds is beyond the five-second timeout, so the ad arrives after the request has
    // been given up.
    AdsScene s(With([](eng::AdProfile& p) { p.loadLatency = 7; }));
    s.ads->ShowInterstitialAd();
    s.h.StepSeconds(5.1);
    EXPECT_EQ(s.label->text, "Ad Failed...");
    // 5.1 + 2.0 = 7.1 seconds, just past the delivery.
    s.h.StepSeconds(2.0);
    EXPECT_TRUE(s.manager->isInterstitialAdLoaded());
    // Half a second more gives a wrongly posted show time to appear.
    s.h.StepSeconds(0.5);
    EXPECT_TRUE(s.NothingShowing());

    s.h.ClearLogs();
    s.ads->ShowInterstitialAd();
    EXPECT_FALSE(s.h.Logged("Ad not loaded, requesting ad"));
    EXPECT_FALSE(s.BackdropShown());
    s.h.Step(2);
    EXPECT_TRUE(s.Showing(AdFormat::Interstitial));
    // The ad shown is the late one that was kept, so the second request needed no load of its own.
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::Interstitial), 1);
}

// The showing flag goes up when the show is called and comes down after a close. An open that
// fails has no close, so the flag stays up although nothing is on screen.
TEST(InterstitialOnDemand, AFailedOpenClearsTheLoadButKeepsTheShowingFlag) {
    AdsScene s(With([](eng::AdProfile& p) { p.failToOpen = 1; }));
    s.ads->ShowInterstitialAd();
    s.h.StepSeconds(1.3);
    EXPECT_TRUE(s.ErrorStartsWith("Interstitial ad failed to open full screen content with error : { Code: 5"));
    EXPECT_TRUE(s.NothingShowing());
    EXPECT_FALSE(s.manager->isInterstitialAdLoaded());
    EXPECT_FALSE(s.BackdropShown());
    EXPECT_FALSE(s.LabelShown());
    EXPECT_FALSE(s.manager->IsCallPending("CancelAdIfNotLoaded"));
    // Far longer than the two-second delay after a close, so the flag is not merely late in
    // falling.
    s.h.StepSeconds(5);
    EXPECT_TRUE(AdmobManagerInspector::InterstitialShowing(*s.manager)) << "until some later interstitial closes";

    // So it keeps the app-open ad away.
    s.h.ClearLogs();
    s.Resume();
    s.h.Step(3);
    EXPECT_TRUE(s.h.Logged("isInterstitialIsShowing True"));
    EXPECT_FALSE(s.h.Logged("Showing app open ad."));
    EXPECT_TRUE(s.NothingShowing());
}

TEST(InterstitialOnDemand, ALoadedAdThatCannotBeShownReloadsSilently) {
    // The loaded flag alone decides whether a request takes the path with backdrop and timeout.
    // Once it is set, the request goes straight to the show, and a show that is refused logs an
    // error and loads again.
    AdsScene s;
    // A rewarded video is on screen when the interstitial arrives, so it cannot be shown.
    s.ads->ShowRewardAd(0);
    ASSERT_TRUE(s.StepUntilShowing(AdFormat::RewardedVideo));
    // Loading through the manager directly only stores the ad, with no backdrop and no wish to
    // show it on arrival.
    s.manager->LoadInterstitialAd();
    // The load arrives even though the game stands still under the video, so deliveries do not
    // depend on the game's time scale as the timeouts do.
    s.h.StepSeconds(1.2);
    ASSERT_TRUE(s.manager->isInterstitialAdLoaded());
    const int loads = eng::AdSimulation::LoadsStarted(AdFormat::Interstitial);

    s.h.ClearLogs();
    s.ads->ShowInterstitialAd();
    s.h.Step(2);
    EXPECT_EQ(s.Errors("Interstitial ad is not ready yet."), 1);
    EXPECT_TRUE(s.h.Logged("Loading interstitial ad."));
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::Interstitial), loads + 1);
    EXPECT_FALSE(s.h.Logged("Ad not loaded, requesting ad")) << "no backdrop, no timeout";
    EXPECT_FALSE(s.manager->IsCallPending("CancelAdIfNotLoaded"));
}

// Differs from the interstitial in three ways: the show is not posted to a later frame, the
// backdrop stays until the close, and the loaded flag is cleared by the close rather than the
// opening.
TEST(RewardedVideoOnDemand, ShowsAtOnceOnArrivalKeepsTheBackdropUpAndPaysOnlyAtTheEnd) {
    AdsScene s;
    s.h.ClearLogs();
    s.ads->ShowRewardAd(0);
    EXPECT_TRUE(s.h.Logged("Ad not loaded, requesting reward ad"));
    EXPECT_EQ(s.label->text, "Ad Break...");
    ASSERT_TRUE(s.StepUntilShowing(AdFormat::RewardedVideo, 1.5));
    const int loaded = IndexOf(s.h, "Rewarded ad loaded with response : { ResponseId: sim-");
    ASSERT_GE(loaded, 0);
    // The two log lines must be neighbours, so nothing may be logged between the delivery and the
    // show.
    EXPECT_EQ(IndexOf(s.h, "Showing rewarded ad."), loaded + 1) << "shown in the delivery step itself, not posted";
    EXPECT_TRUE(AdmobManagerInspector::RewardShowing(*s.manager));

    s.h.StepSeconds(3);
    EXPECT_TRUE(s.h.Logged("Rewarded ad full screen content opened."));
    EXPECT_TRUE(s.BackdropShown()) << "the backdrop stays up under the video";
    EXPECT_TRUE(s.LabelShown());
    EXPECT_TRUE(s.manager->isRewardAdLoaded()) << "marked not loaded only when it closes";
    EXPECT_FALSE(s.LogStartsWith("Rewarded ad granted a reward"));

    // The reward falls between 3 and 6.2 seconds into the video and is checked before the close,
    // so it is the playing time that pays and not the closing.
    s.h.StepSeconds(3.2);
    EXPECT_TRUE(s.h.Logged("Rewarded ad granted a reward: 1 reward"));
    EXPECT_TRUE(s.h.Logged("***rewarded successfully..."));
    // The close does the whole clean-up at once: loaded flag, backdrop, label and pending timeout.
    s.CloseAd();
    EXPECT_TRUE(s.h.Logged("Rewarded ad full screen content closed."));
    EXPECT_FALSE(s.manager->isRewardAdLoaded());
    EXPECT_FALSE(s.BackdropShown());
    EXPECT_FALSE(s.LabelShown());
    EXPECT_FALSE(s.manager->IsCallPending("CancelRewardIfNotLoaded"));
    // More than six seconds were stepped since the request, so a timeout running on real time
    // would have fired by now.
    EXPECT_FALSE(s.h.Logged("Failed reward...")) << "the timeout stood still with the game under the video";
    EXPECT_TRUE(AdmobManagerInspector::RewardShowing(*s.manager));
    s.h.StepSeconds(1.1);
    EXPECT_FALSE(AdmobManagerInspector::RewardShowing(*s.manager)) << "the showing flag falls 1 second after the close";
}

TEST(RewardedVideoOnDemand, SkippingBeforeTheEndPaysNothing) {
    AdsScene s;
    // Type 1 is the type that logs the rebowl line, so its absence below really means that no
    // reward was dispatched.
    s.ads->ShowRewardAd(1);
    ASSERT_TRUE(s.StepUntilShowing(AdFormat::RewardedVideo));
    s.CloseAd();
    // Leaves time for a reward that might be paid late, after the close.
    s.h.StepSeconds(1);
    EXPECT_FALSE(s.LogStartsWith("Rewarded ad granted a reward"));
    EXPECT_FALSE(s.h.Logged("rebowl reward "));
}

// Unlike a failed interstitial, a failed video keeps its loaded flag. The next request therefore
// skips the backdrop and the timeout, finds that the ad cannot be shown and quietly starts a new
// load.
TEST(RewardedVideoOnDemand, AFailedOpenStaysLoadedAndTheNextRequestReloadsSilently) {
    AdsScene s(With([](eng::AdProfile& p) { p.failToOpen = 1; }));
    s.ads->ShowRewardAd(1);
    s.h.StepSeconds(1.3);
    EXPECT_TRUE(s.ErrorStartsWith("Rewarded ad failed to open full screen content with error : "));
    EXPECT_FALSE(s.BackdropShown());
    EXPECT_FALSE(s.LabelShown());
    EXPECT_FALSE(s.manager->IsCallPending("CancelRewardIfNotLoaded"));
    EXPECT_TRUE(s.manager->isRewardAdLoaded());
    EXPECT_TRUE(AdmobManagerInspector::RewardShowing(*s.manager)) << "it keeps blocking app-open ads";

    const int loads = eng::AdSimulation::LoadsStarted(AdFormat::RewardedVideo);
    s.h.ClearLogs();
    s.ads->ShowRewardAd(1);
    EXPECT_EQ(s.Errors("Rewarded ad is not ready yet."), 1);
    EXPECT_FALSE(s.BackdropShown());
    s.h.Step(2);
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::RewardedVideo), loads + 1);
    EXPECT_FALSE(s.manager->IsCallPending("CancelRewardIfNotLoaded"));
}

// The same five-second limit as for the interstitial, but with its own failure text and its own
// flag.
TEST(RewardedVideoOnDemand, OfflineGivesUpWithFailedReward) {
    AdsScene s(With([](eng::AdProfile& p) { p.offline = true; }), false);
    s.ads->ShowRewardAd(1);
    s.h.StepSeconds(5.1);
    EXPECT_EQ(s.label->text, "Failed reward...");
    EXPECT_FALSE(s.BackdropShown());
    EXPECT_FALSE(s.manager->loadAndShowReward);
    EXPECT_TRUE(s.ErrorStartsWith("Rewarded ad failed to load an ad with error : "));
}

namespace {
// The mode screen: the handler and its watch-video button.
struct ModeScreen {
    // Both objects belong to the world. These are plain pointers to them, so they must not be used
    // once the screen has been destroyed.
    eng::GameObject* object = nullptr;
    eng::GameObject* button = nullptr;
    explicit ModeScreen(eng::World& w) {
        object = &w.CreateObject("GameSelection");
        button = &w.CreateObject("WatchVideo", object);
        GameSelectionHandler& handler = object->AddComponent<GameSelectionHandler>();
        // The button is wired by hand, before any frame runs, because no scene data fills the
        // field here.
        handler.watchVideoBtn = button;
    }
};
}  // namespace

// Calls the reward callback directly, without a video, to separate its two effects: the log line
// depends on the reward type alone, while the unlock also needs a living mode screen.
TEST(RewardDispatch, ReachesTheModeScreenOnlyWhileItIsOpenAndOnlyForRewardTypeOne) {
    struct Case {
        int rewardType;
        bool screenOpen;
        bool unlocks;
        bool logsRebowl;
    };
    // The second row is the telling one: with type 1 and the screen gone, the line is logged but
    // nothing is unlocked. Types 0 and 2 do neither, even with the screen open.
    const Case cases[] = {
        {1, true, true, true},
        {1, false, false, true},
        {0, true, false, false},
        {2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rewardType " + std::to_string(c.rewardType) + (c.screenOpen ? ", screen open" : ", screen left"));
        AdsScene s;
        // The flag is static and outlives the scene, so the first row's unlock would otherwise
        // carry over into the rows that expect none.
        GameSelectionHandler::isTournamentUnlocked = false;
        ModeScreen screen(s.h.World());
        s.h.Step();
        if (!c.screenOpen) {
            s.h.World().Destroy(screen.object);
            // A frame for the destruction to take effect before the callback looks for the screen.
            s.h.Step();
        }
        s.h.ClearLogs();
        s.ads->rewardType = c.rewardType;
        ASSERT_TRUE(CallBacksController::instance);
        CallBacksController::instance->CallBackVideoWatched();
        EXPECT_EQ(GameSelectionHandler::isTournamentUnlocked, c.unlocks);
        EXPECT_EQ(s.h.Logged("rebowl reward "), c.logsRebowl);
        // The button may be read only while its screen exists. It is hidden exactly when the cup
        // has been unlocked.
        if (c.screenOpen) {
            EXPECT_EQ(screen.button->ActiveSelf(), !c.unlocks);
        }
    }
}

// The full path from request to unlock, run twice. The second reward meets a cup that is already
// unlocked and a button already hidden, and must leave both as they are.
TEST(RewardDispatch, AWatchedVideoUnlocksTheCupAndASecondOneKeepsItUnlocked) {
    AdsScene s;
    GameSelectionHandler::isTournamentUnlocked = false;
    ModeScreen screen(s.h.World());
    s.h.Step();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("video " + std::to_string(round + 1));
        s.ads->ShowRewardAd(1);
        ASSERT_TRUE(s.StepUntilShowing(AdFormat::RewardedVideo));
        // Past the point where the video pays, so closing it now keeps the reward.
        s.h.StepSeconds(6.2);
        s.CloseAd();
        EXPECT_TRUE(GameSelectionHandler::isTournamentUnlocked);
        EXPECT_FALSE(screen.button->ActiveSelf());
        // Longer than the one second the showing flag outlives a video, so the next round starts
        // with the flag down.
        s.h.StepSeconds(1.5);
    }
    // One line per video, as the log is not cleared between the rounds.
    EXPECT_EQ(s.h.CountLogged("rebowl reward "), 2);
    EXPECT_EQ(s.ads->rewardType, 1) << "never cleared";
}
