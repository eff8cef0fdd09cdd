// The computer defender: its own end as zone, the long chase, the slow cycle, the clearance and
// the silent pass to defenders and midfielders, the per-frame log, and restart frames.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/core/Log.h"
#include "game/ai/AI_DefenderScript.h"
#include "support/CaseName.h"
#include "tests/game/ai/AiFixture.h"

using namespace game;

using aitest::Pitch;
using aitest::PitchSetup;
using aitest::Role;
using eng::Vec3;

namespace {

// The zone is x above 28: at 28 exactly the defenders go home, just above it they follow. The
// controllable one chases the ball, the other takes its support spot (slot 2: 5 behind, -5 aside).
struct ZoneCase {
    float ballX;
    bool follow;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "ball_x_" << c.ballX; }

class DefenderZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DefenderZone, FollowsTheBallOnlyInItsOwnEnd) {
    const ZoneCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {c.ballX, 0, 0};
    const Vec3 homeA{45, 0, 10}, homeB{45, 0, -30};
    setup.computer = {{Role::Defender, homeA}, {Role::Defender, homeB}};
    Pitch p(setup);
    p.h.Step();
    const AI_DefenderScript& chaser = p.Defender(0);
    const AI_DefenderScript& support = p.Defender(1);
    ASSERT_EQ(chaser.ControllablePlayer(), p.computer[0]);
    if (c.follow) {
        aitest::ExpectNearXZ(chaser.targetPosition, c.ballX, 0, "chaser");
        aitest::ExpectNearXZ(support.targetPosition, c.ballX + 5, -5, "support");
    } else {
        aitest::ExpectNearXZ(chaser.targetPosition, homeA.x, homeA.z, "chaser");
        aitest::ExpectNearXZ(support.targetPosition, homeB.x, homeB.z, "support");
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, DefenderZone, ::testing::Values(ZoneCase{28, false}, ZoneCase{28.1f, true}),
                         test::PrintedCaseName{});

// A ball held by a user player is chased from closer than 50, in either phase: hold (5 units on
// the defender's own side of it) or press (at it). From 50 on the defender stays put.
struct LongChaseCase {
    float distance;
    bool press;
    bool moves;
};

void PrintTo(const LongChaseCase& c, std::ostream* os) {
    *os << (c.press ? "press_" : "hold_") << c.distance << "_away";
}

class DefenderLongChase : public ::testing::TestWithParam<LongChaseCase> {};

TEST_P(DefenderLongChase, RunsAtAHeldBallFromUpTo50) {
    const LongChaseCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {30, 0, 0.5f};
    setup.users = {{30, 0, 0}};
    const Vec3 start{30, 0, 0.5f + c.distance};
    setup.computer = {{Role::Defender, start}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.users[0]);
    AI_DefenderScript& d = p.Defender(0);
    d.Attack = c.press;
    p.computer[0]->transform.SetPosition(start);
    p.h.Step(20);
    const float moved = eng::Distance(p.computer[0]->transform.Position(), start);
    if (!c.moves) {
        EXPECT_EQ(moved, 0.0f);
        return;
    }
    EXPECT_GT(moved, 0.5f);
    aitest::ExpectNearXZ(d.targetPosition, c.press ? 30 : 35, 0.5f, c.press ? "pressing" : "holding off");
}

INSTANTIATE_TEST_SUITE_P(Distances, DefenderLongChase,
                         ::testing::Values(LongChaseCase{45, true, true}, LongChaseCase{45, false, true},
                                           LongChaseCase{50.5f, true, false}),
                         test::PrintedCaseName{});

// The defender's cycle: hold just over 4 s, press just over 5 s; at 60 frames a second, 241 and
// 301 chase frames.
TEST(Defender, HoldAndPressCycleLengths) {
    PitchSetup setup;
    setup.ball = {40, 0, 0.5f};
    setup.users = {{40, 0, 0}};
    const Vec3 start{40, 0, 20};
    setup.computer = {{Role::Defender, start}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.users[0]);
    // The chase starts on the first frame, before the carrier has the ball.
    std::vector<uint64_t> flips{0};
    bool attack = false;
    while (eng::Time::Now() < 14) {
        p.computer[0]->transform.SetPosition(start);
        p.h.Step();
        if (p.Defender(0).Attack != attack) {
            flips.push_back(eng::Time::FrameCount());
            attack = !attack;
        }
    }
    ASSERT_EQ(flips.size(), 4u);
    EXPECT_EQ(flips[1] - flips[0], 241u) << "hold";
    EXPECT_EQ(flips[2] - flips[1], 301u) << "press";
    EXPECT_EQ(flips[3] - flips[2], 241u) << "hold again";
}

// A defender that picks up a loose ball with no user player near, and its hold time over, clears
// it on that frame: it faces the goal, winds up "tiro", and 0.3 s later the ball leaves 40 degrees
// up. It writes one "time: " line for every frame it held the ball. (Running onto the ball is
// different: its tackle step fires on a loose ball within reach and sets the 5 s hold first, so it
// dribbles. Here it is put next to the ball on the frame the ball first lets itself be taken.)
TEST(Defender, PicksUpAndClearsHighTowardTheGoal) {
    PitchSetup setup;
    setup.ball = {40, 0, 0};
    const Vec3 away{45, 0, 20};
    setup.computer = {{Role::Defender, away}};
    Pitch p(setup);
    // Up to the last frame on which the ball still refuses a pick-up.
    while (eng::Time::Now() <= 0.99f) {
        p.computer[0]->transform.SetPosition(away);
        p.h.Step();
    }
    p.computer[0]->transform.SetPosition({40.3f, 0, 0});
    p.h.ClearLogs();
    p.h.Step();
    ASSERT_TRUE(p.ballScript->ownerPlayer == p.computer[0]);
    EXPECT_TRUE(p.Playing(p.computer[0], "tiro"));
    EXPECT_NEAR(aitest::YawOf(p.computer[0]->transform.Forward()), -90.0f, 1.0f) << "facing the user's goal";

    int heldFrames = 1;
    while (p.ballScript->ownerPlayer) {
        p.h.Step();
        if (p.ballScript->ownerPlayer) ++heldFrames;
    }
    EXPECT_NEAR(heldFrames, 18, 1) << "a 0.3 s wind-up";
    int timeLines = 0;
    for (const std::string& line : p.h.Log())
        if (line.rfind("time: ", 0) == 0) ++timeLines;
    EXPECT_EQ(timeLines, heldFrames + 1) << "one per frame with the ball, the releasing frame included";

    EXPECT_TRUE(p.ballScript->isKicked);
    const Vec3 v = p.ballBody->Velocity();
    EXPECT_NEAR(std::atan2(v.y, std::hypot(v.x, v.z)) * 57.29578f, 40.0f, 0.2f);
    EXPECT_LT(v.x, 0.0f);
    EXPECT_NEAR(v.Length(), 12.0f, 0.1f) << "1500 on a ball of 125, before the next strikes";
}

// The "time: " line carries timeToPass in its shortest decimal form; the count-down is exact, so
// 3.25 s and a frame, less that frame, reads 3.25.
TEST(Defender, LogsTimeToPassWhileHolding) {
    PitchSetup setup;
    setup.ball = {40, 0, 0.5f};
    setup.computer = {{Role::Defender, {40, 0, 0}}};
    Pitch p(setup);
    p.h.Step();
    AI_DefenderScript& d = p.Defender(0);
    p.GiveBall(p.computer[0]);
    d.timeToPass = eng::Duration(3.25) + eng::Duration(1.0 / 60);
    p.h.ClearLogs();
    p.h.Step();
    EXPECT_TRUE(p.h.Logged("time: 3.25"));
}

// Pressed by a user player with the hold time over, the defender passes: after the wind-up, to
// the defender or midfielder farthest ahead along its facing, a defender winning a tie.
struct PassCase {
    Vec3 defender, midfielder;
    int receiver;  // 1 defender, 2 midfielder, -1 none
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << (c.receiver == 1 ? "to_the_defender" : c.receiver == 2 ? "to_the_midfielder" : "nobody_ahead");
}

class DefenderPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(DefenderPass, ToDefendersAndMidfieldersAlike) {
    const PassCase& c = GetParam();
    PitchSetup setup;
    // The ball starts out of tackling reach: a tackle on a loose ball would set the 5 s hold.
    setup.ball = {40, 0, 3};
    setup.users = {{41.5f, 0, 0}};
    setup.computer = {
        {Role::Defender, {40, 0, 0}}, {Role::Defender, c.defender, false}, {Role::Midfielder, c.midfielder, false}};
    setup.goal = {40, 0, 100};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[0]);
    p.h.Step();
    ASSERT_TRUE(p.Playing(p.computer[0], "pase"));
    EXPECT_FALSE(p.Playing(p.computer[0], "tiro"));
    p.h.StepSeconds(0.35);
    if (c.receiver < 0) {
        EXPECT_TRUE(p.ballScript->ownerPlayer == p.computer[0]);
        return;
    }
    EXPECT_FALSE(p.ballScript->ownerPlayer);
    EXPECT_FALSE(p.ballScript->isKicked) << "a pass is no shot";
    const Vec3 to = p.computer[static_cast<size_t>(c.receiver)]->transform.Position();
    EXPECT_NEAR(aitest::YawOf(p.ballBody->Velocity()), aitest::YawOf(to - p.computer[0]->transform.Position()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Receivers, DefenderPass,
                         ::testing::Values(PassCase{{37, 0, 6}, {43, 0, 6}, 1}, PassCase{{37, 0, 3}, {43, 0, 9}, 2},
                                           PassCase{{37, 0, -1.5f}, {43, 0, -2}, -1}),
                         test::PrintedCaseName{});

// Slots: three for the defenders; the fourth defender has none and follows the ball's own line.
TEST(Defender, FourthDefenderHasNoSlot) {
    PitchSetup setup;
    setup.ball = {35, 0, 10};
    for (int i = 0; i < 4; ++i)
        setup.computer.push_back({Role::Defender, {50, 0, -30.0f + 5.0f * static_cast<float>(i)}});
    // A fifth defender right at the ball takes it on, so all four support.
    setup.computer.push_back({Role::Defender, {35, 0, 11}});
    Pitch p(setup);
    p.h.Step();
    const int expected[4][2] = {{5, 5}, {-5, 5}, {-5, -5}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.Defender(i).zOffset, expected[i][0]);
        EXPECT_EQ(p.Defender(i).xOffset, expected[i][1]);
    }
    aitest::ExpectNearXZ(p.Defender(3).targetPosition, 35, 10, "the fourth defender");
    aitest::ExpectNearXZ(p.Defender(2).targetPosition, 30, 5, "slot 3 stands upfield of the ball");
}

// Restart frames: face the ball, idle, no timers, no height reset.
TEST(Defender, RestartFramesRunNoTimerAndKeepTheHeight) {
    PitchSetup setup;
    setup.ball = {30, 0, 10};
    setup.computer = {{Role::Defender, {40, 0, 0}}};
    Pitch p(setup);
    p.h.Step();
    AI_DefenderScript& d = p.Defender(0);
    d.timeToPass = eng::Duration(-1.0);
    p.computer[0]->transform.SetPosition({40, 0.7f, 0});
    GameManager::SharedObject().OpponentGotCornerKick = true;
    p.h.Step(10);
    EXPECT_EQ(d.timeToPass, eng::Duration(-1.0));
    EXPECT_EQ(p.computer[0]->transform.Position(), (Vec3{40, 0.7f, 0}));
    EXPECT_TRUE(p.Playing(p.computer[0], "reposo"));
    const Vec3 toBall = (Vec3{30, 0, 10} - Vec3{40, 0.7f, 0}).Normalized();
    EXPECT_NEAR(eng::Dot(p.computer[0]->transform.Forward(), toBall), 1.0f, 1e-4f);
}

}  // namespace
