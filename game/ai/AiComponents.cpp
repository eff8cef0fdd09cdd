// Scene registrations of the computer's team.
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace game {

void RegisterAiComponents() {}

}  // namespace game
