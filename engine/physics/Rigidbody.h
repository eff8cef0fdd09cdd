// The rigid-body component: makes its object (and the colliders on it and its children) move
// under physics, or, when kinematic, follow its transform and push what it meets.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsSystem;

class Rigidbody final : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Rigidbody> type);
    Rigidbody();
    ~Rigidbody() override;

    // Read by the physics at every step.
    float mass = 1;
    // Velocity falls by max(0, 1 - drag * h) each sub-step h; values above 1 are fine.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved by its transform only; it pushes dynamic bodies but nothing pushes it.
    bool isKinematic = false;
    // 0 keeps no speed off a bounce, 1 keeps it all. Only dynamic bodies carry one: what they hit
    // (static colliders, kinematic players) lets theirs decide.
    float bounciness = 0.5f;

    // Velocity and spin in world units per second (radians per second for spin). Writes and
    // kicks made before the body exists (in the frame it was created, or while its object is
    // inactive) are kept and applied when it is built. Writes wake the body.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 w);
    // Wakes the body first, so a kick on a resting ball always lands.
    void AddForce(Vec3 value, ForceMode mode = ForceMode::Force);
    // Stops the body where it is until something touches it or it is kicked.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    BodyId body_ = 0;
    // The state kept while no body exists.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 pendingForce_;  // newtons, for the first step
    bool asleep_ = false;
};

}  // namespace eng
