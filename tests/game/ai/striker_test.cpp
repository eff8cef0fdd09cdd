// The computer striker: who takes the ball on, support spots and slots, the chase zone and its
// hold-and-press cycle, the turn limit (of all three roles), the wait for a pass, tackles, the pass
// receiver, the shooting line and restart frames.
#include <gtest/gtest.h>

#include <ostream>

#include "game/ai/AI_Striker.h"
#include "support/CaseName.h"
#include "tests/game/ai/AiFixture.h"

using namespace game;

using aitest::Pitch;
using aitest::PitchSetup;
using aitest::Role;
using eng::Vec3;

namespace {

// ---------------------------------------------------------------------------------------------
// The controllable striker: each one steps in when it is less than 1 farther from the ball than
// the running candidate, so near-ties go to the later striker, and all of them agree.
struct ControlCase {
    std::vector<float> distances;  // along +x from the ball, in list order
    int expected;
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << "distances";
    for (float d : c.distances) *os << "_" << d;
}

class StrikerControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(StrikerControl, EveryStrikerPicksTheSameOne) {
    const ControlCase& c = GetParam();
    // With the ball out of the chase and support zones, everyone stays home and the distances
    // stay exact.
    PitchSetup setup;
    setup.ball = {40, 0, 0};
    for (float d : c.distances) setup.computer.push_back({Role::Striker, {40 + d, 0, 0}});
    Pitch p(setup);
    p.h.Step();
    for (size_t i = 0; i < c.distances.size(); ++i)
        EXPECT_EQ(p.Striker(i).ControllablePlayer(), p.computer[c.expected]) << "as striker " << i << " sees it";
}

INSTANTIATE_TEST_SUITE_P(Ties, StrikerControl,
                         ::testing::Values(ControlCase{{5, 5}, 1},          // a tie goes to the later one
                                           ControlCase{{5, 5.9f}, 1},       // so does 0.9 farther
                                           ControlCase{{5, 6}, 0},          // 1 farther is too far
                                           ControlCase{{6, 5}, 1},          // plainly nearer
                                           ControlCase{{3, 8, 3.5f}, 2},    // the chain skips the far one
                                           ControlCase{{4, 4.8f, 5.6f}, 2}  // steps of 0.8 add up
                                           ),
                         test::PrintedCaseName{});

TEST(Striker, TheHolderIsItsOwnControllableStrikerEvenWhenAnotherIsCloser) {
    PitchSetup setup;
    setup.ball = {0, 0, 0.5f};
    setup.computer = {{Role::Striker, {0, 0, 0}}, {Role::Striker, {0.2f, 0, 0.5f}}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[0]);
    EXPECT_EQ(p.Striker(0).ControllablePlayer(), p.computer[0]);
}

// ---------------------------------------------------------------------------------------------
// Support spots. The subject is set up `slot`-th, so it takes that slot (the fifth gets none);
// another striker stands next to the ball and takes it on. With `teamHolds`, that other striker
// bears the subject's name and carries the ball, which is what "the team has the ball" compares.
struct SupportCase {
    float ballX, ballZ;
    int slot;
    bool teamHolds;
    float x, z;  // expected target; NAN for "home"
    const char* what;
};

void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.what; }

class StrikerSupport : public ::testing::TestWithParam<SupportCase> {};

