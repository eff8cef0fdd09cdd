// Colliders register with the active physics for their whole life; the physics reads them.
#include "engine/physics/Collider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Colliders enter the active physics system when constructed and leave it when destroyed, going
// through system_ rather than looking the active one up again. With no active system, construction
// does nothing more. Their Describe methods publish the fields by name, the shared ones before
// those of the shape.
Collider::Collider() {
    if (PhysicsSystem* s = PhysicsSystem::Active()) s->Register(*this);
}

Collider::~Collider() {
    if (system_) system_->Unregister(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent, and
    // the nearest ancestor wins over those further up.
    for (const Transform* t = &Owner().transform; t; t = t->Parent())
        if (Rigidbody* rb = t->Owner().GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Vec3 Collider::WorldCenter() const { return Owner().transform.TransformPoint(center); }

void Collider::Describe(eng::TypeBuilder<Collider> type) {
    type.Field("enabled", &Collider::enabled)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
}

void BoxCollider::Describe(eng::TypeBuilder<BoxCollider> type) {
    // Adds enabled, isTrigger and center to this shape's own description.
    Collider::Describe(type);
    type.Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(eng::TypeBuilder<SphereCollider> type) {
    Collider::Describe(type);
    type.Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(eng::TypeBuilder<CapsuleCollider> type) {
    Collider::Describe(type);
    type.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

void MeshCollider::Describe(eng::TypeBuilder<MeshCollider> type) {
    Collider::Describe(type);
    type.Field("vertices", &MeshCollider::vertices).Field("triangles", &MeshCollider::triangles);
}

}  // namespace eng
