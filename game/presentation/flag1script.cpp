// The user's flag, from the shared match state or the first team of the list.
#include "game/presentation/flag1script.h"

#include "game/core/GameManager.h"
#include "game/presentation/ScoreBarFlags.h"

namespace game {

void flag1script::OnFirstFrame() {
    const GameManager& manager = GameManager::SharedObject();
    ShowSideFlag(Owner(), "playerteamflag", manager.playerTeamFlag, manager.PlayerTeamFlagSprite, 0);
}

}  // namespace game
