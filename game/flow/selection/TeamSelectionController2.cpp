// The opponent's team choice and the art that goes with it.
#include "game/flow/selection/TeamSelectionController2.h"

#include "engine/core/GameObject.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/flow/TeamLists.h"

int TeamSelectionController2::teamIndex = 0;
eng::Ref<TeamSelectionController2> TeamSelectionController2::Instance;

void TeamSelectionController2::OnCreated() {
    Instance = this;
    teamlists::FillIfEmpty(teams, teamlists::FlagTextures());
    teamlists::FillIfEmpty(textures, teamlists::KitTextures());
    teamlists::FillIfEmpty(HDTextures, teamlists::HDKitTextures());
    teamlists::FillIfEmpty(teamImgs, teamlists::FlagSprites());
}

void TeamSelectionController2::SetPlayerFlagNTeam() {
    teamIndex = teamlists::Wrap(teamIndex, static_cast<int>(teamImgs.size()));
    if (auto* image = GetComponent<eng::UIImage>()) image->sprite = teamlists::At(teamImgs, teamIndex);

    GameManager& manager = GameManager::SharedObject();
    manager.opponentTeamFlag = {teamlists::At(teams, teamIndex)};
    manager.OpponentTeamFlagSprite = {teamlists::At(teamImgs, teamIndex)};
    manager.opponentTeamTexture = {teamlists::At(textures, teamIndex)};
    manager.opponentTeamHDTexture = {teamlists::At(HDTextures, teamIndex)};
}

void TeamSelectionController2::Describe(eng::TypeBuilder<TeamSelectionController2> type) {
    type.Field("teams", &TeamSelectionController2::teams)
        .Field("textures", &TeamSelectionController2::textures)
        .Field("HDTextures", &TeamSelectionController2::HDTextures)
        .Field("teamImgs", &TeamSelectionController2::teamImgs);
}
