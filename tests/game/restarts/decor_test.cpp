// The decorative behaviours: the camera's follow distance, the celebrating figure's run, the crowd's
// clips, and the small movers of the menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Material.h"
#include "engine/ui/Interface.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudienceScript.h"
#include "game/presentation/BackGroundManager.h"
#include "game/presentation/BallvelocityScript.h"
#include "game/presentation/CPlayerScript.h"
#include "game/presentation/aaa.h"
#include "game/presentation/animationControllernew.h"
#include "game/presentation/pointTheTargetForTank.h"
#include "support/Harness.h"

using namespace game;

namespace {

// One row of the table below. Speed only matters when the ball is free, since a held ball is never
// given a velocity, and start overwrites the script's distance after the set-up frame has run.
struct FollowCase {
    const char* what;
    const char* holderTag;  // nullptr: the ball is free
    float speed;
    float start;
    float after;  // after one second
};

// A ball with its camera script, a match camera that follows it, and one would-be holder.
struct BallCam {
    test::Harness h;
    eng::GameObject* ball = nullptr;
    BallScript* script = nullptr;
    BallvelocityScript* cam = nullptr;
    // Stays null when built without the follow component, so only tests that ask for it may read
    // it.
    eng::CameraFollow* follow = nullptr;
    eng::GameObject* holder = nullptr;

    explicit BallCam(bool withFollow) {
        GameManager::SharedObject().IsGameReady = true;
        h.BuildScene("BallCam", [&](eng::World& w) {
            eng::GameObject& main = w.CreateObject("Main Camera");
            if (withFollow) follow = &main.AddComponent<eng::CameraFollow>();
            ball = &w.CreateObject("SoccerBall");
            ball->tag = "TheSoccerBall";
            ball->transform.SetPosition({0, 3, 0});
            auto& body = ball->AddComponent<eng::Rigidbody>();
            // With neither gravity nor drag, a velocity set by a test lasts the whole second, so a
            // ball sent off at 10 is still a fast ball when the distance is checked.
            body.useGravity = false;
            body.drag = 0;
            ball->AddComponent<eng::SphereCollider>().radius = 0.16f;
            script = &ball->AddComponent<BallScript>();
            cam = &ball->AddComponent<BallvelocityScript>();
            holder = &w.CreateObject("Holder");
            // At the ball's own position, so making it the owner does not move the ball to
            // somewhere new.
            holder->transform.SetPosition({0, 3, 0});
        });
        // One frame passes before a test writes its starting distance, so the scripts' set-up is
        // already done by then.
        h.Step();
    }
};

}  // namespace

TEST(BallvelocityScript, EasesTheFollowDistanceWithWhoHoldsTheBallAndItsSpeed) {
    // The distance moves 7 units a second and stops at a limit that depends on the holder. A free
    // fast ball goes from 20 to 27 in the second, while from 29.5 it would reach 36.5 and is held
    // at 30. Limits stop movement but do not pull a distance back: 25 with the computer holding
    // stays 25, and 18 with a slow ball stays 18.
    const FollowCase cases[] = {
        {"the user carries: closes in", "Player", 0, 30, 23},
        {"the user carries: never nearer than 15", "Player", 0, 15.5f, 15},
        {"the computer holds: backs off to 20", "AIStriker", 0, 15, 20},
        {"the computer holds: no further than 20 either", "AIStriker", 0, 25, 25},
        {"a fast free ball pulls back", nullptr, 10, 20, 27},
        {"a fast free ball stops at 30", nullptr, 10, 29.5f, 30},
        {"a slow free ball comes in", nullptr, 1, 30, 23},
        {"a slow free ball comes in to 20 only", nullptr, 1, 18, 18},
    };
    for (const FollowCase& c : cases) {
        // Each row gets a fresh scene, so neither the owner nor the distance of the previous row
        // carries over.
        BallCam b(true);
        b.cam->camDistance = c.start;
        if (c.holderTag) {
            b.holder->tag = c.holderTag;
            b.script->ownerPlayer = b.holder;
        } else {
            b.ball->GetComponent<eng::Rigidbody>()->SetVelocity({c.speed, 0, 0});
        }
        b.h.StepSeconds(1.0);
        // One frame's step of 7/60 either side of where it stops.
        EXPECT_NEAR(b.cam->camDistance, c.after, 7.0f / 60 + 1e-3f) << c.what;
        // Compared with the script's value rather than the table's, because the camera must carry
        // the same number and not merely land within a frame's step of it.
        EXPECT_FLOAT_EQ(b.follow->distance, b.cam->camDistance) << c.what;
    }
}

