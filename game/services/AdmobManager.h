// The ad manager: the one component that talks to the ads network. It starts the network, runs
// the consent flow, and loads, shows and destroys every ad format: the interstitial and the
// rewarded video on demand, the five banners, the app-open ad and the rewarded interstitial.
// Screens reach it only through the façade (AdController), whose fields give it the ad-unit ids,
// the test switch, the loading backdrop and the status label. It lives on the façade's persistent
// object, so it and every ad it holds last for the whole run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/LocalClock.h"
#include "engine/ui/Interface.h"

namespace game {

class AdController;
struct AdmobManagerInspector;

class AdmobManager : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AdmobManager> type);
    // The hashed id of our own test device: the consent request's debug settings name it, and it
    // is the last of the three ids in the request configuration.
    static constexpr const char* TestDeviceHashedId = "5F2C8A1D9E4B7063A1C5D8E2F4B6A9C3";
    static constexpr const char* TestDeviceId = "0D41E7B29C8F4A6E13B5C7D9E2F4A6B8";
    static constexpr const char* TestDeviceUuid = "3f2a9c4e-7b1d-4e8a-9c6f-2d5b8e1a4c7f";
    // How long the on-demand shows wait for an ad, and how long a failure stays on the label.
    static constexpr float LoadTimeout = 5.0f;
    static constexpr float FailedReasonSeconds = 1.5f;
    // How long after a close the showing flags fall (they keep the app-open ad away).
    static constexpr float InterstitialShownDelay = 2.0f;
    static constexpr float RewardShownDelay = 1.0f;

    // Process-wide: the live manager, set before its first frame.
    static eng::Ref<AdmobManager> instance;
    // Set in the scene: the façade that gives the ids and the test switch.
    eng::Ref<AdController> adController;
    // Set in the scene; the manager never reads it.
    eng::Ref<eng::UIButton> _privacyButton;

    // The on-demand shows: show the ad the moment it is delivered. Only the 5-second timeout
    // clears them, so after one on-demand request every later delivery is shown on arrival.
    bool loadAndShow = false;
    bool loadAndShowReward = false;

    bool isInterstitialAdLoaded() const { return isInterstitialLoaded; }
    bool isRewardAdLoaded() const { return isRewardLoaded; }

    // Start-up of the network; a second call while it runs or after it finished does nothing.
    void InitializeGoogleMobileAds();
    // Forgets the consent answer and runs the consent flow again.
    void ShowPrivacyOptionsForm();

    // --- Interstitial ---
    void LoadInterstitialAd();
    void LoadAndShowInterstitial();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void LogInterstitialResponseInfo();

    // --- Rewarded video ---
    void LoadRewardAd();
    void LoadAndShowRewardVideo();
    void ShowRewardAd();
    void DestroyRewardAd();
    void LogRewardResponseInfo();

    // --- Banners ---
    void CreateBannerView();
    void LoadBannerAd();
    void ShowBanner();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void LogBannerResponseInfo();
    void CreateMediumBannerView();
    void LoadMediumBannerAd();
    void ShowMediumBanner();
    void ShowMediumBannerAd();
    void HideMediumBannerAd();
    void DestroyMediumBannerAd();
    void LogMediumBannerResponseInfo();
    void CreateTopRightBannerView();
    void LoadTopRightBannerAd();
    void ShowTopRightBanner();
    void ShowTopRightBannerAd();
    void HideTopRightBannerAd();
    void DestroyTopRightBannerAd();
    void LogTopRightBannerResponseInfo();
    void RequestAdaptiveBanner();
    void HideAdaptiveBanner();
    void DestroyAdaptiveBanner();
    // Each call puts one more collapsible view on screen.
    void LoadCollapsiveBannerAd();
    // Takes every collapsible view down again (nothing in the game calls it yet).
    void DestroyCollapsibleBannerAds();

    // --- App-open ad and rewarded interstitial ---
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    void LogResponseInfo();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void DestroyRewardedInterstitialAd();
    void LogResponseRewardedInterstitialInfo();

protected:
    void OnFirstFrame() override;

