// Keeps the computer's flag on the other side of the score bar from the user's
// (game/presentation/ScoreBarFlags.h).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class scorefieldFlagePosition2 : public eng::Behaviour {
protected:
    void OnFrame() override;
};

}  // namespace game
