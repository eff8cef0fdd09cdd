// The goal volumes and the celebration: counting, absorbing repeated entries, the timelines of a
// goal at either end, the one-goal match, and the celebration camera.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/InitGame.h"
#include "game/presentation/CPlayerScript.h"
#include "game/restarts/GoalCeleberationManager.h"
#include "game/restarts/OGTController.h"
#include "game/restarts/PGTController.h"
#include "game/team/PlayerPosition.h"
#include "tests/game/restarts/RestartFixture.h"

using namespace game;

using restarttest::Pitch;

namespace {

// The two goal volumes, the match camera, the celebration with its two figures, and the user's
// kick-off player (switched off, so the test sees the goal switch it on).
struct Goals {
    eng::GameObject* userGoal = nullptr;
    eng::GameObject* computerGoal = nullptr;
    eng::GameObject* kickOff = nullptr;
    eng::Camera* main = nullptr;
    eng::Camera* celebration = nullptr;
    eng::GameObject* figures[2] = {nullptr, nullptr};

    void Build(eng::World& w) {
        eng::GameObject& cam = w.CreateObject("Main Camera");
        main = &cam.AddComponent<eng::Camera>();

        kickOff = &w.CreateObject("Striker9");
        kickOff->tag = "Player";
        kickOff->AddComponent<PlayerPosition>().SetEnabled(false);

        userGoal = &w.CreateObject("UserGoalVolume");
        userGoal->transform.SetPosition({-56, 1.2f, 0});
        userGoal->AddComponent<PGTController>();
        computerGoal = &w.CreateObject("ComputerGoalVolume");
        computerGoal->transform.SetPosition({56, 1.2f, 0});
        computerGoal->AddComponent<OGTController>();

        eng::GameObject& stage = w.CreateObject("Celebration");
        celebration = &stage.AddComponent<eng::Camera>();
        auto& manager = stage.AddComponent<GoalCeleberationManager>();
        for (int i = 0; i < 2; ++i) {
            figures[i] = &w.CreateObject(i == 0 ? "UserFigure" : "ComputerFigure", &stage);
            figures[i]->transform.SetPosition({20, 0, 30});
            figures[i]->AddComponent<eng::Animation>().clipSet = "celebration";
            figures[i]->AddComponent<CPlayerScript>();
            manager.players.emplace_back(figures[i]);
        }
    }
};

struct GoalPitch {
    Goals goals;
    Pitch p;
    eng::SphereCollider* ballCollider = nullptr;

    GoalPitch() : p({.extra = [this](eng::World& w) { goals.Build(w); }}) {
        ballCollider = p.ball->GetComponent<eng::SphereCollider>();
        // The keepers stay out of it: a ball put in the net would be theirs to gather.
        p.UserKeeper().SetEnabled(false);
        p.ComputerKeeper().SetEnabled(false);
        // A counted goal within the first five seconds of a run is absorbed like a repeat.
        p.StepPast(6);
    }
    void Enter(eng::GameObject* volume, eng::Collider* what = nullptr) {
        p.h.World().DispatchTrigger(*volume, eng::World::TriggerPhase::Enter, what ? *what : *ballCollider);
    }
    GameManager& M() { return GameManager::SharedObject(); }
};

}  // namespace

TEST(UserGoalVolume, CountsAtOnceAndAbsorbsEntriesForFiveSeconds) {
    GoalPitch g;
    g.p.PlaceBall({-56, 1, 1}, true);
    PlayerPosition::PlayerTurn = false;
    g.Enter(g.goals.userGoal);
    EXPECT_EQ(g.M().opponentTeamGoals, 1);
    EXPECT_FALSE(g.M().IsGameReady);
    EXPECT_TRUE(PlayerPosition::PlayerTurn) << "the user kicks off after the computer scores";
    EXPECT_TRUE(g.goals.kickOff->GetComponent<PlayerPosition>()->Enabled());
    EXPECT_FALSE(g.p.ballScript->isKicked);
    EXPECT_EQ(g.p.ballScript->lastOwnerTag, "");
    EXPECT_NEAR(eng::Distance(g.p.ball->transform.Position(), {0, 0.16f, 0}), 0, 1e-4f) << "back on the centre spot";
    EXPECT_TRUE(g.p.h.Logged("PGT Controller Finish is OneGoalMatch=False"));

    // Within five seconds nothing counts, not even the log line.
    g.p.h.StepSeconds(4.9);
    g.Enter(g.goals.userGoal);
    EXPECT_EQ(g.M().opponentTeamGoals, 1);
    EXPECT_EQ(g.p.h.CountLogged("PGT Controller Finish is OneGoalMatch=False"), 1);
    g.p.h.StepSeconds(0.2);
    g.Enter(g.goals.userGoal);
    EXPECT_EQ(g.M().opponentTeamGoals, 2);
}

