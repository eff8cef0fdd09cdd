// The simulated ads network: loads that answer after the profile's latency, fill and failure
// spread evenly over the requests, shows with their events raised on the main thread or the
// background thread as the game asked, and what the player does with the ad on screen. What it
// draws is in AdScreens.cpp.
#include "engine/services/AdSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/services/AdSimulationState.h"
#include "engine/services/Services.h"

namespace eng {

namespace adsim {

using Events = std::vector<std::function<void()>>;

// Seconds from an Initialize call to the moment its answer is due. It is fixed: the profile's
// latency moves loads but not start-up.
constexpr double kInitializeSeconds = 0.2;
// A player, or the simulation answering for one, closes an ad a moment after it may.
constexpr double kAutoCloseDelay = 0.5;
// ThisDeviceHashedId hands this to the game and IsTestDeviceLocked looks for the same text in the
// configuration, so a game that lists the id it was given gets records marked as test ads.
constexpr const char* kDeviceHashedId = "5F2C8A1D9E4B7063A1C5D8E2F4B6A9C3";

// Picks a format's slot in the per-format arrays of Sim, so an enumerator added to AdFormat needs
// those arrays to have room for it.
int Index(AdFormat f) { return static_cast<int>(f); }

int64_t PaymentFor(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return 12000;
        case AdFormat::RewardedVideo: return 25000;
        case AdFormat::RewardedInterstitial: return 20000;
        case AdFormat::AppOpen: return 8000;
        case AdFormat::Banner: return 1500;
    }
    // Reached for a value outside the enumerators, or for a new format until it gets its own case
    // above; its Paid event would then carry 0.
    return 0;
}

// The k-th request of a kind (from 0) is a hit with this rate: hits spread evenly, the first
// request a hit when `firstHits`, else the last of each run.
bool Spread(int k, double rate, bool firstHits) {
    // The two ends are answered exactly, so a rate of 1 never misses and a rate of 0 never hits
    // through rounding.
    if (rate >= 1) return true;
    if (rate <= 0) return false;
    // Request k hits when the running total k * rate crosses a whole number on its way to (k + 1)
    // * rate. At rate 0.5 with firstHits, k = 0 goes from 0 to 0.5 and the ceiling rises from 0 to
    // 1, a hit; k = 1 goes from 0.5 to 1 and it stays at 1, a miss. At rate 0.25 without
    // firstHits, the floor first rises at k = 3, so the fourth request hits.
    const double a = k * rate, b = (k + 1) * rate;
    // A product that should be whole can land a hair above or below it. The shift keeps ceil from
    // counting that hair as a new step and floor from missing a step that was reached.
    const double eps = 1e-9;
    return firstHits ? std::ceil(b - eps) > std::ceil(a - eps) : std::floor(b + eps) > std::floor(a + eps);
}

// The one state shared by the code here, built on first use. Its fields are read and written under
// its mutex; functions named Locked expect the caller to hold that mutex already.
Sim& S() {
    static Sim s;
    return s;
}

// Settles the profile on first need and stores it, which is why it takes a Sim it can change. A
// profile set beforehand wins, and the environment variable is then not looked at.
AdProfile ProfileLocked(Sim& s) {
    if (s.profile) return *s.profile;
    AdProfile p;
    if (!s.environmentRead) {
        s.environmentRead = true;
        if (const char* text = std::getenv("KICKABOUT_ADS"); text && *text) {
            std::string error;
            AdProfile parsed;
            if (ParseAdProfile(text, parsed, error)) {
                s.profile = parsed;
                return parsed;
            }
            Log::Error("KICKABOUT_ADS: " + error);
        }
        // Stored for an absent or empty variable as well as a bad one, so later calls return at
        // the top and a bad text is logged once, until AdsReset clears both fields.
        s.profile = p;
    }
    return p;
}

// Asked when a record is made, not when its ad is loaded or drawn, so changing the configuration
// later leaves the mark on existing records as it was.
bool IsTestDeviceLocked(const Sim& s) {
    const auto& ids = s.configuration.testDeviceIds;
    return std::find(ids.begin(), ids.end(), kDeviceHashedId) != ids.end();
}

// Hands the events over in the order they were queued. Callers collect them under the mutex and
// call this once it is released, because a handler may call back into the ads functions, which
// lock it again.
void Flush(Events& events, bool onMainThread) {
    for (auto& e : events) services::Raise(onMainThread, std::move(e));
    events.clear();
}

std::shared_ptr<AdRecord> NewRecord(Sim& s, AdFormat format, const std::string& adUnitId) {
    auto r = std::make_shared<AdRecord>();
    // Counted up before use, so the first record after a reset has serial 1 and its response id
    // reads "sim-1".
    r->serial = ++s.nextSerial;
    r->format = format;
    r->adUnitId = adUnitId;
    r->testAd = IsTestDeviceLocked(s);
    return r;
}

// Queues a request that AdsTick will answer. The due time is fixed here from the latency in force,
// while offline and fill are judged by the profile in force when the answer falls due.
void StartLoadLocked(Sim& s, std::shared_ptr<AdRecord> record,
                     std::function<void(std::shared_ptr<AdRecord>, std::optional<AdError>)> answer) {
    const AdProfile p = ProfileLocked(s);
    // Counted when asked for, whatever the answer turns out to be. These two lines read the
    // record, so they must come before it is moved into the queue.
    ++s.loadsStarted[Index(record->format)];
    s.lastAdUnitId[Index(record->format)] = record->adUnitId;
    const double now = Services::Now();
    s.loads.push_back({std::move(record), now, now + std::max(0.0, p.loadLatency), std::move(answer)});
}

// Gives the error a due load ends with, or nothing when it fills. The order matters: an empty id
// or an offline network returns before the fill counter moves, so such loads use up no place in
// the fill pattern.
std::optional<AdError> Decide(Sim& s, const AdRecord& r, const AdProfile& p) {
    if (r.adUnitId.empty()) return AdError{1, "Invalid request: the ad unit id is empty."};
    if (p.offline) return AdError{2, "Network error: the device is offline."};
    // Each format has its own counter, so loads of one format do not shift which loads of another
    // fill. It moves on even at rates 0 and 1, so a later change of rate carries on from the loads
    // already judged.
    if (!Spread(s.fillCounter[Index(r.format)]++, p.fillRate, true))
        return AdError{3, "No fill: the network had no ad for this request."};
    return std::nullopt;
}

bool ReleasedOrDestroyed(const AdRecord& r) { return r.stage == Stage::Destroyed || r.released.load(); }

// Why a full-screen ad cannot be shown now, or "" when it can.
std::string CannotShowReasonLocked(const Sim& s, const AdRecord& r) {
    if (ReleasedOrDestroyed(r)) return "it was destroyed";
    // Tested before the screen is, so an ad that is itself on screen is told it has been shown,
    // not that another ad is in the way.
    if (r.stage != Stage::Ready) return "it has been shown already";
    if (s.showing) return "another ad is on screen";
    return {};
}

// Shared by CanClose and PressClose so that the two agree. It uses the profile in force now, so a
// new profile moves the moment for an ad already on screen.
bool CloseOfferedLocked(Sim& s) {
    if (!s.showing) return false;
    return Services::Now() - s.showing->openedAt >= CloseOfferedAfter(ProfileLocked(s));
}

template <class T>
void LoadAs(AdFormat format, const std::string& adUnitId,
            std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // The answer below is run by Flush after AdsTick has released the mutex, which is what lets it
    // lock the mutex itself.
    StartLoadLocked(s, NewRecord(s, format, adUnitId),
                    [done = std::move(done)](std::shared_ptr<AdRecord> record, std::optional<AdError> error) {
                        // With no callback nobody could receive the ad, so none is built.
                        if (!done) return;
                        if (error) {
                            done(nullptr, error);
                            return;
                        }
                        auto ad = std::make_shared<T>(record);
                        {
                            // The ad must be attached before the callback runs, since the callback
                            // may show it at once and ShowAd does nothing when it finds no
                            // attached ad. The inner scope frees the mutex again before the game's
                            // code is called.
                            std::lock_guard attach(S().mutex);
                            record->fullScreen = ad;
                        }
                        done(ad, std::nullopt);
                    });
}

// Null once the view has been destroyed and taken off the list. The pointer is good only while the
// mutex is held and the list is unchanged.
Banner* FindBannerLocked(Sim& s, const AdRecord* record) {
    for (Banner& b : s.banners)
        if (b.record.get() == record) return &b;
    return nullptr;
}

}  // namespace adsim

