// The view rule and the camera's mappings between the world and the screen.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Matrix.h"
#include "engine/runtime/Engine.h"
#include "support/CaseName.h"

namespace eng::test {
namespace {

class RenderCamera : public ::testing::Test {
protected:
    Engine engine;
    GameObject& object = engine.GetWorld().CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
};

struct ViewCase {
    const char* what;
    Vec3 cameraEuler;
    Vec3 point;
    bool right;  // lands in the right half
    bool top;    // lands in the top half
};

class RenderViewRule : public RenderCamera, public ::testing::WithParamInterface<ViewCase> {};

// A camera looking along +z with up +y sees +x on its right; turning it keeps its own right on
// the right of the picture.
TEST_P(RenderViewRule, PointsLandOnTheSideTheCameraSeesThemOn) {
    const ViewCase c = GetParam();
    object.transform.SetEulerAngles(c.cameraEuler);
    const Vec3 v = camera.WorldToViewportPoint(c.point);
    EXPECT_GT(v.z, 0) << c.what;
    EXPECT_EQ(v.x > 0.5f, c.right) << c.what << " x=" << v.x;
    EXPECT_EQ(v.y > 0.5f, c.top) << c.what << " y=" << v.y;
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderViewRule,
                         ::testing::Values(ViewCase{"+x ahead", {0, 0, 0}, {1, 0, 5}, true, false},
                                           ViewCase{"-x ahead", {0, 0, 0}, {-1, 0.1f, 5}, false, true},
                                           ViewCase{"+y ahead", {0, 0, 0}, {0.1f, 1, 5}, true, true},
                                           // Facing +x, the camera's right is -z.
                                           ViewCase{"facing +x", {0, 90, 0}, {5, -1, -1}, true, false},
                                           // Facing -z, its right is -x.
                                           ViewCase{"facing -z", {0, 180, 0}, {-1, 1, -5}, true, true},
                                           // Pitched down by 30 degrees, a point on the ground
                                           // ahead sits in the lower half.
                                           ViewCase{"pitched down", {30, 0, 0}, {-0.5f, -10, 10}, false, false}),
                         [](const ::testing::TestParamInfo<ViewCase>& c) { return ::test::CaseName(c.param.what); });

TEST_F(RenderCamera, DepthRunsFromNearToFarAcrossTheClipRange) {
    const Mat4 p = Mat4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1, 1e-4);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1000}).z, 1, 1e-3);
    // The top edge of a 60-degree view at distance 1 is tan(30°) up.
    EXPECT_NEAR(p.MultiplyPoint({0, std::tan(30 * math::Deg2Rad), 1}).y, 1, 1e-5);
}

TEST_F(RenderCamera, AScreenPointsRayPassesBackThroughThatPoint) {
    object.transform.SetPosition({3, 4, -10});
    object.transform.SetEulerAngles({20, 35, 0});
    for (Vec2 screen : {Vec2{640, 360}, Vec2{100, 650}, Vec2{1200, 30}}) {
        const CameraRay ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.Length(), 1, 1e-5);
        const Vec3 back = camera.WorldToScreenPoint(ray.origin + ray.direction * 25);
        EXPECT_NEAR(back.x, screen.x, 0.05);
        EXPECT_NEAR(back.y, screen.y, 0.05);
    }
    EXPECT_NEAR(Dot(camera.ScreenPointToRay({640, 360}).direction, object.transform.Forward()), 1, 1e-5);
}

TEST_F(RenderCamera, APartialViewportMapsToItsOwnPixels) {
    camera.viewport = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera.PixelRect(1280, 720), (Rect{640, 0, 640, 360}));
    // Straight ahead is the middle of the camera's own area.
    const Vec3 s = camera.WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(s.x, 960, 1e-3);
    EXPECT_NEAR(s.y, 180, 1e-3);
}

TEST_F(RenderCamera, MainPrefersTheMainCameraOverDepthAndSkipsDisabledOnes) {
    GameObject& other = engine.GetWorld().CreateObject("other");
    Camera& low = other.AddComponent<Camera>();
    low.depth = -5;
    EXPECT_EQ(Camera::Main(), &low);
    object.tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), &camera);
    camera.enabled = false;
    EXPECT_EQ(Camera::Main(), &low);
    EXPECT_EQ(Camera::Drawing(engine.GetWorld()), std::vector<Camera*>{&low});
}

}  // namespace
}  // namespace eng::test
