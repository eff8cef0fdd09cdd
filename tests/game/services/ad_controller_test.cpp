// The façade (its guard, the boot hop, the ids by the test switch, the foreground rule), the ad
// manager's start-up and its consent flow, and the privacy-options button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "AdsFixture.h"
#include "engine/platform/PrefStore.h"
#include "game/services/ShowConsentForm.h"
#include "support/Harness.h"

using namespace game;

using eng::AdFormat;
using test::AdsScene;

// The scene holds only the façade and its backdrop, with no AdmobManager, so every call in the
// table runs against a null manager. Silence is checked from four sides: the logs, the backdrop,
// the banner list and the load counters. The one trace allowed is the reward type.
TEST(AdFacade, WithoutAManagerEveryCallDoesNothingButTheRewardTypeIsStillStored) {
    test::Harness h;
    // The simulated services are static and shared by the whole test process, so loads or banners
    // left by an earlier test would spoil the zero counts below.
    eng::Services::Reset();
    AdController* ads = nullptr;
    eng::GameObject* backdrop = nullptr;
    h.BuildScene("NoManager", [&](eng::World& w) {
        eng::GameObject& root = w.CreateObject("Ads");
        backdrop = &w.CreateObject("AdLoading", &root);
        backdrop->SetActive(false);
        ads = &root.AddComponent<AdController>();
        ads->bgAdLoading = backdrop;
    });
    h.Step();
    ASSERT_FALSE(AdmobManager::instance);
    // Cleared after the first frame, so that the empty-log checks cover only the calls themselves.
    h.ClearLogs();
    const std::function<void(AdController&)> calls[] = {
        [](AdController& a) { a.LoadInterstitialAd(); },
        [](AdController& a) { a.ShowInterstitialAd(); },
        [](AdController& a) { a.LoadAndShowInterstitial(); },
        [](AdController& a) { a.LoadRewardlAd(); },
        [](AdController& a) { a.ShowRewardAd(5); },
        [](AdController& a) { a.LoadAndShowReward(); },
        [](AdController& a) { a.LoadBannerAd(); },
        [](AdController& a) { a.ShowBannerAd(); },
        [](AdController& a) { a.HideBannerAd(); },
        [](AdController& a) { a.DestroyBannerAd(); },
        [](AdController& a) { a.LoadMediumBannerAd(); },
        [](AdController& a) { a.ShowMediumBannerAd(); },
        [](AdController& a) { a.HideMediumBannerAd(); },
        [](AdController& a) { a.DestroyMediumBannerAd(); },
        [](AdController& a) { a.ShowTopRightBannerAd(); },
        [](AdController& a) { a.HideTopRightBannerAd(); },
        [](AdController& a) { a.LoadAdaptiveBannerAd(); },
        [](AdController& a) { a.HideAdaptiveBannerAd(); },
        [](AdController& a) { a.DestroyAdaptiveBannerAd(); },
        [](AdController& a) { a.LoadCollapsibleBannerAd(); },
        [](AdController& a) { a.RequestAppOpen(); },
        [](AdController& a) { a.ShowAppOpen(); },
        [](AdController& a) { a.LoadRewardedInterstitialAd(); },
        [](AdController& a) { a.ShowRewardedInterstitialAd(); },
    };
    for (const auto& call : calls) call(*ads);
    // Gives a delayed reaction time to show itself, yet stays short of the façade's three-second
    // scene change, which would replace the scene under test.
    h.StepSeconds(2);
    EXPECT_TRUE(h.Log().empty());
    EXPECT_TRUE(h.Errors().empty());
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_TRUE(eng::AdSimulation::Banners().empty());
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::RewardedVideo, AdFormat::AppOpen, AdFormat::Banner})
        EXPECT_EQ(eng::AdSimulation::LoadsStarted(f), 0);
    // The 5 is the argument of ShowRewardAd in the table: it is stored even though no ad can be
    // shown.
    EXPECT_EQ(ads->rewardType, 5);
}

