// The app-open ad and the foreground rule: loaded once the network has started, shown when the
// app comes back unless a full-screen ad is up or just closed, usable for 4 hours.
#include <gtest/gtest.h>

#include <chrono>

#include "AdsFixture.h"

using eng::AdFormat;
using test::AdsScene;

// The manager starts loading an app-open ad on its own, so right after construction that load is
// still in flight. A resume at this point finds no ad, logs the error and begins another load
// instead of waiting for the first.
TEST(AppOpenAd, TheFirstResumeBeforeAnyAdArrivedStartsASecondLoadAndShowsNothing) {
    AdsScene s;
    ASSERT_FALSE(AdmobManagerInspector::HoldsAppOpen(*s.manager)) << "the start-up load is still running";
    s.h.ClearLogs();
    s.h.Engine().SetApplicationPaused(true);
    EXPECT_TRUE(s.h.Logged("On Application Pause True"));
    EXPECT_FALSE(s.h.Logged("isInterstitialIsShowing False")) << "pausing asks for nothing";
    s.h.Engine().SetApplicationPaused(false);
    // The whole log is compared, so an extra line or a changed order in the resume path fails
    // here. The two showing flags are read before the load is requested, and the pause line comes
    // last, after that work. The "not ready" error is missing from this list because errors are
    // counted separately through Errors.
    const std::vector<std::string> expected = {
        "On Application Pause True", "isInterstitialIsShowing False",
        "isRewardAdIsShowing False", "app open id " + std::string(AdController::SampleAppOpenId),
        "Loading app open ad.",      "On Application Pause False",
    };
    EXPECT_EQ(s.h.Log(), expected);
    EXPECT_EQ(s.Errors("App open ad is not ready yet."), 1);
    // One load from start-up plus one from the resume.
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::AppOpen), 2);
    // A second and a half is enough for a load to arrive with this profile, so the empty screen
    // shows that delivery alone never puts the ad up.
    s.h.StepSeconds(1.5);
    EXPECT_TRUE(s.NothingShowing()) << "shown only on a later resume";
}

// The normal round: a held ad goes up on resume, and its close destroys it and at once fetches the
// next, so a later resume has something to show.
TEST(AppOpenAd, AReadyAdIsShownOnResumeAndReloadedAfterItCloses) {
    AdsScene s;
    s.h.StepSeconds(1.5);
    ASSERT_TRUE(AdmobManagerInspector::HoldsAppOpen(*s.manager));
    s.h.ClearLogs();
    s.Resume();
    EXPECT_EQ(s.Errors("App open ad is not ready yet."), 0);
    s.h.Step(2);
    EXPECT_TRUE(s.h.Logged("Showing app open ad."));
    EXPECT_TRUE(s.Showing(AdFormat::AppOpen));
    s.h.Step(2);
    EXPECT_TRUE(s.h.Logged("App open ad full screen content opened."));
    EXPECT_TRUE(s.h.Logged("App open ad paid 8000 USD."));
    // Taken while the ad is up, so the start-up load is already in the number and the extra one
    // can only come from the close.
    const int loads = eng::AdSimulation::LoadsStarted(AdFormat::AppOpen);
    s.CloseAd();
    EXPECT_TRUE(s.h.Logged("App open ad full screen content closed."));
    EXPECT_TRUE(s.h.Logged("Destroying app open ad."));
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::AppOpen), loads + 1);
}

TEST(AppOpenAd, ExpiresExactlyFourHoursAfterDelivery) {
    using namespace std::chrono;
    // A fixed moment, 438,000 hours past the clock's epoch, keeps the test independent of the real
    // date.
    const auto delivered = eng::LocalClock::TimePoint(hours(24 * 365 * 50));
    struct Case {
        seconds later;
        bool shown;
    };
    // The limit itself counts as expired: at 14,399 seconds the ad is still shown, at 14,400 it is
    // not.
    const Case cases[] = {{hours(4) - seconds(1), true}, {hours(4), false}, {hours(5), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.later.count()) + " s after delivery");
        AdsScene s;
        // The clock is set before the frames in which the ad arrives, because the expiry is
        // counted from delivery.
        eng::LocalClock::Set(delivered);
        s.h.StepSeconds(1.5);
        ASSERT_TRUE(AdmobManagerInspector::HoldsAppOpen(*s.manager));
        // Exact equality works because stepping frames does not move a clock that was set by hand.
        ASSERT_EQ(AdmobManagerInspector::ExpireTime(*s.manager), delivered + hours(4));
        eng::LocalClock::Set(delivered + c.later);
        s.h.ClearLogs();
        s.Resume();
        s.h.Step(2);
        EXPECT_EQ(s.Showing(AdFormat::AppOpen), c.shown);
        EXPECT_EQ(s.Errors("App open ad is not ready yet."), c.shown ? 0 : 1);
        EXPECT_EQ(s.h.Logged("Destroying app open ad."), !c.shown) << "an expired ad is replaced by a new load";
    }
}

