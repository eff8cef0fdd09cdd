// The five banners: made lazily by their first show and only once, shown and hidden again
// without new loads, placed where each kind belongs; the collapsible one adds a view per call.
#include <gtest/gtest.h>

#include <functional>

#include "AdsFixture.h"
#include "engine/runtime/Engine.h"

using eng::AdFormat;
using eng::AdPosition;
using test::AdsScene;

namespace {

// One row per banner kind that follows the same life cycle. Show and hide are held as functions so
// a single test body can drive each kind, and the log texts are listed because they differ from
// kind to kind.
struct LazyBanner {
    const char* name;
    std::function<void(AdController&)> show;
    std::function<void(AdController&)> hide;
    // Compared with the size the view reports, while its rectangle on the screen is checked by
    // ExpectPlaced.
    int width, height;
    AdPosition position;
    const char* createdLog;
    const char* loadingLog;
    const char* showingAgainLog;
    const char* hidingLog;
};

// The texts must match the controller's logs as they stand, uneven spelling included, such as
// "topRight" in one line and "top right" in the next. The standard and medium banners share the
// same "created" line.
const LazyBanner kLazyBanners[] = {
    {"standard", [](AdController& a) { a.ShowBannerAd(); }, [](AdController& a) { a.HideBannerAd(); }, 320, 50,
     AdPosition::Top, "Banner view created.", "Loading banner ad.", "Showing banner view.", "Hiding banner view."},
    {"medium", [](AdController& a) { a.ShowMediumBannerAd(); }, [](AdController& a) { a.HideMediumBannerAd(); }, 300,
     250, AdPosition::BottomLeft, "Banner view created.", "Loading medium banner ad.", "Showing medium banner view.",
     "Hiding medium banner view."},
    {"top right", [](AdController& a) { a.ShowTopRightBannerAd(); }, [](AdController& a) { a.HideTopRightBannerAd(); },
     320, 50, AdPosition::TopRight, "top right Banner view created.", "Loading top right banner ad.",
     "Showing topRight banner view.", "Hiding top right banner view."},
};

// Where a banner's rectangle must touch the screen's edges.
void ExpectPlaced(const eng::Rect& r, AdPosition position, int w, int h) {
    // The rectangle's origin is the screen's top left with y growing downward, so a top banner has
    // y 0 and a bottom one ends at the screen's height. Centres and far edges get half a pixel of
    // tolerance. On a 1280 wide screen a rectangle 400 wide would have to start at 440, since 440
    // + 200 = 640.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    switch (position) {
        case AdPosition::Top:
            EXPECT_FLOAT_EQ(r.y, 0);
            EXPECT_NEAR(r.x + r.width / 2, fw / 2, 0.5);
            break;
        case AdPosition::BottomLeft:
            EXPECT_FLOAT_EQ(r.x, 0);
            EXPECT_NEAR(r.y + r.height, fh, 0.5);
            break;
        case AdPosition::TopRight:
            EXPECT_NEAR(r.x + r.width, fw, 0.5);
            EXPECT_FLOAT_EQ(r.y, 0);
            break;
        case AdPosition::Bottom:
            EXPECT_NEAR(r.y + r.height, fh, 0.5);
            EXPECT_NEAR(r.x + r.width / 2, fw / 2, 0.5);
            break;
        // A row added with another position fails here instead of passing unchecked.
        default: ADD_FAILURE() << "no expectation for this position";
    }
}

}  // namespace

