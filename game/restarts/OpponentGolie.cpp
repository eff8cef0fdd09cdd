// The computer's keeper hands a held ball to its goal kick.
#include "game/restarts/OpponentGolie.h"

#include "game/restarts/OpponentGolieKick.h"

void OpponentGolie::HandOverToGoalKick() {
    SetEnabled(false);
    if (OpponentGolieKick* kick = GetComponent<OpponentGolieKick>()) kick->SetEnabled(true);
}
