// The window turns SDL's events into the engine's input: key names, the mouse as finger 0 from
// the bottom-left, gamepad buttons as keys, focus and size changes as callbacks.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

namespace eng::test {
namespace {

// Pushes made-up SDL events at a hidden window and checks what reaches InputState and the window's
// callbacks. The helpers Key, Mouse and WindowEvent just queue an event; Pump then lets the window
// translate the queue and begins an input frame, after which the tests read keys, touches and
// axes. Tests outside the fixture draw a two-colour scene and read its pixels back, and check that
// a PNG which cannot be made is refused.
class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions o;
        o.width = 400;
        o.height = 300;
        o.hidden = true;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a window
        // that did not open.
        ASSERT_TRUE(window.Open(o)) << window.LastError();
        window.onPaused = [this](bool p) { paused.push_back(p); };
        window.onResize = [this](int w, int h) { sizes.push_back({static_cast<float>(w), static_cast<float>(h)}); };
        // Whatever the driver queued on opening.
        window.PumpEvents(input);
        // Drops callbacks caused by opening, so the focus test sees its own four and no others.
        paused.clear();
        sizes.clear();
    }
    // SDL copies the event when it is pushed, so a local is enough. Fields not set here stay zero.
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    // The assertion leaves this helper but not the calling test. It also expects the loop to go
    // on, so a test that queues a quit must call PumpEvents itself.
    void Pump() {
        ASSERT_TRUE(window.PumpEvents(input));
        input.BeginFrame(0);
    }

    Window window;
    InputState input;
    std::vector<bool> paused;
    std::vector<Vec2> sizes;
};

TEST_F(RenderWindow, KeysArriveByTheirEngineNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    for (const Case c : {Case{SDLK_a, "a"}, Case{SDLK_SPACE, "space"}, Case{SDLK_ESCAPE, "escape"}, Case{SDLK_UP, "up"},
                         Case{SDLK_LSHIFT, "left shift"}, Case{SDLK_RETURN, "return"}, Case{SDLK_AC_BACK, "escape"}}) {
        Key(c.key, true);
        Pump();
        EXPECT_TRUE(input.KeyDown(c.name)) << c.name;
        // Released before the next case, because two keys share the name "escape" and a name still
        // held would not count as newly pressed.
        Key(c.key, false);
        Pump();
        EXPECT_TRUE(input.KeyUp(c.name)) << c.name;
    }
}

TEST_F(RenderWindow, TheMouseIsFingerZeroCountedFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 50);
    Pump();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    // SDL counts y down from the top of the 300-high window, so 50 becomes 300 - 50 = 250, and 100
    // below becomes 200.
    EXPECT_EQ(input.Touches()[0].position, (Vec2{30, 250}));
    Mouse(SDL_MOUSEMOTION, 60, 100);
    Pump();
    EXPECT_EQ(input.Touches()[0].position, (Vec2{60, 200}));
    Mouse(SDL_MOUSEBUTTONUP, 60, 100);
    Pump();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // A moving mouse with no button down is no finger.
    Mouse(SDL_MOUSEMOTION, 10, 10);
    // This also begins the frame after the one that showed Ended, so the old touch is gone too.
    Pump();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(RenderWindow, GamepadButtonsAreKeysAndItsStickFeedsTheAxes) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_PushEvent(&e);
    // The button event is already copied into the queue, so the same variable can be refilled.
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32767;  // pushed away: up
    SDL_PushEvent(&e);
    Pump();
    EXPECT_TRUE(input.KeyDown("gamepad a"));
    // SDL's stick y grows downwards and Vertical grows upwards, so the sign flips and -32767 must
    // give a full 1.
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0);
}

TEST_F(RenderWindow, FocusAndMinimisingPauseAndCloseEndsTheLoop) {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    Pump();
    // Four events in one pump give four calls in order: losing focus and minimising pause,
    // regaining and restoring resume.
    EXPECT_EQ(paused, (std::vector<bool>{true, false, true, false}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PumpEvents(input));
}

TEST(RenderWindowPixels, ReadsTheBackBufferTopRowFirst) {
    Window window;
    WindowOptions o;
    o.width = 64;
    o.height = 32;
    o.resizable = false;
    ASSERT_TRUE(window.Open(o)) << window.LastError();
    Engine engine;
    engine.SetScreenSize(64, 32);
    // The top half of the screen is red, the bottom half blue.
    GameObject& cam = engine.GetWorld().CreateObject("camera");
    Camera& bottom = cam.AddComponent<Camera>();
    bottom.clearColor = {0, 0, 1, 1};
    Camera& top = engine.GetWorld().CreateObject("top").AddComponent<Camera>();
    top.clearColor = {1, 0, 0, 1};
    top.depth = 1;
    // Viewports count from the bottom-left, so y = 0.5 starts the upper half. The higher depth
    // draws this camera after the other, which would otherwise clear over the red.
    top.viewport = {0, 0.5f, 1, 0.5f};
    Renderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Initialise(error)) << error;
    renderer.DrawScene(engine, window.Width(), window.Height());
    Image img;
    ASSERT_TRUE(window.ReadPixels(img));
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 32);
    // Of 32 rows, 2 lies in the upper half and 29 in the lower, so an image read bottom row first
    // would swap the colours.
    EXPECT_EQ(img.GetPixel(10, 2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(img.GetPixel(10, 29), (Color{0, 0, 1, 1}));
    renderer.Release();
}

TEST(RenderPng, RefusesAnEmptyImageAndAnUnwritablePath) {
    EXPECT_FALSE(Window::SavePng(::testing::TempDir() + "empty.png", Image{}));
    // The image is valid here, so the missing folder is what makes the save fail.
    EXPECT_FALSE(Window::SavePng("/nonexistent-folder/x.png", Image(2, 2)));
}

}  // namespace
}  // namespace eng::test
