// Throw-ins: the user's thrower holds the ball until the pass button is let go or 5 seconds have
// passed, turns within its arc on either touchline, the computer throws at once to a supporting
// midfielder, and every handler gives its player back once the flags are down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LineFixture.h"

namespace {

using eng::Vec3;
using linetest::LinePitch;

// The throw: 0.56 seconds from its start, the ball leaving at 15 along the thrower's facing.
constexpr float ThrowSeconds = 0.56f;
constexpr float ThrowSpeed = 15;
// Nobody lines up further along the pitch than this, short of the goal line at 55.
constexpr float FurthestSpotX = 53;

// A throw-in pending at `at`, the ball lying just over the line, free.
void RaiseThrowIn(LinePitch& p, bool userThrows, Vec3 at) {
    GameManager& m = p.Manager();
    m.OpponentMadeFoul = userThrows;
    m.PlayerMadeFoul = !userThrows;
    m.foulPosition = at;
    p.LayBall({at.x, 0.16f, at.z + (at.z < 0 ? -0.5f : 0.5f)}, userThrows ? "AIDefender" : "Player");
}

float Flat(Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

TEST(ThrowIn, UserThrowerThrowsByItselfAfterFiveSeconds) {
    LinePitch p;
    RaiseThrowIn(p, true, {10, 0, 37.5f});
    eng::GameObject& thrower = *p.users[0];
    const float took = p.StepUntil([&] { return p.Holder() == p.Hand(thrower); }, 1);
    ASSERT_GT(took, 0) << "the thrower never took the ball";
    // On the line, looking at the centre spot, the ball in its hand.
    EXPECT_NEAR(eng::Distance(thrower.transform.Position(), {10, 0, 37.5f}), 0, 1e-4);
    EXPECT_TRUE(p.users[1]->GetComponent<PlayerFoulHandler>()->Enabled());

    // Strictly more than 5 seconds: the throw starts on the 301st frame after the take.
    const PlayerFoulHandler& handler = *thrower.GetComponent<PlayerFoulHandler>();
    p.h.Step(300);
    EXPECT_FALSE(handler.throwing) << "exactly 5 s of holding";
    p.h.Step();
    EXPECT_TRUE(handler.throwing);

    const float thrown = p.StepUntil([&] { return !p.Holder(); }, 8);
    ASSERT_GT(thrown, 0) << "the throw never went";
    // 5 seconds of holding, then the 0.56-second throw.
    EXPECT_GT(thrown - took, 5.0f + ThrowSeconds);
    EXPECT_LT(thrown - took, 5.0f + ThrowSeconds + 0.05f);
    // At 15 along the thrower's facing, which no stick turned: toward the centre spot.
    const Vec3 v = p.BallVelocity();
    const Vec3 facing = thrower.transform.Forward();
    EXPECT_NEAR(v.Length(), ThrowSpeed, 0.3f);
    EXPECT_GT(eng::Dot(v.Normalized(), facing), 0.999f);
    EXPECT_GT(eng::Dot(facing, Vec3{-10, 0, -37.5f}.Normalized()), 0.999f);
    EXPECT_FALSE(p.Manager().OpponentMadeFoul || p.Manager().PlayerMadeFoul);
}

TEST(ThrowIn, ReleasingThePassButtonAnywhereThrows) {
    LinePitch p;
    RaiseThrowIn(p, true, {-20, 0, -37.5f});
    ASSERT_GT(p.StepUntil([&] { return p.Holder() == p.Hand(*p.users[0]); }, 1), 0);
    // Held on the button, let go at the other end of the screen.
    const float start = eng::Time::Now();
    p.TapPassButton(eng::Vec2{40, 40});
    const float thrown = p.StepUntil([&] { return !p.Holder(); }, 2);
    ASSERT_GT(thrown, 0);
    EXPECT_LT(thrown - start, ThrowSeconds + 0.1f);
    EXPECT_NEAR(p.BallVelocity().Length(), ThrowSpeed, 0.3f);
}

// The stick held one way for 3 seconds: the thrower turns until its arc stops it.
struct ArcCase {
    const char* name;
    float touchlineZ;
    float stick;
    float stopsAtYaw;
    // Which way along the pitch the throw then goes.
    float towardX;
};

class ThrowInArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ThrowInArc, StickTurnsTheThrowerWithinItsArc) {
    const ArcCase c = GetParam();
    LinePitch p;
    RaiseThrowIn(p, true, {0, 0, c.touchlineZ});
    eng::GameObject& thrower = *p.users[0];
    ASSERT_GT(p.StepUntil([&] { return p.Holder() == p.Hand(thrower); }, 1), 0);
    p.h.SetJoystick({c.stick, 0});
    p.h.StepSeconds(3);
    // Within one frame's turn of the limit, and never past it.
    float yaw = p.Yaw(thrower);
    if (c.stopsAtYaw < 0) yaw -= 360;
    EXPECT_NEAR(yaw, c.stopsAtYaw, 40.0f / 60.0f + 1e-3f);
    EXPECT_GT(thrower.transform.Forward().x * c.towardX, 0.5f);
    // Still holding: the arc is reached well before the throw goes by itself.
    EXPECT_EQ(p.Holder(), p.Hand(thrower));
}

// Right on the stick aims toward +x on both touchlines; the arc at negative z is the one at
// positive z mirrored across the halfway line (yaw y there is 180 - y here).
INSTANTIATE_TEST_SUITE_P(BothTouchlines, ThrowInArc,
                         ::testing::Values(ArcCase{"PositiveZRight", 37.5f, 1, 120, 1},
                                           ArcCase{"PositiveZLeft", 37.5f, -1, 230, -1},
                                           ArcCase{"NegativeZRight", -37.5f, 1, 60, 1},
                                           ArcCase{"NegativeZLeft", -37.5f, -1, -50, -1}),
                         [](const ::testing::TestParamInfo<ArcCase>& param) { return std::string(param.param.name); });

TEST(ThrowIn, ComputerThrowsAtOnceToASupportingMidfielder) {
    LinePitch p;
    RaiseThrowIn(p, false, {-20, 0, 37.5f});
    eng::GameObject& thrower = *p.midfielders[0];
    const float took = p.StepUntil([&] { return p.Holder() == p.Hand(thrower); }, 1);
    ASSERT_GT(took, 0);
    const float thrown = p.StepUntil([&] { return !p.Holder(); }, 2);
    ASSERT_GT(thrown, 0);
    EXPECT_NEAR(thrown - took, ThrowSeconds, 0.05f);

    // Flat at 15, straight at player2, player3 or player4, who stand infield of the throw.
    const Vec3 v = p.BallVelocity();
    EXPECT_NEAR(Flat(v), ThrowSpeed, 0.3f);
    const Vec3 from = thrower.transform.Position();
    int aimedAt = 0;
    for (size_t i = 1; i < 4; ++i) {
        const Vec3 to = p.midfielders[i]->transform.Position() - from;
        EXPECT_LT(p.midfielders[i]->transform.Position().z, 37.5f - 3.9f) << "supporter " << i << " stands infield";
        if (eng::Dot(Vec3{v.x, 0, v.z}.Normalized(), Vec3{to.x, 0, to.z}.Normalized()) > 0.999f) ++aimedAt;
    }
    EXPECT_EQ(aimedAt, 1);
}

// The flags go down at the throw, and in the next frame every handler of both sides gives its
// player back and the foul walls stand again.
TEST(ThrowIn, FlagsClearAndEveryoneGoesBackToPlay) {
    LinePitch p;
    for (const char* wall : {"foulWall1", "foulWall2"}) p.h.World().CreateObject(wall).SetActive(false);
    RaiseThrowIn(p, false, {30, 0, -37.5f});
    ASSERT_GT(p.StepUntil([&] { return !p.Manager().PlayerMadeFoul; }, 3), 0);
    EXPECT_FALSE(p.Manager().OpponentMadeFoul);
    p.h.Step();
    for (eng::GameObject* u : p.users) {
        EXPECT_TRUE(u->GetComponent<Player>()->Enabled()) << u->name;
        EXPECT_FALSE(u->GetComponent<PlayerFoulHandler>()->Enabled()) << u->name;
    }
    for (eng::GameObject* m : p.midfielders) {
        EXPECT_TRUE(m->GetComponent<AI_MidfielderScript>()->Enabled());
        EXPECT_FALSE(m->GetComponent<OpponentFoulHandler>()->Enabled());
        EXPECT_FALSE(m->GetComponent<OpponentFoulHandler>()->throwing);
    }
    for (const char* wall : {"foulWall1", "foulWall2"}) EXPECT_TRUE(FindAnyByName(p.h.World(), wall)->ActiveSelf());
}

// A throw straight out again raises the next throw-in before anyone has handed back; the next
// one is thrown all the same.
TEST(ThrowIn, AThrowInRaisedBeforeTheHandBackIsStillTaken) {
    LinePitch p;
    RaiseThrowIn(p, false, {-20, 0, 37.5f});
    ASSERT_GT(p.StepUntil([&] { return !p.Manager().PlayerMadeFoul; }, 3), 0);
    RaiseThrowIn(p, false, {25, 0, -37.5f});
    const float again = eng::Time::Now();
    const float thrown = p.StepUntil([&] { return !p.Manager().PlayerMadeFoul; }, 3);
    ASSERT_GT(thrown, 0) << "the second throw-in was never taken";
    EXPECT_LT(thrown - again, ThrowSeconds + 0.1f);
    EXPECT_NEAR(Flat(p.BallVelocity()), ThrowSpeed, 0.3f);
}

// Players 2 to 4 of both sides at a throw-in from (10, 37.5), when either side throws.
struct LineUpCase {
    const char* name;
    bool userThrows;
    Vec3 users[3];
    Vec3 computer[3];
};

class ThrowInLineUp : public ::testing::TestWithParam<LineUpCase> {};

TEST_P(ThrowInLineUp, SupportersStandOnTheirSpots) {
    const LineUpCase& c = GetParam();
    LinePitch p;
    RaiseThrowIn(p, c.userThrows, {10, 0, 37.5f});
    p.h.StepSeconds(0.2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(eng::Distance(p.users[i + 1]->transform.Position(), c.users[i]), 0, 1e-3) << "user " << i + 2;
        EXPECT_NEAR(eng::Distance(p.midfielders[i + 1]->transform.Position(), c.computer[i]), 0, 1e-3)
            << "computer " << i + 2;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, ThrowInLineUp,
                         ::testing::Values(LineUpCase{"UserThrows",
                                                      true,
                                                      {{10, 0, 27.5f}, {18, 0, 29.5f}, {2, 0, 29.5f}},
                                                      {{7, 0, 33.5f}, {15, 0, 33.5f}, {5, 0, 33.5f}}},
                                           LineUpCase{"ComputerThrows",
                                                      false,
                                                      {{7, 0, 29.5f}, {15, 0, 29.5f}, {5, 0, 29.5f}},
                                                      {{10, 0, 31.5f}, {16, 0, 33.5f}, {4, 0, 33.5f}}}),
                         [](const auto& c) { return std::string(c.param.name); });

// Next to a corner flag the supporting players' spots would run past the goal line; they stop
// short of it, and still stand infield of the throw.
TEST(ThrowIn, SupportersNextToTheCornerFlagStayOnThePitch) {
    LinePitch p;
    RaiseThrowIn(p, true, {54.5f, 0, -37.5f});
    p.h.StepSeconds(0.2);
    for (size_t i = 1; i < 4; ++i) {
        const Vec3 at = p.users[i]->transform.Position();
        EXPECT_LE(at.x, FurthestSpotX) << i;
        EXPECT_GT(at.z, -37.5f + 7.9f) << i;
    }
}

}  // namespace
