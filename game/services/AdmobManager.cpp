// The ad manager's start-up, consent flow, and the two on-demand full-screen formats: the
// interstitial and the rewarded video. Banners are in AdmobManagerBanners.cpp, the app-open ad
// and the rewarded interstitial in AdmobManagerAppOpen.cpp.
#include "game/services/AdmobManager.h"

#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/MainThreadExecutor.h"
#include "game/services/AdController.h"
#include "game/services/CallBacksController.h"

namespace game {

using eng::Log;

// Drives both on-demand formats through the same cycle: a request either shows the ad already held
// or raises the backdrop and label, starts a load and arms a timeout. The load callback shows the
// ad if the request still stands, and the ad's events or the timeout take the backdrop down. Work
// started by ad events is queued through MainThreadExecutor and dropped if the manager is gone by
// then. Each format keeps its own loaded and show-on-arrival flags between callbacks, while the
// backdrop, the label and the failure message are shared.
eng::Ref<AdmobManager> AdmobManager::instance;
// Three states: empty before start-up or after a failed one, false while the network is starting,
// true once it is up. It is static, so a second manager in the same process does not start the
// network again.
std::optional<bool> AdmobManager::_isInitialized;

namespace {
// A number as the network reports it: "1", "2.5".
std::string NumberText(double value) {
    // Default stream formatting drops trailing zeros, where std::to_string would give "2.500000"
    // for 2.5. It keeps six significant digits, so 1234567 comes out as "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}
// An ad without response info yields an empty string, so the log line still appears with nothing
// after its colon.
std::string ResponseText(const std::optional<eng::AdResponse>& response) {
    return response ? response->ToString() : "";
}
}  // namespace

// --- Plumbing -----------------------------------------------------------------------------------

void AdmobManager::Post(std::function<void()> action) {
    // The reference is tested again when the action runs, which is why callers can capture a bare
    // this: if the manager has gone in the meantime, the action is skipped.
    eng::Ref<AdmobManager> self(this);
    eng::MainThreadExecutor::Post([self, action = std::move(action)] {
        if (self) action();
    });
}

// For ad event handlers, which can fire after the manager is gone. They hold a reference taken at
// subscription, and the action receives the manager as a parameter instead of capturing it.
void AdmobManager::PostTo(const eng::Ref<AdmobManager>& self, std::function<void(AdmobManager&)> action) {
    eng::MainThreadExecutor::Post([self, action = std::move(action)] {
        if (AdmobManager* m = self.Get()) action(*m);
    });
}

// Takes two pointers to members so that one switch serves every format: with useTestAds on, the
// interstitial pair yields adMobInterstitialTestId, otherwise adMobInterstitialId. It reads the
// adController field, not AdController::instance, and returns an empty id when that field is
// unset.
std::string AdmobManager::PickId(std::string AdController::*production, std::string AdController::*test) const {
    const AdController* ads = adController.Get();
    if (!ads) return {};
    return ads->useTestAds ? ads->*test : ads->*production;
}

// Looks the façade up on each call and does nothing if it or its backdrop is missing, so ads still
// load and show in a scene without this interface.
void AdmobManager::SetBackdropActive(bool active) const {
    if (AdController* ads = AdController::instance.Get())
        if (eng::GameObject* backdrop = ads->bgAdLoading.Get()) backdrop->SetActive(active);
}

// Switches the label's whole object, not its text, so a text set while it is hidden is there when
// it appears.
void AdmobManager::SetLabelActive(bool active) const {
    if (AdController* ads = AdController::instance.Get())
        if (eng::UIText* label = ads->failedReason.Get()) label->Owner().SetActive(active);
}

// Changes the text alone; callers decide separately whether the label is visible.
void AdmobManager::SetLabelText(const std::string& text) const {
    if (AdController* ads = AdController::instance.Get())
        if (eng::UIText* label = ads->failedReason.Get()) label->text = text;
}

// --- Start-up -----------------------------------------------------------------------------------

void AdmobManager::OnFirstFrame() {
    instance = this;
    // Set before the network is started, so that the setting is in place when the first events
    // arrive.
    eng::AdNetwork::SetRaiseEventsOnMainThread(true);
    InitializeGoogleMobileAds();
    // The network is started at once, before the consent answer arrives and whatever it is.
    eng::AdConsent::Update(ConsentRequestForThisDevice(), Guarded(&AdmobManager::OnConsentInfoUpdated));
}

// Used at start-up and by the privacy form alike, so both ask with identical settings. The debug
// settings are filled in on every device, with no check here.
eng::ConsentRequest AdmobManager::ConsentRequestForThisDevice() const {
    eng::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.geography = eng::DebugGeography::EuropeanEconomicArea;
    request.debugSettings.testDeviceHashedIds = {TestDeviceHashedId};
    return request;
}

// Does nothing while a start is under way or after one has succeeded; after a failure the state is
// empty again and the call goes through.
void AdmobManager::InitializeGoogleMobileAds() {
    if (_isInitialized.has_value()) return;
    // Marked before Initialize is called, so a second call made while the answer is outstanding
    // returns at the check above.
    _isInitialized = false;
    Log::Write("Google Mobile Ads Initializing. ");
    eng::AdNetwork::Initialize(Guarded(&AdmobManager::OnInitializationComplete));
}

// An empty status means that start-up failed.
void AdmobManager::OnInitializationComplete(std::optional<eng::AdInitializationStatus> status) {
    // Whether or not start-up succeeded, the app-open ad is asked for.
    Post([this] {
        Log::Write(
            "mobileads initialization completed with ,MobileAdsEventExecutor.ExecuteInUpdate requesting ads......");
        LoadAppOpenAd();
    });
    if (!status) {
        Log::Error("Google Mobile Ads initialization failed.");
        // A later call starts over.
        _isInitialized.reset();
        return;
    }
    // One line per mediation adapter, which shows in the log which of them came up.
    for (const auto& [adapter, adapterStatus] : status->adapters)
        Log::Write("Adapter " + adapter + " is " + eng::AdapterStateName(adapterStatus.state));
    _isInitialized = true;
    // Reached on success only; after a failed start the test devices stay unregistered until a
    // later start succeeds.
    AddTestDevicesList();
    Log::Write("Google Mobile Ads initialization complete with stats " + status->ToString());
}

// Builds a fresh configuration that carries nothing but the test device ids.
void AdmobManager::AddTestDevicesList() {
    eng::AdRequestConfiguration configuration;
    configuration.testDeviceIds = {TestDeviceId, TestDeviceUuid, TestDeviceHashedId};
    eng::AdNetwork::SetRequestConfiguration(configuration);
}

// --- Consent ------------------------------------------------------------------------------------

void AdmobManager::OnConsentInfoUpdated(std::optional<eng::ConsentFormError> error) {
    // Without fresh consent information no form is attempted; the error is logged and the ads
    // carry on.
    if (error) {
        Log::Error(error->ToString());
        return;
    }
    // The answer does not gate the ads: the network was started already and every format loads
    // on request.
    eng::AdConsent::LoadAndShowFormIfRequired([](std::optional<eng::ConsentFormError> dismissError) {
        // The callback captures nothing, so it does not depend on the manager still being there
        // when the form is closed.
        if (dismissError) Log::Error(dismissError->ToString());
    });
}

// Runs the start-up consent path again from the beginning, ending in OnConsentInfoUpdated.
void AdmobManager::ShowPrivacyOptionsForm() {
    Log::Write("Showing privacy options form.");
    // Forgets the stored answer first. With an answer on record the form would not count as
    // required, and the user would see nothing.
    eng::AdConsent::Reset();
    eng::AdConsent::Update(ConsentRequestForThisDevice(), Guarded(&AdmobManager::OnConsentInfoUpdated));
}

// --- Interstitial -------------------------------------------------------------------------------

void AdmobManager::LoadInterstitialAd() {
    // The id is picked at every load, so a change of useTestAds takes effect with the next ad.
    const std::string id = PickId(&AdController::adMobInterstitialId, &AdController::adMobInterstitialTestId);
    // The manager holds one interstitial at a time; the old one is released before its replacement
    // is requested.
    if (_interstitialAd) DestroyInterstitialAd();
    Log::Write("Loading interstitial ad.");
    eng::InterstitialAd::Load(id, eng::AdRequest{}, Guarded(&AdmobManager::OnInterstitialLoaded));
}

// Handles three outcomes: an error, neither ad nor error, and an ad. The first two only log, so
// for an on-demand request the backdrop stays up until the timeout removes it.
void AdmobManager::OnInterstitialLoaded(std::shared_ptr<eng::InterstitialAd> ad, std::optional<eng::AdError> error) {
    if (error) {
        Post([text = error->ToString()] { Log::Error("Interstitial ad failed to load an ad with error : " + text); });
        return;
    }
    if (!ad) {
        Post([] { Log::Error("Unexpected error: Interstitial load event fired with null ad and null error."); });
        return;
    }
    Log::Write("Interstitial ad loaded with response : " + ResponseText(ad->GetResponseInfo()));
    // True while an on-demand request is waiting; CancelAdIfNotLoaded clears it, and an ad that
    // comes later is then stored without being shown.
    const bool showNow = loadAndShow;
    _interstitialAd = ad;
    isInterstitialLoaded = true;
    if (showNow && ad->CanShowAd()) {
        // The closure holds its own shared pointer, so the ad object still exists when the action
        // runs even if _interstitialAd has been replaced.
        Post([this, ad] {
            Log::Write("calling interstitial ad.");
            ad->Show();
            isInterstitialIsShowing = true;
        });
    }
    RegisterInterstitialEventHandlers(*ad);
}

// Entry point for screens. The slow path sets the label's text before making it visible, so an old
// message does not flash up.
void AdmobManager::LoadAndShowInterstitial() {
    // The flag means that an ad has arrived and has not opened yet. It may still be unshowable,
    // for instance expired, which ShowInterstitialAd checks.
    if (isInterstitialLoaded) {
        ShowInterstitialAd();
        return;
    }
    Log::Write("Ad not loaded, requesting ad");
    SetLabelText("Ad Break...");
    // Must be set before the load starts, since OnInterstitialLoaded reads it to decide whether to
    // show.
    loadAndShow = true;
    SetBackdropActive(true);
    SetLabelActive(true);
    LoadInterstitialAd();
    // The name has to match the one passed to CancelCalls in the event handlers; otherwise the
    // failure message would appear although the ad had opened.
    CallLater("CancelAdIfNotLoaded", LoadTimeout, [this] { CancelAdIfNotLoaded(); });
}

// Shows the held ad or logs an error; it does not raise the backdrop. With no ad marked as loaded,
// the error is all that happens.
void AdmobManager::ShowInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        std::shared_ptr<eng::InterstitialAd> ad = _interstitialAd;
        Post([this, ad] {
            Log::Write("calling interstitial ad.");
            ad->Show();
            isInterstitialIsShowing = true;
        });
        return;
    }
    Post([] { Log::Error("Interstitial ad is not ready yet."); });
    // Held but not showable (shown already, or expired): without a new load every later request
    // would end here for the rest of the run. The reload is silent, as the rewarded video's is.
    if (isInterstitialLoaded) Post([this] { LoadInterstitialAd(); });
}

