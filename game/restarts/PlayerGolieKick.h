// The user's keeper's goal kick from (-48, 0, 0): play reopens the moment the ball is struck.
#pragma once

#include "game/restarts/GoalKick.h"

namespace game {

class PlayerGolieKick : public GoalKick {
public:
    PlayerGolieKick() : GoalKick(Rules{-1, 0.7f}) {}

protected:
    void AfterKick() override;
    // Enables PlayerGolie, then disables this.
    void HandBack() override;
};

}  // namespace game