using namespace adsim;

// --- Profile ----------------------------------------------------------------------------------

bool ParseAdProfile(std::string_view text, AdProfile& profile, std::string& error) {
    // Items are applied to a copy that is written back only at the end, so a bad item late in the
    // text leaves the caller's profile untouched.
    AdProfile p = profile;
    const std::string expected =
        "expected a preset (default, offline, nofill, slow, flaky, failopen, initfail, eea) or key=value with fill, "
        "latency, "
        "failopen, close, video (numbers) or offline, initfail, eea (0 or 1)";
    size_t start = 0;
    // The last item puts start one past the size, which ends the loop. Start equal to the size is
    // still let in, for an empty text or one ending in a comma, and leaves through the break
    // below.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string item(text.substr(start, end - start));
        // On an item of spaces alone the first erase gets npos and clears it; the second then gets
        // npos + 1, which is 0, and erases nothing more. Only spaces are trimmed, not tabs.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        start = end + 1;
        // Empty items are passed over, so "slow,,eea" reads the same as "slow,eea".
        if (item.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const size_t eq = item.find('=');
        if (eq == std::string::npos) {
            // Undoes what stood to its left, so "offline,default" ends as the defaults. The other
            // presets touch only their own fields and combine: "flaky,fill=0.8" fills at 0.8 and
            // keeps the 0.25 failure rate.
            if (item == "default") p = AdProfile{};
            else if (item == "offline") p.offline = true;
            else if (item == "nofill") p.fillRate = 0;
            else if (item == "slow") p.loadLatency = 7;
            else if (item == "flaky") p.fillRate = 0.5, p.failToOpen = 0.25;
            else if (item == "failopen") p.failToOpen = 1;
            else if (item == "initfail") p.initFails = true;
            else if (item == "eea") p.insideEea = true;
            else {
                error = "unknown item \"" + item + "\": " + expected;
                return false;
            }
            continue;
        }
        // Spaces next to the equals sign are not trimmed: "fill =0.5" has the key "fill " and is
        // refused as unknown.
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        char* rest = nullptr;
        const double number = std::strtod(value.c_str(), &rest);
        // The number must take up the whole value, so "5s" is refused, and so are "inf" and "nan",
        // which strtod itself accepts.
        const bool isNumber = !value.empty() && rest && *rest == '\0' && std::isfinite(number);
        // Returns false so that a branch can set the error and leave in one statement.
        auto bad = [&](const char* what) {
            error = "item \"" + item + "\": " + what;
            return false;
        };
        if (key == "fill" || key == "failopen") {
            if (!isNumber || number < 0 || number > 1) return bad("expected a rate from 0 to 1");
            (key == "fill" ? p.fillRate : p.failToOpen) = number;
        } else if (key == "latency" || key == "close" || key == "video") {
            if (!isNumber || number < 0 || number > 600) return bad("expected seconds from 0 to 600");
            (key == "latency" ? p.loadLatency : key == "close" ? p.closeAfter : p.videoLength) = number;
        } else if (key == "offline" || key == "initfail" || key == "eea") {
            if (value != "0" && value != "1") return bad("expected 0 or 1");
            (key == "offline" ? p.offline : key == "initfail" ? p.initFails : p.insideEea) = value == "1";
        } else {
            error = "unknown item \"" + item + "\": " + expected;
            return false;
        }
    }
    profile = p;
    return true;
}

