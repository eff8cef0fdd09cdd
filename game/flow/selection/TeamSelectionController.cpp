// The user's team choice and the art that goes with it.
#include "game/flow/selection/TeamSelectionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/flow/TeamLists.h"

int TeamSelectionController::teamIndex = 0;
eng::Ref<TeamSelectionController> TeamSelectionController::Instance;

void TeamSelectionController::OnCreated() {
    Instance = this;
    teamlists::FillIfEmpty(teams, teamlists::FlagTextures());
    teamlists::FillIfEmpty(textures, teamlists::KitTextures());
    teamlists::FillIfEmpty(HDTextures, teamlists::HDKitTextures());
    teamlists::FillIfEmpty(teamImgs, teamlists::FlagSprites());
}

void TeamSelectionController::SetPlayerFlagNTeam() {
    teamIndex = teamlists::Wrap(teamIndex, static_cast<int>(teamImgs.size()));
    if (auto* image = GetComponent<eng::UIImage>()) image->sprite = teamlists::At(teamImgs, teamIndex);

    GameManager& manager = GameManager::SharedObject();
    manager.playerTeamFlag = {teamlists::At(teams, teamIndex)};
    manager.PlayerTeamFlagSprite = {teamlists::At(teamImgs, teamIndex)};
    manager.playerTeamTexture = {teamlists::At(textures, teamIndex)};
    manager.playerTeamHDTexture = {teamlists::At(HDTextures, teamIndex)};
}

void TeamSelectionController::Describe(eng::TypeBuilder<TeamSelectionController> type) {
    type.Field("teams", &TeamSelectionController::teams)
        .Field("textures", &TeamSelectionController::textures)
        .Field("HDTextures", &TeamSelectionController::HDTextures)
        .Field("teamImgs", &TeamSelectionController::teamImgs);
}
