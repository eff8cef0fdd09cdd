// The ad manager's app-open ad (loaded once the network has started, reloaded after every show,
// shown when the app comes back to the foreground while no other full-screen ad is up or just
// closed) and its rewarded interstitial (a self-contained load and show that only logs).
#include <sstream>

#include "engine/core/Log.h"
#include "game/services/AdController.h"
#include "game/services/AdmobManager.h"

namespace game {

using eng::Log;

namespace {
// An ad without response info gives an empty string, so the log line simply ends after its prefix
// instead of failing on the empty optional.
std::string ResponseText(const std::optional<eng::AdResponse>& response) {
    return response ? response->ToString() : "";
}
std::string PaidText(const eng::AdPayment& paid) { return std::to_string(paid.value) + " " + paid.currencyCode; }
// Streams the number instead of using std::to_string, which pads to six decimals: an amount of 10
// is logged as "10", not "10.000000". The stream keeps six significant digits, so 1234567 comes
// out as "1.23457e+06".
std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// --- App-open ad --------------------------------------------------------------------------------

void AdmobManager::LoadAppOpenAd() {
    // The held ad is destroyed before the request goes out, so until the new one is delivered
    // _appOpenAd is empty, and a ShowAppOpenAd in that gap takes its "not ready" branch. The
    // request is asynchronous; its result arrives in OnAppOpenLoaded.
    const std::string id = PickId(&AdController::appOpenId, &AdController::appOpenTestId);
    Log::Write("app open id " + id);
    if (_appOpenAd) DestroyAppOpenAd();
    Log::Write("Loading app open ad.");
    // Guarded drops the delivery if the manager has gone before the network answers.
    eng::AppOpenAd::Load(id, eng::ScreenOrientation::Landscape, eng::AdRequest{},
                         Guarded(&AdmobManager::OnAppOpenLoaded));
}

// Stores the delivered ad and stamps its expiry, but does not show it. On an error or a null ad it
// returns with _appOpenAd untouched and asks for nothing again; the next ShowAppOpenAd that finds
// no usable ad starts another load.
void AdmobManager::OnAppOpenLoaded(std::shared_ptr<eng::AppOpenAd> ad, std::optional<eng::AdError> error) {
    if (error) {
        Log::Error("App open ad failed to load an ad with error : " + error->ToString());
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    Log::Write("App open ad loaded with response : " + ResponseText(ad->GetResponseInfo()));
    // A later delivery replaces an ad that an earlier load stored; only the held one is ever
    // destroyed through the network.
    _appOpenAd = ad;
    // The four hours count from delivery, not from the request: an ad delivered at 10:00 can be
    // shown until just before 14:00, and a call at 14:00 loads a new one.
    _expireTime = eng::LocalClock::Now() + TIMEOUT;
    RegisterAppOpenEventHandlers(*ad);
}

// Either posts the show of a usable ad or starts a load for a later call. The two showing flags
// are checked first, so while one is set the call neither shows nor loads. They are read at the
// call and not again when the posted step runs.
void AdmobManager::ShowAppOpenAd() {
    Log::Write(std::string("isInterstitialIsShowing ") + TrueFalse(isInterstitialIsShowing));
    Log::Write(std::string("isRewardAdIsShowing ") + TrueFalse(isRewardAdIsShowing));
    if (isInterstitialIsShowing || isRewardAdIsShowing) return;
    // Exactly at the expiry moment the ad counts as expired.
    if (_appOpenAd && _appOpenAd->CanShowAd() && eng::LocalClock::Now() < _expireTime) {
        // The posted step holds its own shared pointer, so the ad object still exists when it
        // runs, even if _appOpenAd was reset or replaced in the meantime.
        std::shared_ptr<eng::AppOpenAd> ad = _appOpenAd;
        Post([ad] {
            Log::Write("Showing app open ad.");
            ad->Show();
        });
        return;
    }
    // Reached with no ad, with one the network cannot show, or with an expired one, which
    // LoadAppOpenAd destroys first. The delivery is kept for the next call; nothing shows it on
    // arrival.
    LoadAppOpenAd();
    Log::Error("App open ad is not ready yet.");
}

void AdmobManager::DestroyAppOpenAd() {
    if (!_appOpenAd) return;
    Log::Write("Destroying app open ad.");
    // The network's Destroy must come before the reset, which gives up the manager's pointer to
    // the ad. Emptying the field also makes a second call do nothing.
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AdmobManager::LogResponseInfo() {
    if (_appOpenAd) Log::Write(ResponseText(_appOpenAd->GetResponseInfo()));
}

// These run where the network raises them (the main thread); only the two reloads are posted.
void AdmobManager::RegisterAppOpenEventHandlers(eng::AppOpenAd& ad) {
    const eng::Ref<AdmobManager> self(this);
    ad.Paid.Subscribe([](eng::AdPayment paid) { Log::Write("App open ad paid " + PaidText(paid) + "."); });
    ad.ImpressionRecorded.Subscribe([] { Log::Write("App open ad recorded an impression."); });
    ad.Clicked.Subscribe([] { Log::Write("App open ad was clicked."); });
    ad.FullScreenContentOpened.Subscribe([] { Log::Write("App open ad full screen content opened."); });
    // LoadAppOpenAd destroys the held ad, normally the very one raising this event. Posting the
    // reload lets the handler return before that happens.
    ad.FullScreenContentClosed.Subscribe([self] {
        Log::Write("App open ad full screen content closed.");
        PostTo(self, [](AdmobManager& m) { m.LoadAppOpenAd(); });
    });
    // A failed show reloads in the same way as a closed one, so either ending of a show leads to a
    // new request.
    ad.FailedToOpenFullScreenContent.Subscribe([self](eng::AdError error) {
        Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
        PostTo(self, [](AdmobManager& m) { m.LoadAppOpenAd(); });
    });
}

// --- Rewarded interstitial ----------------------------------------------------------------------

void AdmobManager::LoadRewardedInterstitialAd() {
    // Same pattern as the app-open load: destroy what is held, then request. Nothing else in these
    // methods starts this load, so a caller must run it before each show it wants.
    const std::string id =
        PickId(&AdController::adMobRewardedInterstitialId, &AdController::adMobRewardedInterstitialTestId);
    if (_rewardedInterstitialAd) DestroyRewardedInterstitialAd();
    Log::Write("Loading rewarded interstitial ad.");
    eng::RewardedInterstitialAd::Load(id, eng::AdRequest{}, Guarded(&AdmobManager::OnRewardedInterstitialLoaded));
}

// No expiry is stamped here, unlike for the app-open ad; CanShowAd alone decides later whether the
// ad is usable. An error or a null ad leaves the field as it was.
void AdmobManager::OnRewardedInterstitialLoaded(std::shared_ptr<eng::RewardedInterstitialAd> ad,
                                                std::optional<eng::AdError> error) {
    if (error) {
        Log::Error("Rewarded interstitial ad failed to load an ad with error : " + error->ToString());
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
        return;
    }
    Log::Write("Rewarded interstitial ad loaded with response : " + ResponseText(ad->GetResponseInfo()));
    _rewardedInterstitialAd = ad;
    RegisterRewardedInterstitialEventHandlers(*ad);
}

// Shows at once rather than through Post, does not look at the showing flags, and does not start a
// load when no ad is ready.
void AdmobManager::ShowRewardedInterstitialAd() {
    if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd()) {
        // Its reward is only logged: it reaches no game code and changes no rewardType.
        _rewardedInterstitialAd->Show([](eng::AdReward reward) {
            Log::Write("Rewarded interstitial ad rewarded : " + NumberText(reward.amount));
        });
        return;
    }
    Log::Error("Rewarded interstitial ad is not ready yet.");
}

void AdmobManager::DestroyRewardedInterstitialAd() {
    if (!_rewardedInterstitialAd) return;
    Log::Write("Destroying rewarded interstitial ad.");
    _rewardedInterstitialAd->Destroy();
    _rewardedInterstitialAd.reset();
}

void AdmobManager::LogResponseRewardedInterstitialInfo() {
    if (_rewardedInterstitialAd) Log::Write(ResponseText(_rewardedInterstitialAd->GetResponseInfo()));
}

// These handlers capture nothing, so they need no reference to the manager. They also do not
// reload or clear the field: after a show the used ad stays held until the next load or destroy.
void AdmobManager::RegisterRewardedInterstitialEventHandlers(eng::RewardedInterstitialAd& ad) {
    ad.Paid.Subscribe([](eng::AdPayment paid) { Log::Write("Rewarded interstitial ad paid " + PaidText(paid) + "."); });
    ad.ImpressionRecorded.Subscribe([] { Log::Write("Rewarded interstitial ad recorded an impression."); });
    ad.Clicked.Subscribe([] { Log::Write("Rewarded interstitial ad was clicked."); });
    ad.FullScreenContentOpened.Subscribe([] { Log::Write("Rewarded interstitial ad full screen content opened."); });
    ad.FullScreenContentClosed.Subscribe([] { Log::Write("Rewarded interstitial ad full screen content closed."); });
    ad.FailedToOpenFullScreenContent.Subscribe([](eng::AdError error) {
        Log::Error("Rewarded interstitial ad failed to open full screen content with error : " + error.ToString());
    });
}

}  // namespace game
