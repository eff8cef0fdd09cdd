// The ad façade every screen asks for ads through. Callers always check that the instance
// exists; without one (a scene opened directly, or before the boot scene ran) no ad is asked for.
// It lives on the boot scene's object, which it keeps for the whole run, with the ad manager on
// the same object; it holds every ad-unit id, the test switch and the two pieces of ad interface
// that the manager drives, and it asks for an app-open ad whenever the app comes back.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"

namespace game {

class AdController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AdController> type);
    // Each production id and its test id start as the simulated network's sample unit of the format.
    static constexpr const char* SampleAppOpenId = "sim-sample/app-open";
    static constexpr const char* SampleInterstitialId = "sim-sample/interstitial";
    static constexpr const char* SampleRewardedInterstitialId = "sim-sample/rewarded-interstitial";
    static constexpr const char* SampleBannerId = "sim-sample/banner";
    static constexpr const char* SampleRewardId = "sim-sample/rewarded";
    static constexpr const char* SampleNativeId = "sim-sample/native";
    // Seconds after its first frame at which the façade loads build index 1.
    static constexpr float NextSceneDelay = 3.0f;

    // Process-wide: the live façade, set before its first frame and never cleared.
    static eng::Ref<AdController> instance;

    // Scene settings. The production ids and useTestAds are the game's ad settings: the scene's
    // values replace the defaults below, and the manager reads them when each load starts.
    eng::Ref<eng::GameObject> bgAdLoading;
    eng::Ref<eng::UIText> failedReason;
    std::string appOpenId = SampleAppOpenId;
    std::string adMobInterstitialId = SampleInterstitialId;
    std::string adMobRewardedInterstitialId = SampleRewardedInterstitialId;
    std::string adMobBannerId = SampleBannerId;
    std::string adMobMediumBannerId = SampleBannerId;
    std::string adMobAdaptiveBannerId = SampleBannerId;
    std::string adMobTopRightBannerId = SampleBannerId;
    std::string adMobCollapsibleBannerId = SampleBannerId;
    std::string adMobRewardId = SampleRewardId;
    std::string nativeAdId = SampleNativeId;
    bool useTestAds = true;
    std::string appOpenTestId = SampleAppOpenId;
    std::string adMobInterstitialTestId = SampleInterstitialId;
    std::string adMobRewardedInterstitialTestId = SampleRewardedInterstitialId;
    std::string adMobBannerTestId = SampleBannerId;
    std::string adMobMediumBannerTestId = SampleBannerId;
    std::string adMobAdaptiveBannerTestId = SampleBannerId;
    std::string adMobTopRightBannerTestId = SampleBannerId;
    std::string adMobCollapsibleBannerTestId = SampleBannerId;
    std::string adMobRewardTestId = SampleRewardId;
    std::string nativeAdTestId = SampleNativeId;

    // What the next completed rewarded video pays for; kept until the next ShowRewardAd.
    int rewardType = 0;

    // Each does nothing while there is no live ad manager; otherwise it hands on to exactly one
    // of the manager's operations.
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadAndShowInterstitial();
    void LoadRewardlAd();
    // Stores `count` in rewardType first, manager or not.
    void ShowRewardAd(int count);
    void LoadAndShowReward();
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void LoadMediumBannerAd();
    void ShowMediumBannerAd();
    void HideMediumBannerAd();
    void DestroyMediumBannerAd();
    void ShowTopRightBannerAd();
    void HideTopRightBannerAd();
    void LoadAdaptiveBannerAd();
    void HideAdaptiveBannerAd();
    void DestroyAdaptiveBannerAd();
    void LoadCollapsibleBannerAd();
    void RequestAppOpen();
    void ShowAppOpen();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    // The delayed call of the boot sequence: loads build index 1.
    void LoadSceneWithDelay();

protected:
    void OnFirstFrame() override;
    // The foreground rule: coming back asks for an app-open ad; both ways are logged.
    void OnApplicationPaused(bool paused) override;

private:
    void ShowAppOpenAd();
};

}  // namespace game
