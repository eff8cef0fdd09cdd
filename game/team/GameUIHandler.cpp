// The in-match controls' button records.
#include "game/team/GameUIHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/Tags.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/OtherDialoguesActive.h"
#include "game/presentation/PauseController.h"
#include "game/services/AdController.h"
#include "game/team/PlayerPosition.h"

namespace game {

// Turns button calls into flags, ad requests and scene changes. The action handlers store the
// pressed state for others to poll, while the pause, half-time and full-time handlers act at once.
// What the second half needs to know is kept outside this component, in GameManager, InitGame and
// PlayerPosition, and is written before the next scene is requested.
eng::Ref<GameUIHandler> GameUIHandler::Instance;
bool GameUIHandler::showDebug = false;

void GameUIHandler::OnCreated() {
    // A set PassBtnObj marks the handler that owns the action buttons. If the overlay's handler
    // comes first, the controls' one replaces it; if it comes second, Instance is alive and its
    // own PassBtnObj is empty, so nothing changes.
    if (!Instance || PassBtnObj) Instance = this;
    for (eng::UIText* readout : {JoystickX.Get(), JoystickY.Get()})
        if (readout) readout->Owner().SetActive(showDebug);
}

// A release clears the record but leaves FirstPassClick set, so a short tap still asks for the
// kick-off pass.
void GameUIHandler::PassBtnClick(bool IsPressed) {
    PassBtnPressed = IsPressed;
    // Play is stopped: this press is the kick-off pass, if the kick-off is ours.
    if (IsPressed && !GameManager::SharedObject().IsGameReady) PlayerPosition::FirstPassClick = true;
}

void GameUIHandler::SprintBtnClick(bool IsPressed) { SprintBtnPressed = IsPressed; }
void GameUIHandler::ShootBtnClick(bool IsPressed) { ShootBtnPressed = IsPressed; }
void GameUIHandler::TackleBtnClick(bool IsPressed) { TackleBtnPressed = IsPressed; }

void GameUIHandler::OnFirstFrame() {
    touchCancelled = true;
    // Without a main camera oda stays empty, and PauseBtnClick then behaves as if no dialog were
    // open.
    if (eng::GameObject* camera = Owner().GetWorld().Find(names::MainCamera))
        oda = camera->GetComponent<OtherDialoguesActive>();
}

void GameUIHandler::PauseBtnClick() {
    // The ad request comes before the dialog test, so a press while a dialog is open still asks
    // for an ad but does not open the panel.
    if (AdController* ads = AdController::instance.Get()) ads->ShowInterstitialAd();
    const OtherDialoguesActive* dialogs = oda.Get();
    if (dialogs && dialogs->isOtherDialogueActive) return;
    if (PauseController* panel = PauseController::Instance.Get()) panel->PauseClick();
}

void GameUIHandler::PlaySecondHalfBtnClick() {
    if (AdController* ads = AdController::instance.Get()) {
        ads->ShowBannerAd();
        ads->HideMediumBannerAd();
    }
    GameManager& manager = GameManager::SharedObject();
    InitGame::halfComplete = false;
    PlayerPosition::PlayerTurn = false;
    // The clock starts again from 0, so the time alone cannot tell the halves apart; IsFirstHalf
    // carries that.
    manager.GameTime = 0;
    manager.IsFirstHalf = false;
    eng::Scenes::Load(manager.isQuickMatch ? scenes::MatchScene : scenes::KickOffScene);
}

void GameUIHandler::FinishMenuBtnClick() {
    // Only the banner swap depends on the ad controller; the match is left with or without one.
    if (AdController* ads = AdController::instance.Get()) {
        ads->ShowBannerAd();
        ads->HideMediumBannerAd();
    }
    LeaveMatch();
}

void GameUIHandler::Showad() {
    if (AdController* ads = AdController::instance.Get()) ads->ShowInterstitialAd();
}

void GameUIHandler::Describe(eng::TypeBuilder<GameUIHandler> type) {
    type.Field("PassBtnObj", &GameUIHandler::PassBtnObj)
        .Field("SprintBtnObj", &GameUIHandler::SprintBtnObj)
        .Field("ShootBtnObj", &GameUIHandler::ShootBtnObj)
        .Field("TackleBtnObj", &GameUIHandler::TackleBtnObj)
        .Field("JoystickX", &GameUIHandler::JoystickX)
        .Field("JoystickY", &GameUIHandler::JoystickY)
        .Operation("PassBtnClick", &GameUIHandler::PassBtnClick)
        .Operation("SprintBtnClick", &GameUIHandler::SprintBtnClick)
        .Operation("ShootBtnClick", &GameUIHandler::ShootBtnClick)
        .Operation("TackleBtnClick", &GameUIHandler::TackleBtnClick)
        .Operation("PauseBtnClick", &GameUIHandler::PauseBtnClick)
        .Operation("PlaySecondHalfBtnClick", &GameUIHandler::PlaySecondHalfBtnClick)
        .Operation("FinishMenuBtnClick", &GameUIHandler::FinishMenuBtnClick)
        .Operation("Showad", &GameUIHandler::Showad);
}

}  // namespace game
