// The goal volumes' shared steps.
#include "game/restarts/GoalVolume.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/BallScript.h"
#include "game/core/InitGame.h"
#include "game/core/Tags.h"
#include "game/services/AdController.h"
#include "game/team/GameUIHandler.h"
#include "game/team/Player.h"

namespace game {

// Supplies the steps that the goal volumes of both ends build on: tests of what entered and
// whether play still counts, the clearing of the buttons, and the finish of a one-goal match. The
// finish runs in stages through delayed calls made by name. The ball script is looked up once here
// and stays empty if no object has the ball tag, so its users check it first.
void GoalVolume::OnFirstFrame() {
    if (eng::GameObject* ball = Owner().GetWorld().FindWithTag(tags::Ball))
        ballScript = ball->GetComponent<BallScript>();
}

bool GoalVolume::IsBall(const eng::Collider& other) const { return other.Owner().tag == tags::Ball; }

bool GoalVolume::PlayIsOver() { return Player::noControls; }

void GoalVolume::HideActionButtons() {
    GameUIHandler* ui = GameUIHandler::Instance.Get();
    if (!ui) return;
    // Each button is tested on its own, so one left unset does not keep the others on screen.
    for (eng::GameObject* b :
         {ui->SprintBtnObj.Get(), ui->PassBtnObj.Get(), ui->ShootBtnObj.Get(), ui->TackleBtnObj.Get()})
        if (b) b->SetActive(false);
}

void GoalVolume::ShowFinishpage() {
    eng::Log::Error("quickmatch finish call from PGT Controller");
    if (InitGame* game = InitGame::Instance.Get()) game->QuickMatchFinish();
    // The string has to match the operation name registered in Describe. When OGTController
    // schedules the finish 2 seconds after a counted goal, the ad follows at 2.5.
    CallLater("showAd", FinishAdDelay);
}

void GoalVolume::showAd() {
    if (AdController* ads = AdController::instance.Get()) ads->ShowInterstitialAd();
}

void GoalVolume::Describe(eng::TypeBuilder<GoalVolume> type) {
    type.Field("lastTriggerTime", &GoalVolume::lastTriggerTime)
        .Field("Golie", &GoalVolume::Golie)
        .Operation("ShowFinishpage", &GoalVolume::ShowFinishpage)
        .Operation("showAd", &GoalVolume::showAd);
}

}  // namespace game
