// The user's keeper takes the goal kick.
#include "game/restarts/PlayerGoalMissTrigger.h"

#include "engine/core/World.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"

namespace game {

// Finds the user's keeper as the first object in the world with a PlayerGolie, or null when there
// is none, and starts its goal kick by swapping the guarding behaviour for the kicking one.
eng::GameObject* PlayerGoalMissTrigger::FindKeeper() const {
    auto keepers = Owner().GetWorld().FindAllComponents<PlayerGolie>();
    return keepers.empty() ? nullptr : &keepers.front()->Owner();
}

void PlayerGoalMissTrigger::StartGoalKick(eng::GameObject& keeper) {
    if (auto* k = keeper.GetComponent<PlayerGolie>()) k->SetEnabled(false);
    if (auto* kick = keeper.GetComponent<PlayerGolieKick>()) kick->SetEnabled(true);
}

}  // namespace game
