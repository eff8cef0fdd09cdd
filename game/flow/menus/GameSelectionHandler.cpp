// The mode buttons and the cup's lock.
#include "game/flow/menus/GameSelectionHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/cup/MatchesSceneController.h"
#include "game/services/AdController.h"
#include "game/team/PlayerPosition.h"

namespace game {

// Turns a choice of mode into the state that later screens read. Each mode button goes through
// StartMode, stores the match type and loads the next scene; the groups and bracket screens then
// test isQuickMatch to tell a cup from other matches. The cup button also depends on
// isTournamentUnlocked, which the reward callback sets after the video button has asked
// AdController for an ad.
eng::Ref<GameSelectionHandler> GameSelectionHandler::Instance;
bool GameSelectionHandler::isTournamentUnlocked = false;

namespace {
// What every mode button sets up: a fresh first half that the user kicks off.
void StartMode(bool quickMatch, bool oneGoal) {
    // Two flags tell three modes apart: quick match is (true, true), single match (true, false)
    // and the cup (false, false).
    GameManager& manager = GameManager::SharedObject();
    manager.isQuickMatch = quickMatch;
    manager.IsFirstHalf = true;
    manager.OneGoalMatch = oneGoal;
    PlayerPosition::PlayerTurn = true;
}
}  // namespace

void GameSelectionHandler::OnCreated() { Instance = this; }

void GameSelectionHandler::OnFirstFrame() {
    // The flag is static and outlives the screen, so a return visit after the unlock hides the
    // button straight away.
    if (eng::GameObject* button = watchVideoBtn.Get()) button->SetActive(!isTournamentUnlocked);
}

void GameSelectionHandler::QuickMatchBtnClick() {
    eng::Log::Write("QuickMatchBtnclick");
    StartMode(true, true);
    eng::Scenes::Load(scenes::FirstTeamSelection);
    eng::Prefs::SetString(keys::MatchType, keys::ModeQuickMatch);
}

// Counts as a quick match for the cup screens; the one-goal flag and the stored match type are
// what set it apart.
void GameSelectionHandler::SingleMatchBtnClick() {
    StartMode(true, false);
    eng::Scenes::Load(scenes::FirstTeamSelection);
    eng::Prefs::SetString(keys::MatchType, keys::ModeSingleMatch);
}

void GameSelectionHandler::InternationCupBtnClick() {
    // Tested before StartMode, so a tap on the locked cup leaves the current mode and the stored
    // match type as they were.
    if (!isTournamentUnlocked) return;
    StartMode(false, false);
    eng::Prefs::SetString(keys::MatchType, keys::ModeTournament);
    // A cup in progress skips team selection and reopens the bracket.
    eng::Scenes::Load(MatchesSceneController::HasPendingCup() ? scenes::MatchesScene : scenes::FirstTeamSelection);
}

void GameSelectionHandler::WatchVideoToUnlockBtnClick() {
    // The unlock itself comes back through OnRewardVideoSuccess once the video was watched.
    if (AdController* ads = AdController::instance.Get()) ads->ShowRewardAd(1);
}

void GameSelectionHandler::BackClick() { eng::Scenes::Load(scenes::MainMenu); }

// The flag is set apart from the button, so the cup is unlocked even when the scene has no video
// button.
void GameSelectionHandler::OnRewardVideoSuccess() {
    isTournamentUnlocked = true;
    if (eng::GameObject* button = watchVideoBtn.Get()) button->SetActive(false);
}

void GameSelectionHandler::Describe(eng::TypeBuilder<GameSelectionHandler> type) {
    type.Field("tournamentBtnTxt", &GameSelectionHandler::tournamentBtnTxt)
        .Field("watchVideoBtn", &GameSelectionHandler::watchVideoBtn)
        .Operation("QuickMatchBtnClick", &GameSelectionHandler::QuickMatchBtnClick)
        .Operation("SingleMatchBtnClick", &GameSelectionHandler::SingleMatchBtnClick)
        .Operation("InternationCupBtnClick", &GameSelectionHandler::InternationCupBtnClick)
        .Operation("WatchVideoToUnlockBtnClick", &GameSelectionHandler::WatchVideoToUnlockBtnClick)
        .Operation("BackClick", &GameSelectionHandler::BackClick)
        .Operation("OnRewardVideoSuccess", &GameSelectionHandler::OnRewardVideoSuccess);
}

}  // namespace game
