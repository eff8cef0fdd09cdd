// The user's side of a throw-in, on each of the user's outfield players (switched off until the
// player hands over): the supporting players line up, and player1 takes the ball in its hand,
// turns with the joystick and throws on the pass button, or by itself after 5 seconds.
#pragma once

#include <string>

#include "engine/core/Time.h"
#include "game/restarts/ThrowInHandler.h"

namespace game {

class Player;

class PlayerFoulHandler : public ThrowInHandler {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PlayerFoulHandler> type);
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

    PlayerFoulHandler();

    // The pass button's textures, normal and held.
    std::string passButton;
    std::string passButtonSel;
    bool passButtonPressed = false;
    eng::Rect passButtonRect;
    eng::Ref<Player> playerScript;
    // Time since the thrower took the ball.
    eng::Duration foulTime;

protected:
    void OnFirstFrame() override;
    void OnInterface() override;
    eng::Behaviour* SidePlayer() const override;
    // Onto the line, looking across the pitch; the hold starts.
    void TookBall() override;
    // Throws by itself after the hold, turns with the stick, throws when the pass button is let go.
    void Holding() override;

private:
    void Aim(float h);
};

}  // namespace game