private:
    friend struct AdmobManagerInspector;

    // Start-up and consent.
    void OnInitializationComplete(std::optional<eng::AdInitializationStatus> status);
    void AddTestDevicesList();
    eng::ConsentRequest ConsentRequestForThisDevice() const;
    void OnConsentInfoUpdated(std::optional<eng::ConsentFormError> error);

    // The load steps, with what the network delivered.
    void OnInterstitialLoaded(std::shared_ptr<eng::InterstitialAd> ad, std::optional<eng::AdError> error);
    void OnRewardedLoaded(std::shared_ptr<eng::RewardedVideoAd> ad, std::optional<eng::AdError> error);
    void OnAppOpenLoaded(std::shared_ptr<eng::AppOpenAd> ad, std::optional<eng::AdError> error);
    void OnRewardedInterstitialLoaded(std::shared_ptr<eng::RewardedInterstitialAd> ad,
                                      std::optional<eng::AdError> error);
    void RegisterInterstitialEventHandlers(eng::InterstitialAd& ad);
    void RegisterRewardedEventHandlers(eng::RewardedVideoAd& ad);
    void RegisterAppOpenEventHandlers(eng::AppOpenAd& ad);
    void RegisterRewardedInterstitialEventHandlers(eng::RewardedInterstitialAd& ad);
    void ListenToBannerEvents(eng::BannerView& view);
    void ListenToMediumBannerEvents(eng::BannerView& view);
    void ListenToTopRightBannerEvents(eng::BannerView& view);
    void OnAdaptiveBannerAdLoaded();
    void OnAdaptiveBannerAdLoadFailed(const eng::AdError& error);
    // The reward step of the rewarded video.
    void OnUserEarnedReward(const eng::AdReward& reward);

    // The timers' steps.
    void CancelAdIfNotLoaded();
    void CancelRewardIfNotLoaded();
    void ShowAdFailedReason(const std::string& reason);
    void DisableAdLoadStatus();
    void IsInterstitialShown();
    void IsRewardShown();

    // The façade's settings and interface, read at each use.
    std::string PickId(std::string AdController::*production, std::string AdController::*test) const;
    void SetBackdropActive(bool active) const;
    void SetLabelActive(bool active) const;
    void SetLabelText(const std::string& text) const;

    // Hands `action` to the network's main-thread executor; it runs during the next frame, and
    // not at all if this manager has gone by then.
    void Post(std::function<void()> action);
    // The same for the network's event handlers, which hold the manager only by reference: it
    // may be gone by the time an event comes.
    static void PostTo(const eng::Ref<AdmobManager>& self, std::function<void(AdmobManager&)> action);
    // Wraps a network callback so that it reaches this manager only while it is alive.
    template <class... Args>
    std::function<void(Args...)> Guarded(void (AdmobManager::*step)(Args...)) {
        eng::Ref<AdmobManager> self(this);
        return [self, step](Args... args) {
            if (AdmobManager* m = self.Get()) (m->*step)(args...);
        };
    }

    // Process-wide start-up state: empty, not started; false, started and not finished; true, done.
    static std::optional<bool> _isInitialized;

    bool isInterstitialLoaded = false;
    bool isRewardLoaded = false;
    std::shared_ptr<eng::InterstitialAd> _interstitialAd;
    std::shared_ptr<eng::RewardedVideoAd> _rewardedAd;
    std::shared_ptr<eng::BannerView> _bannerView;
    std::shared_ptr<eng::BannerView> _mediumBannerView;
    std::shared_ptr<eng::BannerView> _adaptiveBannerView;
    std::shared_ptr<eng::BannerView> _topRightBannerView;
    // How long an app-open ad may be shown after its delivery.
    const std::chrono::hours TIMEOUT{4};
    eng::LocalClock::TimePoint _expireTime{};
    std::shared_ptr<eng::AppOpenAd> _appOpenAd;
    bool isInterstitialIsShowing = false;
    bool isRewardAdIsShowing = false;
    std::shared_ptr<eng::RewardedInterstitialAd> _rewardedInterstitialAd;
    // Every collapsible view made, so that they can be taken down; each call still adds one.
    std::vector<std::shared_ptr<eng::BannerView>> collapsibleBannerViews;
};

}  // namespace game