TEST_P(StrikerSupport, TargetFollowsTheSlotAndTheTouchlineRule) {
    const SupportCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {c.ballX, 0, c.ballZ};
    const Vec3 home{0, 0, -60};
    for (int i = 1; i < c.slot; ++i) setup.computer.push_back({Role::Striker, {-50, 0, 60.0f + static_cast<float>(i)}});
    setup.computer.push_back({Role::Striker, home, true, "Forward"});
    // The ball carrier faces +z, so the carried ball sits exactly on the ball spot.
    setup.computer.push_back(
        {Role::Striker, {c.ballX, 0, c.ballZ - (c.teamHolds ? 0.5f : 1.0f)}, true, c.teamHolds ? "Forward" : "Other"});
    Pitch p(setup);
    p.h.Step();
    if (c.teamHolds) p.GiveBall(p.computer.back());
    p.h.Step();

    const AI_Striker& s = p.Striker(static_cast<size_t>(c.slot - 1));
    ASSERT_NE(s.ControllablePlayer(), p.computer[static_cast<size_t>(c.slot - 1)]);
    if (std::isnan(c.x)) aitest::ExpectNearXZ(s.targetPosition, home.x, home.z, c.what);
    else aitest::ExpectNearXZ(s.targetPosition, c.x, c.z, c.what);
    EXPECT_EQ(s.targetPosition.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, StrikerSupport,
    ::testing::Values(SupportCase{0, 0, 1, false, 5, 15, "slot 1 drops behind a loose ball"},
                      SupportCase{0, 0, 1, true, -5, 15, "slot 1 runs ahead while the team has it"},
                      SupportCase{0, 0, 3, false, -5, -15, "slot 3 does the opposite"},
                      SupportCase{0, 0, 4, true, 5, 15, "slot 4 drops behind while the team has it"},
                      SupportCase{10, 21.9f, 1, false, 15, 36.9f, "36.9 is still inside"},
                      SupportCase{10, 22, 1, false, 15, 22, "37 exactly takes the ball's z"},
                      SupportCase{0, -22, 2, false, 5, -22, "-37 exactly takes the ball's z"},
                      SupportCase{3, 4, 5, false, 3, 4, "the fifth striker has no slot and follows the ball's line"},
                      SupportCase{29.9f, 0, 1, false, 34.9f, 15, "just inside the zone"},
                      SupportCase{30, 0, 1, false, NAN, NAN, "x = 30 is outside the zone"},
                      SupportCase{-30, 0, 1, false, NAN, NAN, "x = -30 is outside the zone"}),
    test::PrintedCaseName{});

// While play is stopped only the controllable striker walks (to its home, which the kick-off
// positioning moves); the others stand where they are.
TEST(Striker, AtAStoppageOnlyTheControllableStrikerWalksHome) {
    PitchSetup setup;
    setup.ball = {0, 0, 0};
    setup.computer = {{Role::Striker, {-6, 0, 4}}, {Role::Striker, {-12, 0, -10}}};
    Pitch p(setup);
    p.h.Step();
    const Vec3 other = p.computer[1]->transform.Position();
    const Vec3 home{-6, 0, 20};
    GameManager::SharedObject().IsGameReady = false;
    p.Striker(0).InitialPosition = home;
    p.Striker(1).InitialPosition = {-12, 0, -30};
    p.h.StepSeconds(1.5);
    EXPECT_LT(eng::Distance(p.computer[0]->transform.Position(), home), 16.0f - 3.0f) << "the controllable one walks";
    EXPECT_EQ(p.computer[1]->transform.Position(), other) << "the other one stands";
}

// ---------------------------------------------------------------------------------------------
// Slots belong to the class for the whole run: the second match gets slots 3 and 4, the third
// none at all.
TEST(Striker, SlotsAreNeverHandedBackBetweenMatches) {
    PitchSetup setup;
    setup.computer = {{Role::Striker, {10, 0, 10}}, {Role::Striker, {10, 0, -10}}};
    Pitch p(setup, "Match1");
    p.h.Step();
    EXPECT_EQ(p.Striker(0).zOffset, 15);
    EXPECT_EQ(p.Striker(1).zOffset, -15);
    EXPECT_EQ(p.Striker(1).xOffset, 5);

    p.Load(setup, "Match2");
    p.h.Step();
    EXPECT_EQ(p.Striker(0).zOffset, -15);
    EXPECT_EQ(p.Striker(0).xOffset, -5);
    EXPECT_EQ(p.Striker(1).zOffset, 15);
    EXPECT_EQ(p.Striker(1).xOffset, -5);

    p.Load(setup, "Match3");
    p.h.Step();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(p.Striker(i).zOffset, 0);
        EXPECT_EQ(p.Striker(i).xOffset, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The chase zone: a loose ball with -55 < x < 0 is chased, elsewhere the striker heads home.
struct ZoneCase {
    float ballX;
    bool chased;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "ball_x_" << c.ballX; }

class StrikerChaseZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(StrikerChaseZone, LooseBallInsideIsChasedOutsideMeansHome) {
    const ZoneCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {c.ballX, 0, 5};
    const Vec3 home{-20, 0, 30};
    setup.computer = {{Role::Striker, home}};
    Pitch p(setup);
    p.h.Step();
    const AI_Striker& s = p.Striker(0);
    if (c.chased) aitest::ExpectNearXZ(s.targetPosition, c.ballX, 5, "chasing the ball");
    else aitest::ExpectNearXZ(s.targetPosition, home.x, home.z, "going home");
}

INSTANTIATE_TEST_SUITE_P(Edges, StrikerChaseZone,
                         ::testing::Values(ZoneCase{-0.1f, true}, ZoneCase{0, false}, ZoneCase{-43, true},
                                           ZoneCase{-54.9f, true}, ZoneCase{-55, false}),
                         test::PrintedCaseName{});

// ---------------------------------------------------------------------------------------------
// The hold and press phases while a user player carries the ball in the zone: hold for just over
// 3 s (marking 10 units on the computer's side of the carrier), then press for just over 4 s
// (straight at the ball), then hold again. At 60 frames a second "just over" is one frame: 181
// and 241 chase frames. The striker is put back every frame so it never reaches the ball.
TEST(Striker, HoldAndPressCycleLengths) {
    PitchSetup setup;
    setup.ball = {-30, 0, 0.5f};
    setup.users = {{-30, 0, 0}};
    const Vec3 start{-5, 0, 20};
    setup.computer = {{Role::Striker, start}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.users[0]);

    // The chase starts on the first frame, before the carrier has the ball.
    std::vector<uint64_t> flips{0};
    bool attack = false;
    Vec3 holdTarget, pressTarget;
    while (eng::Time::Now() < 11.5f) {
        p.computer[0]->transform.SetPosition(start);
        p.h.Step();
        const AI_Striker& s = p.Striker(0);
        if (s.Attack != attack) {
            flips.push_back(eng::Time::FrameCount());
            attack = s.Attack;
        }
        (s.Attack ? pressTarget : holdTarget) = s.targetPosition;
    }
    ASSERT_EQ(flips.size(), 4u);
    EXPECT_EQ(flips[1] - flips[0], 181u) << "hold";
    EXPECT_EQ(flips[2] - flips[1], 241u) << "press";
    EXPECT_EQ(flips[3] - flips[2], 181u) << "hold again";
    aitest::ExpectNearXZ(holdTarget, -20, 0.5f, "holding: 10 units on the computer's side of the carrier");
    aitest::ExpectNearXZ(pressTarget, -30, 0.5f, "pressing: at the ball");
}

// ---------------------------------------------------------------------------------------------
// The turn toward a movement target comes only more than 0.3 s after the last: at 60 frames a
// second every 19th frame, never after 18 (exactly 0.3 s). Thirty turns in a row start the limit
// from thirty different frames. Each role chases a loose ball far off in its own zone.
struct TurnCase {
    Role role;
    Vec3 ball, player;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << aitest::TagOf(c.role); }

class TurnLimit : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnLimit, ComesOnTheNineteenthFrame) {
    const TurnCase& c = GetParam();
    PitchSetup setup;
    setup.ball = c.ball;
    setup.computer = {{c.role, c.player}};
    Pitch p(setup);
    auto lastTurn = [&] {
        switch (c.role) {
            case Role::Striker: return p.Striker(0).lastTime;
            case Role::Midfielder: return p.Midfielder(0).lastTime;
            case Role::Defender: return p.Defender(0).lastTime;
        }
        return eng::Instant{};
    };
    std::vector<uint64_t> turns;
    eng::Instant last;
    for (int frame = 1; frame <= 600; ++frame) {
        p.h.Step();
        if (lastTurn() != last) turns.push_back(eng::Time::FrameCount());
        last = lastTurn();
    }
    ASSERT_EQ(turns.size(), 31u);
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], 19 * (i + 1)) << "turn " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Roles, TurnLimit,
                         ::testing::Values(TurnCase{Role::Striker, {-50, 0, 0}, {-5, 0, 0}},
                                           TurnCase{Role::Midfielder, {25, 0, 0}, {-20, 0, 0}},
                                           TurnCase{Role::Defender, {50, 0, 25}, {50, 0, -20}}),
                         test::PrintedCaseName{});

