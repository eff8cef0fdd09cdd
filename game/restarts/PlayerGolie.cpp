// The user's keeper hands a held ball to its goal kick.
#include "game/restarts/PlayerGolie.h"

#include "game/restarts/PlayerGolieKick.h"

namespace game {

void PlayerGolie::HandOverToGoalKick() {
    SetEnabled(false);
    if (PlayerGolieKick* kick = GetComponent<PlayerGolieKick>()) kick->SetEnabled(true);
}

}  // namespace game
