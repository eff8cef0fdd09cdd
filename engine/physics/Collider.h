// Collider components: the box, sphere, capsule or mesh an object collides with, or that reports
// what passes through it when marked as a trigger.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsSystem;
class Rigidbody;

// A collider on an object with a Rigidbody (on itself or the nearest ancestor) moves with that
// body; any other collider is static. Fields are read when the physics builds the body, at the
// next physics step, and re-read every step after; the object's scale applies to the shape.
class Collider : public Component {
public:
    // The fields every shape shares; each shape describes itself by these first.
    static void Describe(eng::TypeBuilder<Collider> type);
    ~Collider() override;

    bool enabled = true;
    bool isTrigger = false;
    // Centre of the shape in the object's own (scaled) coordinates.
    Vec3 center;

    // The body this collider moves with, or null when it is static.
    Rigidbody* AttachedRigidbody() const;
    // The shape's centre in world coordinates.
    Vec3 WorldCenter() const;

    virtual ShapeKind Kind() const = 0;

protected:
    Collider();

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<BoxCollider> type);
    Vec3 size{1, 1, 1};
    ShapeKind Kind() const override { return ShapeKind::Box; }
};

class SphereCollider final : public Collider {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<SphereCollider> type);
    float radius = 0.5f;
    ShapeKind Kind() const override { return ShapeKind::Sphere; }
};

class CapsuleCollider final : public Collider {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<CapsuleCollider> type);
    float radius = 0.5f;
    // End to end, both caps included.
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    ShapeKind Kind() const override { return ShapeKind::Capsule; }
};

// Triangles in the object's own coordinates. Static only: on an object with a Rigidbody it is
// left out of the simulation.
class MeshCollider final : public Collider {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MeshCollider> type);
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    ShapeKind Kind() const override { return ShapeKind::Mesh; }
};

}  // namespace eng
