// The simulated ads network: when loads answer and on which thread, how fill and failures spread,
// what can be shown, the ad screen the player sees (and freezes the game behind), banners, and
// the profile's text form.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/MainThreadExecutor.h"
#include "engine/services/Services.h"
#include "engine/ui/Interface.h"
#include "support/Harness.h"

namespace {

// A headless engine without the game, with the services fresh and answering nothing themselves.
struct Network {
    // As a member with an initializer, the harness exists before the constructor body runs, so the
    // service calls there already have an engine.
    test::Harness h{Options()};
    static test::HarnessOptions Options() {
        test::HarnessOptions o;
        o.game = false;
        return o;
    }
    // The reset comes first so that the settings after it land on fresh services. Automatic
    // answers are off because a headless run would otherwise close its ads by itself, and the
    // tests want to press the buttons.
    explicit Network(eng::AdProfile profile = {}, bool onMainThread = true) {
        eng::Services::Reset();
        eng::Services::SetAutoRespond(false);
        eng::AdSimulation::SetProfile(profile);
        eng::AdNetwork::SetRaiseEventsOnMainThread(onMainThread);
        h.BuildScene("Empty", [](eng::World& w) { w.CreateObject("Ground"); });
    }
    // The body runs before the harness member is destroyed, so the services are reset while the
    // engine still exists, and the next test inherits no ads or profile.
    ~Network() { eng::Services::Reset(); }

    // Loads an ad and steps until the answer is in. It returns null when the load fails and passes
    // the reason through `error` if the caller gave one.
    std::shared_ptr<eng::InterstitialAd> LoadInterstitial(std::optional<eng::AdError>* error = nullptr) {
        std::shared_ptr<eng::InterstitialAd> got;
        eng::InterstitialAd::Load("unit", {},
                                  [&](std::shared_ptr<eng::InterstitialAd> ad, std::optional<eng::AdError> e) {
                                      got = ad;
                                      if (error) *error = e;
                                  });
        // Just over the default latency of 1 second. The callback writes to locals of this method,
        // so the answer has to arrive within this time; a profile with a longer latency needs its
        // own load code, as in the latency test.
        h.StepSeconds(1.1);
        return got;
    }
};

}  // namespace

