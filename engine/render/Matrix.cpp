// Matrix products and the camera matrices of the left-handed frame.
#include "engine/render/Matrix.h"

#include <cmath>

namespace eng {

Mat4 Mat4::TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 r;
    // The rotated basis vectors, each scaled, are the first three columns.
    const Vec3 axes[3] = {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0},
                          rotation * Vec3{0, 0, scale.z}};
    for (int c = 0; c < 3; ++c) {
        r.At(0, c) = axes[c].x;
        r.At(1, c) = axes[c].y;
        r.At(2, c) = axes[c].z;
        r.At(3, c) = 0;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    r.At(3, 3) = 1;
    return r;
}

Mat4 Mat4::View(const Vec3& eye, const Quat& rotation) {
    // The camera's axes in world space are the rows of the rotation part (its transpose).
    const Vec3 right = rotation * Vec3::Right();
    const Vec3 up = rotation * Vec3::Up();
    const Vec3 forward = rotation * Vec3::Forward();
    Mat4 r;
    const Vec3 rows[3] = {right, up, forward};
    for (int i = 0; i < 3; ++i) {
        r.At(i, 0) = rows[i].x;
        r.At(i, 1) = rows[i].y;
        r.At(i, 2) = rows[i].z;
        r.At(i, 3) = -Dot(rows[i], eye);
    }
    return r;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float nearClip, float farClip) {
    const float f = 1.0f / std::tan(fovYDeg * math::Deg2Rad * 0.5f);
    Mat4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    r.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    r.At(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
    // w takes +z: points in front of the camera have positive z in camera space.
    r.At(3, 2) = 1;
    r.At(3, 3) = 0;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, c);
            r.At(row, c) = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint3x4(const Vec3& p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vec3 Mat4::MultiplyPoint(const Vec3& p, float* wOut) const {
    const Vec3 v = MultiplyPoint3x4(p);
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    if (wOut) *wOut = w;
    return std::fabs(w) > 1e-12f ? v / w : v;
}

Vec3 Mat4::MultiplyDirection(const Vec3& d) const {
    return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z, At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
            At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
}

}  // namespace eng