// Follows one view through its whole life: hide before it exists, first show, delivery, hide, and
// show again. The view and load counts at the end must still be one.
TEST(Banners, EachKindIsMadeByItsFirstShowOnlyOnceAndShowsAgainWithoutReloading) {
    for (const LazyBanner& b : kLazyBanners) {
        SCOPED_TRACE(b.name);
        // A new scene per row, so the counts of views and loads start from nothing for each kind.
        AdsScene s;
        s.h.ClearLogs();
        b.hide(*s.ads);
        EXPECT_TRUE(s.h.Log().empty()) << "hiding a banner that was never shown does nothing";

        b.show(*s.ads);
        EXPECT_TRUE(eng::AdSimulation::Banners().empty()) << "the show is posted to the next frame";
        // This frame runs the posted show, which creates the view and starts its load. The view is
        // listed from here on, but without an ad until delivery.
        s.h.Step();
        ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u);
        EXPECT_EQ(s.h.CountLogged("Creating banner view."), 1);
        EXPECT_TRUE(s.h.Logged(b.createdLog));
        EXPECT_TRUE(s.h.Logged(b.loadingLog));
        EXPECT_FALSE(eng::AdSimulation::Banners()[0].hasAd) << "visible only once its ad has loaded";
        s.h.StepSeconds(1.2);

        const auto shown = eng::AdSimulation::Banners();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].hasAd);
        EXPECT_FALSE(shown[0].hidden);
        EXPECT_EQ(shown[0].size.width, b.width);
        EXPECT_EQ(shown[0].size.height, b.height);
        EXPECT_EQ(shown[0].position, b.position);
        EXPECT_TRUE(shown[0].testAd) << "our test device is in the request configuration";
        ExpectPlaced(shown[0].rect, b.position, s.h.Engine().ScreenWidth(), s.h.Engine().ScreenHeight());

        // Hiding acts at once, so it is checked without a step, while showing again is posted like
        // the first show and needs the frame below.
        b.hide(*s.ads);
        EXPECT_TRUE(s.h.Logged(b.hidingLog));
        EXPECT_TRUE(eng::AdSimulation::Banners()[0].hidden);
        b.show(*s.ads);
        s.h.Step();
        EXPECT_TRUE(s.h.Logged(b.showingAgainLog));
        EXPECT_FALSE(eng::AdSimulation::Banners()[0].hidden);
        EXPECT_EQ(eng::AdSimulation::Banners().size(), 1u);
        EXPECT_EQ(s.h.CountLogged("Creating banner view."), 1);
        // The second show only unhid the held view. A second load here would mean it had been made
        // again.
        EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::Banner), 1);
    }
}

// A show creates and loads only when no view is held. The failed load leaves its view in place, so
// the second show takes the "show again" path and the banner stays empty.
TEST(Banners, AFailedFirstLoadLeavesTheEmptyViewHeldAndLaterShowsLoadNothing) {
    // The network is down from the start, so the consent form does not come up and there is
    // nothing to answer.
    AdsScene s(eng::AdProfile{.offline = true}, false);
    s.ads->ShowBannerAd();
    s.h.StepSeconds(1.2);
    EXPECT_TRUE(s.ErrorStartsWith("Banner view failed to load an ad with error : { Code: 2"));
    ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u);
    EXPECT_FALSE(eng::AdSimulation::Banners()[0].hasAd);
    // This held view is the reason the next show starts no load.
    EXPECT_TRUE(AdmobManagerInspector::HoldsBanner(*s.manager));
    s.ads->ShowBannerAd();
    s.h.StepSeconds(1.2);
    EXPECT_EQ(eng::AdSimulation::LoadsStarted(AdFormat::Banner), 1);
    EXPECT_FALSE(eng::AdSimulation::Banners()[0].hasAd);
}

// Destroying is the way back to a fresh load: it lets go of the held view, so the next show
// creates one as the first did.
TEST(Banners, DestroyingTheStandardBannerAndShowingItMakesAndLoadsANewView) {
    AdsScene s;
    s.ads->ShowBannerAd();
    s.h.StepSeconds(1.2);
    s.ads->DestroyBannerAd();
    EXPECT_TRUE(s.h.Logged("Destroying banner view."));
    EXPECT_TRUE(eng::AdSimulation::Banners().empty());
    s.ads->ShowBannerAd();
    s.h.StepSeconds(1.2);
    // The log is not cleared in between, so this counts both creations, one before the destroy and
    // one after.
    EXPECT_EQ(s.h.CountLogged("Creating banner view."), 2);
    ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u);
    EXPECT_TRUE(eng::AdSimulation::Banners()[0].hasAd);
}