TEST(AdNetworkEvents, ALoadAnswersAfterItsLatencyThroughTheMainThreadExecutor) {
    Network n(eng::AdProfile{.loadLatency = 2});
    bool answered = false;
    std::thread::id answeredOn;
    eng::InterstitialAd::Load("unit", {},
                              [&](std::shared_ptr<eng::InterstitialAd> ad, std::optional<eng::AdError> error) {
                                  // Success means both an ad and no error, so an answer carrying
                                  // an error would leave this false.
                                  answered = ad && !error;
                                  answeredOn = std::this_thread::get_id();
                              });
    // The latency is 2 seconds: at 1.9 there must be no answer yet, and at 2.1 there must be one.
    n.h.StepSeconds(1.9);
    EXPECT_FALSE(answered);
    n.h.StepSeconds(0.2);
    EXPECT_TRUE(answered);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST(AdNetworkEvents, WithoutMainThreadRaisingEventsComeFromTheBackgroundThreadAndPostsRunNextFrame) {
    Network n({}, false);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id answeredOn;
    std::thread::id postRanOn;
    eng::InterstitialAd::Load("unit", {}, [&](std::shared_ptr<eng::InterstitialAd>, std::optional<eng::AdError>) {
        answeredOn = std::this_thread::get_id();
        // Posting is how a handler on the background thread gets work back to the main thread,
        // which runs it while stepping a frame.
        eng::MainThreadExecutor::Post([&] { postRanOn = std::this_thread::get_id(); });
    });
    // A default-constructed thread id stands for no thread, so it serves as the sign that no
    // answer has come.
    ASSERT_TRUE(n.h.StepUntil([&] { return answeredOn != std::thread::id(); }, 2));
    EXPECT_NE(answeredOn, mainThread);
    EXPECT_EQ(postRanOn, mainThread) << "what the handler posted ran on the main thread";
}

TEST(AdNetworkEvents, AnActionPostedWhileTheQueueDrainsWaitsForTheNextFrame) {
    Network n;
    int ran = 0;
    eng::MainThreadExecutor::Post([&] {
        ++ran;
        // The inner action joins the queue during the drain and is left for the next one. An
        // action that posts itself again therefore runs once a frame and cannot hold a frame up
        // forever.
        eng::MainThreadExecutor::Post([&] { ++ran; });
    });
    n.h.Step();
    EXPECT_EQ(ran, 1);
    n.h.Step();
    EXPECT_EQ(ran, 2);
}

TEST(AdNetworkLoads, FillAndFailuresSpreadEvenlyOverTheRequests) {
    // The spread is counted, not random: at a rate of 0.5 each pair of requests gets one ad, the
    // first of the two. That is why the test can expect an exact pattern.
    Network n(eng::AdProfile{.fillRate = 0.5});
    std::vector<bool> filled;
    for (int i = 0; i < 4; ++i) {
        std::optional<eng::AdError> error;
        filled.push_back(n.LoadInterstitial(&error) != nullptr);
        if (!filled.back()) {
            // A request that finds no ad answers with code 3, apart from the codes for a bad
            // request or a lost network.
            EXPECT_EQ(error->code, 3);
        }
    }
    EXPECT_EQ(filled, (std::vector<bool>{true, false, true, false}));
}

TEST(AdNetworkLoads, OfflineAndAnEmptyUnitFailWithTheirOwnErrors) {
    {
        Network n(eng::AdProfile{.offline = true});
        std::optional<eng::AdError> error;
        EXPECT_EQ(n.LoadInterstitial(&error), nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->ToString(), "{ Code: 2, Message: \"Network error: the device is offline.\" }");
    }
    // The offline network went away with its block, so this one has the default profile and the
    // empty unit is the only thing that can fail the load.
    Network n;
    std::optional<eng::AdError> error;
    eng::RewardedVideoAd::Load("", {}, [&](auto, std::optional<eng::AdError> e) { error = e; });
    n.h.StepSeconds(1.1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
}

TEST(AdNetworkShows, AnAdShowsOnceOneAtATimeAndNotAfterDestroy) {
    Network n;
    // Several loaded ads may be held at once; the limit of one applies to showing.
    auto first = n.LoadInterstitial();
    auto second = n.LoadInterstitial();
    auto third = n.LoadInterstitial();
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(first->CanShowAd());
    third->Destroy();
    EXPECT_FALSE(third->CanShowAd());
    // The effect of showing is immediate: both checks below hold before any frame is stepped.
    first->Show();
    EXPECT_FALSE(first->CanShowAd()) << "shown already";
    EXPECT_FALSE(second->CanShowAd()) << "another ad is on screen";

    std::optional<eng::AdError> failed;
    second->FailedToOpenFullScreenContent.Subscribe([&](eng::AdError e) { failed = e; });
    // This show is refused because the first ad is up. The refusal does not come back from the
    // call but as an event, with code 4, after the next step.
    second->Show();
    n.h.Step();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, 4);
    ASSERT_TRUE(n.h.StepUntil([] { return eng::AdSimulation::CanClose(); }, 4));
    eng::AdSimulation::PressClose();
    // A refused show does not use the ad up, so the second one can be shown as soon as the first
    // has closed.
    EXPECT_TRUE(second->CanShowAd());
}

TEST(AdNetworkShows, EventsComeInOrderAndTheGameStandsStillUntilTheAdCloses) {
    Network n(eng::AdProfile{.closeAfter = 2});
    auto ad = n.LoadInterstitial();
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->FullScreenContentOpened.Subscribe([&] { events.push_back("opened"); });
    ad->ImpressionRecorded.Subscribe([&] { events.push_back("impression"); });
    ad->Paid.Subscribe(
        [&](eng::AdPayment p) { events.push_back("paid " + std::to_string(p.value) + " " + p.currencyCode); });
    ad->Clicked.Subscribe([&] { events.push_back("clicked"); });
    ad->FullScreenContentClosed.Subscribe([&] { events.push_back("closed"); });
    // Taken before the show, to measure how far game time moves while the ad is up.
    const float gameTime = eng::Time::Now();
    ad->Show();
    n.h.Step();
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    // The press comes after the step that opens the ad, so "clicked" follows the opening events in
    // the list.
    EXPECT_TRUE(eng::AdSimulation::PressAd());
    // The close button is due after 2 seconds. One frame and 1.9 seconds are not enough, and the
    // 0.2 seconds further down pass the mark. This count has to run on while the game's own time
    // scale is 0.
    n.h.StepSeconds(1.9);
    EXPECT_FALSE(eng::AdSimulation::CanClose());
    EXPECT_FALSE(eng::AdSimulation::PressClose());
    n.h.StepSeconds(0.2);
    ASSERT_TRUE(eng::AdSimulation::PressClose());
    n.h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 12000 USD", "clicked", "closed"}));
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    // More than 2 seconds were stepped, so a difference below 0.1 leaves room only for the few
    // frames around opening and closing.
    EXPECT_LT(eng::Time::Now() - gameTime, 0.1f) << "game time stood still while the ad was up";
}

TEST(AdNetworkShows, AGameThatChangedTheTimeScaleUnderTheAdKeepsItsChoice) {
    Network n;
    auto ad = n.LoadInterstitial();
    ad->Show();
    n.h.Step();
    ASSERT_EQ(eng::Time::TimeScale(), 0);
    eng::Time::SetTimeScale(0.5f);
    n.h.StepSeconds(3.1);
    eng::AdSimulation::PressClose();
    // Closing puts the earlier scale back only if it is still the 0 that the ad set. Restoring it
    // regardless would overwrite the game's 0.5 with 1.
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
}

TEST(AdNetworkShows, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    for (bool watchToTheEnd : {true, false}) {
        SCOPED_TRACE(watchToTheEnd ? "watched" : "skipped");
        // The two times differ on purpose: from 2 to 5 seconds the video can be closed but has not
        // yet paid.
        Network n(eng::AdProfile{.closeAfter = 2, .videoLength = 5});
        std::shared_ptr<eng::RewardedVideoAd> ad;
        eng::RewardedVideoAd::Load("unit", {}, [&](auto a, auto) { ad = a; });
        n.h.StepSeconds(1.1);
        ASSERT_TRUE(ad);
        std::optional<eng::AdReward> reward;
        ad->Show([&](eng::AdReward r) { reward = r; });
        // 5.1 seconds pass the end of the video, while 2.1 only pass the moment when closing is
        // allowed.
        n.h.StepSeconds(watchToTheEnd ? 5.1 : 2.1);
        EXPECT_EQ(eng::AdSimulation::RewardGranted(), watchToTheEnd);
        ASSERT_TRUE(eng::AdSimulation::PressClose());
        // For the skipped video this goes beyond the 5-second mark, 2.1 + 5 = 7.1, which shows
        // that no reward arrives late after closing.
        n.h.StepSeconds(5);
        EXPECT_EQ(reward.has_value(), watchToTheEnd);
        if (reward) {
            EXPECT_EQ(reward->amount, 1);
            EXPECT_EQ(reward->type, "reward");
        }
    }
}

TEST(AdNetworkShows, AFailToOpenRateFailsTheLastShowOfEachRun) {
    // At a rate of 0.5 a run is two shows long and the second one fails. With `closeAfter` at 0
    // the ad can be closed after a single step.
    Network n(eng::AdProfile{.failToOpen = 0.5, .closeAfter = 0});
    std::vector<bool> opened;
    for (int i = 0; i < 4; ++i) {
        auto ad = n.LoadInterstitial();
        bool didOpen = false, didFail = false;
        ad->FullScreenContentOpened.Subscribe([&] { didOpen = true; });
        ad->FailedToOpenFullScreenContent.Subscribe([&](eng::AdError) { didFail = true; });
        ad->Show();
        n.h.Step();
        // Each show must end in exactly one of the two events, never both or neither.
        EXPECT_NE(didOpen, didFail);
        opened.push_back(didOpen);
        // The ad has to go before the next round, or that show would be refused for another ad
        // being on screen and spoil the pattern. After a failed show there is nothing to close, so
        // the result is not checked.
        eng::AdSimulation::PressClose();
    }
    EXPECT_EQ(opened, (std::vector<bool>{true, false, true, false}));
}

TEST(AdNetworkShows, ThePlayersCloseButtonIsOnTheScreenAndClosesTheAd) {
    Network n(eng::AdProfile{.closeAfter = 1});
    auto ad = n.LoadInterstitial();
    ad->Show();
    n.h.StepSeconds(1.2);
    eng::GameObject* screen = n.h.World().Find("AdScreen");
    ASSERT_NE(screen, nullptr);
    // Being persistent keeps the ad screen alive if the game loads another scene under it.
    EXPECT_TRUE(screen->IsPersistent());
    bool marked = false;
    for (eng::UIText* t : n.h.World().FindAllComponents<eng::UIText>()) marked |= t->text == "Advertisement";
    EXPECT_TRUE(marked) << "the screen says what it is";
    eng::GameObject* close = n.h.World().Find("Close");
    ASSERT_NE(close, nullptr);
    // The rectangle's y counts from the top, so the tap point has to be flipped. On a screen 1080
    // high, a button at y 20 with height 40 has its centre at 40 from the top, which is 1040 as a
    // touch.
    const eng::Rect r =
        close->GetComponent<eng::UIButton>()->ScreenRect(n.h.Engine().ScreenWidth(), n.h.Engine().ScreenHeight());
    // Touches count from the bottom-left.
    const eng::Vec2 at{r.x + r.width / 2, static_cast<float>(n.h.Engine().ScreenHeight()) - (r.y + r.height / 2)};
    // The touch goes down and up in separate frames, so the button sees a press and then a release
    // at the same point.
    n.h.TouchDown(0, at);
    n.h.Step();
    n.h.TouchUp(0, at);
    n.h.Step();
    EXPECT_FALSE(eng::AdSimulation::ShowingFormat().has_value());
    EXPECT_EQ(n.h.World().Find("AdScreen"), nullptr);
}

// The phone's back key on the ad screen: it closes an ad once the ad may be closed, and never
// skips a rewarded video that has not paid, even where its Skip button is offered.
TEST(AdNetworkShows, TheBackKeyClosesAnAdThatMayBeClosedAndNeverSkipsAReward) {
    Network n(eng::AdProfile{.closeAfter = 2, .videoLength = 5});
    // Press and release each get their own frame, so every call counts as a new press of the key.
    auto back = [&] {
        n.h.PressKey("escape");
        n.h.Step();
        n.h.ReleaseKey("escape");
        n.h.Step();
    };
    auto ad = n.LoadInterstitial();
    ad->Show();
    n.h.Step();
    back();
    EXPECT_TRUE(eng::AdSimulation::ShowingFormat().has_value()) << "no close offered yet";
    n.h.StepSeconds(2);
    back();
    EXPECT_FALSE(eng::AdSimulation::ShowingFormat().has_value());

    std::shared_ptr<eng::RewardedVideoAd> video;
    eng::RewardedVideoAd::Load("unit", {}, [&](auto a, auto) { video = a; });
    n.h.StepSeconds(1.1);
    ASSERT_TRUE(video);
    bool rewarded = false;
    video->Show([&](eng::AdReward) { rewarded = true; });
    // At 3 seconds the video is past `closeAfter` but short of its 5-second length, the one
    // stretch in which the close button and the back key behave differently.
    n.h.StepSeconds(3);
    ASSERT_TRUE(eng::AdSimulation::CanClose()) << "Skip is offered";
    back();
    EXPECT_TRUE(eng::AdSimulation::ShowingFormat().has_value()) << "the video keeps playing";
    // Together with the 3 seconds before, this passes the end of the video. The reward is then due
    // and the back key may close the ad.
    n.h.StepSeconds(2.1);
    back();
    EXPECT_FALSE(eng::AdSimulation::ShowingFormat().has_value());
    // Events are raised through the main thread's queue, so the reward callback gets two more
    // frames to arrive.
    n.h.Step(2);
    EXPECT_TRUE(rewarded);
}

TEST(AdNetworkShows, AHeadlessRunClosesAdsByItself) {
    Network n(eng::AdProfile{.videoLength = 4});
    // An empty value lifts the fixed "off" from the `Network` constructor and lets the services
    // decide for themselves, which in a headless run means answering.
    eng::Services::SetAutoRespond(std::nullopt);
    EXPECT_TRUE(eng::Services::AutoRespond()) << "no one could press anything in a headless run";
    std::shared_ptr<eng::RewardedVideoAd> ad;
    eng::RewardedVideoAd::Load("unit", {}, [&](auto a, auto) { ad = a; });
    n.h.StepSeconds(1.1);
    bool rewarded = false;
    ad->Show([&](eng::AdReward) { rewarded = true; });
    // The 10 seconds leave ample room for the 4-second video, and the reward below shows that the
    // close did not come before its end.
    EXPECT_TRUE(n.h.StepUntil([] { return !eng::AdSimulation::ShowingFormat(); }, 10));
    EXPECT_TRUE(rewarded) << "it watches a rewarded video to the end first";
}

TEST(AdNetworkBanners, BannersAreScaledToTheScreenAndVisibleOnlyWithAnAdAndNotHidden) {
    Network n;
    // The banner scale follows the screen height: 1080 / 480 = 2.25, so 300 x 250 becomes 675 x
    // 562.5 pixels.
    n.h.Engine().SetScreenSize(1920, 1080);
    auto view = eng::BannerView::Create("unit", eng::AdSize::MediumRectangle(), eng::AdPosition::BottomLeft);
    n.h.Step();
    EXPECT_EQ(n.h.World().Find("AdBanner"), nullptr) << "nothing to draw before an ad has loaded";
    view->LoadAd({});
    n.h.StepSeconds(1.1);
    ASSERT_NE(n.h.World().Find("AdBanner"), nullptr);
    const auto info = eng::AdSimulation::Banners().at(0);
    // 300 x 250 density-independent pixels on a screen 480 of them tall.
    EXPECT_FLOAT_EQ(info.rect.width, 300 * 1080.0f / 480);
    EXPECT_FLOAT_EQ(info.rect.height, 250 * 1080.0f / 480);
    EXPECT_FLOAT_EQ(info.rect.x, 0);
    // The banner's y counts from the top, so for a bottom position its lower edge lies at the full
    // height: 517.5 + 562.5 = 1080.
    EXPECT_FLOAT_EQ(info.rect.y + info.rect.height, 1080);
    view->Hide();
    n.h.Step();
    EXPECT_FALSE(n.h.World().Find("AdBanner")) << "a hidden banner is not drawn";
    // Hiding keeps the loaded ad, so showing the view again brings the banner back without another
    // load.
    view->Show();
    n.h.Step();
    EXPECT_TRUE(n.h.World().Find("AdBanner"));
    view->Destroy();
    n.h.Step(2);
    EXPECT_FALSE(n.h.World().Find("AdBanner"));
    EXPECT_TRUE(eng::AdSimulation::Banners().empty());
}

TEST(AdNetworkBanners, TheNetworkKeepsAViewWhoseHandleTheGameDropped) {
    Network n;
    // The returned handle is a temporary that dies at the end of this statement, long before the
    // load answers. The banner can appear only because the network holds the view as well.
    eng::BannerView::Create("unit", eng::AdSize::Banner(), eng::AdPosition::Bottom)
        ->LoadAd(eng::AdRequest{}.AddExtra("collapsible", "bottom"));
    n.h.StepSeconds(1.1);
    ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u);
    EXPECT_TRUE(eng::AdSimulation::Banners()[0].expanded);
    ASSERT_NE(n.h.World().Find("Collapse"), nullptr);
    // Banners are addressed by their position in `Banners()`. Collapsing takes away the collapse
    // button that an expanded banner shows.
    EXPECT_TRUE(eng::AdSimulation::CollapseBanner(0));
    n.h.Step(2);
    EXPECT_EQ(n.h.World().Find("Collapse"), nullptr);
}

