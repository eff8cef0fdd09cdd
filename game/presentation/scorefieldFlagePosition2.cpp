// The computer's flag takes the side the user's flag leaves.
#include "game/presentation/scorefieldFlagePosition2.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/presentation/ScoreBarFlags.h"
#include "game/presentation/scoreFieldFlagePosition.h"

namespace game {

void scorefieldFlagePosition2::OnFrame() {
    const bool firstHalf = GameManager::SharedObject().IsFirstHalf;
    SetLocalX(Owner(), firstHalf ? scoreFieldFlagePosition::RightX : scoreFieldFlagePosition::LeftX);
}

}  // namespace game