// Destroys the ad, then drops the manager's reference. isInterstitialLoaded is left alone, so a
// request made before the next load finishes ends in ShowInterstitialAd's reload branch.
void AdmobManager::DestroyInterstitialAd() {
    if (!_interstitialAd) return;
    Log::Write("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void AdmobManager::LogInterstitialResponseInfo() {
    if (_interstitialAd) Log::Write(ResponseText(_interstitialAd->GetResponseInfo()));
}

// Withdraws the request but not the load itself. With the 5-second limit, an ad that arrives after
// 7 seconds is kept and marked as loaded, and the next request shows it at once.
void AdmobManager::CancelAdIfNotLoaded() {
    loadAndShow = false;
    ShowAdFailedReason("Ad Failed...");
}

// Shared by both formats. The backdrop goes at once so that the screen is usable again, while the
// label, already visible from the request, stays for FailedReasonSeconds to be read.
void AdmobManager::ShowAdFailedReason(const std::string& reason) {
    SetBackdropActive(false);
    SetLabelText(reason);
    Log::Write(reason);
    CallLater("DisableAdLoadStatus", FailedReasonSeconds, [this] { DisableAdLoadStatus(); });
}

void AdmobManager::DisableAdLoadStatus() { SetLabelActive(false); }

// Clears the showing flag and reports nothing, whatever the name suggests; it runs a short delay
// after the ad closes.
void AdmobManager::IsInterstitialShown() { isInterstitialIsShowing = false; }

// Subscribes once per loaded ad. The handlers capture a reference rather than this, because the ad
// can still raise events after the manager is gone.
void AdmobManager::RegisterInterstitialEventHandlers(eng::InterstitialAd& ad) {
    const eng::Ref<AdmobManager> self(this);
    ad.Paid.Subscribe([self](eng::AdPayment paid) {
        PostTo(self, [paid](AdmobManager&) {
            Log::Write("Interstitial ad paid " + std::to_string(paid.value) + " " + paid.currencyCode + ".");
        });
    });
    ad.ImpressionRecorded.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("Interstitial ad recorded an impression."); }); });
    ad.Clicked.Subscribe([self] { PostTo(self, [](AdmobManager&) { Log::Write("Interstitial ad was clicked."); }); });
    ad.FullScreenContentOpened.Subscribe([self] {
        PostTo(self, [](AdmobManager& m) {
            Log::Write("Interstitial ad full screen content opened.");
            // An opened ad is used up, so from here on a new request goes down the load path.
            m.isInterstitialLoaded = false;
            // The ad made it in time: the timeout is withdrawn and the waiting interface cleared
            // away.
            m.CancelCalls("CancelAdIfNotLoaded");
            m.SetBackdropActive(false);
            m.SetLabelActive(false);
        });
    });
    ad.FullScreenContentClosed.Subscribe([self] {
        PostTo(self, [](AdmobManager& m) {
            Log::Write("Interstitial ad full screen content closed.");
            // isInterstitialIsShowing stays true for InterstitialShownDelay after closing, so code
            // that reads it still sees the ad as present just after the app is back.
            m.CallLater("IsInterstitialShown", InterstitialShownDelay, [&m] { m.IsInterstitialShown(); });
        });
    });
    // isInterstitialIsShowing stays set until some later interstitial closes.
    ad.FailedToOpenFullScreenContent.Subscribe([self](eng::AdError error) {
        PostTo(self, [text = error.ToString()](AdmobManager& m) {
            Log::Error("Interstitial ad failed to open full screen content with error : " + text);
            // The ad could not be shown, so it no longer counts as loaded and the next request
            // fetches a new one.
            m.isInterstitialLoaded = false;
            m.CancelCalls("CancelAdIfNotLoaded");
            m.SetBackdropActive(false);
            m.SetLabelActive(false);
        });
    });
}

