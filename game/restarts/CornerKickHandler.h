// What the two corner handlers share: switched on in place of a side's player while a corner is
// pending, the side's supporting players line up in the box, player1 takes its side's corner from
// behind the ball with the view on the corner camera, and once the flags are down every handler
// gives its player and the view back.
// PCornerKickHandler and OCornerKickHandler are this behaviour for the user's side and the
// computer's.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class BallScript;
class GameManager;

class CornerKickHandler : public eng::Behaviour {
public:
    // The scene fields both sides share; a side with more adds them after these.
    static void Describe(eng::TypeBuilder<CornerKickHandler> type);

    eng::Ref<BallScript> ballScript;
    std::vector<eng::Ref<eng::GameObject>> players;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player2;
    eng::Ref<eng::GameObject> player3;
    eng::Ref<eng::GameObject> player4;
    eng::Ref<eng::GameObject> FootBall;
    // True from the start of the kick until the ball is away.
    bool throwing = false;
    // The main match camera and the corner camera (with a CameraFollow); found by the names
    // "Main Camera" and "CornerCamera" when the scene leaves them empty.
    eng::Ref<eng::GameObject> mCam;
    eng::Ref<eng::GameObject> sCam;

    // Looks at the kick's target (if the side picks one), waits 0.95 seconds, looks at it again
    // (the kicker's frames turned it back to the ball meanwhile) and kicks.
    eng::Sequence KickTheBall();

protected:
    // What differs between the two sides.
    struct Rules {
        // Where a supporting player stands: so far into the pitch from the corner's goal line, at z.
        struct Support {
            float intoPitch, z;
        };
        // The tag the side's players carry.
        std::string_view team;
        // The match flag that gives this side the corner.
        bool GameManager::*ourCorner = nullptr;
        // While the controls are off the handler only idles (the user's side).
        bool idleWithoutControls = false;
        // player2 to player4.
        std::array<Support, 3> support{};
        // The hand-back waits for the side's player to be switched off (the computer's side).
        bool handBackOnlyForSwitchedOffPlayer = false;
        // The hand-back lets go of the ball as well (the user's side).
        bool freeBallAtHandBack = false;
    };
    explicit CornerKickHandler(const Rules& rules) : rules_(rules) {}

    // The side's player component this handler stands in for, switched back on at the hand-back.
    virtual eng::Behaviour* SidePlayer() const = 0;
    // Each frame the kicker waits behind the ball: true when the kick starts now.
    virtual bool StartsKick() = 0;
    // Whom the kick goes to; none: along the kicker's facing.
    virtual eng::Ref<eng::GameObject> KickTarget() { return nullptr; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Kicker();
    void ReturnToPlay();

    Rules rules_;
};

}  // namespace game
