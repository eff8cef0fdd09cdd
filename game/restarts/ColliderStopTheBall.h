// A solid wall round the stadium that the ball dies against instead of bouncing back into play:
// whatever went out comes to rest inside the line volume it crossed.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ColliderStopTheBall : public eng::Behaviour {
protected:
    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
