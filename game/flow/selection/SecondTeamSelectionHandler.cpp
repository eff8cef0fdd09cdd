// The opponent's team screen.
#include "game/flow/selection/SecondTeamSelectionHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/selection/TeamSelectionController2.h"

eng::Ref<SecondTeamSelectionHandler> SecondTeamSelectionHandler::Instance;

void SecondTeamSelectionHandler::OnCreated() { Instance = this; }

void SecondTeamSelectionHandler::OnFirstFrame() { ShowTeam(); }

void SecondTeamSelectionHandler::ShowTeam() {
    if (TeamSelectionController2* controller = TeamSelectionController2::Instance.Get())
        controller->SetPlayerFlagNTeam();
    SetPlayerTexture();
}

void SecondTeamSelectionHandler::SetPlayerTexture() {
    const GameManager& manager = GameManager::SharedObject();
    kits::SetMainTexture(Team2Material, manager.opponentTeamTexture);
    kits::SetMainTexture(Team2HDMaterial, manager.opponentTeamHDTexture);
}

void SecondTeamSelectionHandler::NextTeamClick() {
    TeamSelectionController2::teamIndex += 1;
    ShowTeam();
}

void SecondTeamSelectionHandler::PrevTeamClick() {
    TeamSelectionController2::teamIndex -= 1;
    ShowTeam();
}

void SecondTeamSelectionHandler::NextClick() { eng::Scenes::Load(scenes::KickOffScene); }

// The mode screen, not the user's team screen: both team indices keep their values.
void SecondTeamSelectionHandler::BackClick() { eng::Scenes::Load(scenes::GameSelectionScene); }

void SecondTeamSelectionHandler::Describe(eng::TypeBuilder<SecondTeamSelectionHandler> type) {
    type.Field("Team2Material", &SecondTeamSelectionHandler::Team2Material)
        .Field("Team2HDMaterial", &SecondTeamSelectionHandler::Team2HDMaterial)
        .Operation("NextTeamClick", &SecondTeamSelectionHandler::NextTeamClick)
        .Operation("PrevTeamClick", &SecondTeamSelectionHandler::PrevTeamClick)
        .Operation("NextClick", &SecondTeamSelectionHandler::NextClick)
        .Operation("BackClick", &SecondTeamSelectionHandler::BackClick);
}
