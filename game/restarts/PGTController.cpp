// A goal for the computer: count it, celebrate, give the user the kick-off, reset the ball.
#include "game/restarts/PGTController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/restarts/GoalCeleberationManager.h"
#include "game/team/PlayerPosition.h"

namespace game {

// Turns the ball's entry into this volume into a goal for the computer. An entry that passes the
// checks closes play through IsGameReady, gives the user's side the turn, puts the ball back on
// its starting place and enables the kick-off player's PlayerPosition. That player is looked up in
// the first frame when the scene left it unset. OneGoalMatch then decides which operation is
// called after the delay.
void PGTController::OnFirstFrame() {
    GoalVolume::OnFirstFrame();
    // A volume placed apart from the team (another prefab) finds the kick-off player itself.
    if (!starterPlayer)
        if (auto found = Owner().GetWorld().FindAllComponents<PlayerPosition>(); !found.empty())
            starterPlayer = &found.front()->Owner();
}

void PGTController::OnTriggerEnter(eng::Collider& other) {
    if (!IsBall(other) || PlayIsOver()) return;
    const eng::Instant now = eng::Time::Stamp();
    // The limit itself still counts as a repeat: after a goal at 100 s an entry at 105 s is
    // dropped. A dropped entry leaves the stamp alone, so it does not lengthen the window.
    if (now - lastTriggerTime <= RepeatWindow) return;
    GameManager& manager = GameManager::SharedObject();

    HideActionButtons();
    GoalCeleberationManager::PlayCeleberation(1);
    if (BallScript* ball = ballScript.Get()) ball->isKicked = false;
    lastTriggerTime = now;
    manager.opponentTeamGoals += 1;
    manager.IsGameReady = false;
    PlayerPosition::PlayerTurn = true;
    if (BallScript* ball = ballScript.Get()) ball->PlaceOnInitialPositon();
    if (eng::GameObject* starter = starterPlayer.Get())
        if (PlayerPosition* kickOff = starter->GetComponent<PlayerPosition>()) kickOff->SetEnabled(true);
    AudioManager::PlayOnGoalRoar();
    eng::Log::Write(std::string("PGT Controller Finish is OneGoalMatch=") + Bool(manager.OneGoalMatch));
    CallLater(manager.OneGoalMatch ? "ShowFinishpage" : "showAd", AfterGoalDelay);
}

void PGTController::Describe(eng::TypeBuilder<PGTController> type) {
    GoalVolume::Describe(type);
    type.Field("starterPlayer", &PGTController::starterPlayer);
}

}  // namespace game