// --- Rewarded video -----------------------------------------------------------------------------

void AdmobManager::LoadRewardAd() {
    // Follows the interstitial's load step for step, with its own id pair and its own held ad.
    const std::string id = PickId(&AdController::adMobRewardId, &AdController::adMobRewardTestId);
    if (_rewardedAd) DestroyRewardAd();
    Log::Write("Loading rewarded ad.");
    eng::RewardedVideoAd::Load(id, eng::AdRequest{}, Guarded(&AdmobManager::OnRewardedLoaded));
}

// As with the interstitial, a failed load is only logged, and an on-demand request is left for the
// timeout to end.
void AdmobManager::OnRewardedLoaded(std::shared_ptr<eng::RewardedVideoAd> ad, std::optional<eng::AdError> error) {
    if (error) {
        Post([text = error->ToString()] { Log::Error("Rewarded ad failed to load an ad with error : " + text); });
        return;
    }
    if (!ad) {
        Post([] { Log::Error("Unexpected error: Rewarded load event fired with null ad and null error."); });
        return;
    }
    Log::Write("Rewarded ad loaded with response : " + ResponseText(ad->GetResponseInfo()));
    const bool showNow = loadAndShowReward;
    _rewardedAd = ad;
    isRewardLoaded = true;
    if (showNow && ad->CanShowAd()) {
        // At once, not posted: the video starts in the frame it arrives.
        Log::Write("Showing rewarded ad.");
        // Set before Show, so that the flag is already true for anything the call triggers.
        isRewardAdIsShowing = true;
        ad->Show(Guarded(&AdmobManager::OnUserEarnedReward));
    }
    RegisterRewardedEventHandlers(*ad);
}