TEST(ComputerGoalVolume, CountsOneAndAHalfSecondsLaterThenReopensPlay) {
    GoalPitch g;
    g.p.PlaceBall({56, 1, 1}, true);
    g.Enter(g.goals.computerGoal);
    EXPECT_EQ(g.M().playerTeamGoals, 0);
    g.p.h.StepSeconds(1.45);
    EXPECT_EQ(g.M().playerTeamGoals, 0);
    EXPECT_TRUE(g.M().IsGameReady);
    g.p.h.StepSeconds(0.1);
    EXPECT_EQ(g.M().playerTeamGoals, 1);
    EXPECT_FALSE(g.M().IsGameReady);
    EXPECT_FALSE(PlayerPosition::PlayerTurn) << "the computer kicks off after the user scores";
    EXPECT_NEAR(eng::Distance(g.p.ball->transform.Position(), {0, 0.16f, 0}), 0, 1e-4f);
    EXPECT_TRUE(g.p.h.Logged("OGT Controller Finish is OneGoalMatch=False"));
    // Five seconds after the count play reopens by itself.
    g.p.h.StepSeconds(4.9);
    EXPECT_FALSE(g.M().IsGameReady);
    g.p.h.StepSeconds(0.2);
    EXPECT_TRUE(g.M().IsGameReady);
    EXPECT_TRUE(eng::Log::ContainsError("OGT startPlay"));
}

TEST(ComputerGoalVolume, EntriesMoreThanASecondApartBothCount) {
    struct Case {
        double gap;
        int goals;
    };
    for (Case c : {Case{1.2, 2}, Case{0.8, 1}}) {
        GoalPitch g;
        g.Enter(g.goals.computerGoal);
        g.p.h.StepSeconds(c.gap);
        g.Enter(g.goals.computerGoal);
        g.p.h.StepSeconds(2);
        EXPECT_EQ(g.M().playerTeamGoals, c.goals) << c.gap;
    }
}

// The repeat windows end on the frame their numbers say, wherever they start: at 60 frames a
// second an entry into the user's goal exactly 5 s (300 frames) after a counted goal is ignored
// and one a frame later counts; the computer's goal does the same with its 1 s (60 frames).
class GoalRepeats : public ::testing::TestWithParam<int> {};

TEST_P(GoalRepeats, EndOneFrameAfterTheirLength) {
    GoalPitch g;
    g.p.h.StepToFrame(static_cast<uint64_t>(GetParam()));
    g.Enter(g.goals.userGoal);
    ASSERT_EQ(g.M().opponentTeamGoals, 1);
    g.p.h.Step(300);
    g.Enter(g.goals.userGoal);
    EXPECT_EQ(g.M().opponentTeamGoals, 1) << "an entry exactly 5 s after the goal";
    g.p.h.Step();
    g.Enter(g.goals.userGoal);
    EXPECT_EQ(g.M().opponentTeamGoals, 2) << "an entry a frame later";

    OGTController& computerGoal = *g.goals.computerGoal->GetComponent<OGTController>();
    computerGoal.Reset();
    ASSERT_EQ(g.M().playerTeamGoals, 1);
    g.p.h.Step(60);
    computerGoal.Reset();
    EXPECT_EQ(g.M().playerTeamGoals, 1) << "a count exactly 1 s after the last";
    g.p.h.Step();
    computerGoal.Reset();
    EXPECT_EQ(g.M().playerTeamGoals, 2) << "a count a frame later";
}

INSTANTIATE_TEST_SUITE_P(StartFrames, GoalRepeats, ::testing::Values(362, 400, 604, 1000, 3333),
                         [](const ::testing::TestParamInfo<int>& row) { return "Frame" + std::to_string(row.param); });

TEST(GoalVolumes, OnlyTheBallScores) {
    GoalPitch g;
    // A player running into the net, and the keeper's hand reaching in.
    eng::GameObject& runner = g.p.h.World().CreateObject("Runner");
    runner.tag = "Player";
    auto& body = runner.AddComponent<eng::CapsuleCollider>();
    auto& hand = g.p.computer.hand->AddComponent<eng::SphereCollider>();
    hand.isTrigger = true;
    for (eng::GameObject* volume : {g.goals.userGoal, g.goals.computerGoal}) {
        g.Enter(volume, &body);
        g.Enter(volume, &hand);
    }
    g.p.h.StepSeconds(2);
    EXPECT_EQ(g.M().playerTeamGoals + g.M().opponentTeamGoals, 0);
    EXPECT_TRUE(g.M().IsGameReady);
}

