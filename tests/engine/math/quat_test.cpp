// The engine's orientation rules, checked against rotations written out by hand: Euler angles
// turn z about forward, then x about right, then y about up; read back in [0, 360).
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"

namespace eng {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Right-handed turns about the world axes, in double, independent of Quat.
Vec3 TurnX(double deg, Vec3 v) {
    double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x, static_cast<float>(v.y * c - v.z * s), static_cast<float>(v.y * s + v.z * c)};
}
Vec3 TurnY(double deg, Vec3 v) {
    double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {static_cast<float>(v.x * c + v.z * s), v.y, static_cast<float>(-v.x * s + v.z * c)};
}
Vec3 TurnZ(double deg, Vec3 v) {
    double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

// The same rotation (q and -q count as one): the three axes land within `eps` of each other,
// which is about `eps` radians.
void ExpectSameRotation(const Quat& a, const Quat& b, float eps = 1e-4f) {
    SCOPED_TRACE(::testing::Message() << "angle " << Quat::Angle(a, b));
    ExpectNear(a.Forward(), b.Forward(), eps);
    ExpectNear(a.Right(), b.Right(), eps);
    ExpectNear(a.Up(), b.Up(), eps);
}

// The difference of two angles in degrees, taken round the circle.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

const std::vector<Vec3> kEulerTable = {
    {0, 0, 0},      {10, 20, 30},    {-10, -20, -30}, {45, 90, 0},           {80, 350, 10},
    {300, 45, 270}, {0, 180, 0},     {359, 359, 359}, {730, -340, 30},       {89, 10, 20},
    {271, 0, 0},    {100, 0, 0},     {170, 60, 5},    {90, 30, 0},           {90, 30, 20},
    {270, 30, 20},  {-90, 200, 100}, {0.001f, 0, 0},  {12.5f, 0.5f, 359.5f},
};

TEST(MathQuat, EulerTurnsZAboutForwardThenXAboutRightThenYAboutUp) {
    for (const Vec3& e : kEulerTable) {
        SCOPED_TRACE(::testing::Message() << e.x << ", " << e.y << ", " << e.z);
        Quat q = Quat::Euler(e);
        for (Vec3 v : {Vec3::Forward(), Vec3::Right(), Vec3::Up()})
            ExpectNear(q * v, TurnY(e.y, TurnX(e.x, TurnZ(e.z, v))));
    }
}

TEST(MathQuat, PositiveXPitchesForwardDownAndYOf90FacesPlusX) {
    ExpectNear(Quat::Euler(30, 0, 0).Forward(), {0, -0.5f, std::sqrt(3.0f) / 2});
    ExpectNear(Quat::Euler(90, 0, 0).Forward(), {0, -1, 0});
    ExpectNear(Quat::Euler(0, 90, 0).Forward(), {1, 0, 0});
    ExpectNear(Quat::Euler(0, -90, 0).Forward(), {-1, 0, 0});
    ExpectNear(Quat::Euler(0, 180, 0).Forward(), {0, 0, -1});
    ExpectNear(Quat::Euler(0, 90, 0).Right(), {0, 0, -1});
}

TEST(MathQuat, EulerAnglesReadBackInRangeAndRebuildTheSameRotation) {
    for (const Vec3& e : kEulerTable) {
        SCOPED_TRACE(::testing::Message() << e.x << ", " << e.y << ", " << e.z);
        Quat q = Quat::Euler(e);
        Vec3 back = q.EulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        ExpectSameRotation(Quat::Euler(back), q);
    }
}

// Within a quarter of a degree of straight up or down the reading folds the roll into the turn
// about up; what it rebuilds is then close, not exact.
TEST(MathQuat, EulerAnglesNearStraightUpOrDownRebuildAlmostTheSameRotation) {
    for (const Vec3& e : {Vec3{89.9f, 20, 170}, Vec3{-89.8f, 0, 90}, Vec3{89.99f, 300, 45}, Vec3{270.1f, 10, 180}}) {
        SCOPED_TRACE(::testing::Message() << e.x << ", " << e.y << ", " << e.z);
        Quat q = Quat::Euler(e);
        Vec3 back = q.EulerAngles();
        EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
        ExpectSameRotation(Quat::Euler(back), q, 0.01f);
    }
}

// Where the reading is unique (pitch within ±90 and away from straight up or down) it gives the
// angles back, wrapped into [0, 360); past ±90 of pitch it gives the equivalent triple.
TEST(MathQuat, EulerAnglesGiveTheAnglesBackWrapped) {
    struct Case {
        Vec3 in, out;
    };
    for (const Case& c :
         {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}}, Case{{730, -340, 30}, {10, 20, 30}},
          Case{{80, 350, 10}, {80, 350, 10}}, Case{{300, 45, 270}, {300, 45, 270}},
          Case{{359, 359, 359}, {359, 359, 359}}, Case{{100, 0, 0}, {80, 180, 180}}, Case{{170, 60, 5}, {10, 240, 185}},
          Case{{90, 30, 20}, {90, 10, 0}}, Case{{270, 30, 20}, {270, 50, 0}}}) {
        SCOPED_TRACE(::testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        Vec3 back = Quat::Euler(c.in).EulerAngles();
        EXPECT_LT(AngleGap(back.x, c.out.x), 0.01f) << back.x;
        EXPECT_LT(AngleGap(back.y, c.out.y), 0.01f) << back.y;
        EXPECT_LT(AngleGap(back.z, c.out.z), 0.01f) << back.z;
    }
}

