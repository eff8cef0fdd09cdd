// The computer's flag, from the shared match state or the second team of the list.
#include "game/presentation/flag2script.h"

#include "game/core/GameManager.h"
#include "game/presentation/ScoreBarFlags.h"

namespace game {

void flag2script::OnFirstFrame() {
    const GameManager& manager = GameManager::SharedObject();
    ShowSideFlag(Owner(), "flag2script", manager.opponentTeamFlag, manager.OpponentTeamFlagSprite, 1);
}

}  // namespace game
