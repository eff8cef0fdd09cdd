// A headless game with the ads object of the boot scene, built in code: the façade, the ad
// manager and the reward callback on one persistent object, with the loading backdrop and the
// status label under it. The simulated services start fresh, answer nothing by themselves, and
// follow the profile the test gives.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/LocalClock.h"
#include "engine/services/Services.h"
#include "game/services/AdController.h"
#include "game/services/AdmobManager.h"
#include "game/services/CallBacksController.h"
#include "game/services/InAppUpdate.h"
#include "support/Harness.h"

using namespace game;

namespace game {

// Reads the manager's private state for the tests.
struct AdmobManagerInspector {
    static bool InterstitialShowing(const AdmobManager& m) { return m.isInterstitialIsShowing; }
    static bool RewardShowing(const AdmobManager& m) { return m.isRewardAdIsShowing; }
    static bool HoldsInterstitial(const AdmobManager& m) { return m._interstitialAd != nullptr; }
    static bool HoldsAppOpen(const AdmobManager& m) { return m._appOpenAd != nullptr; }
    static bool HoldsBanner(const AdmobManager& m) { return m._bannerView != nullptr; }
    static std::optional<bool> Initialized() { return AdmobManager::_isInitialized; }
    static eng::LocalClock::TimePoint ExpireTime(const AdmobManager& m) { return m._expireTime; }
    // A fresh run's statics, for a test binary run as one process.
    static void FreshRun() { AdmobManager::_isInitialized.reset(); }
};

}  // namespace game

namespace test {

// Loads answer after one second, always fill, ads may be closed after three seconds and a
// rewarded video lasts six.
inline eng::AdProfile QuickProfile() { return eng::AdProfile{}; }

struct AdsScene {
    static constexpr int BackdropLayer = 900;
    Harness h;
    AdController* ads = nullptr;
    AdmobManager* manager = nullptr;
    eng::GameObject* backdrop = nullptr;
    eng::UIText* label = nullptr;

    static HarnessOptions WithPrefs(const std::string& prefsPath) {
        HarnessOptions o;
        o.prefsPath = prefsPath;
        return o;
    }

    // With `answerConsent`, the first run's consent form is expected and agreed to. A non-empty
    // `prefsPath` keeps the store (and the consent and reminder files beside it) on disk.
    explicit AdsScene(const eng::AdProfile& profile = QuickProfile(), bool answerConsent = true,
                      const std::string& prefsPath = {})
        : h(WithPrefs(prefsPath)) {
        eng::Services::Reset();
        eng::Services::SetAutoRespond(false);
        eng::AdSimulation::SetProfile(profile);
        eng::LocalClock::Set(std::nullopt);
        AdmobManagerInspector::FreshRun();
        InAppUpdate::updateChecked = false;
        h.BuildScene("AdsBoot", [this](eng::World& w) { Build(w); });
        h.Step();
        // The tests stay on this scene: the boot hop to build index 1 is tested on its own.
        ads->CancelCalls("LoadSceneWithDelay");
        if (answerConsent) {
            EXPECT_TRUE(h.StepUntil([] { return eng::AdConsent::FormShowing(); }, 2)) << "a first run asks for consent";
            eng::AdConsent::Answer(true);
            h.Step(2);
        }
    }
    ~AdsScene() {
        eng::Services::Reset();
        eng::LocalClock::Set(std::nullopt);
    }

    void Build(eng::World& w) {
        eng::GameObject& root = w.CreateObject("Ads");
        eng::GameObject& loading = w.CreateObject("AdLoading", &root);
        loading.AddComponent<eng::UIImage>();
        // As the boot scene's backdrop: it takes every touch and key while it shows.
        loading.AddComponent<eng::UIModal>().layer = BackdropLayer;
        loading.SetActive(false);
        eng::GameObject& status = w.CreateObject("AdStatus", &root);
        label = &status.AddComponent<eng::UIText>();
        status.SetActive(false);
        backdrop = &loading;
        ads = &root.AddComponent<AdController>();
        ads->bgAdLoading = &loading;
        ads->failedReason = label;
        manager = &root.AddComponent<AdmobManager>();
        manager->adController = ads;
        root.AddComponent<CallBacksController>();
    }

    bool BackdropShown() const { return backdrop->ActiveSelf(); }
    bool LabelShown() const { return label->Owner().ActiveSelf(); }
    bool Showing(eng::AdFormat f) const { return eng::AdSimulation::ShowingFormat() == f; }
    bool NothingShowing() const { return !eng::AdSimulation::ShowingFormat().has_value(); }
    bool StepUntilShowing(eng::AdFormat f, double seconds = 3) {
        return h.StepUntil([&] { return Showing(f); }, seconds);
    }
    // The player waits until the close button is offered and presses it; a couple of frames let
    // the posted close handler run.
    void CloseAd() {
        ASSERT_TRUE(h.StepUntil([] { return eng::AdSimulation::CanClose(); }, 30));
        ASSERT_TRUE(eng::AdSimulation::PressClose());
        h.Step(2);
    }
    void Resume() {
        h.Engine().SetApplicationPaused(true);
        h.Engine().SetApplicationPaused(false);
    }
    int Errors(std::string_view line) const {
        int n = 0;
        for (const auto& e : h.Errors())
            if (e == line) ++n;
        return n;
    }
    bool ErrorStartsWith(std::string_view prefix) const {
        for (const auto& e : h.Errors())
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }
    bool LogStartsWith(std::string_view prefix) const {
        for (const auto& e : h.Log())
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

}  // namespace test
