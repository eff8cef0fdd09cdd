// How the simulated ads network behaves (its profile) and what a player, or a test, sees of it
// and does with it: the ad on screen, its close button, the banners.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/services/AdNetwork.h"

namespace eng {

// Fill and failure rates are spread evenly rather than drawn at random, so a run repeats and the
// game's own random numbers stay untouched: with a fill rate of 0.5 the first, third, fifth ...
// load of each format fill and the others answer "no fill".
struct AdProfile {
    // Share of loads that deliver an ad.
    double fillRate = 1.0;
    // Seconds from a load request to its answer.
    double loadLatency = 1.0;
    // Every load fails with a network error, the adapters start not ready, the consent update fails.
    bool offline = false;
    // Share of shows that fail to open.
    double failToOpen = 0.0;
    // Seconds before a full-screen ad offers its close button.
    double closeAfter = 3.0;
    // Length of a rewarded video (and a rewarded interstitial), which pays only when watched to the end.
    double videoLength = 6.0;
    // Start-up answers with no status at all.
    bool initFails = false;
    // The device's own region, which decides whether consent is required when no debug
    // geography applies.
    bool insideEea = false;
};

// Reads a profile: comma-separated items, each a preset or key=value.
//   presets: default, offline, nofill (fill=0), slow (latency=7, later than the game waits),
//            flaky (fill=0.5, failopen=0.25), failopen (failopen=1), initfail, eea
//   keys:    fill, latency, failopen, close, video (numbers; rates from 0 to 1, seconds from 0 to
//            600), offline, initfail, eea (0 or 1)
// Items apply left to right over the defaults. On a bad item, false and `error` names the item
// and what was expected; `profile` is then left as it was.
bool ParseAdProfile(std::string_view text, AdProfile& profile, std::string& error);

class AdSimulation {
public:
    static void SetProfile(const AdProfile& profile);
    // The profile in force: the last one set, else the one in the KICKABOUT_ADS environment
    // variable (a bad one is reported once in the error log and the defaults serve), else the
    // defaults.
    static AdProfile Profile();
    // Parses and sets; the program's --ads option comes here.
    static bool UseProfileText(std::string_view text, std::string& error);

    // --- The full-screen ad on screen, if any. ---
    static std::optional<AdFormat> ShowingFormat();
    static double ShowingSeconds();
    // The close button is offered (after closeAfter seconds).
    static bool CanClose();
    // The player presses the close button; false when there is none yet.
    static bool PressClose();
    // The phone's back key: closes the ad once its close button is offered, except a rewarded ad
    // that has not paid yet, which keeps playing (the back key never skips a reward). False when
    // the ad stays.
    static bool PressBack();
    // The player presses the ad itself.
    static bool PressAd();
    // A rewarded ad on screen has been watched to the end and has paid.
    static bool RewardGranted();

    // --- Banner views, in creation order, destroyed ones left out. ---
    struct BannerInfo {
        AdSize size;
        AdPosition position;
        // On the current screen, in pixels, top-left origin; empty before it is drawn.
        Rect rect;
        bool hasAd = false;
        bool hidden = false;
        // A collapsible banner is drawn expanded until the player collapses it.
        bool expanded = false;
        bool testAd = false;
    };
    static std::vector<BannerInfo> Banners();
    // Where a banner view of `size` at `position` is drawn on a w x h screen, in pixels, top-left
    // origin (collapsed, for a collapsible one): what the game lays its screens out around.
    static Rect BannerRect(AdSize size, AdPosition position, int w, int h);
    static bool PressBanner(size_t index);
    static bool CollapseBanner(size_t index);

    // --- Counts, for tests and the headless report. ---
    static int InitializeCalls();
    static int LoadsStarted(AdFormat format);
    // The ad unit of the last load of a format (banners: when their ad was asked for).
    static std::string LastAdUnitId(AdFormat format);
    static int PendingLoads();
};

}  // namespace eng
