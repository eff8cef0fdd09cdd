// The rigid-body component: reads and writes go to the world's body once it exists, and are kept
// here until then.
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// With no active system, system_ keeps its null default and nothing is registered. The accessors
// below test only body_ before using system_, so a nonzero body_ must always come with a valid
// system_.
Rigidbody::Rigidbody() {
    if (PhysicsSystem* s = PhysicsSystem::Active()) s->Register(*this);
}

Rigidbody::~Rigidbody() {
    if (system_) system_->Unregister(*this);
}

Vec3 Rigidbody::Velocity() const { return body_ ? system_->Simulation().Velocity(body_) : velocity_; }

// Before the body exists this replaces velocity_, including earlier impulses, but leaves
// pendingForce_ alone. Even a zero velocity clears asleep_.
void Rigidbody::SetVelocity(Vec3 v) {
    if (body_) {
        system_->Simulation().SetVelocity(body_, v);
        return;
    }
    velocity_ = v;
    asleep_ = false;
}

Vec3 Rigidbody::AngularVelocity() const {
    return body_ ? system_->Simulation().AngularVelocity(body_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (body_) {
        system_->Simulation().SetAngularVelocity(body_, w);
        return;
    }
    angularVelocity_ = w;
    asleep_ = false;
}

void Rigidbody::AddForce(Vec3 value, ForceMode mode) {
    if (body_) {
        system_->Simulation().AddForce(body_, value, mode);
        return;
    }
    // The floor keeps the impulse division finite when mass is zero or negative.
    const float m = std::max(mass, 1e-6f);
    // Forces add up as newtons, kicks as velocity, using the mass at the time of the call. With
    // mass 2, an Acceleration of 3 adds 6 to pendingForce_ and an Impulse of 10 adds 5 to
    // velocity_; changing mass later rescales neither.
    switch (mode) {
        case ForceMode::Force: pendingForce_ += value; break;
        case ForceMode::Acceleration: pendingForce_ += value * m; break;
        case ForceMode::Impulse: velocity_ += value / m; break;
        case ForceMode::VelocityChange: velocity_ += value; break;
    }
    asleep_ = false;
}

void Rigidbody::Sleep() {
    if (body_) {
        system_->Simulation().Sleep(body_);
        return;
    }
    // Kicks stored earlier are dropped too, so a later WakeUp starts from rest.
    velocity_ = angularVelocity_ = pendingForce_ = Vec3{};
    asleep_ = true;
}

void Rigidbody::WakeUp() {
    if (body_) system_->Simulation().WakeUp(body_);
    else asleep_ = false;
}

bool Rigidbody::IsSleeping() const { return body_ ? system_->Simulation().IsSleeping(body_) : asleep_; }

void Rigidbody::Describe(eng::TypeBuilder<Rigidbody> type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("bounciness", &Rigidbody::bounciness)
        .Operation("Sleep", &Rigidbody::Sleep)
        .Operation("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace eng
