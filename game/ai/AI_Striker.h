// A computer striker: chases and presses the ball, takes up a support spot beside it, dribbles
// toward the user's goal, passes to another striker when a user player closes in, and shoots once
// it is deep enough.
#pragma once

#include <vector>

#include "game/ai/AiRole.h"

namespace game {

class AI_Striker : public AiRole {
public:
    AI_Striker();

    // Every striker of the scene (this one included) in the scene's order, which settles ties.
    std::vector<eng::Ref<eng::GameObject>> strikers;
    // The kick-off positioning moves it during the match.
    using AiRole::InitialPosition;

    // Process-wide support slots, taken in set-up order and never handed back: a slot taken in
    // one match stays taken in every later match of the run.
    static inline bool Position1Available = true;
    static inline bool Position2Available = true;
    static inline bool Position3Available = true;
    static inline bool Position4Available = true;
};

}  // namespace game
