// The user's team screen.
#include "game/flow/selection/FirstTeamSelectionHandler.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/TeamLists.h"
#include "game/flow/selection/SecondTeamSelectionHandler.h"
#include "game/flow/selection/TeamNameController.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"

namespace game {

// Next on the user's team screen branches on two mode flags in the shared match state. A quick
// one-goal match draws an opponent, copies that team's art and names into the match state, dresses
// the opponent's materials and loads the kick-off screen. Other quick matches go on to the
// opponent's team screen, and the remaining modes to the groups. The draw compares against the
// process-wide user index, so the user's choice must be settled before it runs.
eng::Ref<FirstTeamSelectionHandler> FirstTeamSelectionHandler::Instance;

void FirstTeamSelectionHandler::OnCreated() { Instance = this; }

void FirstTeamSelectionHandler::GetRandomOpponentTeam() {
    const int count = Count();
    // With a single team there is nobody else to draw.
    if (count < 2) return;
    // Draws again while the result equals the user's index: with the user on 3, a drawn 3 is
    // thrown away. The check for two teams above is what lets this loop end.
    do {
        TeamSelectionController2::teamIndex = eng::Random::Range(0, count);
    } while (TeamSelectionController2::teamIndex == TeamSelectionController::teamIndex);
}

void FirstTeamSelectionHandler::NextClick() {
    GameManager& manager = GameManager::SharedObject();
    if (manager.isQuickMatch && manager.OneGoalMatch) {
        eng::Log::Write("------ is single match");
        // With fewer than two teams the draw returns early, and the opponent index read next keeps
        // its earlier value.
        GetRandomOpponentTeam();
        const int opponent = TeamSelectionController2::teamIndex;
        eng::Log::Write("opponent team index=" + std::to_string(opponent));

        // The opponent's art comes from the user-side lists: this screen has no opponent side.
        if (const TeamSelectionController* lists = TeamSelectionController::Instance.Get()) {
            manager.opponentTeamFlag = {At(lists->teams, opponent)};
            manager.OpponentTeamFlagSprite = {At(lists->teamImgs, opponent)};
            manager.opponentTeamTexture = {At(lists->textures, opponent)};
            manager.opponentTeamHDTexture = {At(lists->HDTextures, opponent)};
        }
        if (SecondTeamSelectionHandler* second = SecondTeamSelectionHandler::Instance.Get()) {
            // SetPlayerTexture takes the kits from the match state, so the copies above have to
            // come first.
            second->SetPlayerTexture();
        } else {
            SetMainTexture(Team2Material, manager.opponentTeamTexture);
            SetMainTexture(Team2HDMaterial, manager.opponentTeamHDTexture);
        }
        // No later screen names a drawn opponent, so it is named here, or the kick-off screen
        // would show whoever was named last.
        manager.opponentTeamName = TeamNameController::NameOf(opponent);
        // Cut from the full name, so it has to follow the line that sets that name.
        manager.opponentTeamShortName = TeamNameController::ShortName(manager.opponentTeamName);
        eng::Scenes::Load(scenes::KickOffScene);
    } else if (manager.isQuickMatch) {
        eng::Scenes::Load(scenes::SecondTeamSelection);
    } else {
        eng::Scenes::Load(scenes::GroupsScene);
    }
}

void FirstTeamSelectionHandler::Describe(eng::TypeBuilder<FirstTeamSelectionHandler> type) {
    TeamScreenHandler::Describe(type);
    type.Field("Team1Material", &FirstTeamSelectionHandler::Team1Material)
        .Field("Team1HDMaterial", &FirstTeamSelectionHandler::Team1HDMaterial);
}

}  // namespace game
