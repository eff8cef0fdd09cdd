// The corner volume at the user's end (x = -55): the computer's corner, or the user's goal kick.
#pragma once

#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/CornerVolume.h"
#include "game/restarts/RestartLineup.h"

namespace game {

class PCornerTriggerController final : public CornerVolume {
protected:
    End ThisEnd() const override { return {-GoalLineX, tags::Player, "PlayerGolie", "PlayerGolieKick"}; }
    void RaiseCorner() const override { GameManager::SharedObject().OpponentGotCornerKick = true; }
    void RaiseMissedGoal() const override { GameManager::SharedObject().OpponentMissedGoal = true; }
};

}  // namespace game
