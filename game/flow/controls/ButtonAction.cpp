// The world-space buttons' actions and the back key's walk through the screens.
#include "game/flow/controls/ButtonAction.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/SavedKeys.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/cup/MatchesSceneController.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/PauseController.h"
#include "game/team/PlayerPosition.h"

namespace game {

using eng::Prefs;

namespace {
// Read afresh from the shared GameManager on each call, so Back and Next follow the mode that
// StartMode stored last.
bool CupMode() { return !GameManager::SharedObject().isQuickMatch; }

// An empty name is how BackTarget and NextTarget say "stay here"; it is dropped so that the
// current scene keeps running.
void Load(const std::string& scene) {
    if (!scene.empty()) eng::Scenes::Load(scene);
}

// Every mode button starts a fresh first half that the user kicks off.
void StartMode(bool quickMatch) {
    GameManager& manager = GameManager::SharedObject();
    manager.isQuickMatch = quickMatch;
    manager.IsFirstHalf = true;
    // PlaySecondHalf sets this to false, which hands the second kick-off to the other side.
    PlayerPosition::PlayerTurn = true;
}
}  // namespace

// Depends on its three arguments alone, so the whole back route can be checked without loading a
// scene. A scene with no matching row gives "", which Load ignores.
std::string ButtonAction::BackTarget(const std::string& scene, bool cupMode, bool pendingCup) {
    // The rows are tried in this order; the first that matches wins.
    if (scene == scenes::GameSelectionScene) return scenes::MainMenu;
    if (scene == scenes::FirstTeamSelection) return scenes::GameSelectionScene;
    if (scene == scenes::SecondTeamSelection) return scenes::FirstTeamSelection;
    // Without a pending cup no later row names MatchesScene, so the back key does nothing there.
    if (scene == scenes::MatchesScene && pendingCup) return scenes::GameSelectionScene;
    // The three KickOffScene rows run from the narrowest condition to the widest. With cupMode and
    // pendingCup both true this row gives MatchesScene; were the plain row first, it would hide
    // the other two and send cup players to the second team screen.
    if (scene == scenes::KickOffScene && cupMode && pendingCup) return scenes::MatchesScene;
    if (scene == scenes::KickOffScene && cupMode) return scenes::FirstTeamSelection;
    if (scene == scenes::KickOffScene) return scenes::SecondTeamSelection;
    if (scene == scenes::GroupsScene && cupMode) return scenes::FirstTeamSelection;
    return "";
}

// The forward route splits at FirstTeamSelection: a cup goes on through GroupsScene and
// MatchesScene, a quick match through SecondTeamSelection, and both meet at KickOffScene. Other
// scenes give "".
std::string ButtonAction::NextTarget(const std::string& scene, bool cupMode) {
    if (scene == scenes::FirstTeamSelection) return cupMode ? scenes::GroupsScene : scenes::SecondTeamSelection;
    if (scene == scenes::GroupsScene && cupMode) return scenes::MatchesScene;
    if ((scene == scenes::MatchesScene && cupMode) || scene == scenes::SecondTeamSelection) return scenes::KickOffScene;
    return "";
}

void ButtonAction::OnFirstFrame() {
    if (eng::GameObject* camera = Owner().GetWorld().Find(names::MainCamera))
        oda = camera->GetComponentByName("OtherDialoguesActive");
}

// Every ButtonAction of a scene answers the key, so a scene with several asks for the same load
// several times in one frame; the last request wins and they all agree.
void ButtonAction::OnFrame() {
    if (eng::Input::GetKeyDown("escape")) BackStep();
}

void ButtonAction::OnReleasedAfterPress() { Click(); }

// Shared by the back key and the Back button, so both take the same route from the active scene.
void ButtonAction::BackStep() {
    Load(BackTarget(eng::Scenes::ActiveName(), CupMode(), MatchesSceneController::HasPendingCup()));
}

bool ButtonAction::OtherDialogueActive() const {
    // Without the dialog-state component the match's own flags tell the same: each half's end
    // takes one of the two dialogs away.
    return InitGame::halfComplete || InitGame::matchcomplete;
}

void ButtonAction::Click() {
    GameManager& manager = GameManager::SharedObject();
    // Taken once before the switch; Next and the two team buttons pick their effect from it.
    const std::string scene = eng::Scenes::ActiveName();
    switch (buttonType) {
        case Buttons::Play: eng::Scenes::Load(scenes::GameSelectionScene); break;
        case Buttons::MoreGames: links::OpenStorePage(moreGamesUrl); break;
        case Buttons::RateUs: links::OpenStorePage(appStoreUrl); break;
        case Buttons::QuickMatch:
            StartMode(true);
            eng::Scenes::Load(scenes::FirstTeamSelection);
            break;
        case Buttons::InternationalCup:
            StartMode(false);
            // A cup already under way resumes at its match list; otherwise the player first picks
            // a team.
            eng::Scenes::Load(MatchesSceneController::HasPendingCup() ? scenes::MatchesScene
                                                                      : scenes::FirstTeamSelection);
            break;
        case Buttons::Back: BackStep(); break;
        case Buttons::Next: Load(NextTarget(scene, CupMode())); break;
        case Buttons::PrevTeam:
        case Buttons::NextTeam: {
            // Only the index moves here; the labels pick it up, and nothing wraps it until a
            // selection controller next shows a team.
            const int step = buttonType == Buttons::NextTeam ? 1 : -1;
            // The two selection screens keep separate static indexes, so stepping one leaves the
            // other team's choice alone. In any other scene the button changes nothing.
            if (scene == scenes::FirstTeamSelection) TeamSelectionController::teamIndex += step;
            else if (scene == scenes::SecondTeamSelection) TeamSelectionController2::teamIndex += step;
            break;
        }
        case Buttons::KickOff:
            // Preferences are flushed before the match scene is requested, so what was stored on
            // the way here is already saved when play starts.
            Prefs::Save();
            eng::Scenes::Load(scenes::MatchScene);
            break;
        case Buttons::MainMenu: MainMenuSteps(); break;
        case Buttons::PlaySecondHalf:
            // A flag left set would make OtherDialogueActive refuse Pause during the second half.
            InitGame::halfComplete = false;
            PlayerPosition::PlayerTurn = false;
            manager.GameTime = 0;
            manager.IsFirstHalf = false;
            // A quick match returns straight to the pitch, while a cup match passes through
            // KickOffScene again. The KickOff button there does not call StartMode, so the
            // second-half values set above survive.
            eng::Scenes::Load(manager.isQuickMatch ? scenes::MatchScene : scenes::KickOffScene);
            break;
        case Buttons::Replay:
            // Replays in the same mode: isQuickMatch is left alone, while the score, the dialogs
            // and the half go back to their starting values.
            manager.IsFirstHalf = true;
            manager.IsGameReady = true;
            manager.ShowHalfTimeDialog = false;
            manager.ShowMatchEndDialog = false;
            manager.playerTeamGoals = 0;
            manager.opponentTeamGoals = 0;
            eng::Scenes::Load(scenes::MatchScene);
            // The volume is raised only when sound effects are on, so replaying does not override
            // a player who turned them off.
            if (AudioManager::isSFXOn) eng::AudioListener::SetVolume(1);
            break;
        case Buttons::YES_QUIT: eng::App::Quit(); break;
        case Buttons::NO_QUIT:
            if (AudioManager::isMusicOn) eng::AudioListener::SetVolume(1);
            // The search may find no dialog, in which case there is nothing to hide.
            if (eng::GameObject* dialog = Owner().GetWorld().Find(names::QuitDialog)) dialog->SetActive(false);
            break;
        case Buttons::Resume: PauseController::isPaused = false; break;
        case Buttons::Pause:
            // Pausing is refused while a half-time or full-time flag is set, so the pause panel
            // cannot open over those dialogs.
            if (!OtherDialogueActive()) PauseController::isPaused = true;
            break;
        case Buttons::None: break;
    }
}

// Leaves a match and picks the next screen. Shared match state is reset first, since these statics
// outlive the scene; then the mode and the stored match number choose between the main menu, the
// match list and the final celebration.
void ButtonAction::MainMenuSteps() {
    GameManager& manager = GameManager::SharedObject();
    InitGame::halfComplete = false;
    InitGame::matchcomplete = false;
    if (AudioManager::isSFXOn) eng::AudioListener::SetVolume(1);
    PauseController::isPaused = false;
    // Time scale is global, so a value left by a paused match would carry over into the next
    // scene.
    eng::Time::SetTimeScale(1);
    // Matters on the way to the next cup match, which does not go through StartMode. For example,
    // PlaySecondHalf left it false, so here it becomes true and the user is due to kick off.
    PlayerPosition::PlayerTurn = !PlayerPosition::PlayerTurn;

    const int matchNumber = Prefs::GetInt(keys::MatchNumber);
    const char* next = scenes::MainMenu;
    // Tested first because the stored match number may still be above CupMatches on the
    // celebration screen; the next branch would then load that same screen again instead of the
    // menu.
    if (eng::Scenes::ActiveName() == scenes::FinalCeleberation) {
        next = scenes::MainMenu;
    } else if (!manager.isQuickMatch && matchNumber > keys::CupMatches) {
        // The cup was won: it ends here, and the end screen's own flush saves it.
        Prefs::SetInt(keys::HasPendingCup, 0);
        next = scenes::FinalCeleberation;
    } else if (!manager.isQuickMatch && matchNumber < keys::CupMatches) {
        // Only a number below CupMatches leads on to another match. One equal to CupMatches fits
        // neither cup branch and keeps the main menu chosen above.
        next = scenes::MatchesScene;
    }
    eng::Scenes::Load(next);
}

void ButtonAction::Describe(eng::TypeBuilder<ButtonAction> type) {
    // Scene files refer to actions by these strings, so renaming one breaks the scenes that use
    // it, and a new Buttons value needs its own row here.
    type.Enum("buttonType", &ButtonAction::buttonType,
              {{"Play", Buttons::Play},
               {"MoreGames", Buttons::MoreGames},
               {"RateUs", Buttons::RateUs},
               {"QuickMatch", Buttons::QuickMatch},
               {"InternationalCup", Buttons::InternationalCup},
               {"Back", Buttons::Back},
               {"Next", Buttons::Next},
               {"PrevTeam", Buttons::PrevTeam},
               {"NextTeam", Buttons::NextTeam},
               {"KickOff", Buttons::KickOff},
               {"MainMenu", Buttons::MainMenu},
               {"PlaySecondHalf", Buttons::PlaySecondHalf},
               {"Replay", Buttons::Replay},
               {"YES_QUIT", Buttons::YES_QUIT},
               {"NO_QUIT", Buttons::NO_QUIT},
               {"Resume", Buttons::Resume},
               {"Pause", Buttons::Pause},
               {"None", Buttons::None}})
        .Field("appStoreUrl", &ButtonAction::appStoreUrl)
        .Field("moreGamesUrl", &ButtonAction::moreGamesUrl)
        .Operation("Click", &ButtonAction::Click);
}

}  // namespace game
