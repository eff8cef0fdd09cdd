// The radar: where the map sits for each alignment, how the pitch maps onto it in each half,
// the sizes on a 720-pixel screen, and when it is drawn at all.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/presentation/PauseController.h"
#include "game/presentation/RadarSystem.h"
#include "support/Harness.h"

using namespace game;

namespace {

using A = RadarSystem::Alignment;

// Every expected corner is for a 450-wide map on a 1280 by 720 screen, and all the values are
// exact in float, hence EXPECT_EQ. RightTop stands 75 pixels in from the edge (x = 755) while
// RightBot touches it (x = 830), so the two right-hand cases don't share one x.
TEST(RadarAlignment, PutsTheMapAgainstItsEdge) {
    const struct {
        A alignment;
        eng::Vec2 corner;
    } cases[] = {
        {A::None, {0, 0}},
        {A::LeftTop, {0, 0}},
        {A::RightTop, {1280 - 450 - 75, 0}},
        {A::LeftBot, {0, 720 - 450}},
        {A::RightBot, {830, 270}},
        {A::MiddleTop, {640 - 225, 450}},
        {A::MiddleBot, {415, 720 - 337.5f}},
    };
    for (const auto& c : cases) {
        const eng::Vec2 got = RadarSystem::AlignedCorner(c.alignment, 450, 1280, 720);
        EXPECT_EQ(got.x, c.corner.x) << static_cast<int>(c.alignment);
        EXPECT_EQ(got.y, c.corner.y) << static_cast<int>(c.alignment);
    }
    // Half the width is taken in whole pixels.
    EXPECT_EQ(RadarSystem::AlignedCorner(A::MiddleTop, 450, 1281, 720).x, 640 - 225);
}

// One radar on its own object and a few tagged objects to show on it.
struct RadarScene {
    test::Harness h;
    // Non-owning pointers into the harness's world, set while BuildScene runs its callback; they
    // must not be used once h is gone.
    RadarSystem* radar = nullptr;
    eng::GameObject* user = nullptr;

    // The screen size is set before the scene is built, and the closing Step runs a frame in open
    // play. Tests therefore read Size and inposition after the radar has scaled and placed itself,
    // not the raw values given here.
    explicit RadarScene(int w = 1280, int hgt = 720, float size = 400) {
        h.DrawFrames();
        h.Engine().SetScreenSize(w, hgt);
        h.BuildScene("Radar", [&](eng::World& world) {
            eng::GameObject& o = world.CreateObject("Radar");
            radar = &o.AddComponent<RadarSystem>();
            radar->Size = size;
            radar->PositionAlignment = A::RightTop;
            radar->PositionOffset = {10, 20};
            radar->NavBG = "pitch";
            // EnemyTag and Navtexture pair up by index: an object tagged "Player" gets the "user"
            // icon. Nothing in this scene carries the ball's tag, so one icon is the most a test
            // sees.
            radar->EnemyTag = {"Player", "TheSoccerBall"};
            radar->Navtexture = {"user", "ball"};
            user = &world.CreateObject("User");
            user->tag = "Player";
        });
        GameManager::SharedObject().IsGameReady = true;
        GameManager::SharedObject().IsFirstHalf = true;
        h.Step();
    }
    // Returns copies in drawing order, so a result stays usable after the next Step has replaced
    // the recorded draws.
    std::vector<eng::GuiDraw> Draws(const std::string& texture) {
        std::vector<eng::GuiDraw> out;
        for (const eng::GuiDraw& d : h.Engine().GetInterface().Draws())
            if (d.texture == texture) out.push_back(d);
        return out;
    }
};

TEST(Radar, OnA720PixelScreen) {
    RadarScene s(1280, 720, 400);
    // 400 * 720 / 640 = 450.
    EXPECT_FLOAT_EQ(s.radar->Size, 450) << "scaled by the screen's height over 640";
    // The aligned corner plus PositionOffset: 755 + 10 = 765 across, 0 + 20 down.
    EXPECT_EQ(s.radar->inposition.x, 1280 - 450 - 75 + 10.0f);
    EXPECT_EQ(s.radar->inposition.y, 20);

    auto bg = s.Draws("pitch");
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(bg[0].rect.width, 450);
    EXPECT_FLOAT_EQ(bg[0].rect.height, 450 * 0.684f);

    // A player on the corner of the map: an 11-pixel icon, 5 pixels up and left of the point.
    s.user->transform.SetPosition({-55, 0, 37});
    // Icons are recorded while a frame runs, so the moved player shows only after another Step.
    // World (-55, 37) is the map's top left, which puts the icon at (760, 15).
    s.h.Step();
    auto icons = s.Draws("user");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].rect, (eng::Rect{s.radar->inposition.x - 5, s.radar->inposition.y - 5, 11, 11}));
}

