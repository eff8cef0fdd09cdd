// The computer's keeper takes the goal kick.
#include "game/restarts/OpponentGoalMissTrigger.h"

#include "engine/core/World.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"

namespace game {

// Finds the computer's keeper as the first object in the world with an OpponentGolie, or null when
// there is none, and starts its goal kick by switching the guarding behaviour off before the
// kicking one on.
eng::GameObject* OpponentGoalMissTrigger::FindKeeper() const {
    auto keepers = Owner().GetWorld().FindAllComponents<OpponentGolie>();
    return keepers.empty() ? nullptr : &keepers.front()->Owner();
}

void OpponentGoalMissTrigger::StartGoalKick(eng::GameObject& keeper) {
    if (auto* k = keeper.GetComponent<OpponentGolie>()) k->SetEnabled(false);
    if (auto* kick = keeper.GetComponent<OpponentGolieKick>()) kick->SetEnabled(true);
}

}  // namespace game
