// 4x4 matrices for the renderer: model, view and projection in the engine's left-handed frame
// (x right, y up, z forward), so a camera looking along +z with up +y sees +x on its right.
#pragma once

#include "engine/math/Quat.h"

namespace eng {

// Column-major, as GL reads it: element (row r, column c) is m[c * 4 + r].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    // Scale, then rotate, then translate: the matrix of a transform.
    static Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);
    // The inverse of an unscaled camera transform: world to camera space, camera space having
    // +x to the right, +y up and +z into the picture.
    static Mat4 View(const Vec3& eye, const Quat& rotation);
    // Left-handed perspective: camera-space z in [near, far] maps to GL's depth range -1..1.
    // fovYDeg is the full vertical field of view.
    static Mat4 Perspective(float fovYDeg, float aspect, float nearClip, float farClip);

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    // The point with w = 1, without the perspective divide.
    Vec3 MultiplyPoint3x4(const Vec3& p) const;
    // The point with w = 1, then divided by the resulting w; `w` receives it when asked for.
    Vec3 MultiplyPoint(const Vec3& p, float* w = nullptr) const;
    Vec3 MultiplyDirection(const Vec3& d) const;
};

}  // namespace eng
