// Colliders register with the active physics for their whole life; the physics reads them.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::Collider() {
    if (PhysicsSystem* s = PhysicsSystem::Active()) s->Register(*this);
}

Collider::~Collider() {
    if (system_) system_->Unregister(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* t = &Owner().transform; t; t = t->Parent())
        if (Rigidbody* rb = t->Owner().GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Vec3 Collider::WorldCenter() const { return Owner().transform.TransformPoint(center); }

}  // namespace eng