TEST(AdFacade, KeepsItsObjectForTheRunAndLoadsBuildIndexOneAfterThreeSeconds) {
    test::Harness h;
    eng::Services::Reset();
    const std::string next = h.Engine().GetScenes().BuildList().at(1);
    // An empty scene built in code takes the place of build index 1, so the hop can be followed
    // without loading the real one.
    h.Engine().GetScenes().RegisterBuilder(next, [](eng::World& w) { w.CreateObject("Next"); });
    h.BuildScene("Boot", [](eng::World& w) { w.CreateObject("Ads").AddComponent<AdController>(); });
    h.Step();
    ASSERT_TRUE(AdController::instance);
    EXPECT_TRUE(AdController::instance->Owner().IsPersistent());
    // One frame plus 2.9 seconds is still under the three-second delay; the further 0.2 takes the
    // total past it. The two checks bracket the moment of the hop.
    h.StepSeconds(2.9);
    EXPECT_EQ(h.Engine().GetScenes().ActiveSceneName(), "Boot");
    h.StepSeconds(0.2);
    EXPECT_EQ(h.Engine().GetScenes().ActiveSceneName(), next);
    EXPECT_TRUE(AdController::instance) << "the façade survives the load";
}

// Each row pairs a load call with the two id fields it may use, held as member pointers so that
// one loop can write and read them on the live façade. The last unit id the simulation received
// shows which field was chosen.
TEST(AdFacade, EachFormatLoadsItsTestIdOrItsProductionIdAsTheSwitchSaysWhenTheLoadStarts) {
    struct Format {
        AdFormat format;
        std::string AdController::*production;
        std::string AdController::*test;
        std::function<void(AdController&)> load;
    };
    const Format formats[] = {
        {AdFormat::Interstitial, &AdController::adMobInterstitialId, &AdController::adMobInterstitialTestId,
         [](AdController& a) { a.LoadInterstitialAd(); }},
        {AdFormat::RewardedVideo, &AdController::adMobRewardId, &AdController::adMobRewardTestId,
         [](AdController& a) { a.LoadRewardlAd(); }},
        {AdFormat::AppOpen, &AdController::appOpenId, &AdController::appOpenTestId,
         [](AdController& a) { a.RequestAppOpen(); }},
        {AdFormat::RewardedInterstitial, &AdController::adMobRewardedInterstitialId,
         &AdController::adMobRewardedInterstitialTestId, [](AdController& a) { a.LoadRewardedInterstitialAd(); }},
        {AdFormat::Banner, &AdController::adMobBannerId, &AdController::adMobBannerTestId,
         [](AdController& a) { a.LoadBannerAd(); }},
        {AdFormat::Banner, &AdController::adMobMediumBannerId, &AdController::adMobMediumBannerTestId,
         [](AdController& a) { a.LoadMediumBannerAd(); }},
        {AdFormat::Banner, &AdController::adMobAdaptiveBannerId, &AdController::adMobAdaptiveBannerTestId,
         [](AdController& a) { a.LoadAdaptiveBannerAd(); }},
        {AdFormat::Banner, &AdController::adMobCollapsibleBannerId, &AdController::adMobCollapsibleBannerTestId,
         [](AdController& a) { a.LoadCollapsibleBannerAd(); }},
    };
    AdsScene s;
    for (const Format& f : formats) {
        EXPECT_EQ(s.ads->*f.production, s.ads->*f.test) << "both start as the network's sample unit";
        // The two ids start out equal, so a wrong choice would go unnoticed. The prefix makes them
        // differ: "sim-sample/app-open" stays the test id and "production/sim-sample/app-open"
        // becomes the production one.
        s.ads->*f.production = "production/" + s.ads->*f.test;
    }
    EXPECT_TRUE(s.ads->useTestAds);
    EXPECT_EQ(s.ads->appOpenId, "production/sim-sample/app-open");
    // The switch is flipped on a façade that is already running, so an id fixed at start-up would
    // fail the second round.
    for (bool useTestAds : {true, false}) {
        s.ads->useTestAds = useTestAds;
        for (const Format& f : formats) {
            // The banners need a fresh view: their id is taken when the view is made.
            s.ads->DestroyBannerAd();
            s.ads->DestroyMediumBannerAd();
            s.ads->DestroyAdaptiveBannerAd();
            f.load(*s.ads);
            // Read straight after the load, because four rows share AdFormat::Banner and the next
            // one overwrites the last id.
            EXPECT_EQ(eng::AdSimulation::LastAdUnitId(f.format), useTestAds ? s.ads->*f.test : s.ads->*f.production);
        }
    }
}

