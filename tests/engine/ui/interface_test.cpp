// The interface: buttons pressed by touches (bottom-left touch origin against top-left rectangles),
// layout against the reference resolution, and the immediate-mode record of the interface pass.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "support/CaseName.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

class CoreInterface : public EngineTest {
protected:
    CoreInterface() {
        // Top-left corner at (100, 100) on the 1280 x 720 screen, 200 wide and 100 high.
        button.anchor = {0, 0};
        button.pivot = {0, 0};
        button.offset = {100, 100};
        button.size = {200, 100};
        button.onPress.AddListener([this] { lines.push_back("press"); });
        button.onRelease.AddListener([this] { lines.push_back("release"); });
    }
    void Tap(Vec2 at) {
        engine.GetInput().FingerDown(0, at);
        engine.StepFrames(1);
        engine.GetInput().FingerUp(0, at);
        engine.StepFrames(1);
    }
    // A smaller button one layer up, over the main one's top-left corner; it says "over".
    UIButton& AddButtonOver() {
        UIButton& over = world.CreateObject("over").AddComponent<UIButton>();
        over.anchor = over.pivot = {0, 0};
        over.offset = {100, 100};
        over.size = {50, 50};
        over.layer = 1;
        over.onPress.AddListener([this] { lines.push_back("over"); });
        return over;
    }
    UIButton& button = world.CreateObject("button").AddComponent<UIButton>();
};

TEST_F(CoreInterface, TheScreenDefaultsToLandscape1280By720) {
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(button.ScreenRect(1280, 720), (Rect{100, 100, 200, 100}));
}

struct HitCase {
    Vec2 touch;  // bottom-left origin
    bool hits;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << "touch " << c.touch.x << " " << c.touch.y; }

class CoreInterfaceHits : public CoreInterface, public ::testing::WithParamInterface<HitCase> {};

// A touch at (x, y) hits the rectangle point (x, 720 - y).
TEST_P(CoreInterfaceHits, ATouchPressesTheButtonUnderItAndItsReleaseLetsGo) {
    const HitCase c = GetParam();
    Tap(c.touch);
    EXPECT_EQ(lines, c.hits ? (Lines{"press", "--", "release", "--"}) : (Lines{"--", "--"}));
}

INSTANTIATE_TEST_SUITE_P(Points, CoreInterfaceHits,
                         ::testing::Values(HitCase{{150, 570}, true},   // rect (150, 150)
                                           HitCase{{150, 150}, false},  // rect (150, 570): mirrored
                                           HitCase{{100, 620}, true},   // the top-left corner
                                           HitCase{{299, 521}, true},   // just inside the bottom-right
                                           HitCase{{300, 570}, false},  // right edge is outside
                                           HitCase{{150, 520}, false},  // bottom edge is outside
                                           HitCase{{99, 570}, false}),
                         ::test::PrintedCaseName{});

TEST_F(CoreInterface, TheReleaseComesWhereverTheFingerGoesUp) {
    engine.GetInput().FingerDown(0, {150, 570});
    engine.StepFrames(1);
    EXPECT_TRUE(button.IsHeld());
    engine.GetInput().FingerMove(0, {1000, 10});
    engine.StepFrames(1);
    engine.GetInput().FingerUp(0, {1000, 10});
    engine.StepFrames(1);
    EXPECT_EQ(lines, (Lines{"press", "--", "--", "release", "--"}));
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(CoreInterface, AHiddenPanelOrAnInactiveButtonTakesNoPress) {
    GameObject& panel = world.CreateObject("panel");
    button.Owner().transform.SetParent(&panel.transform, false);
    panel.SetActive(false);
    Tap({150, 570});
    button.interactable = false;
    panel.SetActive(true);
    Tap({150, 570});
    EXPECT_EQ(lines, (Lines{"--", "--", "--", "--"}));
    button.interactable = true;
    Tap({150, 570});
    EXPECT_EQ(Count(lines, "press"), 1);
}

TEST_F(CoreInterface, TheTopmostButtonTakesThePress) {
    AddButtonOver();
    Tap({120, 600});
    EXPECT_EQ(Count(lines, "over"), 1);
    EXPECT_EQ(Count(lines, "press"), 0);
}

// The interface sorts its buttons out of its elements once and keeps them: what comes and goes
// after frames have run must still be seen.
TEST_F(CoreInterface, AButtonMadeOrDestroyedBetweenFramesIsSeenAtTheNextTouch) {
    Tap({120, 600});
    UIButton& over = AddButtonOver();
    world.CreateObject("text").AddComponent<UIText>();
    Tap({120, 600});
    world.Destroy(&over.Owner());
    Tap({120, 600});
    EXPECT_EQ(Count(lines, "over"), 1);
    EXPECT_EQ(Count(lines, "press"), 2);
}

TEST_F(CoreInterface, ElementsScaleFromTheReferenceResolution) {
    // Twice the reference size in both directions: everything doubles.
    EXPECT_EQ(button.ScreenRect(2560, 1440), (Rect{200, 200, 400, 200}));
    // The smaller ratio wins, so the layout keeps its shape.
    EXPECT_EQ(button.ScreenRect(2560, 720), (Rect{100, 100, 200, 100}));
    // Anchored to the bottom-right corner with its own bottom-right at the anchor.
    button.anchor = button.pivot = {1, 1};
    button.offset = {-10, -10};
    EXPECT_EQ(button.ScreenRect(1280, 720), (Rect{1070, 610, 200, 100}));

    engine.SetScreenSize(2560, 1440);
    button.anchor = button.pivot = {0, 0};
    button.offset = {100, 100};
    Tap({250, 1440 - 250});
    EXPECT_EQ(Count(lines, "press"), 1);
}

TEST_F(CoreInterface, TheInterfacePassRecordsDrawsWithColourAndRotation) {
    Recorder& hud = AddRecorder("hud");
    const Color red{1, 0, 0, 0.5f};
    hud.on["interface"] = [&](Recorder&) {
        if (Time::FrameCount() == 1) {
            Gui::SetColor(red);
            Gui::DrawTexture({10, 20, 30, 40}, "ball");
            Gui::RotateAroundPivot(45, {25, 40});
            Gui::DrawTexture({10, 20, 30, 40}, "arrow");
            Gui::RotateAroundPivot(-15, {25, 40});
            Gui::DrawTexture({0, 0, 1, 1}, "dot");
        } else {
            Gui::DrawTexture({1, 2, 3, 4}, "plain");
        }
    };
    engine.StepFrames(1);
    const auto& draws = engine.GetInterface().Draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].texture, "ball");
    EXPECT_EQ(draws[0].color, red);
    EXPECT_EQ(draws[0].rotationDeg, 0.0f);
    EXPECT_EQ(draws[0].rect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(draws[1].texture, "arrow");
    EXPECT_EQ(draws[1].color, red);
    EXPECT_EQ(draws[1].rotationDeg, 45.0f);
    EXPECT_EQ(draws[1].pivot, Vec2(25, 40));
    EXPECT_EQ(draws[2].rotationDeg, 30.0f);

    // Each pass starts afresh: no draws left over, white, no rotation.
    engine.StepFrames(1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, "plain");
    EXPECT_EQ(draws[0].color, Color{});
    EXPECT_EQ(draws[0].rotationDeg, 0.0f);
}

}  // namespace
}  // namespace eng::test