// Unlike the lazy banners, a collapsible call does not look for a view it already has. Two calls
// give two views in the same place, and they stay until they are destroyed together.
TEST(Banners, EveryCollapsibleCallAddsAViewAtTheBottomThatOpensExpanded) {
    AdsScene s;
    s.h.ClearLogs();
    s.ads->LoadCollapsibleBannerAd();
    s.ads->LoadCollapsibleBannerAd();
    EXPECT_TRUE(s.h.Log().empty()) << "nothing is logged for collapsible banners";
    s.h.StepSeconds(1.2);
    // A copy taken while both views are expanded. The height in it is the yardstick for the
    // collapse further down.
    const auto views = eng::AdSimulation::Banners();
    ASSERT_EQ(views.size(), 2u);
    for (const auto& v : views) {
        EXPECT_EQ(v.position, AdPosition::Bottom);
        EXPECT_EQ(v.size.width, 320);
        EXPECT_TRUE(v.hasAd);
        EXPECT_TRUE(v.expanded) << "the request's collapsible extra opens it expanded";
        ExpectPlaced(v.rect, AdPosition::Bottom, s.h.Engine().ScreenWidth(), s.h.Engine().ScreenHeight());
    }
    EXPECT_TRUE(eng::AdSimulation::CollapseBanner(0));
    EXPECT_LT(eng::AdSimulation::Banners()[0].rect.height, views[0].rect.height);

    // One call has to take down each view the earlier calls added, not just the latest.
    s.manager->DestroyCollapsibleBannerAds();
    EXPECT_TRUE(eng::AdSimulation::Banners().empty());
}

// This kind is not reused: a second load replaces the view, even a hidden one, which is how it
// becomes visible again.
TEST(Banners, TheAdaptiveBannerSpansTheScreenAtTheTopAndComesBackOnlyThroughANewRequest) {
    AdsScene s;
    s.ads->LoadAdaptiveBannerAd();
    s.h.StepSeconds(1.2);
    EXPECT_TRUE(s.LogStartsWith("adaptive Banner view loaded an ad with response : "));
    ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u);
    const auto view = eng::AdSimulation::Banners()[0];
    // The size carries the FullWidth constant rather than a measured width. The real width appears
    // only in the rectangle, which must equal the screen's.
    EXPECT_EQ(view.size.width, eng::AdSize::FullWidth);
    EXPECT_FLOAT_EQ(view.rect.width, static_cast<float>(s.h.Engine().ScreenWidth()));
    ExpectPlaced(view.rect, AdPosition::Top, s.h.Engine().ScreenWidth(), s.h.Engine().ScreenHeight());
    s.ads->HideAdaptiveBannerAd();
    EXPECT_TRUE(s.h.Logged("Hiding adaptive banner view."));
    s.ads->LoadAdaptiveBannerAd();
    s.h.StepSeconds(1.2);
    // Still one view and not two, so the hidden one was removed before the new one took its place.
    ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u) << "the old view is destroyed, without a log";
    EXPECT_FALSE(eng::AdSimulation::Banners()[0].hidden);
    s.ads->DestroyAdaptiveBannerAd();
    // The leading space is part of the logged text.
    EXPECT_TRUE(s.h.Logged(" Destroying adaptive banner view."));
    EXPECT_TRUE(eng::AdSimulation::Banners().empty());
}

TEST(Banners, BannersStayUpAcrossSceneLoads) {
    AdsScene s;
    s.ads->ShowBannerAd();
    s.h.StepSeconds(1.2);
    // The new scene builds nothing but "Menu", so an AdBanner object found afterwards must have
    // been carried over from before the load.
    s.h.BuildScene("Elsewhere", [](eng::World& w) { w.CreateObject("Menu"); });
    s.h.Step(2);
    ASSERT_EQ(eng::AdSimulation::Banners().size(), 1u);
    EXPECT_TRUE(eng::AdSimulation::Banners()[0].hasAd);
    EXPECT_NE(s.h.World().Find("AdBanner"), nullptr) << "its drawing survives the load";
}
