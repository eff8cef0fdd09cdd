// Where the back key and the Next button lead from each screen, and the world-space buttons
// that leave a match.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/PrefStore.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/SavedKeys.h"
#include "game/flow/controls/ButtonAction.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/PauseController.h"
#include "game/team/PlayerPosition.h"
#include "support/Harness.h"

using namespace game;

namespace {

// One row of the back key's table. An empty expected name means the key leads nowhere from that
// scene.
struct BackCase {
    const char* scene;
    bool cupMode;
    bool pendingCup;
    const char* expected;
};

// BackTarget is asked directly with a scene name and two flags, so no scene is loaded. The rows
// pin how the flags combine: from KickOffScene the pending cup counts only in cup mode
// (MatchesScene or 1stTeamSelection), while outside it both values give 2ndTeamSelection.
TEST(BackKey, WalksTheScreensBackwards) {
    const BackCase cases[] = {
        {"GameSelectionScene", false, false, "MainMenu"},
        {"GameSelectionScene", true, true, "MainMenu"},
        {"1stTeamSelection", true, false, "GameSelectionScene"},
        {"2ndTeamSelection", false, false, "1stTeamSelection"},
        {"MatchesScene", true, true, "GameSelectionScene"},
        {"MatchesScene", true, false, ""},
        {"KickOffScene", true, true, "MatchesScene"},
        {"KickOffScene", true, false, "1stTeamSelection"},
        {"KickOffScene", false, true, "2ndTeamSelection"},
        {"KickOffScene", false, false, "2ndTeamSelection"},
        {"GroupsScene", true, false, "1stTeamSelection"},
        {"GroupsScene", false, false, ""},
        {"MainMenu", false, false, ""},
        {"FinalCeleberation", true, true, ""},
        {"MatchScene", true, true, ""},
    };
    for (const BackCase& c : cases)
        EXPECT_EQ(ButtonAction::BackTarget(c.scene, c.cupMode, c.pendingCup), c.expected)
            << c.scene << " cup=" << c.cupMode << " pending=" << c.pendingCup;
}

// The mode picks the way at 1stTeamSelection and makes no difference at 2ndTeamSelection.
// GroupsScene and MatchesScene go on only in cup mode, and an empty name again means no way on.
TEST(NextButton, GoesOnByScreenAndMode) {
    const struct {
        const char* scene;
        bool cupMode;
        const char* expected;
    } cases[] = {
        {"1stTeamSelection", false, "2ndTeamSelection"},
        {"1stTeamSelection", true, "GroupsScene"},
        {"GroupsScene", true, "MatchesScene"},
        {"GroupsScene", false, ""},
        {"MatchesScene", true, "KickOffScene"},
        {"MatchesScene", false, ""},
        {"2ndTeamSelection", false, "KickOffScene"},
        {"2ndTeamSelection", true, "KickOffScene"},
        {"KickOffScene", true, ""},
        {"MainMenu", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonAction::NextTarget(c.scene, c.cupMode), c.expected) << c.scene << " cup=" << c.cupMode;
}

// A scene called `scene` holding one world-space button, and empty scenes to land in.
struct ButtonScene {
    test::Harness h;
    // Points into the world of the built scene, so a second Tap belongs only where the first one
    // stays in that scene, as in the pause test.
    ButtonAction* button = nullptr;
    ButtonScene(const std::string& scene, Buttons type) {
        // The landing scenes are registered before the button's own scene is built, so a tap can
        // load them by name. A new target scene for a button needs its name in this list.
        for (const char* target : {"MainMenu", "MatchesScene", "FinalCeleberation", "GameSelectionScene"})
            h.Engine().GetScenes().RegisterBuilder(target, [](eng::World& w) { w.CreateObject("Landed"); });
        h.BuildScene(scene, [&](eng::World& w) {
            button = &w.CreateObject("Button").AddComponent<ButtonAction>();
            // The type is set inside the builder, so it is in place before the first frame runs.
            button->buttonType = type;
        });
        h.Step();
    }
    void Tap() {
        h.World().DispatchPressed(button->Owner());
        h.World().DispatchReleasedAfterPress(button->Owner());
        // Press and release go out together; the frame after them lets a requested scene change
        // happen before Scene() is read.
        h.Step();
    }
    std::string Scene() { return h.Engine().GetScenes().ActiveSceneName(); }
};

// In cup mode the saved match number picks the scene: 3 and 6 lead to MatchesScene, 7 to MainMenu
// and 8 to FinalCeleberation. Only that last row clears the pending cup. A quick match ignores the
// number, so 8 leads to MainMenu there and the pending cup stays.
TEST(MainMenuButton, LeavesACupMatchByTheCupsProgress) {
    const struct {
        bool quick;
        int matchNumber;
        const char* expected;
        int pendingAfter;
    } cases[] = {
        {false, 3, "MatchesScene", 1},      {false, 6, "MatchesScene", 1}, {false, 7, "MainMenu", 1},
        {false, 8, "FinalCeleberation", 0}, {true, 8, "MainMenu", 1},      {true, 2, "MainMenu", 1},
    };
    for (const auto& c : cases) {
        ButtonScene s("MatchScene", Buttons::MainMenu);
        GameManager::SharedObject().isQuickMatch = c.quick;
        s.h.Prefs().SetInt(keys::MatchNumber, c.matchNumber);
        s.h.Prefs().SetInt(keys::HasPendingCup, 1);
        // The flags, the pause and the time scale are all set to the opposite of what is checked
        // after the tap, so each check passes only if leaving the match resets that value. They
        // are statics that outlive the scene, which is why the next match would otherwise inherit
        // them.
        InitGame::halfComplete = InitGame::matchcomplete = true;
        PauseController::isPaused = true;
        eng::Time::SetTimeScale(0);
        // The turn flips with each row and carries over to the next, so it is compared with its
        // value just before the tap and not with a fixed one.
        const bool turn = PlayerPosition::PlayerTurn;
        s.Tap();
        EXPECT_EQ(s.Scene(), c.expected) << "match " << c.matchNumber << " quick=" << c.quick;
        EXPECT_EQ(s.h.Prefs().GetInt(keys::HasPendingCup), c.pendingAfter) << "match " << c.matchNumber;
        EXPECT_FALSE(InitGame::halfComplete || InitGame::matchcomplete || PauseController::isPaused);
        EXPECT_EQ(eng::Time::TimeScale(), 1);
        EXPECT_NE(PlayerPosition::PlayerTurn, turn) << "leaving a match hands the next kick-off over";
    }
}

TEST(MainMenuButton, OnTheEndScreenGoesToTheMainMenu) {
    ButtonScene s("FinalCeleberation", Buttons::MainMenu);
    GameManager::SharedObject().isQuickMatch = false;
    // The same mode and match number lead from MatchScene to FinalCeleberation, so here it is the
    // scene's name that makes the difference.
    s.h.Prefs().SetInt(keys::MatchNumber, 8);
    s.Tap();
    EXPECT_EQ(s.Scene(), "MainMenu");
}

TEST(WorldButtons, TeamArrowsMoveTheIndexOnlyOnTheTeamScreens) {
    TeamSelectionController::teamIndex = 0;
    {
        ButtonScene s("1stTeamSelection", Buttons::PrevTeam);
        s.Tap();
        EXPECT_EQ(TeamSelectionController::teamIndex, -1) << "no wrap-around on these buttons";
    }
    {
        // teamIndex is static and still holds -1 from the block above. A working NextTeam would
        // raise it to 0, so an unchanged -1 shows that the arrow is ignored outside the team
        // screens.
        ButtonScene s("KickOffScene", Buttons::NextTeam);
        s.Tap();
        EXPECT_EQ(TeamSelectionController::teamIndex, -1);
    }
}

TEST(WorldButtons, PauseWaitsWhileAHalfIsOver) {
    ButtonScene s("MatchScene", Buttons::Pause);
    InitGame::halfComplete = true;
    s.Tap();
    EXPECT_FALSE(PauseController::isPaused);
    // Only this flag changes between the two taps, so it alone decides whether the same button
    // pauses.
    InitGame::halfComplete = false;
    s.Tap();
    EXPECT_TRUE(PauseController::isPaused);
}

TEST(WorldButtons, NoQuitHidesTheDialogAndBringsTheMusicBack) {
    ButtonScene s("QuitScreen", Buttons::NO_QUIT);
    // The dialog is created after the scene's first frame and never handed to the button, so the
    // button has to find it afterwards.
    eng::GameObject& dialog = s.h.World().CreateObject("QuitDialog");
    AudioManager::isMusicOn = true;
    // The volume starts at 0 so that the 1 checked below can only come from the tap. Music has to
    // be on for this, since with music off the main menu's dialog leaves the sound down.
    eng::AudioListener::SetVolume(0);
    s.Tap();
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_EQ(eng::AudioListener::Volume(), 1);
}

}  // namespace
