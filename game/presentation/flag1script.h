// Shows the user's flag on the score bar (game/presentation/ScoreBarFlags.h).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class flag1script : public eng::Behaviour {
protected:
    void OnFirstFrame() override;
};

}  // namespace game
