// Kick-off positioning of the computer's striker.
#include "game/team/OpponentPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/ai/AI_Striker.h"
#include "game/core/GameManager.h"
#include "game/team/PlayerPosition.h"

namespace game {

void OpponentPosition::OnFirstFrame() {
    if (InitialPositonTransform) {
        playerScript = InitialPositonTransform->GetComponent<AI_Striker>();
        InitialPosition = InitialPositonTransform->transform.Position();
    }
    if (SecondaryPositonTransform) SecondaryPosition = SecondaryPositonTransform->transform.Position();
}

void OpponentPosition::OnPhysicsStep() {
    GameManager& manager = GameManager::SharedObject();
    if (playerScript) playerScript->InitialPosition = PlayerPosition::PlayerTurn ? InitialPosition : SecondaryPosition;
    if (PlayerPosition::PlayerTurn) return;
    // Not only at a kick-off: whenever the computer kicks off next and this striker stands at the
    // spot, play is (re)opened, also in the middle of a stoppage of another kind.
    if (eng::Distance(GetTransform().Position(), SecondaryPosition) < KickOffReach && !manager.OneGoalMatch) {
        eng::Log::Error("call game ready true");
        manager.IsGameReady = true;
    }
}

void OpponentPosition::Describe(eng::TypeBuilder<OpponentPosition> type) {
    type.Field("InitialPositonTransform", &OpponentPosition::InitialPositonTransform)
        .Field("SecondaryPositonTransform", &OpponentPosition::SecondaryPositonTransform);
}

}  // namespace game
