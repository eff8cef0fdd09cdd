// The façade's set-up, its foreground rule and its guarded hand-offs to the ad manager.
#include "game/services/AdController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/services/AdmobManager.h"

namespace game {

// Gives screens and scene files one set of names for ad requests and turns each into a single call
// on the live AdmobManager, with no queue or retry of its own, so a request made without a manager
// is dropped. The first frame publishes the object through instance, makes it outlast scene
// changes and schedules the move to build index 1. Data also flows the other way: the manager
// reaches the backdrop and label through instance and picks its ad-unit ids from the fields
// registered in Describe.
eng::Ref<AdController> AdController::instance;

namespace {
// The live manager, or null: every façade call is skipped without one.
AdmobManager* Manager() { return AdmobManager::instance.Get(); }
}  // namespace

void AdController::OnFirstFrame() {
    // Screens and the manager's backdrop and label helpers look the façade up here, so until this
    // line has run they find nothing and do nothing.
    instance = this;
    // The scene load scheduled next would otherwise take this object down, and with it the ad
    // manager that sits on the same object.
    Owner().GetWorld().MarkPersistent(Owner());
    // The load does not wait for ads: it comes 3 seconds from here whether or not the network or
    // the consent service has answered.
    CallLater("LoadSceneWithDelay", NextSceneDelay, [this] { LoadSceneWithDelay(); });
}

// Registered as an operation too, so a scene can trigger the load directly, without the delay.
void AdController::LoadSceneWithDelay() { eng::Scenes::Load(1); }

// Called with true when the app is paused and with false when it resumes; the false call asks for
// the ad before its log line is written.
void AdController::OnApplicationPaused(bool paused) {
    if (!paused) ShowAppOpenAd();
    // The std::string is needed because two plain character pointers cannot be joined with +.
    eng::Log::Write(std::string("On Application Pause ") + (paused ? "True" : "False"));
}

// Raises no backdrop and arms no timeout. Whether the ad shows on arrival depends on the manager's
// loadAndShow flag.
void AdController::LoadInterstitialAd() {
    if (AdmobManager* m = Manager()) m->LoadInterstitialAd();
}
void AdController::ShowInterstitialAd() {
    // Every screen's request goes through the on-demand show: at once if an ad is loaded, else
    // fetched behind the backdrop, or given up after 5 seconds.
    if (AdmobManager* m = Manager()) m->LoadAndShowInterstitial();
}
// Same manager call as ShowInterstitialAd. Both names are registered in Describe, so scenes may be
// bound to either one.
void AdController::LoadAndShowInterstitial() {
    if (AdmobManager* m = Manager()) m->LoadAndShowInterstitial();
}
void AdController::LoadRewardlAd() {
    if (AdmobManager* m = Manager()) m->LoadRewardAd();
}
// The count is stored before the manager is looked up, so it stays for a later video even if this
// request is dropped. It is left out of Describe, whose operations all take no argument.
void AdController::ShowRewardAd(int count) {
    rewardType = count;
    if (AdmobManager* m = Manager()) m->LoadAndShowRewardVideo();
}
// Leaves rewardType as it is: after ShowRewardAd(2), a video asked for here still runs with 2
// stored.
void AdController::LoadAndShowReward() {
    if (AdmobManager* m = Manager()) m->LoadAndShowRewardVideo();
}
void AdController::LoadBannerAd() {
    if (AdmobManager* m = Manager()) m->LoadBannerAd();
}
// The manager has both ShowBanner and ShowBannerAd; this goes to ShowBanner, and the medium and
// top-right versions follow the same pattern.
void AdController::ShowBannerAd() {
    if (AdmobManager* m = Manager()) m->ShowBanner();
}
void AdController::HideBannerAd() {
    if (AdmobManager* m = Manager()) m->HideBannerAd();
}
void AdController::DestroyBannerAd() {
    if (AdmobManager* m = Manager()) m->DestroyBannerAd();
}
void AdController::LoadMediumBannerAd() {
    if (AdmobManager* m = Manager()) m->LoadMediumBannerAd();
}
void AdController::ShowMediumBannerAd() {
    if (AdmobManager* m = Manager()) m->ShowMediumBanner();
}
void AdController::HideMediumBannerAd() {
    if (AdmobManager* m = Manager()) m->HideMediumBannerAd();
}
void AdController::DestroyMediumBannerAd() {
    if (AdmobManager* m = Manager()) m->DestroyMediumBannerAd();
}
// The façade offers show and hide for this banner but no load or destroy; those are operations on
// the manager itself.
void AdController::ShowTopRightBannerAd() {
    if (AdmobManager* m = Manager()) m->ShowTopRightBanner();
}
void AdController::HideTopRightBannerAd() {
    if (AdmobManager* m = Manager()) m->HideTopRightBannerAd();
}
// Load and show are not split for this format: the manager's registered operations are request,
// hide and destroy.
void AdController::LoadAdaptiveBannerAd() {
    if (AdmobManager* m = Manager()) m->RequestAdaptiveBanner();
}
void AdController::HideAdaptiveBannerAd() {
    if (AdmobManager* m = Manager()) m->HideAdaptiveBanner();
}
void AdController::DestroyAdaptiveBannerAd() {
    if (AdmobManager* m = Manager()) m->DestroyAdaptiveBanner();
}
// The manager spells this one LoadCollapsiveBannerAd. Its destroy call has no counterpart in the
// façade.
void AdController::LoadCollapsibleBannerAd() {
    if (AdmobManager* m = Manager()) m->LoadCollapsiveBannerAd();
}
// The private route taken on resume. ShowAppOpen is its public twin for scenes, so a change to one
// alone would make the two requests behave differently.
void AdController::ShowAppOpenAd() {
    if (AdmobManager* m = Manager()) m->ShowAppOpenAd();
}
// Asks for a load without showing. The manager also does this by itself once network start-up
// reports back.
void AdController::RequestAppOpen() {
    if (AdmobManager* m = Manager()) m->LoadAppOpenAd();
}
void AdController::ShowAppOpen() {
    if (AdmobManager* m = Manager()) m->ShowAppOpenAd();
}
// Loading and showing stay separate steps for this format; there is no combined call as for the
// interstitial and the rewarded video.
void AdController::LoadRewardedInterstitialAd() {
    if (AdmobManager* m = Manager()) m->LoadRewardedInterstitialAd();
}
void AdController::ShowRewardedInterstitialAd() {
    if (AdmobManager* m = Manager()) m->ShowRewardedInterstitialAd();
}

// Scene files refer to members by these strings, so a C++ member can be renamed as long as its
// string stays the same.
void AdController::Describe(eng::TypeBuilder<AdController> type) {
    type.Field("bgAdLoading", &AdController::bgAdLoading)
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
}

}  // namespace game
