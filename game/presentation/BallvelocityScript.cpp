// Easing the follow distance with who holds the ball and how fast it goes.
#include "game/presentation/BallvelocityScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraFollow.h"
#include "game/core/BallScript.h"
#include "game/core/Tags.h"

namespace game {

void BallvelocityScript::OnFirstFrame() { ballScript = GetComponent<BallScript>(); }

// Looks the camera up on first use and keeps the reference. While the camera or its CameraFollow
// is missing, the search runs again on every call and the result is null, so callers must check
// it.
eng::CameraFollow* BallvelocityScript::Follow() {
    if (!follow_)
        if (eng::GameObject* main = Owner().GetWorld().Find(names::MainCamera))
            follow_ = main->GetComponent<eng::CameraFollow>();
    return follow_.Get();
}

void BallvelocityScript::OnFrame() {
    const float t = eng::Time::DeltaTime();
    const BallScript* ball = ballScript.Get();
    const eng::GameObject* holder = ball ? ball->ownerPlayer.Get() : nullptr;
    // A reference, so each step below changes the field itself and the next frame eases on from
    // there.
    float& d = camDistance;
    if (holder) {
        if (holder->tag == tags::Player) {
            // The limit is tested before the step, so the last step may pass it slightly: at 15.05
            // with a 0.02 s frame, 0.14 comes off and 14.91 stays.
            if (d > Near) d -= Rate * t;
        } else if (d < Middle) {
            // This branch only widens: a distance already above Middle is left as it is while
            // another player holds the ball.
            d += Rate * t;
        }
    } else {
        const eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
        // Without a body the ball counts as standing still, which takes the slow-ball branch.
        const float speed = body ? body->Velocity().Length() : 0.0f;
        if (speed > FastBall) {
            if (d < Far) d += Rate * t;
        } else if (d > Middle) {
            d -= Rate * t;
        }
    }
    if (eng::CameraFollow* f = Follow()) f->distance = d;
}

void BallvelocityScript::Describe(eng::TypeBuilder<BallvelocityScript> type) {
    type.Field("camDistance", &BallvelocityScript::camDistance);
}

}  // namespace game