void AdSimulation::SetProfile(const AdProfile& profile) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // Loads already waiting keep the due time they were given, but are filled or refused by this
    // profile.
    s.profile = profile;
}

AdProfile AdSimulation::Profile() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return ProfileLocked(s);
}

bool AdSimulation::UseProfileText(std::string_view text, std::string& error) {
    // Starts from the defaults, not from the profile in force, so settings from an earlier call do
    // not carry over.
    AdProfile p;
    if (!ParseAdProfile(text, p, error)) return false;
    SetProfile(p);
    return true;
}

// --- The network ------------------------------------------------------------------------------

void AdNetwork::SetRaiseEventsOnMainThread(bool onMainThread) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // Read when a batch of events is collected, so a batch already collected goes out the way it
    // was decided then.
    s.raiseOnMainThread = onMainThread;
}

bool AdNetwork::RaisesEventsOnMainThread() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return s.raiseOnMainThread;
}

void AdNetwork::Initialize(InitializeCallback done) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    ++s.initializeCalls;
    // Repeated calls are not merged: each queues an answer of its own. The callback is run through
    // AdsTick, at the first tick at or past the due time, and never from inside this call.
    s.inits.push_back({Services::Now() + kInitializeSeconds, std::move(done)});
}

void AdNetwork::SetRequestConfiguration(AdRequestConfiguration configuration) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    s.configuration = std::move(configuration);
}

