// The ad, update and reminder components as scene files name them.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/services/AdController.h"
#include "game/services/AdmobManager.h"
#include "game/services/CallBacksController.h"
#include "game/services/InAppUpdate.h"
#include "game/services/Notifynow.h"
#include "game/services/PrivacyButtonState.h"
#include "game/services/ShowConsentForm.h"

namespace game {

using eng::ComponentRegistry;

void RegisterServiceComponents() {
    ComponentRegistry::Register<AdController>("AdController")
        .Field("bgAdLoading", &AdController::bgAdLoading)
        .Field("failedReason", &AdController::failedReason)
        .Field("appOpenId", &AdController::appOpenId)
        .Field("adMobInterstitialId", &AdController::adMobInterstitialId)
        .Field("adMobRewardedInterstitialId", &AdController::adMobRewardedInterstitialId)
        .Field("adMobBannerId", &AdController::adMobBannerId)
        .Field("adMobMediumBannerId", &AdController::adMobMediumBannerId)
        .Field("adMobAdaptiveBannerId", &AdController::adMobAdaptiveBannerId)
        .Field("adMobTopRightBannerId", &AdController::adMobTopRightBannerId)
        .Field("adMobCollapsibleBannerId", &AdController::adMobCollapsibleBannerId)
        .Field("adMobRewardId", &AdController::adMobRewardId)
        .Field("nativeAdId", &AdController::nativeAdId)
        .Field("useTestAds", &AdController::useTestAds)
        .Field("appOpenTestId", &AdController::appOpenTestId)
        .Field("adMobInterstitialTestId", &AdController::adMobInterstitialTestId)
        .Field("adMobRewardedInterstitialTestId", &AdController::adMobRewardedInterstitialTestId)
        .Field("adMobBannerTestId", &AdController::adMobBannerTestId)
        .Field("adMobMediumBannerTestId", &AdController::adMobMediumBannerTestId)
        .Field("adMobAdaptiveBannerTestId", &AdController::adMobAdaptiveBannerTestId)
        .Field("adMobTopRightBannerTestId", &AdController::adMobTopRightBannerTestId)
        .Field("adMobCollapsibleBannerTestId", &AdController::adMobCollapsibleBannerTestId)
        .Field("adMobRewardTestId", &AdController::adMobRewardTestId)
        .Field("nativeAdTestId", &AdController::nativeAdTestId)
        .Field("rewardType", &AdController::rewardType)
        .Operation("LoadInterstitialAd", &AdController::LoadInterstitialAd)
        .Operation("ShowInterstitialAd", &AdController::ShowInterstitialAd)
        .Operation("LoadAndShowInterstitial", &AdController::LoadAndShowInterstitial)
        .Operation("LoadRewardlAd", &AdController::LoadRewardlAd)
        .Operation("LoadAndShowReward", &AdController::LoadAndShowReward)
        .Operation("LoadBannerAd", &AdController::LoadBannerAd)
        .Operation("ShowBannerAd", &AdController::ShowBannerAd)
        .Operation("HideBannerAd", &AdController::HideBannerAd)
        .Operation("DestroyBannerAd", &AdController::DestroyBannerAd)
        .Operation("LoadMediumBannerAd", &AdController::LoadMediumBannerAd)
        .Operation("ShowMediumBannerAd", &AdController::ShowMediumBannerAd)
        .Operation("HideMediumBannerAd", &AdController::HideMediumBannerAd)
        .Operation("DestroyMediumBannerAd", &AdController::DestroyMediumBannerAd)
        .Operation("ShowTopRightBannerAd", &AdController::ShowTopRightBannerAd)
        .Operation("HideTopRightBannerAd", &AdController::HideTopRightBannerAd)
        .Operation("LoadAdaptiveBannerAd", &AdController::LoadAdaptiveBannerAd)
        .Operation("HideAdaptiveBannerAd", &AdController::HideAdaptiveBannerAd)
        .Operation("DestroyAdaptiveBannerAd", &AdController::DestroyAdaptiveBannerAd)
        .Operation("LoadCollapsibleBannerAd", &AdController::LoadCollapsibleBannerAd)
        .Operation("RequestAppOpen", &AdController::RequestAppOpen)
        .Operation("ShowAppOpen", &AdController::ShowAppOpen)
        .Operation("LoadRewardedInterstitialAd", &AdController::LoadRewardedInterstitialAd)
        .Operation("ShowRewardedInterstitialAd", &AdController::ShowRewardedInterstitialAd)
        .Operation("LoadSceneWithDelay", &AdController::LoadSceneWithDelay);

    ComponentRegistry::Register<AdmobManager>("AdmobManager")
        .Field("adController", &AdmobManager::adController)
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

    ComponentRegistry::Register<CallBacksController>("CallBacksController")
        .Operation("CallBackVideoWatched", &CallBacksController::CallBackVideoWatched);

    ComponentRegistry::Register<ShowConsentForm>("ShowConsentForm")
        .Field("_privacyButton", &ShowConsentForm::_privacyButton)
        .Operation("ShowPrivacyOptionsForm", &ShowConsentForm::ShowPrivacyOptionsForm);

    ComponentRegistry::Register<PrivacyButtonState>("PrivacyButtonState")
        .Field("button", &PrivacyButtonState::button)
        .Field("face", &PrivacyButtonState::face)
        .Field("label", &PrivacyButtonState::label)
        .Field("disabledFace", &PrivacyButtonState::disabledFace)
        .Field("disabledLabel", &PrivacyButtonState::disabledLabel);

    ComponentRegistry::Register<InAppUpdate>("InAppUpdate")
        .Field("inAppStatus", &InAppUpdate::inAppStatus)
        .Operation("CheckUpdate", &InAppUpdate::CheckUpdate);

    ComponentRegistry::Register<Notifynow>("Notifynow")
        .Field("Allnotificaiontexts", &Notifynow::Allnotificaiontexts)
        .Field("AllTimervalueinhrs", &Notifynow::AllTimervalueinhrs);
}

}  // namespace game