// The rewarded twin of LoadAndShowInterstitial. It has its own flag and its own named timeout, but
// writes to the same label and backdrop.
void AdmobManager::LoadAndShowRewardVideo() {
    if (isRewardLoaded) {
        ShowRewardAd();
        return;
    }
    Log::Write("Ad not loaded, requesting reward ad");
    SetLabelText("Ad Break...");
    loadAndShowReward = true;
    SetBackdropActive(true);
    SetLabelActive(true);
    LoadRewardAd();
    CallLater("CancelRewardIfNotLoaded", LoadTimeout, [this] { CancelRewardIfNotLoaded(); });
}

// Shows directly instead of posting. Unlike the interstitial, it reloads whenever the ad is
// unusable, without looking at the loaded flag.
void AdmobManager::ShowRewardAd() {
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        Log::Write("Showing rewarded ad.");
        isRewardAdIsShowing = true;
        _rewardedAd->Show(Guarded(&AdmobManager::OnUserEarnedReward));
        return;
    }
    Log::Error("Rewarded ad is not ready yet.");
    // A silent reload: no backdrop, no timeout, and loadAndShowReward keeps its value.
    Post([this] { LoadRewardAd(); });
}

// Leaves isRewardLoaded set; a request made before the next load finishes then goes to
// ShowRewardAd, finds no ad and reloads.
void AdmobManager::DestroyRewardAd() {
    if (!_rewardedAd) return;
    Log::Write("Destroying rewarded ad.");
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdmobManager::LogRewardResponseInfo() {
    if (_rewardedAd) Log::Write(ResponseText(_rewardedAd->GetResponseInfo()));
}

// A video that arrives after this is stored, not shown, and waits for the next request.
void AdmobManager::CancelRewardIfNotLoaded() {
    loadAndShowReward = false;
    ShowAdFailedReason("Failed reward...");
}

// Clears the flag, like IsInterstitialShown; RewardShownDelay passes between the video's closing
// and this call.
void AdmobManager::IsRewardShown() { isRewardAdIsShowing = false; }

// The one place where a watched video turns into a payout; closing the video does not grant
// anything by itself.
void AdmobManager::OnUserEarnedReward(const eng::AdReward& reward) {
    // Amount and type are copied because the action runs later, when the reward passed by
    // reference may no longer exist.
    Post([amount = reward.amount, type = reward.type] {
        Log::Write("Rewarded ad granted a reward: " + NumberText(amount) + " " + type);
        Log::Write("***rewarded successfully...");
        // The network's amount and type are just logged and not handed on. Without a live
        // CallBacksController the reward ends at the log.
        if (CallBacksController* callbacks = CallBacksController::instance.Get()) callbacks->CallBackVideoWatched();
    });
}

// Differs from the interstitial in when it tidies up: the loaded flag, timeout and backdrop are
// dealt with on closing, not on opening.
void AdmobManager::RegisterRewardedEventHandlers(eng::RewardedVideoAd& ad) {
    const eng::Ref<AdmobManager> self(this);
    ad.Paid.Subscribe([self](eng::AdPayment paid) {
        PostTo(self, [paid](AdmobManager&) {
            Log::Write("Rewarded ad paid " + std::to_string(paid.value) + " " + paid.currencyCode + ".");
        });
    });
    ad.ImpressionRecorded.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("Rewarded ad recorded an impression."); }); });
    ad.Clicked.Subscribe([self] { PostTo(self, [](AdmobManager&) { Log::Write("Rewarded ad was clicked."); }); });
    // The backdrop and the label stay up under the video until it closes.
    ad.FullScreenContentOpened.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("Rewarded ad full screen content opened."); }); });
    ad.FullScreenContentClosed.Subscribe([self] {
        PostTo(self, [](AdmobManager& m) {
            Log::Write("Rewarded ad full screen content closed.");
            m.CallLater("IsRewardShown", RewardShownDelay, [&m] { m.IsRewardShown(); });
            // The video is used up, so the next request loads a new one.
            m.isRewardLoaded = false;
            m.CancelCalls("CancelRewardIfNotLoaded");
            m.SetBackdropActive(false);
            m.SetLabelActive(false);
        });
    });
    // isRewardLoaded and isRewardAdIsShowing keep their values: the next request finds the ad
    // unshowable and reloads.
    ad.FailedToOpenFullScreenContent.Subscribe([self](eng::AdError error) {
        PostTo(self, [text = error.ToString()](AdmobManager& m) {
            Log::Error("Rewarded ad failed to open full screen content with error : " + text);
            m.CancelCalls("CancelRewardIfNotLoaded");
            // Takes the waiting interface down at once, since a video that failed to open may
            // bring no closing event to do it.
            m.SetBackdropActive(false);
            m.SetLabelActive(false);
        });
    });
}

