// The stoppage check: whole simulated matches with the autopilot on the user's side, as played
// and with the ball sent out of play on purpose. Every stoppage must end within 15 seconds of
// game time (the breaks at half-time and full time aside; before the user's kick-off, the time
// its taker needs to walk back to the spot aside), and the ball must never get out of the
// stadium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "support/Harness.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/report/MatchReport.h"

using namespace game;

namespace {

constexpr float LongestAllowedStoppage = 15.0f;
// Two halves and the screens between them take well under this.
constexpr double MatchSeconds = 420;

std::string SeedName(const ::testing::TestParamInfo<uint32_t>& row) { return "Seed" + std::to_string(row.param); }

class StoppageCheck : public ::testing::TestWithParam<uint32_t> {};

TEST_P(StoppageCheck, EveryStoppageEndsAndTheBallStaysInTheStadium) {
    const uint32_t seed = GetParam();
    test::Harness h({.frameSeconds = 1.0 / 60.0, .seed = seed, .prefsPath = "", .game = true});
    GameManager::SharedObject().IsFirstHalf = true;
    h.LoadScene("MatchScene");
    Autopilot pilot(h.Engine(), seed);
    MatchReport report(h.Engine());
    h.Engine().AddBeforeFrame([&pilot] { pilot.BeforeFrame(); });
    h.Engine().AddAfterFrame([&report] { report.AfterFrame(); });
    h.StepSeconds(MatchSeconds);

    const MatchReport::Figures f = report.Summary();
    const StoppageWatch::Figures& lines = f.lines;
    std::printf(
        "seed %u: %.0f s, %.0f s open, throw-ins %d/%d, corners %d/%d, longest stoppage %.1f s (%s), "
        "longest wait %.1f s\n",
        seed, f.seconds, f.openPlay, lines.userThrowIns, lines.computerThrowIns, lines.userCorners,
        lines.computerCorners, lines.longestStoppage, lines.longestStoppageKind.c_str(), lines.longestWait);
    EXPECT_GT(f.openPlay, 60) << "the match hardly ran";
    EXPECT_LE(lines.longestWait, LongestAllowedStoppage)
        << lines.longestWaitKind << " from " << lines.longestWaitAt << " s did not end";
    EXPECT_EQ(lines.ballOutsideFrames, 0) << "the ball left the stadium at (" << lines.firstOutside.x << ", "
                                          << lines.firstOutside.y << ", " << lines.firstOutside.z << ")";
}

INSTANTIATE_TEST_SUITE_P(Matches, StoppageCheck, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u), SeedName);

// The same match with the ball sent out of play far more often than the players manage: every
// few seconds of open play a loose or carried ball is struck from where it is toward a random
// point beyond the nearest line, high or low, last touched by either side, a keeper or nobody.
class RestartStorm : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RestartStorm, EveryRestartEndsAndTheBallStaysInTheStadium) {
    const uint32_t seed = GetParam();
    test::Harness h({.frameSeconds = 1.0 / 60.0, .seed = seed, .prefsPath = "", .game = true});
    GameManager::SharedObject().IsFirstHalf = true;
    h.LoadScene("MatchScene");
    Autopilot pilot(h.Engine(), seed);
    MatchReport report(h.Engine());
    std::mt19937 random(seed);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    float nextStrike = 4;
    int strikes = 0;
    h.Engine().AddBeforeFrame([&] {
        pilot.BeforeFrame();
        const GameManager& m = GameManager::SharedObject();
        const bool open = m.IsGameReady && !m.OpponentMadeFoul && !m.PlayerMadeFoul && !m.PlayerGotCornerKick &&
                          !m.OpponentGotCornerKick;
        eng::GameObject* ball = h.World().FindWithTag("TheSoccerBall");
        if (!open || !ball || eng::Time::Now() < nextStrike) return;
        nextStrike = eng::Time::Now() + uniform(3, 7);
        BallScript* script = ball->GetComponent<BallScript>();
        eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>();
        if (!script || !body || (script->ownerPlayer && script->ownerPlayer->tag == "Hand")) return;
        // A point just beyond the nearest line, so that the ball gets there.
        const eng::Vec3 at = ball->transform.Position();
        eng::Vec3 target;
        if (37.5f - std::fabs(at.z) < 55.0f - std::fabs(at.x))
            target = {std::clamp(at.x + uniform(-15, 15), -54.0f, 54.0f), 0, at.z < 0 ? -41.0f : 41.0f};
        else target = {at.x < 0 ? -60.0f : 60.0f, 0, std::clamp(at.z + uniform(-15, 15), -36.0f, 36.0f)};
        const char* touches[] = {"Player", "AIDefender", "AIMidfiielder", "Hand", ""};
        script->SetFree();
        script->lastOwnerTag = touches[static_cast<int>(uniform(0, 5))];
        eng::Vec3 d = target - ball->transform.Position();
        d.y = 0;
        const eng::Vec3 flat = d.Normalized() * uniform(15, 20);
        body->SetVelocity({flat.x, uniform(0, 8), flat.z});
        ++strikes;
    });
    h.Engine().AddAfterFrame([&report] { report.AfterFrame(); });
    h.StepSeconds(MatchSeconds);

    const MatchReport::Figures f = report.Summary();
    const StoppageWatch::Figures& lines = f.lines;
    const int restarts = lines.userThrowIns + lines.computerThrowIns + lines.userCorners + lines.computerCorners;
    std::printf(
        "seed %u: %d strikes, throw-ins %d/%d, corners %d/%d, longest stoppage %.1f s (%s), longest wait %.1f s\n",
        seed, strikes, lines.userThrowIns, lines.computerThrowIns, lines.userCorners, lines.computerCorners,
        lines.longestStoppage, lines.longestStoppageKind.c_str(), lines.longestWait);
    EXPECT_GT(restarts, 5) << "the storm hardly sent the ball out";
    EXPECT_LE(lines.longestWait, LongestAllowedStoppage)
        << lines.longestWaitKind << " from " << lines.longestWaitAt << " s did not end";
    EXPECT_EQ(lines.ballOutsideFrames, 0) << "the ball left the stadium at (" << lines.firstOutside.x << ", "
                                          << lines.firstOutside.y << ", " << lines.firstOutside.z << ")";
}

INSTANTIATE_TEST_SUITE_P(Matches, RestartStorm, ::testing::Values(11u, 12u, 13u, 14u), SeedName);

}  // namespace
