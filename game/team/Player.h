// The user's outfield player. This file holds the statics the rest of the match reads; the
// steering itself arrives with the user's team.
#pragma once

#include "engine/core/Behaviour.h"

class Player : public eng::Behaviour {
public:
    // Process-wide: the user's controls are off (the half is over).
    static bool noControls;
    // Process-wide: a pass is on its way and nobody may pick the ball up yet.
    static bool waitForPass;
    // Process-wide: how close the user's players must be to take a free ball.
    static float ballGetableDistance;

    // The steered player is moving this frame (the ball rolls at its feet).
    bool isMoving = false;
};