AdRequestConfiguration AdNetwork::GetRequestConfiguration() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return s.configuration;
}

std::string AdNetwork::ThisDeviceHashedId() { return kDeviceHashedId; }

// --- Full-screen ads --------------------------------------------------------------------------

FullScreenAd::FullScreenAd(std::shared_ptr<detail::AdRecord> record) : record_(std::move(record)) {}

// Lock-free on purpose: the last handle may go while the simulation holds its mutex.
FullScreenAd::~FullScreenAd() {
    if (record_) record_->released = true;
}

bool FullScreenAd::CanShowAd() const {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // Uses the same test as ShowAd, but a true here is no promise: ShowAd may still fail to open
    // by the profile's failure rate.
    return CannotShowReasonLocked(s, *record_).empty();
}

void FullScreenAd::Destroy() {
    Sim& s = S();
    std::optional<OnScreen> taken;
    {
        std::lock_guard lock(s.mutex);
        // Only this ad may be taken off the screen; destroying one that waits must not close
        // another that is showing.
        if (record_->stage == Stage::Showing && s.showing && s.showing->record == record_) {
            taken = std::move(s.showing);
            // Moving out of an optional leaves it engaged, so without the reset the screen would
            // still count as taken and later shows would be refused.
            s.showing.reset();
        }
        record_->stage = Stage::Destroyed;
    }
    // The screen is torn down after the mutex is released, working on the part moved out above. No
    // closed event is raised on this path.
    if (taken) {
        services::Destroy(taken->screen.root.Get());
        if (taken->modal) services::EndModal();
    }
}

std::optional<AdResponse> FullScreenAd::GetResponseInfo() const {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    if (record_->stage == Stage::Destroyed) return std::nullopt;
    return record_->response;
}

AdFormat FullScreenAd::Format() const { return record_->format; }

