// The computer's side of a corner, on each of the computer's midfielders (switched off until the
// midfielder hands over): the supporting midfielders line up in the box, and player1 takes the
// computer's corner at once, to one of them.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class AI_MidfielderScript;
class BallScript;

class OCornerKickHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OCornerKickHandler> type);
    eng::Ref<BallScript> ballScript;
    std::vector<eng::Ref<eng::GameObject>> players;
    eng::Ref<AI_MidfielderScript> playerScript;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player2;
    eng::Ref<eng::GameObject> player3;
    eng::Ref<eng::GameObject> player4;
    eng::Ref<eng::GameObject> FootBall;
    bool throwing = false;
    // As on the user's handler: found by name when the scene leaves them empty.
    eng::Ref<eng::GameObject> mCam;
    eng::Ref<eng::GameObject> sCam;

    // Picks a supporting midfielder and looks at it, waits 0.95 seconds, looks at it again (the
    // kicker's frames turned it back to the ball meanwhile) and kicks.
    eng::Sequence KickTheBall();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReturnToPlay();
};
