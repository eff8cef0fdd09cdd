// The offscreen run behind a screenshot: the engine runs the asked time at a fixed frame, then the
// last frame goes to a PNG; an impossible size is refused with a message.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/desktop/DesktopLoop.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace eng::test {
namespace {

TEST(RenderScreenshotFile, WritesAPngOfTheLastFrame) {
    Engine engine;
    GameObject& cam = engine.GetWorld().CreateObject("camera");
    cam.AddComponent<Camera>().clearColor = {0.2f, 0.6f, 0.2f, 1};
    const std::string path = ::testing::TempDir() + "render_screenshot_test.png";
    std::remove(path.c_str());
    std::string error;
    ASSERT_TRUE(RenderScreenshot(engine, 320, 180, 0.5, path, error)) << error;
    EXPECT_EQ(engine.GetClock().Frame(), 30u);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(engine.ScreenWidth(), 320);

    EXPECT_FALSE(RenderScreenshot(engine, 0, 180, 0.1, path, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace eng::test
