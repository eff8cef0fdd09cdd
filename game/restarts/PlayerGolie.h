// The user's goalkeeper, guarding the goal at the -x end.
#pragma once

#include "game/restarts/GoalKeeper.h"

namespace game {

class PlayerGolie : public GoalKeeper {
public:
    PlayerGolie() : GoalKeeper(Rules{-1, true, true, false}) {}

protected:
    // Enables PlayerGolieKick on the same object.
    void HandOverToGoalKick() override;
};

}  // namespace game
