// Leaving the match: where the full-time dialog's button and the pause panel's Menu lead, by mode
// and cup progress, and what is put back on the way out.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/PrefStore.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/SavedKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/PauseController.h"
#include "game/team/PlayerPosition.h"
#include "tests/game/presentation/HudFixture.h"

using namespace game;

namespace {

// The pause panel stops the time this long after it opens.
constexpr double FreezeSeconds = 0.8;

struct LeaveCase {
    bool isQuickMatch;
    int matchNumber;
    const char* scene;
    // The cup ends on the way out (its pending flag is cleared).
    bool cupEnds;
};

const LeaveCase LeaveCases[] = {
    {false, 1, "MatchesScene", false},
    {false, 2, "MatchesScene", false},
    {false, 3, "MatchesScene", false},
    {false, 4, "MatchesScene", false},
    {false, 5, "MatchesScene", false},
    {false, 6, "MatchesScene", false},
    // The final is next: the cup is left at the main menu and stays pending.
    {false, 7, "MainMenu", false},
    {false, 8, "FinalCeleberation", true},
    // Quick and single matches go home whatever the cup's saved progress says.
    {true, 3, "MainMenu", false},
    {true, 8, "MainMenu", false},
};

TEST(LeaveTarget, FollowsTheModeAndTheCupsNextMatch) {
    for (const LeaveCase& c : LeaveCases)
        EXPECT_EQ(LeaveTarget(c.isQuickMatch, c.matchNumber, "MatchScene"), c.scene)
            << "quick " << c.isQuickMatch << ", match " << c.matchNumber;
    EXPECT_EQ(LeaveTarget(false, 8, "FinalCeleberation"), "MainMenu") << "the cup's end screen itself leaves home";
}

class FinishButton : public testing::TestWithParam<LeaveCase> {};

// The whole way out through the real full-time dialog, as a person ends a match.
TEST_P(FinishButton, LeavesForTheScreenTheCupAndModeCallFor) {
    const LeaveCase c = GetParam();
    GameManager& m = GameManager::SharedObject();
    m.IsFirstHalf = false;
    m.isQuickMatch = c.isQuickMatch;
    test::MatchScreen s;
    s.Load();
    s.EndHalf();
    ASSERT_TRUE(s.Shown("Canvas/MatchEndDialog"));
    EXPECT_TRUE(InitGame::halfComplete);
    // Full time's own bookkeeping has written the cup's progress; the case's takes its place.
    eng::Prefs::SetInt(keys::MatchNumber, c.matchNumber);
    eng::Prefs::SetInt(keys::HasPendingCup, 1);
    const bool turn = PlayerPosition::PlayerTurn;

    s.Tap("Canvas/MatchEndDialog/Finish");
    EXPECT_EQ(s.Scene(), c.scene);
    EXPECT_EQ(eng::Prefs::GetInt(keys::HasPendingCup), c.cupEnds ? 0 : 1);
    EXPECT_FALSE(InitGame::halfComplete);
    EXPECT_FALSE(InitGame::matchcomplete);
    EXPECT_NE(PlayerPosition::PlayerTurn, turn) << "the next match's kick-off side depends on how this one ended";
    if (AudioManager::isSFXOn) {
        EXPECT_EQ(eng::AudioListener::Volume(), 1.0f) << "full time muted the match";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishButton, testing::ValuesIn(LeaveCases),
                         [](const testing::TestParamInfo<LeaveCase>& c) {
                             return std::string(c.param.isQuickMatch ? "Quick" : "Cup") + "Match" +
                                    std::to_string(c.param.matchNumber);
                         });

TEST(PauseMenu, LeavesAFrozenMatchWithTimeRunning) {
    GameManager::SharedObject().isQuickMatch = true;
    test::MatchScreen s;
    s.Load();
    PauseController::isPaused = true;
    s.Tap("Hud/PauseButton");
    s.h.StepSeconds(1.5);
    ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
    s.Tap("Hud/PausePanel/Menu");
    EXPECT_EQ(s.Scene(), "MainMenu");
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(PauseController::isPaused);
}

TEST(PauseMenu, ALeaveInTheFrameOfTheFreezeDoesNotFreezeTheNextScreen) {
    GameManager::SharedObject().isQuickMatch = true;
    test::MatchScreen s;
    s.Load();
    PauseController* panel = PauseController::Instance.Get();
    ASSERT_NE(panel, nullptr);
    panel->PauseClick();
    // Menu is pressed in the very frame whose delayed calls would stop the time.
    s.h.StepSeconds(FreezeSeconds - 1.0 / 60);
    panel->MenuClick();
    s.h.Step(3);
    EXPECT_EQ(s.Scene(), "MainMenu");
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

}  // namespace
