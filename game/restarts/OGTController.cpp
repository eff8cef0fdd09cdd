// A goal for the user: roar now, count it a moment later, celebrate, give the computer the
// kick-off and reopen play five seconds on.
#include "game/restarts/OGTController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/restarts/GoalCeleberationManager.h"
#include "game/team/PlayerPosition.h"

namespace game {

void OGTController::OnTriggerEnter(eng::Collider& other) {
    if (!IsBall(other) || PlayIsOver()) return;
    // Every entry roars and schedules its own count; the count itself absorbs repeats.
    AudioManager::PlayOnGoalRoar();
    CallLater("Reset", CountDelay);
}

void OGTController::Reset() {
    const eng::Instant now = eng::Time::Stamp();
    if (now - lastTriggerTime <= RepeatWindow || PlayIsOver()) return;
    GameManager& manager = GameManager::SharedObject();

    HideActionButtons();
    GoalCeleberationManager::PlayCeleberation(0);
    if (BallScript* ball = ballScript.Get()) ball->isKicked = false;
    lastTriggerTime = now;
    manager.playerTeamGoals += 1;
    manager.IsGameReady = false;
    PlayerPosition::PlayerTurn = false;
    eng::Log::Write(std::string("OGT Controller Finish is OneGoalMatch=") + Bool(manager.OneGoalMatch));
    if (manager.OneGoalMatch) {
        // The match is over: the ball stays in the net.
        CallLater("ShowFinishpage", AfterGoalDelay);
        return;
    }
    if (BallScript* ball = ballScript.Get()) ball->PlaceOnInitialPositon();
    CallLater("StartPlay", StartPlayDelay);
    CallLater("showAd", AfterGoalDelay);
}

void OGTController::StartPlay() {
    // The half may have ended in the five seconds since the goal.
    if (PlayIsOver()) return;
    eng::Log::Error("OGT startPlay");
    eng::Log::Error("call game ready true");
    GameManager::SharedObject().IsGameReady = true;
}

void OGTController::Describe(eng::TypeBuilder<OGTController> type) {
    GoalVolume::Describe(type);
    type.Operation("Reset", &OGTController::Reset).Operation("StartPlay", &OGTController::StartPlay);
}

}  // namespace game