// WaitForPass keeps a supporting striker from its run for exactly one second: 60 frames at 60 a
// second, and it runs again on the 61st.
TEST(Striker, TheWaitForAPassLastsOneSecond) {
    PitchSetup setup;
    setup.ball = {0, 0, 0};
    setup.computer = {{Role::Striker, {1, 0, 0}}, {Role::Striker, {-20, 0, 30}}};
    Pitch p(setup);
    p.h.Step(30);
    ASSERT_TRUE(p.Striker(1).isMoving) << "the support run is on";
    p.Striker(1).WaitForPass();
    for (int frame = 1; frame <= 60; ++frame) {
        p.h.Step();
        ASSERT_FALSE(p.Striker(1).isMoving) << "frame " << frame << " of the wait";
    }
    p.h.Step();
    EXPECT_TRUE(p.Striker(1).isMoving);
}

// ---------------------------------------------------------------------------------------------
// A tackle plays "entrada" on the carrier and sets the 5 s hold whether or not the ball gives in:
// within 2 s of the last release it does not.
struct TackleCase {
    double at;
    bool won;
};

void PrintTo(const TackleCase& c, std::ostream* os) { *os << "at_" << c.at << "_s"; }

class StrikerTackle : public ::testing::TestWithParam<TackleCase> {};

