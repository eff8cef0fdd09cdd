// The computer's goalkeeper, guarding the goal at the +x end. Unlike the user's keeper it runs
// out across the whole width, smothers whatever it cannot run at, and stands frozen while the
// user takes a corner or either side a throw-in.
#pragma once

#include "game/restarts/GoalKeeper.h"

namespace game {

class OpponentGolie : public GoalKeeper {
public:
    OpponentGolie() : GoalKeeper(Rules{1, false, false, true}) {}

protected:
    // Enables OpponentGolieKick on the same object.
    void HandOverToGoalKick() override;
};

}  // namespace game
