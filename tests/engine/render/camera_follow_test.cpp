// The camera-follow behaviour: behind the target, at its height, easing, looking at it.
#include <gtest/gtest.h>

#include "engine/render/CameraFollow.h"
#include "engine/runtime/Engine.h"

namespace eng::test {
namespace {

// Checks a camera that trails a target: where it settles, how it eases there and what happens once
// the target is gone. A shared fixture builds a world with both objects; tests then pose them and
// either call Follow with a chosen time step, so results can be worked out by hand, or step the
// engine to show that frames drive the component. Angle interpolation is checked separately,
// without a world.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class RenderCameraFollow : public ::testing::Test {
protected:
    RenderCameraFollow() {
        follow.target = &target;
        follow.distance = 10;
        follow.height = 4;
        target.transform.SetPosition({2, 1, 3});
        cam.transform.SetPosition({50, 30, 50});
    }
    // Members initialise in declaration order: the engine must come first, since the references
    // below are taken from its world.
    Engine engine;
    GameObject& target = engine.GetWorld().CreateObject("target");
    GameObject& cam = engine.GetWorld().CreateObject("camera");
    CameraFollow& follow = cam.AddComponent<CameraFollow>();
};

struct HeadingCase {
    float targetYaw;
    Vec3 behind;  // offset of the camera from the target, at full damping
};

class RenderCameraFollowHeading : public RenderCameraFollow, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(RenderCameraFollowHeading, FullDampingPutsTheCameraBehindTheTargetLookingAtIt) {
    target.transform.SetEulerAngles({0, GetParam().targetYaw, 0});
    follow.Follow(1);  // damping x dt >= 1: no easing left
    ExpectNear(cam.transform.Position(), target.transform.Position() + GetParam().behind);
    const Vec3 toTarget = (target.transform.Position() - cam.transform.Position()).Normalized();
    EXPECT_NEAR(Dot(cam.transform.Forward(), toTarget), 1, 1e-4);
}

// Yaw 90 faces +x, so 10 behind is -x and the offset is {-10, 4, 0}.
INSTANTIATE_TEST_SUITE_P(Headings, RenderCameraFollowHeading,
                         ::testing::Values(HeadingCase{0, {0, 4, -10}}, HeadingCase{90, {-10, 4, 0}},
                                           HeadingCase{180, {0, 4, 10}}, HeadingCase{270, {10, 4, 0}}),
                         [](const ::testing::TestParamInfo<HeadingCase>& c) {
                             // Test names allow no dots, so the yaw is cast to an int: "Yaw90",
                             // not "Yaw90.000000".
                             return "Yaw" + std::to_string(static_cast<int>(c.param.targetYaw));
                         });

TEST_F(RenderCameraFollow, HeightAndHeadingEaseByDampingTimesTheFrameTime) {
    follow.heightDamping = 2;
    follow.rotationDamping = 3;
    cam.transform.SetPosition({2, 1 + 4 + 10, 3 - 10});  // behind, 10 too high
    cam.transform.SetEulerAngles({0, 0, 0});
    target.transform.SetEulerAngles({0, 90, 0});
    // Height moves by 2 x 0.1 = 0.2 of the gap, from 15 to 13; yaw by 3 x 0.1 = 0.3 of 90, to 27.
    follow.Follow(0.1f);
    // 20 % of the way down, 30 % of the way round.
    EXPECT_NEAR(cam.transform.Position().y, 1 + 4 + 8, 1e-3);
    EXPECT_NEAR(cam.transform.EulerAngles().y, 27, 0.05);
}

TEST_F(RenderCameraFollow, WithoutFollowHeadingTheCameraKeepsItsOwnHeading) {
    follow.followHeading = false;
    cam.transform.SetEulerAngles({0, 180, 0});
    target.transform.SetEulerAngles({0, 90, 0});
    for (int i = 0; i < 10; ++i) follow.Follow(1);
    // It keeps looking along -z, so it stays on the target's +z side.
    ExpectNear(cam.transform.Position(), target.transform.Position() + Vec3{0, 4, 10});
}

TEST_F(RenderCameraFollow, RunsInTheLateFrameAndIdlesWithoutATarget) {
    engine.StepFrames(1);
    const Vec3 after = cam.transform.Position();
    EXPECT_NE(after, (Vec3{50, 30, 50}));
    // The component still has its target set when the object is destroyed; later frames must leave
    // the camera exactly in place.
    engine.GetWorld().Destroy(&target);
    engine.StepFrames(2);
    EXPECT_EQ(cam.transform.Position(), after);
}

TEST(RenderLerpAngle, TakesTheShorterWayRound) {
    // The short way is +20 degrees, so halfway is 350 + 10 = 360, which wraps to 0.
    EXPECT_NEAR(WrapDegrees(LerpAngle(350, 10, 0.5f)), 0, 1e-4);
    EXPECT_NEAR(LerpAngle(10, 350, 0.25f), 5, 1e-4);
    EXPECT_NEAR(LerpAngle(0, 90, 2), 90, 1e-4);  // clamped
}

}  // namespace
}  // namespace eng::test
