// The goal-miss volume at the user's end (-x): a goal kick for the user's keeper.
#pragma once

#include "game/restarts/GoalMissTrigger.h"

namespace game {

class PlayerGoalMissTrigger : public GoalMissTrigger {
protected:
    eng::GameObject* FindKeeper() const override;
    void StartGoalKick(eng::GameObject& keeper) override;
};

}  // namespace game