void FullScreenAd::ShowAd(std::function<void(AdReward)> onEarned) {
    Sim& s = S();
    Events events;
    bool onMain = false;
    {
        std::lock_guard lock(s.mutex);
        onMain = s.raiseOnMainThread;
        const AdProfile p = ProfileLocked(s);
        // A strong handle, captured by the events below, so the ad lives until its handlers have
        // run even if the game drops its own handle meanwhile.
        std::shared_ptr<FullScreenAd> self = record_->fullScreen.lock();
        const std::string reason = CannotShowReasonLocked(s, *record_);
        if (!self) return;
        if (!reason.empty()) {
            // The stage is left alone, so an ad refused because another was on screen can be shown
            // later.
            events.push_back([self, reason] {
                self->FailedToOpenFullScreenContent.Raise(AdError{4, "The ad cannot be shown: " + reason + "."});
            });
        } else if (Spread(s.showCounter++, p.failToOpen, false)) {
            // An ad that failed to open is used up, unlike a refused one. The show counter moves
            // only for shows that passed the checks; with failToOpen at 0.25 the fourth such show
            // fails, then the eighth.
            record_->stage = Stage::Done;
            events.push_back([self] {
                self->FailedToOpenFullScreenContent.Raise(AdError{5, "The ad failed to open its full-screen content."});
            });
        } else {
            record_->stage = Stage::Showing;
            OnScreen on;
            on.record = record_;
            on.ad = self;
            on.onEarned = std::move(onEarned);
            on.openedAt = Services::Now();
            // From here other ads are refused, and AdsTick starts timing the reward and the
            // automatic close.
            s.showing = std::move(on);
            const AdPayment payment{PaymentFor(record_->format), "USD"};
            events.push_back([self] { self->FullScreenContentOpened.Raise(); });
            events.push_back([self] { self->ImpressionRecorded.Raise(); });
            events.push_back([self, payment] { self->Paid.Raise(payment); });
        }
    }
    Flush(events, onMain);
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback done) {
    LoadAs<InterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(done));
}
void InterstitialAd::Show() { ShowAd(nullptr); }

void RewardedVideoAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback done) {
    LoadAs<RewardedVideoAd>(AdFormat::RewardedVideo, adUnitId, std::move(done));
}
void RewardedVideoAd::Show(std::function<void(AdReward)> onEarned) { ShowAd(std::move(onEarned)); }

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback done) {
    LoadAs<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, adUnitId, std::move(done));
}
void RewardedInterstitialAd::Show(std::function<void(AdReward)> onEarned) { ShowAd(std::move(onEarned)); }

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation /*orientation*/, const AdRequest& /*request*/,
                     LoadCallback done) {
    LoadAs<AppOpenAd>(AdFormat::AppOpen, adUnitId, std::move(done));
}
void AppOpenAd::Show() { ShowAd(nullptr); }

// --- Banner views -----------------------------------------------------------------------------

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    std::shared_ptr<AdRecord> record = NewRecord(s, AdFormat::Banner, adUnitId);
    record->size = size;
    record->position = position;
    auto view = std::make_shared<BannerView>(record);
    // The list holds its own handle to the view, so a banner stays alive after the game lets go of
    // it, until Destroy or AdsReset. Nothing is loaded yet.
    s.banners.push_back({record, view, {}});
    return view;
}

BannerView::BannerView(std::shared_ptr<detail::AdRecord> record) : record_(std::move(record)) {}
BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // A load on a destroyed banner is dropped silently: it is not counted and raises no event.
    if (record_->stage == Stage::Destroyed) return;
    const std::string* collapsible = request.Extra("collapsible");
    // Set afresh by each load, so a request without the extra, or with another value, turns
    // collapsing off again.
    record_->collapsible = collapsible && (*collapsible == "top" || *collapsible == "bottom");
    // No answer function is needed: AdsTick reports a banner's result through the events of its
    // view.
    StartLoadLocked(s, record_, nullptr);
}

void BannerView::Show() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // Raises nothing. An impression and a payment come with a load that fills while the banner is
    // not hidden, not with showing it afterwards.
    record_->hidden = false;
}

void BannerView::Hide() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    record_->hidden = true;
}

