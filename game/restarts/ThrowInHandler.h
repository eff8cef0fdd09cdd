// What the two throw-in handlers share: switched on in place of a side's player while a throw-in
// is pending, the side's supporting players line up, player1 takes the ball in its hand when its
// side throws, and once the flags are down every handler gives its player back.
// PlayerFoulHandler and OpponentFoulHandler are this behaviour for the user's side and the
// computer's.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/restarts/RestartLineup.h"

namespace game {

class BallScript;
class GameManager;

class ThrowInHandler : public eng::Behaviour {
public:
    // The scene fields both sides share; a side with more adds them after these.
    static void Describe(eng::TypeBuilder<ThrowInHandler> type);
    // The throw leaves this fast along the thrower's facing, this long after it starts.
    static constexpr float ThrowSpeed = 15.0f;
    static constexpr float WindUp = 0.56f;

    // Made active whenever a throw-in ends; found by name when the scene leaves them empty.
    eng::Ref<eng::GameObject> foulWall1;
    eng::Ref<eng::GameObject> foulWall2;
    eng::Ref<BallScript> ballScript;
    std::vector<eng::Ref<eng::GameObject>> players;
    // This player's hand: the ball sits in it until the throw. Found as the child "LeftHand"
    // when the scene leaves it empty.
    eng::Ref<eng::GameObject> LeftHand;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player2;
    eng::Ref<eng::GameObject> player3;
    eng::Ref<eng::GameObject> player4;
    eng::Ref<eng::GameObject> FootBall;
    bool throwing = false;

    // The throw: the thrower looks at its target (if the side picks one), 0.56 seconds later
    // looks at it again and the ball leaves along its facing, and the throw-in is over.
    // Starting it again while it runs does nothing.
    eng::Sequence ThrowTheBall();

protected:
    // What differs between the two sides.
    struct Rules {
        // The tag the side's players carry.
        std::string_view team;
        // The match flag that gives this side the throw (the other side made the foul).
        bool GameManager::*ourThrow = nullptr;
        // While the controls are off the handler only idles (the user's side).
        bool idleWithoutControls = false;
        // Where player2 to player4 stand.
        ThrowInSpots spots;
    };
    explicit ThrowInHandler(const Rules& rules) : rules_(rules) {}

    // The side's player component this handler stands in for, switched back on at the hand-back.
    virtual eng::Behaviour* SidePlayer() const = 0;
    // The moment the thrower takes the ball into its hand.
    virtual void TookBall() {}
    // Each frame the thrower holds the ball, its throwing pose set: whether and where it throws.
    virtual void Holding() = 0;
    // Whom the throw goes to; none: straight along the thrower's facing.
    virtual eng::Ref<eng::GameObject> ThrowTarget() { return nullptr; }

    bool IsThrower() const { return player1.Get() == &Owner(); }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Thrower();
    void ReturnToPlay();

    Rules rules_;
};

}  // namespace game
