// Scene registrations of the user's team.
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/team/Player.h"

namespace game {

void RegisterTeamComponents() { eng::ComponentRegistry::Register<Player>("Player"); }

}  // namespace game
