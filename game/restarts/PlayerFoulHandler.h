// The user's side of a throw-in, on each of the user's outfield players (switched off until the
// player hands over): the supporting players line up, and player1 takes the ball in its hand,
// turns with the joystick and throws on the pass button, or by itself after 5 seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

class BallScript;
class Player;

class PlayerFoulHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PlayerFoulHandler> type);
    // The throw leaves this fast along the thrower's facing, this long after it starts.
    static constexpr float ThrowSpeed = 15.0f;
    static constexpr float WindUp = 0.56f;
    // Left alone this long with the ball, the thrower throws by itself.
    static constexpr eng::Duration AutoThrowSeconds{5.0};
    // Aiming: the stick past this turns the thrower this fast, within the arc below.
    static constexpr float StickThreshold = 0.2f;
    static constexpr float TurnDegreesPerSecond = 40.0f;
    // On the touchline at positive z the thrower faces -z (yaw 180) when it looks straight
    // across; the arc runs from yaw 120 to 230. At negative z the same arc is mirrored across
    // the halfway line: from -50 to 60 about yaw 0.
    static constexpr float ArcLow = 120.0f;
    static constexpr float ArcHigh = 230.0f;

    // Made active whenever a throw-in ends; found by name when the scene leaves them empty.
    eng::Ref<eng::GameObject> foulWall1;
    eng::Ref<eng::GameObject> foulWall2;
    // The pass button's textures, normal and held.
    std::string passButton;
    std::string passButtonSel;
    bool passButtonPressed = false;
    eng::Rect passButtonRect;
    eng::Ref<BallScript> ballScript;
    std::vector<eng::Ref<eng::GameObject>> players;
    // This player's hand: the ball sits in it until the throw. Found as the child "LeftHand"
    // when the scene leaves it empty.
    eng::Ref<eng::GameObject> LeftHand;
    eng::Ref<Player> playerScript;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player2;
    eng::Ref<eng::GameObject> player3;
    eng::Ref<eng::GameObject> player4;
    eng::Ref<eng::GameObject> FootBall;
    bool throwing = false;
    // Time since the thrower took the ball.
    eng::Duration foulTime;

    // The throw: 0.56 seconds after it starts the ball leaves along the thrower's facing and the
    // throw-in is over. Starting it again while it runs does nothing.
    eng::Sequence ThrowTheBall();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnInterface() override;

private:
    void Thrower();
    void Aim(float h);
    void ReturnToPlay();
    bool IsThrower() const;
};