TEST_P(StrikerTackle, TheCarrierStumblesEitherWay) {
    const TackleCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {5, 0, 0.5f};
    setup.users = {{5, 0, 0}};
    // x = 5 lies outside the striker's chase zone, so it waits at home until it is moved in.
    setup.computer = {{Role::Striker, {20, 0, 20}}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.users[0]);
    p.StepPast(c.at);
    ASSERT_FALSE(p.Playing(p.users[0], "entrada"));

    p.computer[0]->transform.SetPosition({5.3f, 0, 0.5f});
    p.h.Step();
    EXPECT_TRUE(p.Playing(p.users[0], "entrada"));
    EXPECT_EQ(p.ballScript->ownerPlayer == p.computer[0], c.won);
    EXPECT_EQ(p.Striker(0).timeToPass, eng::Duration(5.0) - eng::Duration(1.0 / 60)) << "the tackle frame counts";
}

INSTANTIATE_TEST_SUITE_P(Waits, StrikerTackle, ::testing::Values(TackleCase{1.5, false}, TackleCase{2.5, true}),
                         test::PrintedCaseName{});

// ---------------------------------------------------------------------------------------------
// The pass receiver: the other striker farthest ahead along the passer's facing (+z here), as
// long as it is less than 1 behind; ties go to the earlier striker, and the passer never passes
// to itself. The passer is the second striker in the list; the others are plain tagged objects
// that stay where they are.
struct PassCase {
    Vec3 first, third;
    int receiver;  // 0 or 2, or -1 for none
    const char* what;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }

class StrikerPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(StrikerPass, GoesToTheFarthestAheadAlongTheFacing) {
    const PassCase& c = GetParam();
    PitchSetup setup;
    // The ball starts out of tackling reach: a tackle on a loose ball would set the 5 s hold.
    setup.ball = {0, 0, 3};
    setup.users = {{1.5f, 0, 0}};
    setup.computer = {{Role::Striker, c.first, false}, {Role::Striker, {0, 0, 0}}, {Role::Striker, c.third, false}};
    // The dribble turns the holder toward the goal before it decides to pass: keep that along +z.
    setup.goal = {0, 0, 100};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[1]);
    p.h.Step();

    if (c.receiver < 0) {
        EXPECT_FALSE(p.Playing(p.computer[1], "pase")) << c.what;
        p.h.StepSeconds(0.5);
        EXPECT_TRUE(p.ballScript->ownerPlayer == p.computer[1]) << c.what;
        return;
    }
    EXPECT_TRUE(p.Playing(p.computer[1], "pase")) << c.what;
    p.h.StepSeconds(0.35);
    EXPECT_FALSE(p.ballScript->ownerPlayer) << c.what;
    const Vec3 to = p.computer[static_cast<size_t>(c.receiver)]->transform.Position();
    const Vec3 from = p.computer[1]->transform.Position();
    const Vec3 v = p.ballBody->Velocity();
    EXPECT_NEAR(aitest::YawOf(v), aitest::YawOf(to - from), 0.5f) << c.what;
    EXPECT_NEAR(v.y, 0.0f, 1e-3f) << "computer passes are flat";
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, StrikerPass,
    ::testing::Values(PassCase{{0, 0, 10}, {3, 0, 5}, 0, "farthest ahead"},
                      PassCase{{-20, 0, 4}, {6, 0, 9}, 2, "the later one is farther ahead"},
                      PassCase{{-4, 0, 6}, {4, 0, 6}, 0, "a tie goes to the earlier striker"},
                      PassCase{{8, 0, -0.5f}, {-8, 0, -3}, 0, "half a unit behind still qualifies"},
                      PassCase{{8, 0, -1}, {-8, 0, -3}, -1, "1 behind or more: no pass, and not to itself"}),
    test::PrintedCaseName{});

