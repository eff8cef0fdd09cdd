// The goalkeepers: catching and holding, diving, running out, the set-piece freeze, and a catch
// the ball refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Tags.h"
#include "tests/game/restarts/RestartFixture.h"

using namespace game;

using restarttest::Pitch;

// A catch holds the ball for exactly two seconds (120 frames at 60 a second) and lets it go on the
// next frame, whichever frame the catch lands on; the ball's own take-over wait is over from frame
// 121 of the run.
class KeeperHold : public ::testing::TestWithParam<int> {};

TEST_P(KeeperHold, CatchHoldsForTwoSecondsAndReleasesStrictlyAfter) {
    Pitch p;
    p.h.StepToFrame(static_cast<uint64_t>(GetParam() - 1));
    p.PlaceBall({-52.5f, 0.16f, 0}, true);
    p.h.Step();
    ASSERT_TRUE(p.Holds(p.user));
    EXPECT_FALSE(GameManager::SharedObject().IsGameReady);
    EXPECT_FALSE(p.ballScript->isKicked);
    EXPECT_EQ(p.UserKeeper().timeSinceCaught, eng::Time::Stamp());
    EXPECT_EQ(p.ballScript->lastOwnerTag, "Hand");

    // The ball travels with the hand while play is stopped.
    p.h.Step(120);
    EXPECT_TRUE(p.Holds(p.user)) << "exactly two seconds is still holding";
    EXPECT_TRUE(p.UserKeeper().Enabled());
    EXPECT_NEAR(eng::Distance(p.ball->transform.Position(), p.user.hand->transform.Position()), 0, 1e-4f);

    p.h.Step();
    EXPECT_EQ(p.ballScript->ownerPlayer.Get(), nullptr);
    EXPECT_FALSE(p.UserKeeper().Enabled());
    EXPECT_TRUE(p.UserKick().Enabled());
}

INSTANTIATE_TEST_SUITE_P(CatchFrames, KeeperHold, ::testing::Values(121, 125, 180, 451, 2222),
                         [](const ::testing::TestParamInfo<int>& row) { return "Frame" + std::to_string(row.param); });

TEST(Keeper, TheComputersKeeperHandsOverToItsOwnGoalKick) {
    Pitch p;
    p.StepPast(2.1);
    p.PlaceBall({52.5f, 0.16f, 0}, true);
    p.h.Step();
    ASSERT_TRUE(p.Holds(p.computer));
    p.h.StepSeconds(2.1);
    EXPECT_FALSE(p.ComputerKeeper().Enabled());
    EXPECT_TRUE(p.ComputerKick().Enabled());
    EXPECT_FALSE(p.UserKick().Enabled());
}

// Where a shot comes from decides the dive: the side from the keeper's own right, the height from
// the ball's. The user's keeper faces +x, so its left is +z.
struct DiveCase {
    const char* name;
    bool computer;
    eng::Vec3 ballOffset;
    const char* clip;
    // Which way the keeper moves across the pitch: +1 toward +z, -1 toward -z, 0 not at all.
    int moves;
};

class KeeperDive : public ::testing::TestWithParam<DiveCase> {};

