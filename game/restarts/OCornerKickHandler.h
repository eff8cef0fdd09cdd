// The computer's side of a corner, on each of the computer's midfielders (switched off until the
// midfielder hands over): the supporting midfielders line up in the box, and player1 takes the
// computer's corner at once, to one of them.
#pragma once

#include "game/restarts/CornerKickHandler.h"

namespace game {

class AI_MidfielderScript;

class OCornerKickHandler : public CornerKickHandler {
public:
    OCornerKickHandler();

    eng::Ref<AI_MidfielderScript> playerScript;

protected:
    void OnFirstFrame() override;
    eng::Behaviour* SidePlayer() const override;
    // At once, the first frame behind the ball.
    bool StartsKick() override { return !throwing; }
    // Any of the three supporting midfielders, alike.
    eng::Ref<eng::GameObject> KickTarget() override;
};

}  // namespace game