TEST(BallvelocityScript, WithoutACameraFollowOnlyItsOwnDistanceMoves) {
    BallCam b(false);
    b.cam->camDistance = 30;
    b.h.StepSeconds(1.0);
    // The ball is free and at rest, so the distance comes in by 7 from 30. The tolerance covers
    // one frame's step, about 0.117.
    EXPECT_NEAR(b.cam->camDistance, 23, 0.2f);
}

TEST(CPlayerScript, RunsUntilNinetyPercentOfItsClipThenCelebratesOnTheSpot) {
    test::Harness h;
    eng::GameObject* figure = nullptr;
    h.BuildScene("Figure", [&](eng::World& w) {
        figure = &w.CreateObject("Figure");
        figure->transform.SetPosition({0, 0, 31});
        // Turned to face down the z axis, which is why the run is subtracted from 31 below.
        figure->transform.SetEulerAngles({0, 180, 0});
        figure->AddComponent<eng::Animation>().clipSet = "celebration";
        figure->AddComponent<CPlayerScript>();
    });
    h.Step();
    auto* script = figure->GetComponent<CPlayerScript>();
    auto* anim = figure->GetComponent<eng::Animation>();
    script->AnimatePlayer();
    // Long enough for the run clip to finish, since the celebration is queued behind it.
    h.StepSeconds(4);
    // At 4 units a second for 90% of the run clip.
    const float run = 0.9f * anim->State(CPlayerScript::RunClip)->length * 4;
    // As an example, a run clip of 2 s would give 0.9 * 2 * 4 = 7.2 units, leaving the figure at z
    // 23.8.
    EXPECT_NEAR(figure->transform.Position().z, 31 - run, 0.1f);
    EXPECT_TRUE(anim->IsPlaying(CPlayerScript::AfterClip)) << "the queued celebration follows the run";
    h.StepSeconds(2);
    EXPECT_NEAR(figure->transform.Position().z, 31 - run, 0.1f) << "no walking once the run is over";
    script->Reset();
    EXPECT_FALSE(anim->IsPlayingAny());
    EXPECT_NEAR(eng::Distance(figure->transform.Position(), {0, 0, 31}), 0, 1e-5f);
}

TEST(AudienceScript, PicksAnyCrowdClipAgainEachTimeOneEnds) {
    test::Harness h;
    eng::Animation* anim = nullptr;
    AudienceScript* crowd = nullptr;
    h.BuildScene("Crowd", [&](eng::World& w) {
        eng::GameObject& stand = w.CreateObject("Stand");
        anim = &stand.AddComponent<eng::Animation>();
        anim->clipSet = "crowd";
        crowd = &stand.AddComponent<AudienceScript>();
    });
    std::vector<std::string> picks;
    float lastTime = -1;
    std::string last;
    int idleFrames = 0;
    // Four minutes at 60 frames a second, which at about 3 s a clip makes roughly 80 picks and
    // leaves room above the 60 required at the end.
    for (int i = 0; i < 60 * 240; ++i) {
        h.Step();
        const eng::AnimationState* current = anim->Current();
        // A clip that ran out at the end of a frame is followed in the next one.
        if (!current) {
            // A single empty frame passes, but a second in a row fails.
            ASSERT_LT(++idleFrames, 2) << "the crowd was left without a clip";
            continue;
        }
        // A new pick shows as an empty frame just before, a different name, or a time that jumped
        // backwards. The last catches the same clip starting over without a gap, which the name
        // alone would miss.
        if (idleFrames > 0 || current->name != last || current->time < lastTime) picks.push_back(current->name);
        // Cleared only after the test above has used it to recognise the gap.
        idleFrames = 0;
        last = current->name;
        lastTime = current->time;
        ASSERT_EQ(crowd->currentAnimation, current->name);
    }
    const std::set<std::string> seen(picks.begin(), picks.end());
    // The set drops duplicates, so its size is the number of different clips that came up.
    EXPECT_EQ(seen.size(), AudienceScript::Clips.size());
    bool repeated = false;
    for (size_t i = 1; i < picks.size(); ++i) repeated = repeated || picks[i] == picks[i - 1];
    EXPECT_TRUE(repeated) << "the same clip may come twice in a row";
    // About one pick per average clip length (3 s).
    EXPECT_GT(picks.size(), 60u);

    // A clip played on the stand from elsewhere is kept until it has run out.
    while (anim->Current() && anim->Current()->name == "celebration") h.Step();
    // Any celebration the crowd picked itself has been waited out, so the one checked below is
    // this one. The script has to adopt its name as well as leave it running.
    anim->Play("celebration");
    h.StepSeconds(2.5);
    EXPECT_TRUE(anim->IsPlaying("celebration"));
    EXPECT_EQ(crowd->currentAnimation, "celebration");
}

