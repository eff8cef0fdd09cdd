// Unit quaternions with the engine's orientation rules: forward is +z, right is +x, up is +y, and
// Euler angles (x, y, z) in degrees mean q = Ry(y) * Rx(x) * Rz(z).
#pragma once

#include "engine/math/Vec3.h"

namespace eng {

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;

    constexpr Quat() = default;
    constexpr Quat(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}

    static constexpr Quat Identity() { return {}; }

    // From Euler angles in degrees (turn z about forward, then x about right, then y about up).
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(const Vec3& deg) { return Euler(deg.x, deg.y, deg.z); }
    // Rotation by `deg` degrees about `axis` (right-handed about the axis as drawn in this frame).
    static Quat AngleAxis(float deg, const Vec3& axis);
    // Forward along `forward`, up as close to `up` as possible; a direction shorter than 0.00001
    // gives the identity.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    // Rotates `from` toward `to` by at most `maxDeg` degrees.
    static Quat RotateTowards(const Quat& from, const Quat& to, float maxDeg);
    // Angle in degrees between two rotations.
    static float Angle(const Quat& a, const Quat& b);

    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;

    Quat Normalized() const;
    Quat Inverse() const { return {w, -x, -y, -z}; }

    Quat operator*(const Quat& o) const {
        return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
    }
    Vec3 operator*(const Vec3& v) const {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        Vec3 q{x, y, z};
        Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    constexpr bool operator==(const Quat& o) const { return w == o.w && x == o.x && y == o.y && z == o.z; }

    Vec3 Forward() const { return *this * Vec3::Forward(); }
    Vec3 Right() const { return *this * Vec3::Right(); }
    Vec3 Up() const { return *this * Vec3::Up(); }
};

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float deg);

}  // namespace eng