TEST(MathQuat, WrapDegreesLandsInZeroTo360) {
    struct Case {
        float in, out;
    };
    for (const Case& c :
         {Case{0, 0}, Case{-10, 350}, Case{360, 0}, Case{720.5f, 0.5f}, Case{-720, 0}, Case{359.5f, 359.5f}}) {
        EXPECT_FLOAT_EQ(WrapDegrees(c.in), c.out) << c.in;
    }
    for (float tiny : {-1e-6f, -1e-30f, -0.0f}) {
        float w = WrapDegrees(tiny);
        EXPECT_GE(w, 0.0f) << tiny;
        EXPECT_LT(w, 360.0f) << tiny;
    }
}

TEST(MathQuat, LookRotationFacesTheDirectionWithUpTowardWorldUp) {
    for (Vec3 dir :
         {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, -3}, Vec3{1, 1, 0}, Vec3{-2, -1, 5}, Vec3{0.3f, -4, 0.1f}}) {
        SCOPED_TRACE(::testing::Message() << dir.x << ", " << dir.y << ", " << dir.z);
        Quat q = Quat::LookRotation(dir);
        ExpectNear(q.Forward(), dir.Normalized());
        EXPECT_NEAR(q.Right().y, 0, 1e-5f);
        EXPECT_GT(q.Up().y, 0);
    }
    ExpectSameRotation(Quat::LookRotation({1, 0, 0}), Quat::Euler(0, 90, 0));
    // Straight up or down there is no best up; the answer is still a proper rotation.
    for (Vec3 dir : {Vec3{0, 1, 0}, Vec3{0, -2, 0}}) {
        Quat q = Quat::LookRotation(dir);
        ExpectNear(q.Forward(), dir.Normalized());
        EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
    }
}

TEST(MathQuat, LookRotationOfATinyDirectionIsTheIdentity) {
    for (float len : {0.0f, 1e-7f, 9e-6f}) EXPECT_EQ(Quat::LookRotation({len, 0, 0}), Quat::Identity()) << len;
    EXPECT_NE(Quat::LookRotation({2e-5f, 0, 0}), Quat::Identity());
}

TEST(MathQuat, SlerpClampsTheFractionAndTakesTheShortArc) {
    Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
    ExpectSameRotation(Quat::Slerp(a, b, -1), a);
    ExpectSameRotation(Quat::Slerp(a, b, 2), b);
    ExpectSameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0));
    ExpectSameRotation(Quat::Slerp(a, b, 0.25f), Quat::Euler(0, 22.5f, 0));
    // 270 degrees one way is 90 the other: halfway is -45.
    ExpectSameRotation(Quat::Slerp(a, Quat::Euler(0, 270, 0), 0.5f), Quat::Euler(0, -45, 0));
}