// World x from -55 to 55 runs left to right over the map's width, and z from 37 down to -37 runs
// top to bottom over its height. For (27.5, 18.5) that is 82.5 / 110 = 0.75 across and 18.5 / 74 =
// 0.25 down.
TEST(Radar, MapsThePitchOntoThePictureAndMirrorsItInTheSecondHalf) {
    RadarScene s;
    const eng::Vec2 at = s.radar->inposition;
    const float w = s.radar->Size, hgt = s.radar->Size * 0.684f;
    const struct {
        eng::Vec3 world;
        eng::Vec2 map;
    } firstHalf[] = {
        {{-55, 0, 37}, {0, 0}},         // the user's goal line, top
        {{55, 0, -37}, {w, hgt}},       // the computer's goal line, bottom
        {{0, 5, 0}, {w / 2, hgt / 2}},  // the centre spot; height does not count
        {{27.5f, 0, 18.5f}, {w * 0.75f, hgt * 0.25f}},
    };
    for (const auto& c : firstHalf) {
        const eng::Vec2 p = s.radar->ConvertToNavPosition(c.world);
        EXPECT_NEAR(p.x, at.x + c.map.x, 1e-3) << c.world.x;
        EXPECT_NEAR(p.y, at.y + c.map.y, 1e-3) << c.world.z;
    }
    const eng::Vec2 before = s.radar->ConvertToNavPosition({-40, 0, -20});
    // No Step is needed after this: the conversion reads the half at each call. The second half
    // negates both x and z, so (40, 20) must land where (-40, -20) did before.
    GameManager::SharedObject().IsFirstHalf = false;
    const eng::Vec2 after = s.radar->ConvertToNavPosition({40, 0, 20});
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
}

TEST(Radar, DrawsOnlyDuringOpenPlayAndNotWhileThePauseSwitchIsOn) {
    RadarScene s;
    EXPECT_EQ(s.Draws("pitch").size(), 1u);
    EXPECT_EQ(s.Draws("user").size(), 1u);
    GameManager::SharedObject().IsGameReady = false;
    s.h.Step();
    // The whole list must be empty, pitch included, which also shows that draws from the frame
    // before are not carried over.
    EXPECT_TRUE(s.h.Engine().GetInterface().Draws().empty()) << "the ball is out of play";
    GameManager::SharedObject().IsGameReady = true;
    PauseController::isPaused = true;
    s.h.Step();
    EXPECT_TRUE(s.h.Engine().GetInterface().Draws().empty());
    // The pause switch is static and RadarScene doesn't set it, so it has to be put back here
    // before drawing can resume.
    PauseController::isPaused = false;
    s.h.Step();
    EXPECT_EQ(s.Draws("user").size(), 1u) << "back when play is open again";
}

TEST(Radar, WithoutShowOnlyThePitchIsDrawn) {
    RadarScene s;
    s.radar->Show = false;
    s.h.Step();
    EXPECT_EQ(s.Draws("pitch").size(), 1u);
    // The total over all textures is one, so neither icons nor any other radar picture came along
    // with the pitch.
    EXPECT_EQ(s.h.Engine().GetInterface().Draws().size(), 1u);
}

TEST(Radar, IconsTakeTheTintWithItsAlphaAndLeaveTheDrawingStateAsTheyFoundIt) {
    RadarScene s;
    s.radar->ColorMult = {0.5f, 0.25f, 1, 1};
    s.radar->Alpha = 0.8f;
    s.h.Step();
    auto icons = s.Draws("user");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].color, (eng::Color{0.5f, 0.25f, 1, 0.8f}));
    EXPECT_EQ(s.Draws("pitch")[0].color, eng::Color{}) << "the pitch takes the colour in force";
    // The GUI colour is state shared by everything drawn, so a tint left in force would spill onto
    // whatever is drawn next.
    EXPECT_EQ(eng::Gui::GetColor(), eng::Color{});
}

TEST(Radar, MapRotationTurnsTheIconsWithTheObjectsHeading) {
    RadarScene s;
    s.radar->GetTransform().SetEulerAngles({0, 90, 0});
    s.radar->MapRotation = true;
    s.h.Step();
    auto icons = s.Draws("user");
    ASSERT_EQ(icons.size(), 1u);
    // The icons turn against the heading: 90 degrees of yaw gives -90 on the screen.
    EXPECT_NEAR(icons[0].rotationDeg, -90, 1e-3);
    EXPECT_NEAR(icons[0].pivot.x, s.radar->inposition.x + s.radar->Size / 2, 1e-3);
    // The pivot lies half of Size down as well as across, 225 pixels for a 450 map, although the
    // picture itself is only 307.8 high. It is not the picture's centre.
    EXPECT_NEAR(icons[0].pivot.y, s.radar->inposition.y + s.radar->Size / 2, 1e-3);
    // The object keeps its heading of 90, so the zero below comes from the switch alone.
    s.radar->MapRotation = false;
    s.h.Step();
    EXPECT_NEAR(s.Draws("user")[0].rotationDeg, 0, 1e-3) << "unturned icons; only the compass turns";
}

TEST(Radar, AResizedWindowGivesTheMapTheSizeALaunchAtThatSizeWould) {
    RadarScene s(1280, 720, 400);
    ASSERT_FLOAT_EQ(s.radar->Size, 450);
    s.h.Engine().SetScreenSize(640, 360);
    s.h.Step();
    // 400 * 360 / 640 = 225. The scale has to start from the configured 400 each time; applied to
    // the current 450 it would give 253.125, and the error would grow with each resize.
    EXPECT_FLOAT_EQ(s.radar->Size, 400 * 360 / 640.0f);
    // Placement is worked out again with the new size and width: 640 - 225 - 75 + 10 = 350. The 75
    // gap and the offset of 10 stay in unscaled pixels.
    EXPECT_EQ(s.radar->inposition.x, 640 - 225 - 75 + 10.0f);
    auto bg = s.Draws("pitch");
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(bg[0].rect.width, 225);
    // Only the height counts, as at launch.
    s.h.Engine().SetScreenSize(2000, 360);
    s.h.Step();
    EXPECT_FLOAT_EQ(s.radar->Size, 225);
    s.h.Engine().SetScreenSize(1920, 1080);
    s.h.Step();
    // 400 * 1080 / 640 = 675, so growing past the first size works the same way as shrinking.
    EXPECT_FLOAT_EQ(s.radar->Size, 675);
}

}  // namespace
