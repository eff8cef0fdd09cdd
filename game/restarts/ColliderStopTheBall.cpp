// Stopping the ball dead at the stadium's walls.
#include "game/restarts/ColliderStopTheBall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"

namespace game {

void ColliderStopTheBall::OnCollisionEnter(const eng::Collision& collision) {
    // Each collision names one other collider, which every contact point shares.
    eng::Collider* other = collision.other;
    if (!other || collision.contacts.empty() || other->Owner().tag != tags::Ball) return;
    if (eng::Rigidbody* body = other->AttachedRigidbody()) {
        body->SetVelocity(eng::Vec3::Zero());
        body->SetAngularVelocity(eng::Vec3::Zero());
    }
}

}  // namespace game