TEST(GoalVolumes, AOneGoalMatchEndsOnTheFirstGoal) {
    for (bool userScores : {true, false}) {
        GoalPitch g;
        g.M().OneGoalMatch = true;
        const eng::Vec3 inNet{userScores ? 56.0f : -56.0f, 1, 1};
        g.p.PlaceBall(inNet, true);
        g.Enter(userScores ? g.goals.computerGoal : g.goals.userGoal);
        // The count comes 1.5 s after the user's shot went in, at once for the computer's; the
        // finish page 2 s after the count and its ad half a second later.
        const double count = userScores ? 1.55 : 0.05;
        g.p.h.StepSeconds(count + 1.9);
        EXPECT_FALSE(eng::Log::ContainsError("quickmatch finish call from PGT Controller")) << userScores;
        g.p.h.StepSeconds(0.2);
        EXPECT_TRUE(eng::Log::ContainsError("quickmatch finish call from PGT Controller")) << userScores;
        g.p.h.StepSeconds(8);
        EXPECT_FALSE(g.M().IsGameReady) << "play never reopens after the deciding goal";
        if (userScores) {
            EXPECT_NEAR(eng::Distance(g.p.ball->transform.Position(), inNet), 0, 1e-4f) << "left in the net";
        }
        // The celebration stays on to the end.
        EXPECT_TRUE(g.goals.celebration->enabled);
        EXPECT_FALSE(g.goals.main->enabled);
        eng::Log::ClearCaptured();
    }
}

TEST(GoalVolumes, NothingScoresAfterTheWhistle) {
    GoalPitch g;
    g.Enter(g.goals.computerGoal);
    // The half ends while the ball is on its way into the net, and another rolls into the other.
    g.p.h.StepSeconds(0.5);
    Player::noControls = true;
    g.Enter(g.goals.userGoal);
    g.p.h.StepSeconds(2);
    EXPECT_EQ(g.M().playerTeamGoals + g.M().opponentTeamGoals, 0);
    EXPECT_FALSE(g.goals.celebration->enabled);
}

TEST(Celebration, ShowsTheScorersFigureOnItsOwnCameraForTwoAndAHalfSeconds) {
    GoalPitch g;
    EXPECT_FALSE(g.goals.figures[0]->ActiveSelf());
    EXPECT_FALSE(g.goals.figures[1]->ActiveSelf());
    EXPECT_FALSE(g.goals.celebration->enabled);

    g.Enter(g.goals.userGoal);
    eng::GameObject* figure = g.goals.figures[1];
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_FALSE(g.goals.figures[0]->ActiveSelf());
    EXPECT_TRUE(g.goals.celebration->enabled);
    EXPECT_FALSE(g.goals.main->enabled);
    auto* anim = figure->GetComponent<eng::Animation>();
    EXPECT_TRUE(anim->IsPlaying(CPlayerScript::RunClip));

    g.p.h.StepSeconds(2.45);
    EXPECT_TRUE(figure->ActiveSelf());
    // It ran forward at 4 units a second.
    EXPECT_GT(eng::Distance(figure->transform.Position(), {20, 0, 30}), 8);
    g.p.h.StepSeconds(0.1);
    EXPECT_FALSE(figure->ActiveSelf());
    EXPECT_TRUE(g.goals.main->enabled);
    EXPECT_FALSE(g.goals.celebration->enabled);
    EXPECT_TRUE(g.p.h.Logged("---- Goal CelebrationManager Reset"));
    EXPECT_NEAR(eng::Distance(figure->transform.Position(), {20, 0, 30}), 0, 1e-4f) << "back on its mark";
    EXPECT_FALSE(anim->IsPlayingAny());
}

TEST(Celebration, GoalsAtBothEndsInOneCelebrationLeaveNoFigureBehind) {
    GoalPitch g;
    g.Enter(g.goals.userGoal);
    g.p.h.StepSeconds(0.5);
    g.Enter(g.goals.computerGoal);
    g.p.h.StepSeconds(5);
    EXPECT_EQ(g.M().opponentTeamGoals, 1);
    EXPECT_EQ(g.M().playerTeamGoals, 1);
    EXPECT_FALSE(g.goals.figures[0]->ActiveSelf());
    EXPECT_FALSE(g.goals.figures[1]->ActiveSelf());
    EXPECT_TRUE(g.goals.main->enabled);
}