// Registers the banner, app-open and rewarded-interstitial operations along with the ones above.
// loadAndShow and loadAndShowReward are scene fields too: a scene that sets one to true makes even
// a plain load show its ad on arrival.
void AdmobManager::Describe(eng::TypeBuilder<AdmobManager> type) {
    type.Field("adController", &AdmobManager::adController)
        .Field("_privacyButton", &AdmobManager::_privacyButton)
        .Field("loadAndShow", &AdmobManager::loadAndShow)
        .Field("loadAndShowReward", &AdmobManager::loadAndShowReward)
        .Operation("InitializeGoogleMobileAds", &AdmobManager::InitializeGoogleMobileAds)
        .Operation("ShowPrivacyOptionsForm", &AdmobManager::ShowPrivacyOptionsForm)
        .Operation("LoadInterstitialAd", &AdmobManager::LoadInterstitialAd)
        .Operation("LoadAndShowInterstitial", &AdmobManager::LoadAndShowInterstitial)
        .Operation("ShowInterstitialAd", &AdmobManager::ShowInterstitialAd)
        .Operation("DestroyInterstitialAd", &AdmobManager::DestroyInterstitialAd)
        .Operation("LogInterstitialResponseInfo", &AdmobManager::LogInterstitialResponseInfo)
        .Operation("LoadRewardAd", &AdmobManager::LoadRewardAd)
        .Operation("LoadAndShowRewardVideo", &AdmobManager::LoadAndShowRewardVideo)
        .Operation("ShowRewardAd", &AdmobManager::ShowRewardAd)
        .Operation("DestroyRewardAd", &AdmobManager::DestroyRewardAd)
        .Operation("LogRewardResponseInfo", &AdmobManager::LogRewardResponseInfo)
        .Operation("CreateBannerView", &AdmobManager::CreateBannerView)
        .Operation("LoadBannerAd", &AdmobManager::LoadBannerAd)
        .Operation("ShowBanner", &AdmobManager::ShowBanner)
        .Operation("ShowBannerAd", &AdmobManager::ShowBannerAd)
        .Operation("HideBannerAd", &AdmobManager::HideBannerAd)
        .Operation("DestroyBannerAd", &AdmobManager::DestroyBannerAd)
        .Operation("LogBannerResponseInfo", &AdmobManager::LogBannerResponseInfo)
        .Operation("CreateMediumBannerView", &AdmobManager::CreateMediumBannerView)
        .Operation("LoadMediumBannerAd", &AdmobManager::LoadMediumBannerAd)
        .Operation("ShowMediumBanner", &AdmobManager::ShowMediumBanner)
        .Operation("ShowMediumBannerAd", &AdmobManager::ShowMediumBannerAd)
        .Operation("HideMediumBannerAd", &AdmobManager::HideMediumBannerAd)
        .Operation("DestroyMediumBannerAd", &AdmobManager::DestroyMediumBannerAd)
        .Operation("LogMediumBannerResponseInfo", &AdmobManager::LogMediumBannerResponseInfo)
        .Operation("CreateTopRightBannerView", &AdmobManager::CreateTopRightBannerView)
        .Operation("LoadTopRightBannerAd", &AdmobManager::LoadTopRightBannerAd)
        .Operation("ShowTopRightBanner", &AdmobManager::ShowTopRightBanner)
        .Operation("ShowTopRightBannerAd", &AdmobManager::ShowTopRightBannerAd)
        .Operation("HideTopRightBannerAd", &AdmobManager::HideTopRightBannerAd)
        .Operation("DestroyTopRightBannerAd", &AdmobManager::DestroyTopRightBannerAd)
        .Operation("LogTopRightBannerResponseInfo", &AdmobManager::LogTopRightBannerResponseInfo)
        .Operation("RequestAdaptiveBanner", &AdmobManager::RequestAdaptiveBanner)
        .Operation("HideAdaptiveBanner", &AdmobManager::HideAdaptiveBanner)
        .Operation("DestroyAdaptiveBanner", &AdmobManager::DestroyAdaptiveBanner)
        .Operation("LoadCollapsiveBannerAd", &AdmobManager::LoadCollapsiveBannerAd)
        .Operation("DestroyCollapsibleBannerAds", &AdmobManager::DestroyCollapsibleBannerAds)
        .Operation("LoadAppOpenAd", &AdmobManager::LoadAppOpenAd)
        .Operation("ShowAppOpenAd", &AdmobManager::ShowAppOpenAd)
        .Operation("DestroyAppOpenAd", &AdmobManager::DestroyAppOpenAd)
        .Operation("LogResponseInfo", &AdmobManager::LogResponseInfo)
        .Operation("LoadRewardedInterstitialAd", &AdmobManager::LoadRewardedInterstitialAd)
        .Operation("ShowRewardedInterstitialAd", &AdmobManager::ShowRewardedInterstitialAd)
        .Operation("DestroyRewardedInterstitialAd", &AdmobManager::DestroyRewardedInterstitialAd)
        .Operation("LogResponseRewardedInterstitialInfo", &AdmobManager::LogResponseRewardedInterstitialInfo);
}

}  // namespace game
