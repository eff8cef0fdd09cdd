// Quaternion construction, read-back and interpolation.
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kTinyDirection = 1e-5f;
}

float WrapDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Quat Quat::Normalized() const {
    float n = std::sqrt(w * w + x * x + y * y + z * z);
    if (!(n > 1e-12f) || !std::isfinite(n)) return Identity();
    return {w / n, x / n, y / n, z / n};
}

Quat Quat::AngleAxis(float deg, const Vec3& axis) {
    Vec3 a = axis.Normalized();
    if (a.SqrLength() == 0) return Identity();
    float h = deg * math::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return Quat{std::cos(h), a.x * s, a.y * s, a.z * s}.Normalized();
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // A turn of exactly +0 about a world axis is the identity to the bit (sin 0 = 0, cos 0 = 1),
    // and most poses and headings leave one or two axes at 0: those skip the sine and cosine.
    // Not -0, whose quaternion carries negative zeros.
    auto turn = [](float deg, const Vec3& axis) {
        return deg == 0 && !std::signbit(deg) ? Identity() : AngleAxis(deg, axis);
    };
    Quat qy = turn(yDeg, Vec3::Up());
    Quat qx = turn(xDeg, Vec3::Right());
    Quat qz = turn(zDeg, Vec3::Forward());
    return (qy * qx * qz).Normalized();
}

Vec3 Quat::EulerAngles() const {
    Quat q = Normalized();
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);

    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: the y and z turns share one axis, so put it all in y.
        ez = 0;
        ey = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ex * math::Rad2Deg), WrapDegrees(ey * math::Rad2Deg), WrapDegrees(ez * math::Rad2Deg)};
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    if (forward.Length() < kTinyDirection) return Identity();
    Vec3 f = forward.Normalized();
    Vec3 r = Cross(up, f);
    if (r.Length() < kTinyDirection) {
        // Forward is parallel to up: any right axis will do; pick one that is stable.
        r = Cross(Vec3::Forward(), f);
        if (r.Length() < kTinyDirection) r = Cross(Vec3::Right(), f);
    }
    r = r.Normalized();
    Vec3 u = Cross(f, r);
    // Matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
    }
    return q.Normalized();
}

Quat Quat::Slerp(const Quat& a, const Quat& bIn, float t) {
    t = math::Clamp01(t);
    Quat b = bIn;
    float cosom = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.w, -b.x, -b.y, -b.z};
    }
    float k0, k1;
    if (cosom > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else if (t == 1 && cosom >= 0) {
        // The whole way: sin(0 * omega) / sin(omega) and sin(omega) / sin(omega) are exactly 0 and
        // 1 for the omega in (0, pi/2] that this branch sees, so the arc's sines are not needed.
        // Turns that finish within one frame come here every frame.
        k0 = 0;
        k1 = 1;
    } else {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        k0 = std::sin((1 - t) * omega) / sinom;
        k1 = std::sin(t * omega) / sinom;
    }
    return Quat{k0 * a.w + k1 * b.w, k0 * a.x + k1 * b.x, k0 * a.y + k1 * b.y, k0 * a.z + k1 * b.z}.Normalized();
}

float Quat::Angle(const Quat& a, const Quat& b) {
    float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    return 2.0f * std::acos(std::min(d, 1.0f)) * math::Rad2Deg;
}

Quat Quat::RotateTowards(const Quat& from, const Quat& to, float maxDeg) {
    float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    return Slerp(from, to, std::min(1.0f, maxDeg / angle));
}

}  // namespace eng