// Each showing flag outlives its ad, by 2 seconds for an interstitial and 1 second for a rewarded
// video. The delays in the table fall on both sides of those limits, which is why 1.5 seconds
// blocks after the one and not after the other.
TEST(AppOpenAd, StaysAwayWhileAFullScreenAdIsUpAndJustAfterItCloses) {
    struct Case {
        const char* name;
        AdFormat format;
        double secondsAfterClose;  // negative: resume while the ad is still up
        bool appOpenShown;
    };
    const Case cases[] = {
        {"interstitial on screen", AdFormat::Interstitial, -1, false},
        {"1.5 s after an interstitial", AdFormat::Interstitial, 1.5, false},
        {"2.2 s after an interstitial", AdFormat::Interstitial, 2.2, true},
        {"rewarded video on screen", AdFormat::RewardedVideo, -1, false},
        {"0.5 s after a rewarded video", AdFormat::RewardedVideo, 0.5, false},
        {"1.5 s after a rewarded video", AdFormat::RewardedVideo, 1.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsScene s;
        s.h.StepSeconds(1.5);
        // Without a held ad the blocked rows would pass for the wrong reason.
        ASSERT_TRUE(AdmobManagerInspector::HoldsAppOpen(*s.manager));
        if (c.format == AdFormat::Interstitial) s.ads->ShowInterstitialAd();
        else s.ads->ShowRewardAd(0);
        ASSERT_TRUE(s.StepUntilShowing(c.format));
        if (c.secondsAfterClose >= 0) {
            s.CloseAd();
            s.h.StepSeconds(c.secondsAfterClose);
        }
        s.h.ClearLogs();
        s.Resume();
        s.h.Step(2);
        EXPECT_EQ(s.Showing(AdFormat::AppOpen), c.appOpenShown);
        EXPECT_EQ(s.Errors("App open ad is not ready yet."), 0) << "a blocked resume starts no load either";
    }
}

TEST(RewardedInterstitial, LogsItsRewardAndUnlocksNothing) {
    AdsScene s;
    // Type 1 is the one that logs the rebowl line and unlocks the cup after a rewarded video, so
    // the missing lines below show that this format never reaches that dispatch.
    s.ads->rewardType = 1;
    s.ads->ShowRewardedInterstitialAd();
    EXPECT_EQ(s.Errors("Rewarded interstitial ad is not ready yet."), 1);
    // This format has no fetch on demand: the show above only logged an error, and the load has to
    // be asked for separately.
    s.ads->LoadRewardedInterstitialAd();
    s.h.StepSeconds(1.2);
    EXPECT_TRUE(s.LogStartsWith("Rewarded interstitial ad loaded with response : "));
    s.ads->ShowRewardedInterstitialAd();
    s.h.Step(2);
    ASSERT_TRUE(s.Showing(AdFormat::RewardedInterstitial));
    // Long enough for the ad to pay its reward before it is closed.
    s.h.StepSeconds(6.2);
    s.CloseAd();
    EXPECT_TRUE(s.h.Logged("Rewarded interstitial ad rewarded : 1"));
    EXPECT_TRUE(s.h.Logged("Rewarded interstitial ad full screen content closed."));
    EXPECT_FALSE(s.h.Logged("rebowl reward "));
    EXPECT_FALSE(s.h.Logged("***rewarded successfully..."));
    EXPECT_EQ(s.ads->rewardType, 1);
}