TEST(AdFacade, LogsEveryPauseAndResume) {
    AdsScene s;
    // Drops the start-up messages, so each count of one below belongs to this single pause and
    // resume.
    s.h.ClearLogs();
    s.h.Engine().SetApplicationPaused(true);
    s.h.Engine().SetApplicationPaused(false);
    EXPECT_EQ(s.h.CountLogged("On Application Pause True"), 1);
    EXPECT_EQ(s.h.CountLogged("On Application Pause False"), 1);
}

TEST(AdStartUp, StartsTheNetworkOnceRegistersTheTestDevicesAndAsksForTheAppOpenAd) {
    AdsScene s;
    // The flag has three states: empty before start-up or after a failed one, false while it runs,
    // and true once it has finished.
    EXPECT_EQ(AdmobManagerInspector::Initialized(), std::optional<bool>(true));
    EXPECT_TRUE(s.h.Logged("Google Mobile Ads Initializing. "));
    EXPECT_TRUE(s.h.Logged("Adapter SimulatedAdapter is Ready"));
    EXPECT_TRUE(s.LogStartsWith("Google Mobile Ads initialization complete with stats { SimulatedAdapter: Ready"));
    EXPECT_TRUE(s.h.Logged(
        "mobileads initialization completed with ,MobileAdsEventExecutor.ExecuteInUpdate requesting ads......"));
    EXPECT_TRUE(s.h.Logged("Loading app open ad."));
    EXPECT_TRUE(eng::AdNetwork::RaisesEventsOnMainThread());

    const auto ids = eng::AdNetwork::GetRequestConfiguration().testDeviceIds;
    // The order matters to the checks below: first an id of 32 upper-case hex digits, then a
    // lower-case one in the 8-4-4-4-12 UUID layout, then the manager's own constant.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_TRUE(std::regex_match(ids[0], std::regex("[0-9A-F]{32}")));
    EXPECT_TRUE(std::regex_match(ids[1], std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(ids[2], AdmobManager::TestDeviceHashedId);
    EXPECT_EQ(ids[2], eng::AdNetwork::ThisDeviceHashedId()) << "our test device is this one";

    s.manager->InitializeGoogleMobileAds();
    // Well beyond the 0.2 seconds a start-up takes to answer, so a wrongly repeated one would have
    // finished and been logged by now.
    s.h.StepSeconds(1);
    EXPECT_EQ(eng::AdSimulation::InitializeCalls(), 1) << "a second call after start-up finished does nothing";
    EXPECT_EQ(s.h.CountLogged("Google Mobile Ads Initializing. "), 1);
}

TEST(AdStartUp, ASecondCallWhileStartUpRunsDoesNothing) {
    // With false the constructor returns after a single frame, leaving the consent form
    // unanswered. Waiting for the form, as the other tests do, could let start-up finish first.
    AdsScene s(test::QuickProfile(), false);
    // The first frame started it; it answers after 0.2 s.
    EXPECT_EQ(AdmobManagerInspector::Initialized(), std::optional<bool>(false));
    s.manager->InitializeGoogleMobileAds();
    s.h.StepSeconds(0.5);
    EXPECT_EQ(eng::AdSimulation::InitializeCalls(), 1);
    // Start-up finishes although nobody has answered the consent form.
    EXPECT_EQ(AdmobManagerInspector::Initialized(), std::optional<bool>(true));
}

TEST(AdStartUp, AFailedStartUpIsLoggedStillAsksForTheAppOpenAdAndCanStartOver) {
    AdsScene s(eng::AdProfile{.initFails = true});
    EXPECT_EQ(s.Errors("Google Mobile Ads initialization failed."), 1);
    // Failure puts the flag back to empty instead of leaving it false, which would look like a
    // start-up still running and block another try.
    EXPECT_FALSE(AdmobManagerInspector::Initialized().has_value());
    EXPECT_TRUE(s.h.Logged("Loading app open ad."));
    EXPECT_TRUE(eng::AdNetwork::GetRequestConfiguration().testDeviceIds.empty());
    s.manager->InitializeGoogleMobileAds();
    // The second call is counted at once, without stepping a frame.
    EXPECT_EQ(eng::AdSimulation::InitializeCalls(), 2);
}

namespace {
// Gives a test its own empty directory. The process id keeps parallel runs apart, and removing the
// directory first clears leftovers if an id is reused. A whole directory is needed because the
// consent and reminder files are kept beside the prefs file.
std::string TempPrefs(const char* name) {
    const std::string dir = testing::TempDir() + "kickabout-ads-" + name + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir + "/prefs.json";
}
}  // namespace

// Two scenes on the same prefs path play two runs of the game. The first is destroyed at the end
// of its block, before the second is built, so the kept answer has to come from disk.
TEST(AdConsentFlow, TheAnswerOfTheFirstRunIsKeptAndAskingForPrivacyOptionsAsksAgain) {
    const std::string prefs = TempPrefs("consent");
    {
        AdsScene first(test::QuickProfile(), true, prefs);
        EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Obtained);
        EXPECT_TRUE(first.h.Errors().empty());
    }
    eng::Services::Reset();
    // No answer is given here: the constructor would otherwise wait for a form, and this run must
    // not show one.
    AdsScene second(test::QuickProfile(), false, prefs);
    second.h.StepSeconds(1);
    EXPECT_FALSE(eng::AdConsent::FormShowing()) << "the kept answer needs no form";
    EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Obtained);
    EXPECT_EQ(eng::AdConsent::PrivacyOptionsRequirementStatus(), eng::PrivacyOptionsRequirement::Required);

    second.h.ClearLogs();
    second.manager->ShowPrivacyOptionsForm();
    EXPECT_TRUE(second.h.Logged("Showing privacy options form."));
    // Checked before any frame is stepped, so the stored choice is dropped within the call itself,
    // while the form only appears later.
    EXPECT_FALSE(eng::AdConsent::StoredChoice().has_value()) << "consent is reset first";
    EXPECT_TRUE(second.h.StepUntil([] { return eng::AdConsent::FormShowing(); }, 1));
    EXPECT_EQ(second.h.Engine().GetClock().Scale(), 0) << "the form covers a frozen game";
    eng::AdConsent::Answer(false);
    second.h.Step(2);
    // A refusal is stored as false, which is distinct from the empty value that means no answer
    // has been kept.
    EXPECT_EQ(eng::AdConsent::StoredChoice(), std::optional<bool>(false));
    EXPECT_EQ(second.h.Engine().GetClock().Scale(), 1);
    std::filesystem::remove_all(std::filesystem::path(prefs).parent_path());
}

