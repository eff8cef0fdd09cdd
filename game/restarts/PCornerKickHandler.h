// The user's side of a corner, on each of the user's outfield players (switched off until the
// player hands over): the supporting players line up in the box, and player1 takes the user's
// corner from behind the ball, aiming by sliding sideways, kicking when the pass button is let go.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BallScript;
class Player;

class PCornerKickHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PCornerKickHandler> type);
    std::string passButton;
    std::string passButtonSel;
    bool passButtonPressed = false;
    eng::Rect passButtonRect;
    eng::Ref<BallScript> ballScript;
    std::vector<eng::Ref<eng::GameObject>> players;
    eng::Ref<Player> playerScript;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player2;
    eng::Ref<eng::GameObject> player3;
    eng::Ref<eng::GameObject> player4;
    eng::Ref<eng::GameObject> FootBall;
    bool throwing = false;
    // The main match camera and the corner camera (with a CameraFollow); found by the names
    // "Main Camera" and "CornerCamera" when the scene leaves them empty.
    eng::Ref<eng::GameObject> mCam;
    eng::Ref<eng::GameObject> sCam;

    // Waits 0.95 seconds, then kicks.
    eng::Sequence KickTheBall();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnInterface() override;

private:
    void Kicker();
    void ReturnToPlay();
};
