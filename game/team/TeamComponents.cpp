// The user's team as scene files name it; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Interface.h"
#include "game/GameComponents.h"
#include "game/team/DesktopControls.h"
#include "game/team/GameUIHandler.h"
#include "game/team/OpponentPosition.h"
#include "game/team/Player.h"
#include "game/team/PlayerPosition.h"

namespace game {

using eng::Register;

void RegisterTeamComponents() {
    Register<Player>("Player");
    Register<GameUIHandler>("GameUIHandler");
    Register<PlayerPosition>("PlayerPosition");
    Register<DesktopControls>("DesktopControls");
    Register<OpponentPosition>("OpponentPosition");
}

}  // namespace game
