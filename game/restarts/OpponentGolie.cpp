// The computer's keeper hands a held ball to its goal kick.
#include "game/restarts/OpponentGolie.h"

#include "game/restarts/OpponentGolieKick.h"

namespace game {

void OpponentGolie::HandOverToGoalKick() {
    SetEnabled(false);
    if (OpponentGolieKick* kick = GetComponent<OpponentGolieKick>()) kick->SetEnabled(true);
}

}  // namespace game
