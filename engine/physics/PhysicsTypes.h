// Plain value types shared by the physics world and the physics components: shapes, bodies,
// force modes and what a step reports.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// How AddForce reads its vector:
//   Force          newtons, spread over the next physics step (dv = F / mass * dt)
//   Acceleration   like Force but ignoring mass (dv = a * dt)
//   Impulse        at once, dv = J / mass
//   VelocityChange at once, dv = v
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

enum class BodyKind { Static, Kinematic, Dynamic };
enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// One shape of a body, in the body's own frame (already scaled).
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere, capsule
    float height = 2.0f;                 // capsule, end to end with both caps
    int axis = 1;                        // capsule: 0 x, 1 y, 2 z
    std::vector<Vec3> vertices;          // mesh (static bodies only)
    std::vector<int> triangles;          // mesh: three vertex indices per triangle
    Vec3 center;                         // pose of the shape within the body
    Quat rotation;
    // A trigger shape never pushes; it reports overlaps instead.
    bool isTrigger = false;

    bool operator==(const ShapeDesc&) const = default;
};

struct BodyDesc {
    BodyKind kind = BodyKind::Static;
    Vec3 position;
    Quat rotation;
    std::vector<ShapeDesc> shapes;
    // Dynamic bodies only.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    Vec3 velocity;
    Vec3 angularVelocity;
    bool asleep = false;
    // Bounce and grip. Contact values multiply, so bodies that carry no material of their own
    // keep restitution 1 and let the other side's bounce decide.
    float restitution = 1.0f;
    float friction = 0.6f;
};

// Bodies are named by small handles; 0 is never a body.
using BodyId = uint32_t;

// One shape of one body: its index into BodyDesc::shapes.
struct ShapeRef {
    BodyId body = 0;
    int shape = 0;
    bool operator==(const ShapeRef&) const = default;
    bool operator<(const ShapeRef& o) const { return body != o.body ? body < o.body : shape < o.shape; }
};

struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
};

enum class OverlapPhase { Enter, Stay, Exit };

// `trigger` is a trigger shape; `other` is a shape of a different body that is not static, or a
// moving trigger seen by a static one. Two triggers give one event, named from the lower handle.
struct TriggerEvent {
    OverlapPhase phase = OverlapPhase::Enter;
    ShapeRef trigger;
    ShapeRef other;
};

// Two solid shapes started touching this step. Normals point from b toward a (the way a is
// pushed); relativeVelocity is b's velocity minus a's, just before they met.
struct ContactEvent {
    ShapeRef a;
    ShapeRef b;
    std::vector<SurfacePoint> contacts;
    Vec3 relativeVelocity;
};

struct RayHit {
    ShapeRef shape;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace eng
