// Transforms: own axes, normalised rotations, moving and turning in own or world axes, turning
// about a point, and world poses through parents.
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// Moves, turns and re-parents Transforms in a test world and reads the resulting poses back.
// Turned results are compared per component with a tolerance, because sines and cosines round. The
// test of kept world poses instead demands exact equality with a pose recomputed from local values
// up the parent chain. Steps inside a test build on the pose the previous call left, so adding or
// reordering a call shifts the numbers expected later. GoogleTest constructs a new fixture per
// test, so `t` starts afresh.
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
    // Angles are in degrees and the middle one turns about y: 90 takes +z to +x and +x to -z.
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
    // {1, 0, 1, 0} has length sqrt(2), which leaves h, about 0.7071, in both places. Infinity over
    // an infinite length would be NaN, and 1e-20 squared is 1e-40, below the smallest normal
    // float, so both fall back to the identity as zero does.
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
        // Only w of the local rotation is compared above; a NaN left in another component would
        // show in the rotated vector.
        Vec3 f = t.Forward();
        EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
    }
}

TEST_F(CoreTransform, TranslateAlongOwnOrWorldAxes) {
    t.SetEulerAngles({0, 90, 0});
    // Own axes are the default: forward is +x after the turn, so 2 along own z lands at {2, 0, 0}.
    // The world move below ignores the turn and adds to z.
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
    // The offset from the pivot is {0, 0, 1}; half a turn makes it {0, 0, -1}, which puts the
    // object at z = -2 - 1 = -3.
    t.RotateAround({0, 0, -2}, Vec3::Up(), 180);
    ExpectNear(t.Position(), {0, 0, -3});
    ExpectNear(t.Forward(), {-1, 0, 0});
}

