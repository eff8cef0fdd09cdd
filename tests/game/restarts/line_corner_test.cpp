// Corners: the computer kicks 0.95 seconds after its kicker takes over, the user's kicker waits
// for the pass button however long it takes, the supporting players stand in the box at either
// end, and the view goes to the corner camera and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LineFixture.h"

namespace {

using eng::Vec3;
using linetest::LinePitch;

// The corner kick: 0.95 seconds of wind-up, then an impulse of 2200 pitched 20 degrees up.
constexpr float WindUpSeconds = 0.95f;
constexpr float KickImpulse = 2200;
constexpr float RiseDegrees = 20;

// A corner pending at the spot (x, 0, z), the ball lying on it.
void RaiseCorner(LinePitch& p, bool userCorner, Vec3 spot) {
    GameManager& m = p.Manager();
    m.PlayerGotCornerKick = userCorner;
    m.OpponentGotCornerKick = !userCorner;
    m.foulPosition = spot;
    p.LayBall({spot.x, 0.16f, spot.z}, userCorner ? "AIDefender" : "Player");
}

bool Moving(const LinePitch& p) { return p.BallVelocity().Length() > 1; }

TEST(Corner, ComputerKicksNinetyFiveHundredthsAfterItsKickerTakesOver) {
    LinePitch p;
    RaiseCorner(p, false, {-55, 0, 37.3f});
    eng::GameObject& kicker = *p.midfielders[0];
    auto& handler = *kicker.GetComponent<OCornerKickHandler>();
    const float took = p.StepUntil([&] { return handler.throwing; }, 1);
    ASSERT_GT(took, 0) << "the kicker never took over";
    EXPECT_NEAR(eng::Distance(kicker.transform.Position(), {-55, 0, 39}), 0, 1e-4);

    const float kicked = p.StepUntil([&] { return Moving(p); }, 3);
    ASSERT_GT(kicked, 0) << "the corner was never kicked";
    EXPECT_NEAR(kicked - took, WindUpSeconds, 1.0f / 60 + 1e-3f);
    EXPECT_FALSE(p.Manager().OpponentGotCornerKick || p.Manager().PlayerGotCornerKick);
    EXPECT_TRUE(p.Manager().IsGameReady);

    // Straight at one of the supporting midfielders, 20 degrees up, at 2200 / 125.
    const Vec3 v = p.BallVelocity();
    const Vec3 flat = Vec3{v.x, 0, v.z}.Normalized();
    int aimedAt = 0;
    for (size_t i = 1; i < 4; ++i) {
        const Vec3 to = p.midfielders[i]->transform.Position() - kicker.transform.Position();
        if (eng::Dot(flat, Vec3{to.x, 0, to.z}.Normalized()) > 0.999f) ++aimedAt;
    }
    EXPECT_EQ(aimedAt, 1);
    EXPECT_NEAR(std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * eng::math::Rad2Deg, RiseDegrees, 1.0f);
    EXPECT_NEAR(v.Length(), KickImpulse / linetest::BallMass, 0.5f);

    // The next frame gives everyone back, the view included.
    p.h.Step();
    EXPECT_TRUE(kicker.GetComponent<AI_MidfielderScript>()->Enabled());
    EXPECT_FALSE(handler.Enabled());
    EXPECT_TRUE(p.users[0]->GetComponent<Player>()->Enabled());
    EXPECT_TRUE(p.mainCamera->ActiveSelf());
    EXPECT_FALSE(p.cornerCamera->ActiveSelf());
}

TEST(Corner, UserCornerWaitsForThePassButtonThenKicksOnce) {
    LinePitch p;
    RaiseCorner(p, true, {55, 0, -37.3f});
    eng::GameObject& kicker = *p.users[0];
    p.h.StepSeconds(30);
    EXPECT_FALSE(Moving(p)) << "kicked without the button";
    EXPECT_TRUE(p.Manager().PlayerGotCornerKick);
    // The view follows the kicker meanwhile.
    EXPECT_FALSE(p.mainCamera->ActiveSelf());
    ASSERT_TRUE(p.cornerCamera->ActiveSelf());
    EXPECT_EQ(p.cornerCamera->GetComponent<eng::CameraFollow>()->target.Get(), &kicker);

    const float pressed = eng::Time::Now();
    p.TapPassButton();
    // A second press while the kick winds up changes nothing.
    p.TapPassButton();
    const float kicked = p.StepUntil([&] { return Moving(p); }, 2);
    ASSERT_GT(kicked, 0);
    EXPECT_NEAR(kicked - pressed, WindUpSeconds + 1.0f / 60, 1.0f / 60 + 1e-3f);
    EXPECT_NEAR(p.BallVelocity().Length(), KickImpulse / linetest::BallMass, 0.5f);
    EXPECT_FALSE(p.Manager().PlayerGotCornerKick);
    p.h.StepSeconds(1);
    EXPECT_TRUE(p.mainCamera->ActiveSelf());
    EXPECT_FALSE(p.cornerCamera->ActiveSelf());
    EXPECT_FALSE(p.cornerCamera->GetComponent<eng::CameraFollow>()->target);
}

TEST(Corner, SlidingTheUserKickerTurnsTheKickIntoThePitch) {
    LinePitch p;
    RaiseCorner(p, true, {55, 0, 37.3f});
    eng::GameObject& kicker = *p.users[0];
    p.h.Step(2);
    // The kicker faces -z from behind the ball; left on the stick moves it toward +x.
    p.h.SetJoystick({-1, 0});
    p.h.StepSeconds(2);
    p.h.SetJoystick({});
    // It circles the ball it keeps looking at, out beyond the goal line.
    EXPECT_GT(kicker.transform.Position().x, 56.0f);
    p.TapPassButton();
    ASSERT_GT(p.StepUntil([&] { return Moving(p); }, 2), 0);
    // Away from the goal line, into the pitch.
    EXPECT_LT(p.BallVelocity().x, -5);
    EXPECT_LT(p.BallVelocity().z, -5);
}

// A corner kicked straight out again raises the next one before any handler has had a frame
// without a flag to hand back in; the next one is taken all the same.
TEST(Corner, ACornerRaisedBeforeTheHandBackIsStillTaken) {
    LinePitch p;
    RaiseCorner(p, false, {-55, 0, 37.3f});
    ASSERT_GT(p.StepUntil([&] { return !p.Manager().OpponentGotCornerKick; }, 3), 0);
    RaiseCorner(p, false, {-55, 0, -37.3f});
    const float again = eng::Time::Now();
    const float kicked = p.StepUntil([&] { return !p.Manager().OpponentGotCornerKick; }, 3);
    ASSERT_GT(kicked, 0) << "the second corner was never kicked";
    EXPECT_LT(kicked - again, WindUpSeconds + 0.1f);
    EXPECT_TRUE(Moving(p));
}

// Where the three supporting players of each side stand, at both ends.
struct SpotCase {
    const char* name;
    bool userCorner;
    float cornerX;
    Vec3 users[3];
    Vec3 midfielders[3];
};

class CornerSpots : public ::testing::TestWithParam<SpotCase> {};

TEST_P(CornerSpots, SupportersStandInTheBox) {
    const SpotCase c = GetParam();
    LinePitch p;
    RaiseCorner(p, c.userCorner, {c.cornerX, 0, 37.3f});
    p.h.Step(3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(eng::Distance(p.users[i + 1]->transform.Position(), c.users[i]), 0, 1e-4) << "user player" << i + 2;
        EXPECT_NEAR(eng::Distance(p.midfielders[i + 1]->transform.Position(), c.midfielders[i]), 0, 1e-4)
            << "midfielder" << i + 2;
        EXPECT_LT(std::fabs(p.users[i + 1]->transform.Position().x), 55.0f);
    }
}

// At the user's own end the spots run +x from the goal line; at the computer's end they are
// mirrored, so the user's corner finds its players in front of goal rather than behind it.
INSTANTIATE_TEST_SUITE_P(BothEnds, CornerSpots,
                         ::testing::Values(SpotCase{"ComputersCorner",
                                                    false,
                                                    -55,
                                                    {{-47, 0, -2}, {-45, 0, 2}, {-50, 0, 0}},
                                                    {{-44, 0, -2}, {-42, 0, 2}, {-47, 0, 0}}},
                                           SpotCase{"UsersCorner",
                                                    true,
                                                    55,
                                                    {{47, 0, -2}, {45, 0, 2}, {50, 0, 0}},
                                                    {{44, 0, -2}, {42, 0, 2}, {47, 0, 0}}}),
                         [](const ::testing::TestParamInfo<SpotCase>& param) { return std::string(param.param.name); });

}  // namespace
