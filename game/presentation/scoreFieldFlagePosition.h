// Keeps the user's flag on its side of the score bar: left in the first half, right in the
// second (game/presentation/ScoreBarFlags.h).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class scoreFieldFlagePosition : public eng::Behaviour {
public:
    // The two places a score-bar flag stands, in reference pixels from its anchor.
    static constexpr float LeftX = -317;
    static constexpr float RightX = 240;

protected:
    void OnFrame() override;
};

}  // namespace game