TEST(AdConsentFlow, AConsentErrorIsLoggedAndAdsAreStillServed) {
    // Offline, the update fails; loads fail too, but they are still asked for.
    AdsScene s(eng::AdProfile{.offline = true}, false);
    s.h.StepSeconds(1);
    EXPECT_EQ(s.Errors("{ Code: 2, Message: \"Network error: the consent information could not be updated.\" }"), 1);
    EXPECT_FALSE(eng::AdConsent::FormShowing());
    // Only a lower bound: what counts is that the consent error did not stop the app-open ad from
    // being requested.
    EXPECT_GE(eng::AdSimulation::LoadsStarted(AdFormat::AppOpen), 1);
}

// Unlike the manager's privacy call in the consent test above, which drops the stored choice, this
// component's call leaves the consent status at Obtained while the form is open.
TEST(PrivacyButton, KeepsTheSceneStateUntilItsFirstFormIsDismissedThenFollowsTheRequirement) {
    AdsScene s;
    eng::UIButton* button = nullptr;
    ShowConsentForm* form = nullptr;
    eng::GameObject& o = s.h.World().CreateObject("Privacy");
    button = &o.AddComponent<eng::UIButton>();
    // Set before the component is added, so the check after the first frame shows that starting up
    // does not touch the button, even though consent has already been obtained.
    button->interactable = false;
    form = &o.AddComponent<ShowConsentForm>();
    form->_privacyButton = button;
    s.h.Step();
    EXPECT_FALSE(button->interactable);

    s.h.ClearLogs();
    form->ShowPrivacyOptionsForm();
    EXPECT_TRUE(s.h.Logged("Showing privacy options form."));
    EXPECT_FALSE(button->interactable) << "until the form is dismissed";
    s.h.Step(2);
    // Consent was obtained and is not reset: the form comes back so the choice can be changed,
    // and the kept answer stands until the player gives another.
    ASSERT_TRUE(eng::AdConsent::FormShowing());
    EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Obtained);
    EXPECT_FALSE(button->interactable) << "until the form is dismissed";
    eng::AdConsent::Answer(true);
    // Frames must pass after the answer for the dismissal to reach the component, which only then
    // updates the button.
    s.h.Step(2);
    EXPECT_TRUE(button->interactable) << "privacy options are required in the debug geography";
}