void BannerView::Destroy() {
    Sim& s = S();
    // Kept past the lock: the network's own handle (possibly the last one to this very view) must
    // not go while the mutex is held.
    std::shared_ptr<BannerView> keep;
    // Must stay declared after keep: locals are destroyed in reverse order, so the mutex is
    // released before that handle goes.
    std::lock_guard lock(s.mutex);
    // Makes AdsTick drop loads of this banner that are still waiting, without an event.
    record_->stage = Stage::Destroyed;
    for (auto it = s.banners.begin(); it != s.banners.end(); ++it) {
        if (it->record != record_) continue;
        // The drawn object is not destroyed under the mutex; its root is set aside in a list that
        // AdsReset also empties.
        s.retired.push_back(it->drawing.root);
        keep = std::move(it->view);
        s.banners.erase(it);
        break;
    }
}

std::optional<AdResponse> BannerView::GetResponseInfo() const {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // A later load that fails changes neither hasAd nor the response, so this keeps describing the
    // last ad that filled.
    if (!record_->hasAd) return std::nullopt;
    return record_->response;
}

AdSize BannerView::Size() const { return record_->size; }
AdPosition BannerView::Position() const { return record_->position; }

// --- What the player sees and does ------------------------------------------------------------

std::optional<AdFormat> AdSimulation::ShowingFormat() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.showing) return std::nullopt;
    return s.showing->record->format;
}

double AdSimulation::ShowingSeconds() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return s.showing ? Services::Now() - s.showing->openedAt : 0;
}

bool AdSimulation::CanClose() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return CloseOfferedLocked(s);
}

bool AdSimulation::RewardGranted() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // Turns false again once the ad has left the screen, so it must be asked while the ad is still
    // showing.
    return s.showing && s.showing->rewardGranted;
}

bool AdSimulation::PressClose() {
    Sim& s = S();
    Events events;
    bool onMain = false;
    std::optional<OnScreen> closed;
    {
        std::lock_guard lock(s.mutex);
        // The test and the removal happen under one lock, so of two presses at the same time just
        // one closes the ad.
        if (!CloseOfferedLocked(s)) return false;
        onMain = s.raiseOnMainThread;
        closed = std::move(s.showing);
        s.showing.reset();
        closed->record->stage = Stage::Done;
        std::shared_ptr<FullScreenAd> ad = closed->ad;
        events.push_back([ad] { ad->FullScreenContentClosed.Raise(); });
    }
    // The screen and the modal state go before the closed event is sent out. The reward is not
    // looked at here: closing a rewarded ad before AdsTick has granted it means it is never paid.
    services::Destroy(closed->screen.root.Get());
    if (closed->modal) services::EndModal();
    Flush(events, onMain);
    return true;
}

bool AdSimulation::PressBack() {
    {
        Sim& s = S();
        std::lock_guard lock(s.mutex);
        // The scope ends before PressClose, which locks the mutex itself and decides whether the
        // close button is offered yet.
        if (!s.showing || (IsRewarded(s.showing->record->format) && !s.showing->rewardGranted)) return false;
    }
    return PressClose();
}

bool AdSimulation::PressAd() {
    Sim& s = S();
    Events events;
    bool onMain = false;
    {
        std::lock_guard lock(s.mutex);
        if (!s.showing) return false;
        onMain = s.raiseOnMainThread;
        std::shared_ptr<FullScreenAd> ad = s.showing->ad;
        // A press only reports the click; the ad stays on screen and its timing goes on.
        events.push_back([ad] { ad->Clicked.Raise(); });
    }
    Flush(events, onMain);
    return true;
}

std::vector<AdSimulation::BannerInfo> AdSimulation::Banners() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<BannerInfo> out;
    for (const Banner& b : s.banners) {
        const AdRecord& r = *b.record;
        BannerInfo info;
        info.size = r.size;
        info.position = r.position;
        info.hasAd = r.hasAd;
        info.hidden = r.hidden;
        info.expanded = r.expanded;
        info.testAd = r.testAd;
        // Without an engine context there is no current screen to measure, and the rectangle keeps
        // its default.
        if (EngineContext::CurrentOrNull()) info.rect = ScreenRectOf(BannerPlace(r));
        out.push_back(info);
    }
    return out;
}