TEST(AdProfileText, ReadsPresetsAndKeysAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        bool ok;
        double fill, latency, failOpen;
        bool offline;
    };
    // Entries are read from left to right, so in "offline=1,default" the later preset undoes the
    // earlier key. The rows that fail expect the default numbers, as a refused text must not leave
    // its value in the profile.
    const Case cases[] = {
        {"", true, 1, 1, 0, false},
        {"offline", true, 1, 1, 0, true},
        {"nofill", true, 0, 1, 0, false},
        {"slow, failopen", true, 1, 7, 1, false},
        {"fill=0.25,latency=3", true, 0.25, 3, 0, false},
        {"offline=1,default", true, 1, 1, 0, false},
        {"fill=2", false, 1, 1, 0, false},
        {"latency=soon", false, 1, 1, 0, false},
        {"offlne", false, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::AdProfile p;
        std::string error;
        EXPECT_EQ(eng::ParseAdProfile(c.text, p, error), c.ok);
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(p.fillRate, c.fill);
        EXPECT_EQ(p.loadLatency, c.latency);
        EXPECT_EQ(p.failToOpen, c.failOpen);
        EXPECT_EQ(p.offline, c.offline);
        if (!c.ok) {
            // The message has to quote the offending text, so that a typing error such as "offlne"
            // can be found.
            EXPECT_NE(error.find(c.text), std::string::npos) << error;
        }
    }
}