TEST_P(KeeperDive, PicksTheSideAndHeightAndMovesTowardTheBall) {
    const DiveCase& c = GetParam();
    Pitch p;
    p.StepPast(0.1);
    restarttest::Keeper& k = c.computer ? p.computer : p.user;
    const eng::Vec3 start = k.object->transform.Position();
    p.PlaceBall(start + c.ballOffset, true);
    p.h.Step();
    const float moved = k.object->transform.Position().z - start.z;
    if (c.clip) {
        EXPECT_TRUE(k.anim->IsPlaying(c.clip)) << c.name;
    } else {
        for (const char* dive : {"portero_despeje_lateral_izquierdo_raso", "portero_despeje_lateral_izquierdo_alto",
                                 "portero_despeje_lateral_derecho_raso", "portero_despeje_lateral_derecho_alto"})
            EXPECT_FALSE(k.anim->IsPlaying(dive)) << c.name;
    }
    if (c.moves == 0) {
        EXPECT_FLOAT_EQ(moved, 0) << c.name;
    } else {
        // Two units a second for one frame.
        EXPECT_NEAR(moved, static_cast<float>(c.moves) * 2.0f / 60.0f, 1e-4f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shots, KeeperDive,
    ::testing::Values(
        DiveCase{"user low to its left", false, {3, 0.3f, 3}, "portero_despeje_lateral_izquierdo_raso", 1},
        DiveCase{"user high to its left", false, {3, 1.5f, 3}, "portero_despeje_lateral_izquierdo_alto", 1},
        DiveCase{"user low to its right", false, {3, 0.3f, -3}, "portero_despeje_lateral_derecho_raso", -1},
        DiveCase{"user high to its right", false, {3, 1.5f, -3}, "portero_despeje_lateral_derecho_alto", -1},
        DiveCase{"user straight at it", false, {3, 0.3f, 0.15f}, nullptr, 0},
        // Exactly 5 away (3 up, 4 across) already draws a dive.
        DiveCase{"user at exactly five", false, {0, 3, 4}, "portero_despeje_lateral_izquierdo_alto", 1},
        DiveCase{"user just beyond five", false, {0, 3, 4.01f}, nullptr, 0},
        // The computer's keeper faces -x: +z is its right, and it dives that way.
        DiveCase{"computer low to its right", true, {-3, 0.3f, 3}, "portero_despeje_lateral_derecho_raso", 1},
        DiveCase{"computer high to its left", true, {-3, 1.5f, -3}, "portero_despeje_lateral_izquierdo_alto", -1}),
    [](const ::testing::TestParamInfo<DiveCase>& param) {
        std::string n = param.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Keeper, AStraightShotIsCaughtFromTwoAndAHalf) {
    Pitch p;
    p.StepPast(2.1);
    // Exactly 2.5 away (1.5 out, 2 up), dead straight.
    p.PlaceBall({-52.5f, 2, 0}, true);
    p.h.Step();
    EXPECT_TRUE(p.Holds(p.user));
}

TEST(Keeper, ACatchTheBallRefusesLeavesPlayRunning) {
    Pitch p;
    p.StepPast(3.0);
    // The shot was struck a moment ago: the ball refuses any take-over for two seconds.
    p.ballScript->SetFree();
    p.PlaceBall({-52, 0.16f, 0}, true);
    p.h.Step();
    EXPECT_FALSE(p.Holds(p.user));
    EXPECT_TRUE(GameManager::SharedObject().IsGameReady) << "a catch that did not take must not stop the match";

    // Once the wait is over the keeper gathers the ball it is standing at.
    p.h.StepSeconds(2.1);
    EXPECT_TRUE(p.Holds(p.user));
    EXPECT_FALSE(GameManager::SharedObject().IsGameReady);
}

TEST(Keeper, AHandNeverTakesTheBallFromADribbler) {
    Pitch p;
    p.StepPast(3.0);
    eng::GameObject& striker = p.h.World().CreateObject("Striker");
    striker.tag = "AIStriker";
    striker.transform.SetPosition({-53.5f, 0, 0});
    p.PlaceBall({-53.2f, 0.16f, 0}, false);
    p.ballScript->ownerPlayer = &striker;
    p.h.Step(5);
    EXPECT_EQ(p.ballScript->ownerPlayer.Get(), &striker);
    EXPECT_TRUE(GameManager::SharedObject().IsGameReady);
}

TEST(Keeper, OnlyTheComputersKeeperChasesALooseBallWideOfTheGoal) {
    Pitch p;
    p.StepPast(0.1);
    // A loose ball in each area, 3.4 across: the user's keeper leaves it, the computer's runs.
    p.PlaceBall({-50, 0.16f, 3.4f}, false);
    p.h.Step(10);
    EXPECT_FALSE(p.user.anim->IsPlaying("corriendo"));
    EXPECT_NEAR(p.user.object->transform.Position().x, -54, 1e-4f);

    p.PlaceBall({50, 0.16f, 3.4f}, false);
    p.h.Step(10);
    EXPECT_TRUE(p.computer.anim->IsPlaying("corriendo"));
    EXPECT_LT(p.computer.object->transform.Position().x, 54 - 0.5f);
    EXPECT_NEAR(p.computer.object->transform.Position().y, 0, 1e-5f);
}

TEST(Keeper, RunsOutAndSmothersALooseBallInFront) {
    Pitch p;
    p.StepPast(2.1);
    p.PlaceBall({-50, 0.16f, 1}, false);
    EXPECT_TRUE(p.h.StepUntil([&] { return p.Holds(p.user); }, 2.0));
    EXPECT_TRUE(p.user.anim->IsPlaying("portero_parada_frontal_rasa") ||
                p.user.anim->IsPlaying("portero_levanta_balon"));
}

TEST(Keeper, TheComputersKeeperStandsFrozenDuringTheUsersSetPieces) {
    for (int flag = 0; flag < 3; ++flag) {
        Pitch p;
        p.StepPast(2.1);
        GameManager& m = GameManager::SharedObject();
        m.PlayerGotCornerKick = flag == 0;
        m.PlayerMadeFoul = flag == 1;
        m.OpponentMadeFoul = flag == 2;
        p.PlaceBall({52.5f, 0.16f, 0}, true);
        p.h.Step(3);
        EXPECT_FALSE(p.Holds(p.computer)) << flag;
        EXPECT_NEAR(p.computer.object->transform.Position().x, 54, 1e-5f) << flag;
        m.PlayerGotCornerKick = m.PlayerMadeFoul = m.OpponentMadeFoul = false;
    }
}

TEST(Keeper, SnapsBackToItsPostWhilePlayIsFarAway) {
    Pitch p;
    p.StepPast(0.1);
    p.user.object->transform.SetPosition({-50, 0.4f, 2});
    p.user.object->transform.SetEulerAngles({0, 10, 0});
    p.PlaceBall({-20, 0.16f, 0}, false);
    p.h.Step();
    EXPECT_NEAR(eng::Distance(p.user.object->transform.Position(), {-54, 0, 0}), 0, 1e-4f);
    EXPECT_NEAR(p.user.object->transform.EulerAngles().y, 90, 1e-3f);
    EXPECT_TRUE(p.user.anim->IsPlaying("reposo"));
}