Rect AdSimulation::BannerRect(AdSize size, AdPosition position, int w, int h) {
    // Computed from the arguments alone, with no lock and no banner needed, so a layout can ask
    // before one exists.
    return ScreenRectOf(BannerPlace(size, position, false, w, h), w, h);
}

bool AdSimulation::PressBanner(size_t index) {
    Sim& s = S();
    Events events;
    bool onMain = false;
    {
        std::lock_guard lock(s.mutex);
        // The index counts the banners still in the list, so destroying one moves those after it
        // down by one.
        if (index >= s.banners.size() || !s.banners[index].record->hasAd) return false;
        onMain = s.raiseOnMainThread;
        std::shared_ptr<BannerView> view = s.banners[index].view;
        events.push_back([view] { view->Clicked.Raise(); });
    }
    Flush(events, onMain);
    return true;
}

bool AdSimulation::CollapseBanner(size_t index) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    if (index >= s.banners.size() || !s.banners[index].record->expanded) return false;
    s.banners[index].record->expanded = false;
    return true;
}

int AdSimulation::InitializeCalls() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return s.initializeCalls;
}

int AdSimulation::LoadsStarted(AdFormat format) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return s.loadsStarted[Index(format)];
}

std::string AdSimulation::LastAdUnitId(AdFormat format) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    return s.lastAdUnitId[Index(format)];
}

int AdSimulation::PendingLoads() {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    // Includes loads of banners destroyed meanwhile, until the tick at which they fall due removes
    // them.
    return static_cast<int>(s.loads.size());
}

// --- The frame's steps ------------------------------------------------------------------------

