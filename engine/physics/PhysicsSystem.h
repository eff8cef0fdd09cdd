// The engine's physics: keeps a body in the physics world for every Rigidbody and static
// collider, moves them each 0.02 s step, writes the results back to transforms and turns the
// world's reports into trigger and collision events for the objects involved.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;

// One event for one object: `self` is its collider, `other` the one it met. Every pair gives two
// events, one for each side.
struct PhysicsEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Collider* self = nullptr;
    Collider* other = nullptr;
    // Collision enter: where they touched, normals pointing from `other` toward `self`.
    std::vector<ContactPoint> contacts;
    // Collision enter: other's velocity minus self's, just before they met.
    Vec3 relativeVelocity;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class PhysicsSystem {
public:
    // The newest system becomes the active one; destroying it brings back the one before.
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // Where new colliders and rigidbodies register; null means no physics (plain object tests).
    static PhysicsSystem* Active();
    static void SetActive(PhysicsSystem* system);

    // One physics step of dt seconds. Each step, in this order: bodies are built for new
    // colliders and rigidbodies (and rebuilt when shapes change); colliders that are disabled,
    // destroyed or not active in the scene drop out; rigidbody fields are read; static and
    // kinematic bodies take their transforms' poses (kinematic ones sweep there over the
    // sub-steps); a dynamic body whose transform the game moved jumps there; the world steps;
    // dynamic poses are written back. The events stay valid until the next Step.
    const std::vector<PhysicsEvent>& Step(float dt);

    // The nearest collider along the ray (dir need not be unit length); triggers only when asked.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 dir, float maxDistance, bool hitTriggers = false);

    // The bodies behind the components (tools and tests; game code goes through the components).
    PhysicsWorld& Simulation();

    // Colliders and rigidbodies call these from their constructors and destructors.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
