// The rigid-body world: static, kinematic and dynamic bodies and trigger volumes, stepped in fixed
// ticks, reporting trigger overlaps and new contacts. Bodies are named by handles; nothing of the
// simulation library shows here.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsWorld {
public:
    // Each Step runs this many equal sub-steps: a 20 u/s ball then moves 0.1 per sub-step and
    // cannot tunnel through thin walls, and kinematic bodies sweep smoothly to their targets.
    static constexpr int SubSteps = 4;
    static constexpr Vec3 Gravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Mesh shapes are accepted on static bodies only (and must be the body's only solid shape);
    // elsewhere they are left out.
    BodyId Add(const BodyDesc& desc);
    // Drops the body and every overlap and contact it had, without exit events.
    void Remove(BodyId id);
    bool Contains(BodyId id) const;
    size_t BodyCount() const;

    // Pose of the body's frame (the frame its shapes were given in).
    Vec3 Position(BodyId id) const;
    Quat Rotation(BodyId id) const;
    // Moves a body at once, without sweeping or changing its velocity; a sleeping body stays
    // asleep. A kinematic body also stops moving toward its old target.
    void Teleport(BodyId id, const Vec3& position, const Quat& rotation);
    // Kinematic bodies: the pose reached at the end of the next Step, approached in a straight
    // line over its sub-steps so that what they hit is pushed at their real speed.
    void SetKinematicTarget(BodyId id, const Vec3& position, const Quat& rotation);
    // Moves one shape within its body (an animated hand on a keeper), without rebuilding it.
    void SetShapePose(BodyId id, int shape, const Vec3& center, const Quat& rotation);

    // Velocities: of a dynamic body, or what a kinematic body moved at in the last sub-step.
    // Writes wake the body and only apply to dynamic bodies.
    Vec3 Velocity(BodyId id) const;
    void SetVelocity(BodyId id, const Vec3& v);
    Vec3 AngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, const Vec3& w);
    // Wakes the body first: a sleeping body would otherwise ignore the kick.
    void AddForce(BodyId id, const Vec3& value, ForceMode mode);
    // Sleeping stops the body where it is (velocities zero) until something wakes it.
    void Sleep(BodyId id);
    void WakeUp(BodyId id);
    bool IsSleeping(BodyId id) const;

    void SetMass(BodyId id, float mass);
    // Velocity falls by the factor max(0, 1 - drag * h) every sub-step h (drags above 1 are
    // meant: the game sets 3 to stop a ball in a net).
    void SetDrag(BodyId id, float drag);
    void SetAngularDrag(BodyId id, float angularDrag);
    void SetUseGravity(BodyId id, bool useGravity);
    void SetMaterial(BodyId id, float restitution, float friction);

    // One tick of dt seconds (the engine's is 0.02), as SubSteps sub-steps. Replaces the events.
    void Step(float dt);
    // Enters, stays (every Step while overlapping) and exits of the last Step, ordered by
    // (trigger, other).
    const std::vector<TriggerEvent>& TriggerEvents() const;
    // Solid pairs that started touching in the last Step, ordered by (a, b); at least one of the
    // two is dynamic.
    const std::vector<ContactEvent>& ContactEvents() const;

    // The nearest shape along the ray within maxDistance (dir need not be unit length); trigger
    // shapes only when hitTriggers.
    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& dir, float maxDistance,
                                  bool hitTriggers = false) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