namespace services {

// Settles what has come due by now under one lock and one profile: start-up answers, then loads,
// then the ad on screen. The resulting events are collected in that order and sent out after the
// lock.
void AdsTick(double now) {
    Sim& s = S();
    Events events;
    bool onMain = false;
    bool autoClose = false;
    {
        std::lock_guard lock(s.mutex);
        onMain = s.raiseOnMainThread;
        const AdProfile p = ProfileLocked(s);

        // Start-up answers.
        for (auto it = s.inits.begin(); it != s.inits.end();) {
            if (it->dueAt > now) {
                ++it;
                continue;
            }
            // Left empty when start-up is set to fail, which the callback receives as no status.
            // Being offline still gives a status, with both adapters not ready.
            std::optional<AdInitializationStatus> status;
            if (!p.initFails) {
                const AdapterState state = p.offline ? AdapterState::NotReady : AdapterState::Ready;
                const std::string description = p.offline ? "Network unavailable" : "";
                status = AdInitializationStatus{{{"SimulatedAdapter", {state, description, 12}},
                                                 {"SimulatedBiddingAdapter", {state, description, 30}}}};
            }
            events.push_back([done = std::move(it->done), status] {
                if (done) done(status);
            });
            it = s.inits.erase(it);
        }

        // Loads that have come due, in the order they were asked for.
        for (auto it = s.loads.begin(); it != s.loads.end();) {
            if (it->dueAt > now) {
                ++it;
                continue;
            }
            // Taken out before the erase, which would destroy it. The local load then keeps the
            // record alive for the reference below.
            PendingLoad load = std::move(*it);
            it = s.loads.erase(it);
            AdRecord& r = *load.record;
            // Skipped before Decide, so the dropped load uses up no place in the fill pattern.
            if (ReleasedOrDestroyed(r) && r.format == AdFormat::Banner) continue;
            const std::optional<AdError> error = Decide(s, r, p);
            if (!error)
                r.response = AdResponse{"sim-" + std::to_string(r.serial), "SimulatedAdapter", now - load.startedAt};
            if (r.format != AdFormat::Banner) {
                r.stage = error ? Stage::Done : Stage::Ready;
                // Must be queued and not called here: the answer set up by LoadAs locks the mutex
                // this loop is holding.
                events.push_back([answer = std::move(load.answer), record = load.record, error] {
                    if (answer) answer(record, error);
                });
                continue;
            }
            Banner* b = FindBannerLocked(s, &r);
            if (!b) continue;
            std::shared_ptr<BannerView> view = b->view;
            if (error) {
                events.push_back([view, e = *error] { view->AdFailedToLoad.Raise(e); });
                continue;
            }
            // A collapsible banner opens expanded for its first ad only, so a refresh does not
            // reopen one the player has collapsed.
            const bool firstAd = !r.hasAd;
            r.hasAd = true;
            if (r.collapsible && firstAd) r.expanded = true;
            events.push_back([view] { view->AdLoaded.Raise(); });
            // A hidden banner still takes its ad and reports it loaded, but earns neither an
            // impression nor a payment.
            if (!r.hidden) {
                const AdPayment payment{PaymentFor(AdFormat::Banner), "USD"};
                events.push_back([view] { view->ImpressionRecorded.Raise(); });
                events.push_back([view, payment] { view->Paid.Raise(payment); });
            }
        }

        // The ad on screen: a rewarded one pays once watched to the end.
        if (s.showing) {
            OnScreen& on = *s.showing;
            const double elapsed = now - on.openedAt;
            const bool rewarded = IsRewarded(on.record->format);
            // The flag keeps later ticks from paying again, and is set even when no callback was
            // given, since the back key and the automatic close wait for it.
            if (rewarded && !on.rewardGranted && elapsed >= p.videoLength) {
                on.rewardGranted = true;
                if (on.onEarned) events.push_back([earned = on.onEarned] { earned(AdReward{1, "reward"}); });
            }
            // A rewarded ad waits for the later of its close button and its video's end. With the
            // button offered at 3 s and a 6 s video it closes at 6.5 s; an interstitial under the
            // same profile closes at 3.5 s.
            const double closeAt = std::max(CloseOfferedAfter(p), rewarded ? p.videoLength : 0.0) + kAutoCloseDelay;
            autoClose = elapsed >= closeAt && (!rewarded || on.rewardGranted) && Services::AutoRespond();
        }
    }
    Flush(events, onMain);
    // Comes after Flush so that a reward granted in this tick is handed over ahead of the closed
    // event, and outside the lock because PressClose takes it. PressClose checks the screen again,
    // so an ad already closed by a handler just gives false.
    if (autoClose) AdSimulation::PressClose();
}

void AdsReset() {
    Sim& s = S();
    // Receives the old contents and is destroyed on return with the mutex free, since letting go
    // of callbacks and handles can run the game's destructors. Waiting callbacks are dropped
    // without being called.
    Sim old;
    {
        std::lock_guard lock(s.mutex);
        old.inits.swap(s.inits);
        old.loads.swap(s.loads);
        old.showing = std::move(s.showing);
        s.showing.reset();
        old.banners.swap(s.banners);
        old.retired.swap(s.retired);
        // Cleared together with the flag below, so that the next use of the profile reads the
        // environment variable afresh.
        s.profile.reset();
        s.environmentRead = false;
        s.raiseOnMainThread = false;
        s.configuration = {};
        s.nextSerial = 0;
        s.initializeCalls = 0;
        // With the counters back at zero, the same calls after a reset meet the same pattern of
        // fills and failures.
        s.showCounter = 0;
        std::fill(std::begin(s.loadsStarted), std::end(s.loadsStarted), 0);
        std::fill(std::begin(s.fillCounter), std::end(s.fillCounter), 0);
        for (std::string& id : s.lastAdUnitId) id.clear();
    }
    // The drawn objects are destroyed here, after the lock, from the lists moved out above. No
    // closed event is raised for an ad that was showing.
    if (old.showing) services::Destroy(old.showing->screen.root.Get());
    for (Banner& b : old.banners) services::Destroy(b.drawing.root.Get());
    for (Ref<GameObject>& r : old.retired) services::Destroy(r.Get());
}

}  // namespace services
}  // namespace eng
