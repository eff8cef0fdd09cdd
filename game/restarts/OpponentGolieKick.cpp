// The computer's goal kick: its log lines, the delayed reopening of play, the hand-back at 0.6.
#include "game/restarts/OpponentGolieKick.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/restarts/OpponentGolie.h"
#include "game/team/Player.h"

namespace game {

void OpponentGolieKick::BeforeKick() {
    eng::Log::Write("----- start play before call checking onegoalmatch condition");
    eng::Log::Write(std::string("one goal match ?") + (GameManager::SharedObject().OneGoalMatch ? "True" : "False"));
}

void OpponentGolieKick::AfterKick() { CallLater("StartPlay", StartPlayDelay); }

void OpponentGolieKick::StartPlay() {
    // A one-goal match can be decided in the second between the kick and this call (the keeper
    // may have fetched the deciding goal out of its net): play stays over.
    if (Player::noControls) return;
    eng::Log::Write("----- start play");
    eng::Log::Error("call game ready true");
    GameManager::SharedObject().IsGameReady = true;
}

void OpponentGolieKick::HandBack() {
    SetEnabled(false);
    if (OpponentGolie* keeper = GetComponent<OpponentGolie>()) keeper->SetEnabled(true);
}

void OpponentGolieKick::Describe(eng::TypeBuilder<OpponentGolieKick> type) {
    GoalKick::Describe(type);
    type.Operation("StartPlay", &OpponentGolieKick::StartPlay);
}

}  // namespace game
