// The computer's side of a throw-in, on each of the computer's midfielders (switched off until
// the midfielder hands over): the supporting midfielders line up, and player1 takes the ball in
// its hand and throws it at once to one of them.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class AI_MidfielderScript;
class BallScript;

class OpponentFoulHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OpponentFoulHandler> type);
    // The thrower walks onto the throw-in point when it stands further off than this.
    static constexpr float OnTheSpot = 0.5f;

    // Made active whenever a throw-in ends; found by name when the scene leaves them empty.
    eng::Ref<eng::GameObject> foulWall1;
    eng::Ref<eng::GameObject> foulWall2;
    eng::Ref<BallScript> ballScript;
    std::vector<eng::Ref<eng::GameObject>> players;
    // This midfielder's hand; the child "LeftHand" when the scene leaves it empty.
    eng::Ref<eng::GameObject> LeftHand;
    eng::Ref<AI_MidfielderScript> playerScript;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player2;
    eng::Ref<eng::GameObject> player3;
    eng::Ref<eng::GameObject> player4;
    eng::Ref<eng::GameObject> FootBall;
    bool throwing = false;

    // Picks a supporting midfielder, turns to it, and throws 0.56 seconds later.
    eng::Sequence ThrowTheBall();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Thrower();
    void ReturnToPlay();
};
