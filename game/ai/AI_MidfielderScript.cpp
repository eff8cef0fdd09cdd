// The computer midfielder is the shared role in its own column (zones across the middle, a
// harder pass and a higher shot), and hands over to the throw-in and corner components.
#include "game/ai/AI_MidfielderScript.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

AI_MidfielderScript::AI_MidfielderScript()
    : AiRole(Role::Midfielder, midfielders,
             {&Position1Available, &Position2Available, &Position3Available, &Position4Available}) {}

void AI_MidfielderScript::HandOver(const char* handler) {
    SetEnabled(false);
    // Until the restarts exist on the object this only switches the midfielder off.
    if (auto* b = dynamic_cast<eng::Behaviour*>(Owner().GetComponentByName(handler))) b->SetEnabled(true);
}

void AI_MidfielderScript::OnRestart() {
    // A throw-in comes before a corner.
    const GameManager& manager = GameManager::SharedObject();
    HandOver(manager.OpponentMadeFoul || manager.PlayerMadeFoul ? ThrowInHandler : CornerHandler);
}

}  // namespace game
