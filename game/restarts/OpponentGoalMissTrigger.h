// The goal-miss volume at the computer's end (+x): a goal kick for the computer's keeper.
#pragma once

#include "game/restarts/GoalMissTrigger.h"

namespace game {

class OpponentGoalMissTrigger : public GoalMissTrigger {
protected:
    eng::GameObject* FindKeeper() const override;
    void StartGoalKick(eng::GameObject& keeper) override;
};

}  // namespace game
