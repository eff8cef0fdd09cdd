// The user's flag follows the half.
#include "game/presentation/scoreFieldFlagePosition.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/presentation/ScoreBarFlags.h"

namespace game {

void scoreFieldFlagePosition::OnFrame() {
    SetLocalX(Owner(), GameManager::SharedObject().IsFirstHalf ? LeftX : RightX);
}

}  // namespace game