// The wind-up sequences overlap: one starts on every frame the striker still holds the ball, and
// each strikes it once its own 0.3 s are up. A single pass of 250 on a ball of mass 125 is 2 units
// a second; the strikes add up to the 20 cap.
TEST(Striker, OverlappingPassWindUpsAddUpToTheSpeedCap) {
    PitchSetup setup;
    // The ball starts out of tackling reach: a tackle on a loose ball would set the 5 s hold.
    setup.ball = {0, 0, 3};
    setup.users = {{1.5f, 0, 0}};
    setup.computer = {{Role::Striker, {0, 0, 0}}, {Role::Striker, {0, 0, 15}, false}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[0]);
    float fastest = 0, first = 0;
    for (int i = 0; i < 60; ++i) {
        p.h.Step();
        float speed = p.ballBody->Velocity().Length();
        if (first == 0 && speed > 0) first = speed;
        fastest = std::max(fastest, speed);
    }
    EXPECT_NEAR(first, 2.0f, 0.05f) << "one strike";
    EXPECT_GT(fastest, 19.0f) << "many strikes, up to the cap";
    EXPECT_LE(p.ballBody->Velocity().Length(), 20.0f + 1e-3f);
}

// ---------------------------------------------------------------------------------------------
// The shooting line: a holder with x below -43 shoots, at -43 exactly it dribbles on.
struct ShotCase {
    float x;
    bool shoots;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << "x_" << c.x; }

class StrikerShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(StrikerShot, ShootsOnlyBeyondTheLine) {
    const ShotCase& c = GetParam();
    PitchSetup setup;
    setup.ball = {c.x, 0, 0.5f};
    setup.computer = {{Role::Striker, {c.x, 0, 0}}};
    // A goal point within 0.5 stops the dribble, so the holder stays exactly on its x.
    setup.goal = {c.x, 0, 0.3f};
    Pitch p(setup);
    p.h.Step();
    p.computer[0]->transform.SetPosition({c.x, 0, 0});
    p.GiveBall(p.computer[0]);
    p.h.Step();
    EXPECT_NEAR(p.computer[0]->transform.Position().x, c.x, 1e-4f);
    EXPECT_EQ(p.Playing(p.computer[0], "tiro"), c.shoots);
}

INSTANTIATE_TEST_SUITE_P(Line, StrikerShot, ::testing::Values(ShotCase{-43, false}, ShotCase{-43.01f, true}),
                         test::PrintedCaseName{});

// The shot is struck 0.3 s after it starts, 5 degrees up, and marks the ball as kicked.
TEST(Striker, ShotLeavesFiveDegreesUpTowardTheGoal) {
    PitchSetup setup;
    setup.ball = {-44.5f, 0, 0};
    setup.computer = {{Role::Striker, {-44, 0, 0}}};
    Pitch p(setup);
    p.h.Step();
    p.GiveBall(p.computer[0]);
    p.h.Step();
    ASSERT_TRUE(p.Playing(p.computer[0], "tiro"));
    p.h.StepSeconds(0.32);
    EXPECT_FALSE(p.ballScript->ownerPlayer);
    EXPECT_TRUE(p.ballScript->isKicked);
    const Vec3 v = p.ballBody->Velocity();
    EXPECT_NEAR(std::atan2(v.y, std::hypot(v.x, v.z)) * 57.29578f, 5.0f, 0.2f);
    EXPECT_LT(v.x, 0.0f) << "toward the user's goal";
}

// ---------------------------------------------------------------------------------------------
// Restart frames: the striker faces the ball and idles; its timers stand still and its height is
// left alone.
TEST(Striker, RestartFramesRunNoTimerAndKeepTheHeight) {
    PitchSetup setup;
    setup.ball = {-10, 0, 0};
    setup.computer = {{Role::Striker, {0, 0, 0}}};
    Pitch p(setup);
    p.h.Step();
    AI_Striker& s = p.Striker(0);
    s.timeToPass = eng::Duration(2.0);
    s.waitForPass = eng::Duration(3.0);
    p.computer[0]->transform.SetPosition({0, 1.5f, 0});
    GameManager::SharedObject().PlayerMadeFoul = true;
    p.h.Step(30);
    EXPECT_EQ(s.timeToPass, eng::Duration(2.0));
    EXPECT_EQ(s.waitForPass, eng::Duration(3.0));
    EXPECT_EQ(p.computer[0]->transform.Position(), (Vec3{0, 1.5f, 0}));
    EXPECT_TRUE(p.Playing(p.computer[0], "reposo"));
    const Vec3 f = p.computer[0]->transform.Forward();
    const Vec3 toBall = (Vec3{-10, 0, 0} - Vec3{0, 1.5f, 0}).Normalized();
    EXPECT_NEAR(eng::Dot(f, toBall), 1.0f, 1e-4f) << "a full look, tilted down at the ball";

    GameManager::SharedObject().PlayerMadeFoul = false;
    p.h.Step();
    EXPECT_EQ(p.computer[0]->transform.Position().y, 0.0f) << "an ordinary frame grounds it";
    EXPECT_LT(s.timeToPass, eng::Duration(2.0));
}

}  // namespace
