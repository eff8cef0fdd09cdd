// The main menu's buttons and switches.
#include "game/flow/menus/MenuPageHandler.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Interface.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/menus/RateManager.h"
#include "game/flow/menus/StoreLinks.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AdController.h"

namespace game {

// Keeps the menu's pictures and labels in step with settings held elsewhere: the sound flags in
// AudioManager and the scale in RenderScale. A click changes the setting, saves it and then calls
// the matching Show method, which reads the setting back, so the change must come first. Open runs
// the same Show methods to bring the page up to date on creation.
eng::Ref<MenuPageHandler> MenuPageHandler::Instance;

namespace {
// An empty reference is skipped, so a scene may leave out any of these objects.
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void MenuPageHandler::OnCreated() {
    Instance = this;
    Show(settingsPage, false);
    Open();
    // AdController is looked up when the delay ends, not now, so one created in the meantime is
    // still found.
    CallLater("ShowBannerAd", BannerDelay, [] {
        if (AdController* ads = AdController::instance.Get()) ads->ShowBannerAd();
    });
}

// More than a redraw: ShowMusicSwitch also starts or stops the music to match its flag.
void MenuPageHandler::Open() {
    ShowMusicSwitch();
    ShowSFXSwitch();
    ShowRenderScale();
}

void MenuPageHandler::ShowRenderScale() {
    if (eng::GameObject* o = renderScaleLabel.Get())
        if (auto* text = o->GetComponent<eng::UIText>()) text->text = std::to_string(eng::RenderScale::Percent()) + "%";
}

void MenuPageHandler::RenderScaleClick() {
    const int current = eng::RenderScale::Percent();
    // The first listed step below the current scale is taken, and the first step of all when none
    // is lower. If the steps were 100, 75 and 50, a scale of 80 would go to 75 and 50 would wrap
    // to 100. The loop finds the next lower step only while the list runs from high to low.
    int next = RenderScaleSteps[0];
    for (int step : RenderScaleSteps)
        if (step < current) {
            next = step;
            break;
        }
    eng::RenderScale::SetPercent(next);
    eng::Prefs::SetInt(eng::RenderScale::PrefKey, next);
    eng::Prefs::Save();
    ShowRenderScale();
}

// Both pictures go first, so a switch never shows on and off together.
void MenuPageHandler::ShowMusicSwitch() {
    Show(MusicOn, false);
    Show(MusicOff, false);
    if (AudioManager::isMusicOn) {
        AudioManager::PlayBackgroundMusic();
        Show(MusicOn, true);
    } else {
        AudioManager::StopBackgroundMusic();
        Show(MusicOff, true);
    }
}

void MenuPageHandler::ShowSFXSwitch() {
    Show(SFXOn, false);
    Show(SFXOff, false);
    // Only the picture changes here; unlike the music switch, nothing is started or stopped.
    Show(AudioManager::isSFXOn ? SFXOn : SFXOff, true);
}

void MenuPageHandler::OnSettingsClick() {
    // The ad is optional: without an AdController the page still opens.
    if (AdController* ads = AdController::instance.Get()) ads->ShowMediumBannerAd();
    Show(settingsPage, true);
}

void MenuPageHandler::OnSettingsClose() {
    if (AdController* ads = AdController::instance.Get()) {
        ads->ShowBannerAd();
        ads->HideMediumBannerAd();
    }
    Show(settingsPage, false);
}

void MenuPageHandler::PlayBtnClick() { eng::Scenes::Load(scenes::GameSelectionScene); }

void MenuPageHandler::MoreGamesBtnClick() { links::OpenStorePage(moreGamesUrl); }

// The rate link of the scene's RateManager wins when there is one, so the address is set in one
// place per scene.
void MenuPageHandler::RateClick() {
    // An empty address there counts as none, and so does a missing RateManager; both fall back to
    // this menu's appStoreUrl.
    const RateManager* rate = RateManager::instance.Get();
    links::OpenStorePage(rate && !rate->androidAppStoreUrl.empty() ? rate->androidAppStoreUrl : appStoreUrl);
}

// The flag must flip before ShowMusicSwitch, which reads it to choose both the picture and whether
// the music plays.
void MenuPageHandler::MusicCick() {
    AudioManager::isMusicOn = !AudioManager::isMusicOn;
    AudioManager::Save();
    ShowMusicSwitch();
}

void MenuPageHandler::SFXClick() {
    AudioManager::isSFXOn = !AudioManager::isSFXOn;
    AudioManager::Save();
    ShowSFXSwitch();
}

void MenuPageHandler::Describe(eng::TypeBuilder<MenuPageHandler> type) {
    type.Field("MusicOn", &MenuPageHandler::MusicOn)
        .Field("MusicOff", &MenuPageHandler::MusicOff)
        .Field("SFXOn", &MenuPageHandler::SFXOn)
        .Field("SFXOff", &MenuPageHandler::SFXOff)
        .Field("settingsPage", &MenuPageHandler::settingsPage)
        .Field("renderScaleLabel", &MenuPageHandler::renderScaleLabel)
        .Field("appStoreUrl", &MenuPageHandler::appStoreUrl)
        .Field("moreGamesUrl", &MenuPageHandler::moreGamesUrl)
        .Operation("Open", &MenuPageHandler::Open)
        .Operation("OnSettingsClick", &MenuPageHandler::OnSettingsClick)
        .Operation("OnSettingsClose", &MenuPageHandler::OnSettingsClose)
        .Operation("PlayBtnClick", &MenuPageHandler::PlayBtnClick)
        .Operation("MoreGamesBtnClick", &MenuPageHandler::MoreGamesBtnClick)
        .Operation("RateClick", &MenuPageHandler::RateClick)
        .Operation("MusicCick", &MenuPageHandler::MusicCick)
        .Operation("SFXClick", &MenuPageHandler::SFXClick)
        .Operation("RenderScaleClick", &MenuPageHandler::RenderScaleClick);
}

}  // namespace game
