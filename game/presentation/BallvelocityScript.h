// On the ball: how far the match camera follows. It closes in to 15 while the user's player
// carries the ball, backs off to 20 while anyone else holds it, and eases between 20 and 30 with
// the speed of a free ball, at 7 units per second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class BallScript;

}  // namespace game

namespace eng {
class CameraFollow;
}

namespace game {

class BallvelocityScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<BallvelocityScript> type);
    static constexpr float Near = 15.0f;
    static constexpr float Middle = 20.0f;
    static constexpr float Far = 30.0f;
    static constexpr float Rate = 7.0f;
    // A free ball faster than this pulls the camera back.
    static constexpr float FastBall = 5.0f;

    // The follow distance now.
    float camDistance = 30.0f;
    eng::Ref<BallScript> ballScript;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    eng::CameraFollow* Follow();
    eng::Ref<eng::CameraFollow> follow_;
};

}  // namespace game
