// The match clock, the end of a half, the dialogs and the cup's bookkeeping at full time.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/SavedKeys.h"
#include "game/team/Player.h"
#include "support/Harness.h"

using namespace game;

namespace {

// Runs a small scene holding an InitGame under the headless harness and checks when the clock
// ticks, how a half closes, and what that leaves in the dialogs and the store. Match state lives
// in the GameManager singleton and in statics of InitGame and Player, so flags such as IsFirstHalf
// and OneGoalMatch are set before the scene is built. IsGameReady is raised only afterwards,
// because scene start clears it. The clock tests share HalfScene, while the cup tests build a
// scene without dialogs and with MatchTime 0, then read the result back from the preferences.
struct HalfScene {
    test::Harness h;
    InitGame* init = nullptr;
    // These references turn false once their object is destroyed, which is how the tests tell a
    // removed dialog from a hidden one.
    eng::Ref<eng::GameObject> halfTime, fullTime, gui;

    // The scene starts once `framesBefore` frames of the run have gone by.
    explicit HalfScene(int matchTime = 1, bool withDialogs = true, int framesBefore = 0) {
        // These frames pass before InitGame exists, so they shift the moment at which the half
        // begins.
        h.Step(framesBefore);
        h.BuildScene("Half", [&](eng::World& w) {
            eng::GameObject& cam = w.CreateObject("Main Camera");
            init = &cam.AddComponent<InitGame>();
            init->MatchTime = matchTime;
            if (withDialogs) {
                halfTime = &w.CreateObject("HalfTimeDialog");
                fullTime = &w.CreateObject("MatchEndDialog");
                init->halfTimeDialog = halfTime.Get();
                init->matchEndDialog = fullTime.Get();
            }
            gui = &w.CreateObject("GameGUI");
        });
    }
    GameManager& M() { return GameManager::SharedObject(); }
};

TEST(MatchClock, SceneStartSetsUpTheHalf) {
    GameManager& m = GameManager::SharedObject();
    // The shared state is dirtied before the scene is built, so the checks below show which values
    // scene start resets and which it leaves alone.
    m.playerTeamGoals = 2;
    m.IsGameReady = true;
    m.PlayerMadeFoul = true;
    m.PlayerGotCornerKick = true;
    Player::noControls = true;
    HalfScene s;
    EXPECT_TRUE(s.h.Logged("MatchType "));
    EXPECT_FALSE(m.IsGameReady);
    EXPECT_FALSE(m.PlayerMadeFoul);
    EXPECT_TRUE(m.PlayerGotCornerKick) << "corner flags are not touched at scene start";
    EXPECT_EQ(m.playerTeamGoals, 0) << "a first half starts from 0-0";
    EXPECT_FALSE(Player::noControls);
    EXPECT_FALSE(s.halfTime->ActiveSelf());
    EXPECT_FALSE(s.fullTime->ActiveSelf());
    EXPECT_TRUE(InitGame::Instance == s.init);
    eng::Vec3 p = s.init->GetTransform().Position();
    EXPECT_NEAR(p.x, -45.39893f, 1e-4);
    EXPECT_NEAR(s.init->GetTransform().EulerAngles().x, 25.65f, 0.01f);
    s.h.Step();
    EXPECT_TRUE(s.h.Logged("Game started"));
}

TEST(MatchClock, ASecondHalfKeepsTheScoreAndFacesTheOtherWay) {
    GameManager& m = GameManager::SharedObject();
    // This must be set before the scene is built: a first half would clear the 2-1 score and leave
    // the camera unturned.
    m.IsFirstHalf = false;
    m.playerTeamGoals = 2;
    m.opponentTeamGoals = 1;
    HalfScene s;
    EXPECT_EQ(m.playerTeamGoals, 2);
    EXPECT_EQ(m.opponentTeamGoals, 1);
    EXPECT_NEAR(s.init->GetTransform().EulerAngles().y, 180.0f, 0.01f);
}

TEST(MatchClock, RunsOnlyInOpenPlayAndNotWhilePaused) {
    HalfScene s;
    s.h.StepSeconds(2);
    EXPECT_EQ(s.M().GameTime, 0) << "stopped at start";
    s.M().IsGameReady = true;
    s.h.StepSeconds(1);
    // The first tick comes at once (the step was over long ago), then one every 6 frames.
    int running = s.M().GameTime;
    // Sixty frames hold ten ticks six frames apart, whether the first falls on frame 1 (1, 7, up
    // to 55) or on frame 6 (6, 12, up to 60).
    EXPECT_EQ(running, 10);
    eng::Time::SetTimeScale(0);
    s.h.StepSeconds(2);
    EXPECT_EQ(s.M().GameTime, running) << "time scale 0 freezes the clock";
    // The time scale goes back to 1 so that the last stretch shows IsGameReady stopping the clock
    // by itself.
    eng::Time::SetTimeScale(1);
    s.M().IsGameReady = false;
    s.h.StepSeconds(2);
    EXPECT_EQ(s.M().GameTime, running);
}

// At 60 frames a second the 0.1 s clock ticks on every sixth frame, whenever the half starts: a
// one-minute half is 61 ticks in 366 frames of open play.
class ClockStart : public ::testing::TestWithParam<int> {};

TEST_P(ClockStart, TicksOnEverySixthFrameThroughAWholeHalf) {
    HalfScene s(1, true, GetParam());
    s.M().IsGameReady = true;
    for (int frame = 1; frame <= 366; ++frame) {
        s.h.Step();
        // Integer division gives the expected count: frames 1 to 5 give 0, frame 6 gives 1, frame
        // 365 still gives 60 and frame 366 gives 61, the tick on which play must close.
        ASSERT_EQ(s.M().GameTime, frame / 6) << "frame " << frame << " of the half";
        ASSERT_EQ(s.M().IsGameReady, frame < 366) << "frame " << frame << " of the half";
    }
    EXPECT_TRUE(InitGame::matchcomplete);
}

// Divided by six, these offsets leave 0, 1, 1, 4 and 5, so a clock that ticked by the run's frame
// count instead of the half's own start would miss the expected frames.
INSTANTIATE_TEST_SUITE_P(FramesIntoTheRun, ClockStart, ::testing::Values(0, 1, 7, 250, 4001),
                         [](const ::testing::TestParamInfo<int>& row) { return "After" + std::to_string(row.param); });

TEST(MatchClock, FirstHalfEndsOnTheTickThatMakesSixtyOne) {
    HalfScene s(1);
    s.M().IsGameReady = true;
    float openPlayStart = eng::Time::Now();
    ASSERT_TRUE(s.h.StepUntil([&] { return s.M().GameTime == 60; }, 20));
    // The next tick is six frames away, so after one more frame the clock still reads 60 and play
    // must still be open.
    s.h.Step();
    EXPECT_TRUE(s.M().IsGameReady) << "60 is not past a one-minute half";
    ASSERT_TRUE(s.h.StepUntil([&] { return s.M().GameTime == 61; }, 1));
    EXPECT_FALSE(s.M().IsGameReady);
    // 61 ticks of 0.1 s make 6.1 s, and the small margin absorbs float rounding.
    EXPECT_GE(eng::Time::Now() - openPlayStart, 6.1f - 1e-4f);
    EXPECT_TRUE(Player::noControls);
    EXPECT_TRUE(InitGame::matchcomplete);
    EXPECT_FALSE(InitGame::halfComplete);
    EXPECT_TRUE(s.M().ShowHalfTimeDialog);
    EXPECT_TRUE(s.halfTime && s.halfTime->ActiveSelf());
    EXPECT_FALSE(s.fullTime) << "the full-time dialog goes at half time";
    EXPECT_FALSE(s.init->matchEndDialog);
    s.h.Step();
    EXPECT_FALSE(s.gui) << "the match controls are destroyed";
    // The fallback 5 differs from the expected 0, so this passes only if a 0 was really stored.
    EXPECT_EQ(s.h.Prefs().GetInt(keys::Lost, 5), 0);

    // A restart that reopens play is overruled every frame.
    s.M().IsGameReady = true;
    s.h.Step();
    EXPECT_FALSE(s.M().IsGameReady);
}

TEST(MatchClock, AOneGoalMatchNeverEndsByTheClock) {
    GameManager::SharedObject().OneGoalMatch = true;
    HalfScene s(1);
    s.M().IsGameReady = true;
    // Eight seconds are about 80 ticks, well past the 61 that would close an ordinary one-minute
    // half.
    s.h.StepSeconds(8);
    EXPECT_GT(s.M().GameTime, 61);
    EXPECT_TRUE(s.M().IsGameReady);
    EXPECT_TRUE(s.halfTime->ActiveSelf() == false);

    // Called directly, this closes the match even in a first half: the full-time dialog stays and
    // the half-time one goes, the reverse of what the clock does at half time.
    s.init->QuickMatchFinish();
    EXPECT_TRUE(s.h.Logged("QuckMatchFinish isfirsthalf=True"));
    EXPECT_FALSE(s.M().IsGameReady);
    EXPECT_TRUE(Player::noControls);
    EXPECT_TRUE(s.fullTime->ActiveSelf());
    EXPECT_TRUE(InitGame::halfComplete);
    EXPECT_FALSE(s.init->halfTimeDialog);
}

TEST(MatchClock, MissingDialogsAreSkipped) {
    HalfScene s(1, false);
    s.M().IsGameReady = true;
    ASSERT_TRUE(s.h.StepUntil([&] { return InitGame::matchcomplete; }, 10));
    // Nothing is checked after this point: the test passes if the full-time path also gets through
    // without a dialog to show.
    s.M().IsFirstHalf = false;
    s.init->QuickMatchFinish();
    s.h.Step();
}

// One row: the cup match just played and its score, and what the store says afterwards.
struct CupCase {
    // Runs from 1 to 7; matches 1 to 3 are group matches and 4 to 7 are knock-outs.
    int played;
    int us, them;
    int matchNumberAfter;  // 0: unchanged
    const char* message;   // "" if none written
    int lostAfter;
    bool endScreen;
};

class CupBookkeeping : public ::testing::TestWithParam<CupCase> {};

TEST_P(CupBookkeeping, FullTimeRecordsTheResultAndMovesTheCup) {
    const CupCase c = GetParam();
    GameManager& m = GameManager::SharedObject();
    m.IsFirstHalf = false;
    m.isQuickMatch = false;
    // CurrentMatch holds the opponent's team index, not the match number. For match 5 it is 25,
    // the value stored below for cup slot 5, and that is how full time can tell which match was
    // played.
    m.CurrentMatch = 20 + c.played;
    test::Harness h;
    for (int n = 1; n <= 7; ++n) h.Prefs().SetInt(keys::CupTeamIndex(n), 20 + n);
    h.Prefs().SetInt(keys::MatchNumber, c.played);
    h.Prefs().SetInt(keys::Lost, 0);
    InitGame* init = nullptr;
    h.BuildScene("CupHalf", [&](eng::World& w) {
        init = &w.CreateObject("Main Camera").AddComponent<InitGame>();
        // With a limit of 0 the first tick already takes the clock past the end, so full time
        // comes almost at once.
        init->MatchTime = 0;
    });
    m.playerTeamGoals = c.us;
    m.opponentTeamGoals = c.them;
    m.IsGameReady = true;
    // An empty scene under this name gives the end of the cup somewhere to go; the spelling must
    // equal the name the game asks for.
    h.Engine().GetScenes().RegisterBuilder("FinalCeleberation", [](eng::World&) {});
    ASSERT_TRUE(h.StepUntil([&] { return InitGame::halfComplete; }, 2));

    EXPECT_EQ(h.Prefs().GetInt(keys::CupPlayerScore(c.played)), c.us);
    EXPECT_EQ(h.Prefs().GetInt(keys::CupOpponentScore(c.played)), c.them);
    EXPECT_EQ(h.Prefs().GetInt(keys::MatchNumber), c.matchNumberAfter ? c.matchNumberAfter : c.played);
    EXPECT_EQ(h.Prefs().GetString(keys::Message), c.message);
    EXPECT_EQ(h.Prefs().GetInt(keys::Lost), c.lostAfter);
    // The scene change takes effect in a later frame than the bookkeeping, so one more frame runs
    // before the active scene is read.
    h.Step();
    EXPECT_EQ(h.Engine().GetScenes().ActiveSceneName(), c.endScreen ? "FinalCeleberation" : "CupHalf");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CupBookkeeping,
    ::testing::Values(CupCase{1, 0, 2, 2, "", 0, false},                   // group matches move on whatever the score
                      CupCase{3, 1, 1, 4, "", 0, false},                   //
                      CupCase{4, 2, 1, 5, "", 0, false},                   // a knock-out win moves on
                      CupCase{5, 1, 1, 0, keys::CupLostMessage, 1, true},  // a knock-out draw ends it
                      CupCase{7, 0, 3, 0, keys::CupLostMessage, 1, true},
                      CupCase{7, 3, 0, 8, keys::CupWonMessage, 0, true}),  // winning the seventh wins the cup
    [](const ::testing::TestParamInfo<CupCase>& row) {
        // Match 7 appears twice, so the score is part of the name to keep the test names unique.
        const CupCase& c = row.param;
        return "Match" + std::to_string(c.played) + "_" + std::to_string(c.us) + "to" + std::to_string(c.them);
    });

TEST(MatchClock, AnUnknownOpponentCountsAsTheFirstCupMatch) {
    GameManager& m = GameManager::SharedObject();
    m.IsFirstHalf = false;
    // No cup slot in the store holds team 31, so the result is expected in slot 1 and the match
    // number moves on to 2.
    m.CurrentMatch = 31;
    test::Harness h;
    h.BuildScene("CupHalf",
                 [&](eng::World& w) { w.CreateObject("Main Camera").AddComponent<InitGame>().MatchTime = 0; });
    m.playerTeamGoals = 1;
    m.IsGameReady = true;
    ASSERT_TRUE(h.StepUntil([&] { return InitGame::halfComplete; }, 2));
    EXPECT_EQ(h.Prefs().GetInt(keys::CupPlayerScore(1)), 1);
    EXPECT_EQ(h.Prefs().GetInt(keys::MatchNumber), 2);
}

}  // namespace
