// The simulated ads network's state, shared by its two halves: AdSimulation.cpp (loads, shows,
// events) and AdScreens.cpp (what it draws over the game). Internal to engine/services.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/ServiceRuntime.h"
#include "engine/ui/Interface.h"

namespace eng {

namespace detail {
// The network's side of one ad or banner view. Guarded by the simulation's mutex, except
// `released`, which the game's handle sets as it goes (possibly while the mutex is held).
struct AdRecord {
    enum class Stage { Loading, Ready, Showing, Done, Destroyed };
    int serial = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    bool testAd = false;
    Stage stage = Stage::Loading;
    std::optional<AdResponse> response;
    std::weak_ptr<FullScreenAd> fullScreen;
    std::atomic<bool> released{false};
    // Banner views only.
    AdSize size;
    AdPosition position = AdPosition::Top;
    bool hasAd = false;
    bool hidden = false;
    bool collapsible = false;
    bool expanded = false;
};
}  // namespace detail

namespace adsim {

using detail::AdRecord;
using Stage = AdRecord::Stage;

constexpr int kFormatCount = 5;
// Reference pixels per density-independent pixel: a 720-pixel-tall reference screen is 480 tall.
constexpr float kReferencePerDp = 1.5f;

inline bool IsRewarded(AdFormat f) { return f == AdFormat::RewardedVideo || f == AdFormat::RewardedInterstitial; }

struct PendingInit {
    double dueAt = 0;
    AdNetwork::InitializeCallback done;
};

struct PendingLoad {
    std::shared_ptr<AdRecord> record;
    double startedAt = 0;
    double dueAt = 0;
    // Full-screen formats: makes the game's ad object and answers the game. Banners: empty.
    std::function<void(std::shared_ptr<AdRecord>, std::optional<AdError>)> answer;
};

struct AdScreen {
    Ref<GameObject> root;
    Ref<UIText> countdown;
    Ref<GameObject> close;
    Ref<UIText> closeCaption;
};

struct OnScreen {
    std::shared_ptr<AdRecord> record;
    std::shared_ptr<FullScreenAd> ad;
    std::function<void(AdReward)> onEarned;
    double openedAt = 0;
    bool rewardGranted = false;
    bool modal = false;
    AdScreen screen;
};

struct BannerDrawing {
    Ref<GameObject> root;
    Ref<UIImage> frame;
    Ref<UIImage> panel;
    Ref<UIText> label;
    Ref<UIButton> target;
    Ref<GameObject> collapse;
    bool expandedAtBuild = false;
};

struct Banner {
    std::shared_ptr<AdRecord> record;
    std::shared_ptr<BannerView> view;
    BannerDrawing drawing;
};

struct Sim {
    std::mutex mutex;
    std::optional<AdProfile> profile;
    bool environmentRead = false;
    bool raiseOnMainThread = false;
    AdRequestConfiguration configuration;
    int nextSerial = 0;
    int initializeCalls = 0;
    int loadsStarted[kFormatCount] = {};
    std::string lastAdUnitId[kFormatCount];
    int fillCounter[kFormatCount] = {};
    int showCounter = 0;
    std::vector<PendingInit> inits;
    std::vector<PendingLoad> loads;
    std::optional<OnScreen> showing;
    std::vector<Banner> banners;
    // Drawings of destroyed banners, taken down at the next layout.
    std::vector<Ref<GameObject>> retired;
};

// The one simulation of the process.
Sim& S();
// The profile in force; the caller holds the mutex.
AdProfile ProfileLocked(Sim& s);
// Seconds after opening at which a full-screen ad offers its close button.
inline double CloseOfferedAfter(const AdProfile& p) { return std::max(0.0, p.closeAfter); }

// --- The screens (AdScreens.cpp); the caller holds the mutex. ---
// Where a banner view sits and how large it is on a w x h screen, in reference pixels; the
// record's own on the current screen.
services::Place BannerPlace(AdSize size, AdPosition position, bool expanded, int w, int h);
services::Place BannerPlace(const AdRecord& r);
// The same in pixels, on a w x h screen or the current one.
Rect ScreenRectOf(const services::Place& p, int w, int h);
Rect ScreenRectOf(const services::Place& p);
void BuildAdScreen(OnScreen& on);
void UpdateAdScreen(Sim& s, OnScreen& on);

}  // namespace adsim
}  // namespace eng
