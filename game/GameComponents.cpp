// The game's component types as scene files name them, area by area.
#include "game/GameComponents.h"

namespace game {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterTeamComponents();
    RegisterAiComponents();
    RegisterFlowComponents();
    RegisterServiceComponents();
    RegisterRestartComponents();
    RegisterPresentationComponents();
}

}  // namespace game