TEST(Movers, OrbitScrollAimAndWarmUp) {
    test::Harness h;
    eng::GameObject *orbiter = nullptr, *bg = nullptr, *menuBg = nullptr, *turret = nullptr, *tank = nullptr,
                    *warmup = nullptr;
    h.BuildScene("Movers", [&](eng::World& w) {
        eng::GameObject& pivot = w.CreateObject("Pivot");
        orbiter = &w.CreateObject("Orbiter");
        // One unit from the pivot, so the quarter turn ends at z -1.
        orbiter->transform.SetPosition({1, 0, 0});
        auto& o = orbiter->AddComponent<aaa>();
        o.pivot = &pivot;

        bg = &w.CreateObject("Background");
        auto& b = bg->AddComponent<BackGroundManager>();
        b.rend = "TestScroll";
        menuBg = &w.CreateObject("MenuBackground");
        // This background gets no rend name; the material that scrolls is the one named by the
        // image's sprite.
        menuBg->AddComponent<eng::UIImage>().sprite = "TestMenuScroll";
        auto& mb = menuBg->AddComponent<BackGroundManager>();
        mb.isUiImage = true;
        mb.scrollSpeed = 0.25f;

        // Never handed to the tank script, which has to find its target by itself.
        eng::GameObject& helicopter = w.CreateObject("BBHelicopterApache");
        helicopter.transform.SetPosition({0, 1, 20});
        eng::GameObject& carrier = w.CreateObject("Carrier");
        // Its height differs from the tank's, so the check can tell that only x and z are
        // followed.
        carrier.transform.SetPosition({5, 3, 7});
        tank = &w.CreateObject("Tank");
        tank->transform.SetPosition({0, 1, 0});
        turret = &w.CreateObject("Turret", tank);
        auto& t = tank->AddComponent<pointTheTargetForTank>();
        t.model = turret;
        t.positionPlayer = &carrier;

        warmup = &w.CreateObject("Warmup");
        warmup->AddComponent<eng::Animator>();
        warmup->AddComponent<animationControllernew>();
    });
    // To game time 1.5: a quarter turn at 60 degrees a second.
    while (eng::Time::Now() < 1.5f - 1e-4f) h.Step();
    const eng::Vec3 p = orbiter->transform.Position();
    EXPECT_NEAR(p.x, 0, 0.02f);
    EXPECT_NEAR(p.z, -1, 0.02f);
    // The first background keeps its default speed, which has to be 0.5 a second to give 0.75
    // here; the menu's 0.25 gives 0.375.
    EXPECT_NEAR(eng::MaterialLibrary::Get("TestScroll").textureOffset.x, 0.75f, 1e-4f);
    EXPECT_NEAR(eng::MaterialLibrary::Get("TestMenuScroll").textureOffset.x, 0.375f, 1e-4f);
    // The tank rides with the carrier at its own height; the turret has swung round to the helicopter.
    EXPECT_NEAR(eng::Distance(tank->transform.Position(), {5, 1, 7}), 0, 1e-4f);
    const eng::Vec3 aim = turret->transform.Forward();
    // Measured from where the turret is now, since it has moved with the tank: from (5, 1, 7) the
    // helicopter lies along (-5, 0, 13).
    const eng::Vec3 want = (eng::Vec3{0, 1, 20} - turret->transform.Position()).Normalized();
    // A dot product above 0.999 allows about 2.5 degrees of error.
    EXPECT_GT(eng::Dot(aim, want), 0.999f);

    auto* animator = warmup->GetComponent<eng::Animator>();
    h.PressKey("b");
    h.Step();
    h.ReleaseKey("b");
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup1"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup2"), 0.2f);
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup3"), 0);
    // A frame with no key held separates the two presses.
    h.Step();
    h.PressKey("c");
    h.Step();
    // The second key must also clear what the first one set, not just raise its own value.
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup2"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup3"), 0.2f);
}
