// The leave steps shared by the full-time dialog and the pause panel.
#include "game/presentation/MatchExit.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/SavedKeys.h"
#include "game/core/Tags.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/PauseController.h"
#include "game/team/PlayerPosition.h"

namespace game {

std::string LeaveTarget(bool isQuickMatch, int matchNumber, const std::string& scene) {
    if (scene != scenes::FinalCeleberation && !isQuickMatch) {
        if (matchNumber > keys::CupMatches) return scenes::FinalCeleberation;
        if (matchNumber < keys::CupMatches) return scenes::MatchesScene;
    }
    return scenes::MainMenu;
}

void LeaveMatch() {
    const GameManager& manager = GameManager::SharedObject();
    InitGame::halfComplete = false;
    InitGame::matchcomplete = false;
    if (AudioManager::isSFXOn) eng::AudioListener::SetVolume(1);
    PauseController::isPaused = false;
    eng::Time::SetTimeScale(1);
    // The side that kicks off the next match depends on how this one was left.
    PlayerPosition::PlayerTurn = !PlayerPosition::PlayerTurn;

    const std::string next =
        LeaveTarget(manager.isQuickMatch, eng::Prefs::GetInt(keys::MatchNumber), eng::Scenes::ActiveName());
    // A won cup ends here; the end screen saves the store.
    if (next == scenes::FinalCeleberation) eng::Prefs::SetInt(keys::HasPendingCup, 0);
    eng::Scenes::Load(next);
}

}  // namespace game
