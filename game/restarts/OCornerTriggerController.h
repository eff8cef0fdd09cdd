// The corner volume at the computer's end (x = 55): the user's corner, or the computer's goal kick.
#pragma once

#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/CornerVolume.h"
#include "game/restarts/RestartLineup.h"

namespace game {

class OCornerTriggerController final : public CornerVolume {
protected:
    // Everyone but the user's team counts as defending here, a keeper's hand included.
    End ThisEnd() const override { return {GoalLineX, nullptr, "OpponentGolie", "OpponentGolieKick"}; }
    void RaiseCorner() const override { GameManager::SharedObject().PlayerGotCornerKick = true; }
    void RaiseMissedGoal() const override { GameManager::SharedObject().PlayerMissedGoal = true; }
};

}  // namespace game