TEST_F(CoreTransform, LookAtFacesTheTargetWithUpTowardWorldUp) {
    t.SetPosition({1, 1, 1});
    t.LookAt({1, 1, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    // The direction is {3, 4, 0} with length 5, hence {0.6, 0.8, 0}. Forward alone leaves the roll
    // open, so the checks on up and right pin it.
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
    // Scale, then turn, then offset: {0, 0, 1} doubles to {0, 0, 2}, turns to {2, 0, 0} and is
    // added to {10, 0, 0}.
    ExpectNear(t.Position(), {12, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    EXPECT_EQ(t.LossyScale(), Vec3(2, 2, 2));
    ExpectNear(parent.InverseTransformPoint(t.Position()), {0, 0, 1});

    t.SetPosition({10, 0, 4});
    // The world offset {0, 0, 4} is turned back by 90 degrees to {-4, 0, 0}, then divided by the
    // scale of 2.
    ExpectNear(t.LocalPosition(), {-2, 0, 0});
    t.SetRotation(Quat::Identity());
    ExpectNear(t.Forward(), {0, 0, 1});

    t.SetParent(nullptr, true);
    ExpectNear(t.Position(), {10, 0, 4});
    ExpectNear(t.Forward(), {0, 0, 1});
    EXPECT_TRUE(parent.Children().empty());
}

// World poses are kept between reads; every kind of change to an object or an ancestor must
// show in the next read, to the last bit of what a fresh walk up the parents computes.
TEST_F(CoreTransform, KeptWorldPosesFollowEveryChangeUpTheHierarchy) {
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    auto mul = [](const Vec3& a, const Vec3& b) { return Vec3{a.x * b.x, a.y * b.y, a.z * b.z}; };
    // Uses local values and parent links alone, so a stale kept pose cannot leak into the
    // expectation. The lambda calls itself through the std::function. Results are compared
    // exactly, so regrouping these float products could fail the test in the last bit.
    std::function<Pose(const Transform&)> walk = [&](const Transform& x) -> Pose {
        if (!x.Parent()) return {x.LocalPosition(), x.LocalRotation(), x.LocalScale()};
        const Pose p = walk(*x.Parent());
        return {p.position + p.rotation * mul(p.scale, x.LocalPosition()), p.rotation * x.LocalRotation(),
                mul(p.scale, x.LocalScale())};
    };
    Transform& root = world.CreateObject("root").transform;
    Transform& mid = world.CreateObject("mid", &root.Owner()).transform;
    Transform& leaf = world.CreateObject("leaf", &mid.Owner()).transform;
    Transform& other = world.CreateObject("other").transform;
    root.SetPosition({1.3f, 0.2f, -4.1f});
    root.SetEulerAngles({10, 33, 5});
    mid.SetLocalPosition({0.7f, 1.1f, 2.9f});
    // An uneven scale does not commute with a rotation, so applying the two in the wrong order
    // shows up in the leaf.
    mid.SetLocalScale({1.5f, 0.5f, 2});
    leaf.SetLocalPosition({-0.3f, 0.4f, 0.9f});
    other.SetPosition({-7, 1, 3});
    other.SetEulerAngles({0, 200, 0});

    // Reads all four objects after a step, including those it should not affect. The reads also
    // leave poses kept, so the next change has something to make stale.
    auto expectFresh = [&](const char* step) {
        for (Transform* x : {&root, &mid, &leaf, &other}) {
            const Pose p = walk(*x);
            EXPECT_EQ(x->Position(), p.position) << step << ": " << x->Owner().name;
            EXPECT_EQ(x->Rotation(), p.rotation) << step << ": " << x->Owner().name;
            EXPECT_EQ(x->LossyScale(), p.scale) << step << ": " << x->Owner().name;
            EXPECT_EQ(x->TransformPoint({1, 2, 3}), p.position + p.rotation * mul(p.scale, {1, 2, 3}))
                << step << ": " << x->Owner().name;
        }
    };
    // The steps run in order on the same objects and rely on earlier ones: "other moved" reaches
    // the leaf because the middle has just gone under other with the leaf still below it.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first read", [] {}},
        {"root moved",
         [&] {
             root.SetPosition({2.5f, 0, -3});
         }},
        {"root turned",
         [&] {
             root.Rotate({0, 17, 0});
         }},
        {"root scaled",
         [&] {
             root.SetLocalScale({2, 2, 0.5f});
         }},
        {"middle turned",
         [&] {
             mid.SetLocalEulerAngles({5, 60, 0});
         }},
        {"leaf moved in world",
         [&] {
             leaf.SetPosition({4, 1, 1});
         }},
        {"middle under other, keeping its pose", [&] { mid.SetParent(&other, true); }},
        {"other moved",
         [&] {
             other.Translate({0.25f, 0, 1});
         }},
        {"leaf under root, local kept", [&] { leaf.SetParent(&root, false); }},
        {"middle made a root", [&] { mid.SetParent(nullptr, true); }},
        {"root turned about a point",
         [&] {
             root.RotateAround({1, 0, 1}, Vec3::Up(), 45);
         }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expectFresh(name);
    }
    EXPECT_EQ(leaf.Parent(), &root);
    EXPECT_EQ(mid.Parent(), nullptr);
}

TEST_F(CoreTransform, FindWalksAPathOfChildNames) {
    GameObject& root = world.CreateObject("Root");
    GameObject& a = world.CreateObject("A", &root);
    GameObject& b = world.CreateObject("B", &a);
    // A path given to a transform starts at its children, while the world's path starts with the
    // root object's own name.
    EXPECT_EQ(root.transform.Find("A/B"), &b.transform);
    EXPECT_EQ(root.transform.Find("A/C"), nullptr);
    EXPECT_EQ(world.FindPath("Root/A/B"), &b);
    // B itself is not switched off; it counts as inactive through A, which the last check depends
    // on.
    a.SetActive(false);
    // Paths also find inactive objects, unlike Find by name.
    EXPECT_EQ(world.FindPath("Root/A/B"), &b);
    EXPECT_EQ(world.Find("B"), nullptr);
}

}  // namespace
}  // namespace eng::test
