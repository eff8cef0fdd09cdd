// The computer's side of a throw-in, on each of the computer's midfielders (switched off until
// the midfielder hands over): the supporting midfielders line up, and player1 takes the ball in
// its hand and throws it at once to one of them.
#pragma once

#include "game/restarts/ThrowInHandler.h"

namespace game {

class AI_MidfielderScript;

class OpponentFoulHandler : public ThrowInHandler {
public:
    // The thrower walks onto the throw-in point when it stands further off than this.
    static constexpr float OnTheSpot = 0.5f;

    OpponentFoulHandler();

    eng::Ref<AI_MidfielderScript> playerScript;

protected:
    void OnFirstFrame() override;
    eng::Behaviour* SidePlayer() const override;
    // Onto the throw-in point, and the throw starts at once.
    void Holding() override;
    // Any of the three supporting midfielders, alike.
    eng::Ref<eng::GameObject> ThrowTarget() override;
};

}  // namespace game
