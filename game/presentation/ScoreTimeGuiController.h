// Moves the older overlay's score and time group off the screen while the older pause switch is
// on, and back when it goes off. Positions are in world units, which overlay elements read as
// viewport units, so a y of 2 is off the screen. It writes only when the value would change.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ScoreTimeGuiController : public eng::Behaviour {
protected:
    void OnFrame() override;
};

}  // namespace game