// Turns are replayed bit for bit in every run, so the short ways through Euler (an axis at
// exactly +0) and Slerp (the whole way) must give the very bits of the long way.
TEST(MathQuat, ShortWaysGiveTheBitsOfTheLongWay) {
    auto same = [](const Quat& a, const Quat& b) {
        return std::signbit(a.w) == std::signbit(b.w) && std::signbit(a.x) == std::signbit(b.x) &&
               std::signbit(a.y) == std::signbit(b.y) && std::signbit(a.z) == std::signbit(b.z) && a == b;
    };
    auto longEuler = [](float x, float y, float z) {
        return (Quat::AngleAxis(y, Vec3::Up()) * Quat::AngleAxis(x, Vec3::Right()) *
                Quat::AngleAxis(z, Vec3::Forward()))
            .Normalized();
    };
    for (const Vec3& e : std::vector<Vec3>{{0, 0, 0},
                                           {-0.0f, 0, 0},
                                           {0, -0.0f, 0},
                                           {0, 0, -0.0f},
                                           {-12, 0, 0},
                                           {0, 181, 0},
                                           {0, 0, -7.5f},
                                           {-180, 0, 0},
                                           {33, 0, -0.0f}})
        EXPECT_TRUE(same(Quat::Euler(e), longEuler(e.x, e.y, e.z))) << e.x << ", " << e.y << ", " << e.z;

    auto longSlerp = [](const Quat& a, Quat b) {
        float cosom = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
        if (cosom < 0) {
            cosom = -cosom;
            b = {-b.w, -b.x, -b.y, -b.z};
        }
        const float omega = std::acos(cosom), sinom = std::sin(omega);
        const float k0 = std::sin(0.0f * omega) / sinom, k1 = std::sin(omega) / sinom;
        return Quat{k0 * a.w + k1 * b.w, k0 * a.x + k1 * b.x, k0 * a.y + k1 * b.y, k0 * a.z + k1 * b.z}.Normalized();
    };
    const Quat turns[] = {Quat::Euler(0, 10, 0),     Quat::Euler(0, 100, 0), Quat::Euler(0, 179.9f, 0),
                          Quat::Euler(40, -120, 15), Quat::Euler(0, -90, 0), Quat{0, 0, 1, 0}};
    for (const Quat& a : turns)
        for (const Quat& b : turns) {
            if (std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z) > 0.9995f) continue;
            EXPECT_TRUE(same(Quat::Slerp(a, b, 1), longSlerp(a, b)));
            EXPECT_TRUE(same(Quat::Slerp(a, b, 1.7f), longSlerp(a, b)));
        }
}

TEST(MathQuat, RotateTowardsTurnsAtMostTheGivenAngle) {
    Quat a = Quat::Identity(), b = Quat::Euler(0, 90, 0);
    ExpectSameRotation(Quat::RotateTowards(a, b, 30), Quat::Euler(0, 30, 0));
    ExpectSameRotation(Quat::RotateTowards(a, b, 200), b);
    EXPECT_NEAR(Quat::Angle(a, b), 90.0f, 1e-3f);
}

TEST(MathQuat, NormalisingSomethingThatIsNotARotationGivesTheIdentity) {
    EXPECT_EQ(Quat(0, 0, 0, 0).Normalized(), Quat::Identity());
    EXPECT_EQ(Quat(std::nanf(""), 1, 0, 0).Normalized(), Quat::Identity());
    EXPECT_EQ(Quat::AngleAxis(30, Vec3::Zero()), Quat::Identity());
    ExpectSameRotation(Quat(0, 0, 3, 0).Normalized(), Quat::Euler(0, 180, 0));
}

TEST(MathVec3, NormalisingATinyVectorGivesZeroAndMoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vec3(1e-6f, 0, 0).Normalized(), Vec3::Zero());
    ExpectNear(Vec3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
    ExpectNear(MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    EXPECT_EQ(MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(math::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(math::Lerp(0, 10, -1), 0);
}

}  // namespace
}  // namespace eng
