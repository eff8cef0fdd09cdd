// The computer midfielder where it differs from the striker: its zone across the middle, its
// shooting line, its pass chosen after the wind-up, and the hand-over at throw-ins and corners.
#include <gtest/gtest.h>

#include <ostream>

#include "game/ai/AI_MidfielderScript.h"
#include "support/CaseName.h"
#include "tests/game/ai/AiFixture.h"

using namespace game;

using aitest::Pitch;
using aitest::PitchSetup;
using aitest::Role;
using eng::Vec3;

namespace {

// A loose ball with -30 < x < 30 is chased; beyond either edge the midfielder heads home.
struct ZoneCase {
    float ballX;
    bool chased;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "ball_x_" << c.ballX; }

class MidfielderChaseZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(MidfielderChaseZone, FollowsTheBallAcrossTheMiddleOnly) {
    const ZoneCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {c.ballX, 0, 5};
    const Vec3 home{10, 0, 30};
    setup.computer = {{Role::Midfielder, home}};
    Pitch p(setup);
    p.h.Step();
    const AI_MidfielderScript& m = p.Midfielder(0);
    if (c.chased) aitest::ExpectNearXZ(m.targetPosition, c.ballX, 5, "chasing the ball");
    else aitest::ExpectNearXZ(m.targetPosition, home.x, home.z, "going home");
}

INSTANTIATE_TEST_SUITE_P(Edges, MidfielderChaseZone,
                         ::testing::Values(ZoneCase{-30, false}, ZoneCase{-29.9f, true}, ZoneCase{29.9f, true},
                                           ZoneCase{30, false}),
                         test::PrintedCaseName{});

// The hold phase lasts just over 3 s and the press phase just over 4 s, as for the striker: 181
// and 241 chase frames at 60 a second.
TEST(Midfielder, HoldAndPressCycleLengths) {
    PitchSetup setup;
    setup.ball = {0, 0, 0.5f};
    setup.users = {{0, 0, 0}};
    const Vec3 start{20, 0, 25};
    setup.computer = {{Role::Midfielder, start}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.users[0]);
    // The chase starts on the first frame, before the carrier has the ball.
    std::vector<uint64_t> flips{0};
    bool attack = false;
    while (eng::Time::Now() < 8) {
        p.computer[0]->transform.SetPosition(start);
        p.h.Step();
        if (p.Midfielder(0).Attack != attack) {
            flips.push_back(eng::Time::FrameCount());
            attack = !attack;
        }
    }
    ASSERT_EQ(flips.size(), 3u);
    EXPECT_EQ(flips[1] - flips[0], 181u) << "hold";
    EXPECT_EQ(flips[2] - flips[1], 241u) << "press";
}

// The midfielder's shooting line is -32: at -33 it shoots where a striker would dribble on.
struct ShotCase {
    Role role;
    float x;
    bool shoots;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << (c.role == Role::Striker ? "striker" : "midfielder") << "_x_" << c.x;
}

class ShootingLine : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShootingLine, MidfieldersShootFromFartherOut) {
    const ShotCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {c.x, 0, 0.5f};
    setup.computer = {{c.role, {c.x, 0, 0}}};
    // A goal point within 0.5 keeps the dribble from moving the holder off its x.
    setup.goal = {c.x, 0, 0.3f};
    Pitch p(setup);
    p.h.Step();
    p.computer[0]->transform.SetPosition({c.x, 0, 0});
    p.GiveBall(p.computer[0]);
    p.h.Step();
    EXPECT_EQ(p.Playing(p.computer[0], "tiro"), c.shoots);
}

INSTANTIATE_TEST_SUITE_P(Lines, ShootingLine,
                         ::testing::Values(ShotCase{Role::Midfielder, -33, true},
                                           ShotCase{Role::Midfielder, -32, false}, ShotCase{Role::Striker, -33, false}),
                         test::PrintedCaseName{});

// The shot rises 20 degrees.
TEST(Midfielder, ShotRisesTwentyDegrees) {
    PitchSetup setup;
    setup.ball = {-33.5f, 0, 0};
    setup.computer = {{Role::Midfielder, {-33, 0, 0}}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[0]);
    p.h.Step();
    ASSERT_TRUE(p.Playing(p.computer[0], "tiro"));
    p.h.StepSeconds(0.32);
    const Vec3 v = p.ballBody->Velocity();
    EXPECT_NEAR(std::atan2(v.y, std::hypot(v.x, v.z)) * 57.29578f, 20.0f, 0.2f);
    EXPECT_TRUE(p.ballScript->isKicked);
}

// The receiver is chosen after the wind-up: with every other midfielder 1 or more behind the
// passer, "pase" still plays, and after it the ball stays with the passer. The same scene with a
// midfielder ahead makes a pass of 300 (2.4 a second on this ball, before the strikes add up).
struct PassCase {
    Vec3 other;
    bool passes;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << (c.passes ? "one_ahead" : "all_behind"); }

class MidfielderPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(MidfielderPass, WindsUpFirstAndThenLooksForAReceiver) {
    const PassCase& c = GetParam();
    PitchSetup setup;
    // The ball starts out of tackling reach: a tackle on a loose ball would set the 5 s hold.
    setup.ball = {0, 0, 3};
    setup.users = {{1.5f, 0, 0}};
    setup.computer = {{Role::Midfielder, {0, 0, 0}}, {Role::Midfielder, c.other, false}};
    setup.goal = {0, 0, 100};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[0]);
    p.h.Step();
    EXPECT_TRUE(p.Playing(p.computer[0], "pase"));
    float first = 0;
    for (int i = 0; i < 21; ++i) {
        p.h.Step();
        if (first == 0) first = p.ballBody->Velocity().Length();
    }
    if (c.passes) {
        EXPECT_FALSE(p.ballScript->ownerPlayer);
        EXPECT_NEAR(first, 2.4f, 0.05f);
    } else {
        EXPECT_TRUE(p.ballScript->ownerPlayer == p.computer[0]);
        EXPECT_EQ(p.ballBody->Velocity().Length(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Receivers, MidfielderPass,
                         ::testing::Values(PassCase{{3, 0, 8}, true}, PassCase{{3, 0, -1.2f}, false}),
                         test::PrintedCaseName{});

// A midfielder that won the ball by a tackle keeps it for 5 s even with a user player at its
// side: the tackle's own frame counts, so at 60 frames a second the pass starts on the 300th frame
// after it. The goal lies along +z, so the dribble stays clear of the shooting line.
TEST(Midfielder, ATackleHoldsThePassForFiveSeconds) {
    PitchSetup setup;
    // The carrier faces +z: the ball it carries sits half a unit in front of it.
    setup.ball = {0, 0, 0.5f};
    setup.users = {{0, 0, 0}};
    setup.computer = {{Role::Midfielder, {0, 0, 0.5f}}};
    setup.goal = {0, 0, 100};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.users[0]);
    // Tackling on every frame until the ball's take-over wait lets it win.
    for (int frame = 0; frame < 200 && p.ballScript->ownerPlayer != p.computer[0]; ++frame) {
        p.computer[0]->transform.SetPosition({0, 0, 0.5f});
        p.h.Step();
    }
    ASSERT_TRUE(p.ballScript->ownerPlayer == p.computer[0]);
    auto stepBesideTheUser = [&] {
        p.users[0]->transform.SetPosition(p.computer[0]->transform.Position() + Vec3{1.5f, 0, 0});
        p.h.Step();
    };
    for (int frame = 1; frame < 300; ++frame) {
        stepBesideTheUser();
        ASSERT_FALSE(p.Playing(p.computer[0], "pase")) << "frame " << frame << " after the tackle";
    }
    stepBesideTheUser();
    EXPECT_TRUE(p.Playing(p.computer[0], "pase"));
}

// A throw-in switches the midfielder off at once, and keeps it off while the flag stays set even
// when something switches it back on. A corner does the same.
struct HandOverCase {
    bool throwIn;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << (c.throwIn ? "throw_in" : "corner"); }

class MidfielderHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(MidfielderHandOver, SwitchesItselfOffWhileTheRestartFlagStays) {
    PitchSetup setup;
    setup.computer = {{Role::Midfielder, {10, 0, 0}}, {Role::Midfielder, {20, 0, 5}}};
    Pitch p(setup);
    p.h.Step();
    GameManager& m = GameManager::SharedObject();
    (GetParam().throwIn ? m.OpponentMadeFoul : m.PlayerGotCornerKick) = true;
    p.h.Step();
    EXPECT_FALSE(p.Midfielder(0).Enabled());
    EXPECT_FALSE(p.Midfielder(1).Enabled());

    p.Midfielder(0).SetEnabled(true);
    p.h.Step();
    EXPECT_FALSE(p.Midfielder(0).Enabled());
}

INSTANTIATE_TEST_SUITE_P(Restarts, MidfielderHandOver, ::testing::Values(HandOverCase{true}, HandOverCase{false}),
                         test::PrintedCaseName{});

// The midfielders' slots are their own: four strikers before them do not use them up.
TEST(Midfielder, SlotsAreSeparateFromTheStrikers) {
    PitchSetup setup;
    for (int i = 0; i < 4; ++i) setup.computer.push_back({Role::Striker, {5, 0, 10.0f * static_cast<float>(i)}});
    setup.computer.push_back({Role::Midfielder, {20, 0, 0}});
    Pitch p(setup);
    p.h.Step();
    EXPECT_EQ(p.Midfielder(4).zOffset, 15);
    EXPECT_EQ(p.Midfielder(4).xOffset, 5);
}

}  // namespace
