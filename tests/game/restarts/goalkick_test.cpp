// The goal kicks: the timeline of set-up, run-up, kick and hand-back at both ends, the reopening
// of play, the one-goal match after the computer's keeper has caught the ball, and the goal-miss
// volumes that start a goal kick.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/restarts/OpponentGoalMissTrigger.h"
#include "game/restarts/PlayerGoalMissTrigger.h"
#include "tests/game/restarts/RestartFixture.h"

using namespace game;

using restarttest::Pitch;

namespace {

struct KickCase {
    const char* name;
    bool computer;
    float handBackAt;
    // -1 the user's end, +1 the computer's.
    float end;
};

class GoalKickTimeline : public ::testing::TestWithParam<KickCase> {};

// What happened on one frame of the kick, with the clip's normalised time the frame saw.
struct Seen {
    float t = -1;
    bool kicked = false;
    bool handedBack = false;
    bool ready = false;
};

}  // namespace

TEST_P(GoalKickTimeline, SetUpRunUpKickAtHalfAndHandBack) {
    const KickCase& c = GetParam();
    Pitch p({.ballPhysics = true});
    p.StepPast(0.5);
    GameManager& m = GameManager::SharedObject();
    // As after a catch: play is stopped while the keeper kicks out.
    m.IsGameReady = false;
    restarttest::Keeper& k = c.computer ? p.computer : p.user;
    GoalKick& kick = c.computer ? static_cast<GoalKick&>(p.ComputerKick()) : p.UserKick();
    GoalKeeper& keeper = c.computer ? static_cast<GoalKeeper&>(p.ComputerKeeper()) : p.UserKeeper();
    keeper.SetEnabled(false);
    kick.SetEnabled(true);

    // Set-up frame: ball on the spot at rest, keeper three behind it facing up the pitch.
    p.h.Step();
    EXPECT_TRUE(kick.kickTheBall);
    const eng::Vec3 spot{c.end * 48, 0.15773f, 0};
    EXPECT_NEAR(eng::Distance(p.ball->transform.Position(), spot), 0, 1e-4f);
    EXPECT_NEAR(eng::Distance(k.object->transform.Position(), {c.end * 51, 0, 0}), 0, 1e-4f);
    const eng::Vec3 facing = k.object->transform.Forward();
    EXPECT_NEAR(facing.x, -c.end, 1e-4f);

    std::vector<Seen> frames;
    float kickAt = -1;
    eng::Vec3 v;
    for (int i = 0; i < 300 && kick.Enabled(); ++i) {
        Seen s;
        if (const eng::AnimationState* clip = k.anim->State("saque_esquina"))
            s.t = clip->playing ? clip->NormalizedTime() : -1;
        const bool before = kick.ballKicked;
        p.h.Step();
        s.kicked = !before && kick.ballKicked;
        s.handedBack = !kick.Enabled();
        s.ready = m.IsGameReady;
        if (s.kicked) {
            kickAt = eng::Time::Now();
            v = p.body->Velocity();
        }
        frames.push_back(s);
    }
    ASSERT_FALSE(kick.Enabled()) << "the goal kick never handed back";

    // The ball leaves on the first frame that sees half the clip, and not before.
    int kickFrame = -1, backFrame = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].kicked) kickFrame = static_cast<int>(i);
        if (frames[i].handedBack && backFrame < 0) backFrame = static_cast<int>(i);
    }
    ASSERT_GE(kickFrame, 1);
    EXPECT_GE(frames[kickFrame].t, 0.5f);
    EXPECT_LT(frames[kickFrame - 1].t, 0.5f);
    ASSERT_GE(backFrame, 1);
    EXPECT_GE(frames[backFrame].t, c.handBackAt);
    EXPECT_LT(frames[backFrame - 1].t, c.handBackAt);

    // The run-up walked the keeper toward the ball until the kick.
    const float runUp = 0.5f * k.anim->State("saque_esquina")->length;
    EXPECT_NEAR(k.object->transform.Position().x, c.end * (51 - 2.2f * runUp), 0.1f);
    // Up the pitch and rising 30 degrees, at 2000 / 125 = 16 units a second.
    EXPECT_NEAR(v.Length(), 16, 1.0f);
    EXPECT_NEAR(v.x * -c.end, 16 * std::cos(30 * eng::math::Deg2Rad), 1.0f);
    EXPECT_GT(v.y, 5);

    // Back in keeper mode, ready for the next goal kick.
    EXPECT_TRUE(keeper.Enabled());
    EXPECT_FALSE(kick.kickTheBall);
    EXPECT_FALSE(kick.ballKicked);
    EXPECT_EQ(p.ballScript->ownerPlayer.Get(), nullptr);

    if (!c.computer) {
        EXPECT_TRUE(frames[kickFrame].ready) << "the user's kick reopens play at once";
    } else {
        EXPECT_FALSE(frames[kickFrame].ready);
        EXPECT_TRUE(p.h.Logged("----- start play before call checking onegoalmatch condition"));
        EXPECT_TRUE(p.h.Logged("one goal match ?False"));
        ASSERT_TRUE(p.h.StepUntil([&] { return m.IsGameReady; }, 2.0));
        EXPECT_NEAR(eng::Time::Now() - kickAt, 1.0f, 1.5f / 60);
        EXPECT_TRUE(p.h.Logged("----- start play"));
        EXPECT_TRUE(eng::Log::ContainsError("call game ready true"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, GoalKickTimeline,
                         ::testing::Values(KickCase{"User", false, 0.7f, -1}, KickCase{"Computer", true, 0.6f, 1}),
                         [](const ::testing::TestParamInfo<KickCase>& param) { return std::string(param.param.name); });

TEST(GoalKick, TheComputersKeeperKicksOutAfterACatchInAOneGoalMatch) {
    Pitch p({.ballPhysics = true});
    GameManager& m = GameManager::SharedObject();
    m.OneGoalMatch = true;
    p.StepPast(2.1);
    p.PlaceBall({52.5f, 0.5f, 0}, true);
    p.body->useGravity = false;
    p.h.Step();
    ASSERT_TRUE(p.Holds(p.computer));
    ASSERT_FALSE(m.IsGameReady);
    p.body->useGravity = true;
    // Two seconds of holding, the kick clip, and a second more: play goes on.
    EXPECT_TRUE(p.h.StepUntil([&] { return m.IsGameReady; }, 5.0));
    EXPECT_TRUE(p.ComputerKeeper().Enabled());
    EXPECT_GT(std::fabs(p.body->Velocity().x), 5);
}

TEST(GoalKick, PlayStaysOverWhenTheMatchEndsBetweenTheKickAndItsReopening) {
    Pitch p({.ballPhysics = true});
    p.StepPast(0.5);
    GameManager& m = GameManager::SharedObject();
    m.IsGameReady = false;
    p.ComputerKeeper().SetEnabled(false);
    p.ComputerKick().SetEnabled(true);
    ASSERT_TRUE(p.h.StepUntil([&] { return p.ComputerKick().ballKicked; }, 3.0));
    Player::noControls = true;
    p.h.StepSeconds(2);
    EXPECT_FALSE(m.IsGameReady);
    Player::noControls = false;
}

TEST(GoalKick, WaitsOnceTheMatchIsOver) {
    Pitch p({.ballPhysics = true});
    p.StepPast(0.5);
    Player::noControls = true;
    p.ComputerKeeper().SetEnabled(false);
    p.ComputerKick().SetEnabled(true);
    p.h.StepSeconds(3);
    EXPECT_FALSE(p.ComputerKick().ballKicked);
    EXPECT_TRUE(p.ComputerKick().Enabled());
    Player::noControls = false;
}

namespace {

// A goal-miss volume beyond each goal line, left for the volume to find its keeper.
void AddMissVolumes(eng::World& w) {
    eng::GameObject& user = w.CreateObject("UserMiss");
    user.transform.SetPosition({-57, 1, 15});
    auto& ub = user.AddComponent<eng::BoxCollider>();
    ub.size = {2, 2, 20};
    ub.isTrigger = true;
    user.AddComponent<PlayerGoalMissTrigger>();
    eng::GameObject& computer = w.CreateObject("ComputerMiss");
    computer.transform.SetPosition({57, 1, 15});
    auto& cb = computer.AddComponent<eng::BoxCollider>();
    cb.size = {2, 2, 20};
    cb.isTrigger = true;
    computer.AddComponent<OpponentGoalMissTrigger>();
}

}  // namespace

TEST(GoalMiss, AShotWideStopsDeadAndTheKeeperPutsItOnTheSpot) {
    for (float end : {-1.0f, 1.0f}) {
        Pitch p({.ballPhysics = true, .extra = AddMissVolumes});
        p.StepPast(0.5);
        // Rolling over the goal line ten units wide of the post.
        p.PlaceBall({end * 53, 0.16f, 14}, false);
        p.body->SetVelocity({end * 12, 0, 0});
        GoalKick& kick = end < 0 ? static_cast<GoalKick&>(p.UserKick()) : p.ComputerKick();
        GoalKeeper& keeper = end < 0 ? static_cast<GoalKeeper&>(p.UserKeeper()) : p.ComputerKeeper();
        ASSERT_TRUE(p.h.StepUntil([&] { return kick.Enabled(); }, 1.0)) << end;
        EXPECT_LT(p.body->Velocity().Length(), 0.5f) << end;
        EXPECT_FALSE(keeper.Enabled()) << end;
        EXPECT_GT(std::fabs(p.ball->transform.Position().x), 55) << "stopped where it went out";
        p.h.Step();
        EXPECT_NEAR(eng::Distance(p.ball->transform.Position(), {end * 48, 0.15773f, 0}), 0, 0.05f) << end;
        // The kick goes on to hand back to the keeper.
        EXPECT_TRUE(p.h.StepUntil([&] { return keeper.Enabled(); }, 3.0)) << end;
    }
}

TEST(GoalMiss, IgnoresAnythingButTheBall) {
    Pitch p({.extra = AddMissVolumes});
    p.StepPast(0.5);
    eng::GameObject& runner = p.h.World().CreateObject("Runner");
    runner.tag = "Player";
    runner.transform.SetPosition({-57, 0, 15});
    auto& c = runner.AddComponent<eng::CapsuleCollider>();
    p.h.World().DispatchTrigger(*p.h.World().Find("UserMiss"), eng::World::TriggerPhase::Enter, c);
    EXPECT_TRUE(p.UserKeeper().Enabled());
    EXPECT_FALSE(p.UserKick().Enabled());
}
