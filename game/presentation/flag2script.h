// Shows the computer's flag on the score bar (game/presentation/ScoreBarFlags.h).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class flag2script : public eng::Behaviour {
protected:
    void OnFirstFrame() override;
};

}  // namespace game
