// The report's goals, keeper figures and goal kicks, watched on a small pitch: a shot caught, a
// shot turned away, a shot wide, the goal kick after the catch, and goals on the scoreboard.
#include <gtest/gtest.h>

#include "tests/game/restarts/RestartFixture.h"
#include "tools/report/KeeperWatch.h"

using restarttest::Pitch;

namespace {

struct Watched {
    Pitch p;
    KeeperWatch watch;

    Watched() { p.StepPast(2.1); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            p.h.Step();
            watch.Sample(p.h.World(), p.ball, eng::Time::Now(), eng::Time::DeltaTime());
        }
    }
    // A computer player's shot from `at` toward the user's goal.
    void Shoot(eng::Vec3 at, eng::Vec3 velocity) {
        p.PlaceBall(at, true);
        p.ballScript->lastOwnerTag = "AIStriker";
        p.body->SetVelocity(velocity);
    }
};

}  // namespace

TEST(KeeperWatch, CountsACaughtShotAsACatchAndASaveAndThenTheGoalKick) {
    Watched w;
    w.Step();
    w.Shoot({-44, 0.5f, 0}, {-14, 0, 0});
    w.Step(60);
    ASSERT_TRUE(w.p.Holds(w.p.user));
    KeeperWatch::Figures f = w.watch.Summary();
    EXPECT_EQ(f.user.catches, 1);
    EXPECT_EQ(f.user.saves, 1);
    EXPECT_EQ(f.computer.catches + f.computer.saves, 0);

    w.Step(200);
    f = w.watch.Summary();
    EXPECT_EQ(f.user.goalKicks, 1);
    EXPECT_EQ(f.user.catches, 1) << "the goal kick is not another catch";
}

TEST(KeeperWatch, ATurnedAwayShotIsASaveAndAWideOneIsNot) {
    Watched w;
    // The keeper cannot take it (someone is winding up behind it), but it comes back off him.
    w.p.UserKeeper().SetEnabled(false);
    w.Step();
    w.Shoot({-46, 0.5f, 0}, {-16, 0, 0});
    for (int i = 0; i < 60 && w.p.ball->transform.Position().x > -53.2f; ++i) w.Step();
    w.p.body->SetVelocity({8, 2, 1});
    w.Step(20);
    EXPECT_EQ(w.watch.Summary().user.saves, 1);

    w.Shoot({-46, 0.5f, 20}, {-16, 0, 0});
    w.Step(60);
    EXPECT_EQ(w.watch.Summary().user.saves, 1);
    EXPECT_EQ(w.watch.Summary().user.catches, 0);
}

TEST(KeeperWatch, GoalsFollowTheScoreAcrossANewMatch) {
    Watched w;
    GameManager& m = GameManager::SharedObject();
    m.playerTeamGoals = 1;
    w.Step();
    m.opponentTeamGoals = 1;
    m.playerTeamGoals = 2;
    w.Step();
    // A new match starts from nothing; its goals add to the report's.
    m.playerTeamGoals = m.opponentTeamGoals = 0;
    w.Step();
    m.opponentTeamGoals = 1;
    w.Step();
    EXPECT_EQ(w.watch.Summary().user.goals, 2);
    EXPECT_EQ(w.watch.Summary().computer.goals, 2);
}
