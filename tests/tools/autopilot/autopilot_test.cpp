// The autopilot on the match scene: it takes the kick-off and gets to pass and shoot through taps
// and the joystick only, and it carries the ball toward the computer's goal in either half, when
// the view is turned round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "support/Harness.h"
#include "tools/autopilot/Autopilot.h"

using namespace game;

namespace {

TEST(Autopilot, PlaysTheUserSideOfAShortMatch) {
    test::Harness h;
    ASSERT_NO_FATAL_FAILURE(h.LoadScene("MatchScene"));
    Autopilot pilot(h.Engine(), 3);
    h.Engine().AddBeforeFrame([&pilot] { pilot.BeforeFrame(); });
    h.StepSeconds(45);
    EXPECT_GE(pilot.KickOffs(), 1);
    EXPECT_TRUE(h.Logged("autopilot: kick-off"));
    EXPECT_GE(pilot.Passes() + pilot.Shots(), 1);
    // The restarts write these to the error log as part of play (a goal, the computer's kick-off).
    const std::vector<std::string> ofPlay = {"call game ready true", "OGT startPlay"};
    for (const std::string& line : h.Errors())
        EXPECT_NE(std::find(ofPlay.begin(), ofPlay.end(), line), ofPlay.end()) << line;
}

class AutopilotHalves : public ::testing::TestWithParam<bool> {};

TEST_P(AutopilotHalves, CarriesTheBallTowardTheComputersGoal) {
    GameManager::SharedObject().IsFirstHalf = GetParam();
    test::Harness h;
    ASSERT_NO_FATAL_FAILURE(h.LoadScene("MatchScene"));
    GameManager::SharedObject().IsGameReady = true;
    h.StepSeconds(1.5);
    // A midfielder in its own half, well away from everyone, gets the ball at its feet.
    eng::GameObject* carrier = h.World().Find("MidfielderLeft");
    ASSERT_NE(carrier, nullptr);
    eng::GameObject* ball = h.World().FindWithTag("TheSoccerBall");
    ball->transform.SetPosition(carrier->transform.Position() + carrier->transform.Forward() * 0.5f +
                                eng::Vec3{0, 0.16f, 0});
    ball->GetComponent<BallScript>()->SetOwnerIfPossible(carrier);
    ASSERT_TRUE(ball->GetComponent<BallScript>()->ownerPlayer == carrier);
    const float startX = carrier->transform.Position().x;

    Autopilot pilot(h.Engine(), 5);
    h.Engine().AddBeforeFrame([&pilot] { pilot.BeforeFrame(); });
    h.StepSeconds(2);
    EXPECT_GT(carrier->transform.Position().x - startX, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Autopilot, AutopilotHalves, ::testing::Values(true, false),
                         [](const auto& c) { return std::string(c.param ? "FirstHalf" : "SecondHalf"); });

}  // namespace
