// The opponent's team screen goes on to the kick-off screen.
#include "game/flow/selection/SecondTeamSelectionHandler.h"

#include "engine/scene/SceneManager.h"
#include "game/flow/FlowScenes.h"

namespace game {

eng::Ref<SecondTeamSelectionHandler> SecondTeamSelectionHandler::Instance;

void SecondTeamSelectionHandler::OnCreated() { Instance = this; }

void SecondTeamSelectionHandler::NextClick() { eng::Scenes::Load(scenes::KickOffScene); }

}  // namespace game
