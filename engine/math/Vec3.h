// Three-float vectors, colours and rectangles: the value types every engine and game header uses.
#pragma once

#include <cmath>

namespace eng {

// Small value types and free functions do the engine's float arithmetic, and none of them keeps
// state beyond its own fields. Equality throughout compares floats exactly, with no tolerance, so
// values that reached the same point by different sums may differ. Division by a scalar is
// unchecked; Normalized and MoveTowards test the length before they divide. Length, Normalized,
// Distance and MoveTowards go through std::sqrt and are therefore not constexpr, unlike the plain
// sums and products.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing; the limit must then be squared too, so "within 3"
    // becomes SqrLength() <= 9.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }

    // Unit vector in the same direction; anything shorter than 0.00001 normalises to zero.
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-5f ? *this / len : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }
constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The operand order sets the sign: Cross(Up, Forward) gives (1, 0, 0), which is Right, and
// swapping them gives the opposite.
constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
// t is not clamped here, unlike the scalar math::Lerp below: t = 1.5 runs half the distance past
// b.
constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

// Moves `from` toward `to` by at most `maxStep`, never overshooting.
inline Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    Vec3 d = to - from;
    float len = d.Length();
    // A step that reaches the target returns `to` itself, so callers can compare with == to see
    // that they arrived. The second test keeps the division below from a near-zero length when
    // maxStep is negative.
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d / len * maxStep;
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Screen rectangle in pixels: x, y of its top-left corner (top-left origin), width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The right and bottom edges are outside: with x = 0 and width = 10, 0 is inside and 10 is
    // not, so rectangles side by side never both claim a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

namespace math {
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace math

}  // namespace eng
