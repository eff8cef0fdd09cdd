// Transforms: own axes, normalised rotations, moving and turning in own or world axes, turning
// about a point, and world poses through parents.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

class CoreTransform : public EngineTest {
protected:
    Transform& t = world.CreateObject("t").transform;
};

TEST_F(CoreTransform, WithNoRotationForwardIsPlusZAndRightIsPlusX) {
    EXPECT_EQ(t.Forward(), Vec3(0, 0, 1));
    EXPECT_EQ(t.Right(), Vec3(1, 0, 0));
    EXPECT_EQ(t.Up(), Vec3(0, 1, 0));
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
}

// A hand-edited quaternion is normalised when assigned, and one that cannot be normalised
// becomes the identity instead of NaN.
TEST_F(CoreTransform, AssignedRotationsAreNormalised) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Quat in;
        Quat expected;
    };
    const float h = std::sqrt(0.5f);
    for (const Case& c : {Case{{2, 0, 0, 0}, {1, 0, 0, 0}}, Case{{1, 0, 1, 0}, {h, 0, h, 0}},
                          Case{{0, 0, 0, 0}, Quat::Identity()}, Case{{nan, 0, 0, 0}, Quat::Identity()},
                          Case{{inf, 1, 0, 0}, Quat::Identity()}, Case{{1e-20f, 0, 0, 0}, Quat::Identity()}}) {
        t.SetRotation(c.in);
        Quat q = t.Rotation();
        EXPECT_NEAR(q.w, c.expected.w, 1e-6f);
        EXPECT_NEAR(q.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
        t.SetLocalRotation(c.in);
        EXPECT_NEAR(t.LocalRotation().w, c.expected.w, 1e-6f);
        Vec3 f = t.Forward();
        EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
    }
}

TEST_F(CoreTransform, TranslateAlongOwnOrWorldAxes) {
    t.SetEulerAngles({0, 90, 0});
    t.Translate({0, 0, 2});
    ExpectNear(t.Position(), {2, 0, 0});
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.Position(), {2, 0, 2});
}

TEST_F(CoreTransform, RotateAroundAPointMovesAndTurns) {
    t.SetPosition({1, 0, 0});
    t.RotateAround({0, 0, 0}, Vec3::Up(), 90);
    // A positive turn about up takes +z toward +x, so +x goes to -z.
    ExpectNear(t.Position(), {0, 0, -1});
    ExpectNear(t.Forward(), {1, 0, 0});
    t.RotateAround({0, 0, -2}, Vec3::Up(), 180);
    ExpectNear(t.Position(), {0, 0, -3});
    ExpectNear(t.Forward(), {-1, 0, 0});
}

TEST_F(CoreTransform, LookAtFacesTheTargetWithUpTowardWorldUp) {
    t.SetPosition({1, 1, 1});
    t.LookAt({1, 1, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    t.LookAt({4, 5, 1});
    ExpectNear(t.Forward(), {0.6f, 0.8f, 0});
    EXPECT_GT(t.Up().y, 0);
    EXPECT_NEAR(t.Right().y, 0, 1e-5f);
}

TEST_F(CoreTransform, ChildPosesFollowTheParentAndReparentingCanKeepTheWorldPose) {
    Transform& parent = world.CreateObject("parent").transform;
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    t.SetParent(&parent, false);
    t.SetLocalPosition({0, 0, 1});
    ExpectNear(t.Position(), {12, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    EXPECT_EQ(t.LossyScale(), Vec3(2, 2, 2));
    ExpectNear(parent.InverseTransformPoint(t.Position()), {0, 0, 1});

    t.SetPosition({10, 0, 4});
    ExpectNear(t.LocalPosition(), {-2, 0, 0});
    t.SetRotation(Quat::Identity());
    ExpectNear(t.Forward(), {0, 0, 1});

    t.SetParent(nullptr, true);
    ExpectNear(t.Position(), {10, 0, 4});
    ExpectNear(t.Forward(), {0, 0, 1});
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(CoreTransform, FindWalksAPathOfChildNames) {
    GameObject& root = world.CreateObject("Root");
    GameObject& a = world.CreateObject("A", &root);
    GameObject& b = world.CreateObject("B", &a);
    EXPECT_EQ(root.transform.Find("A/B"), &b.transform);
    EXPECT_EQ(root.transform.Find("A/C"), nullptr);
    EXPECT_EQ(world.FindPath("Root/A/B"), &b);
    a.SetActive(false);
    // Paths also find inactive objects, unlike Find by name.
    EXPECT_EQ(world.FindPath("Root/A/B"), &b);
    EXPECT_EQ(world.Find("B"), nullptr);
}

}  // namespace
}  // namespace eng::test
