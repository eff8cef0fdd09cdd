// A touchline volume: the ball going out over the touchline stops play for a throw-in by the side
// that did not touch it last.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class BallScript;

class FoulTriggerController : public eng::Behaviour {
public:
    // The ball's component, found at set-up.
    eng::Ref<BallScript> ballScript;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
