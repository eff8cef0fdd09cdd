// The keepers, goal kicks, goal and line volumes, throw-ins, corners and the celebration, as
// scene files name them; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "game/GameComponents.h"
#include "game/restarts/ColliderStopTheBall.h"
#include "game/restarts/FoulTriggerController.h"
#include "game/restarts/GoalCeleberationManager.h"
#include "game/restarts/Goal_Script.h"
#include "game/restarts/OCornerKickHandler.h"
#include "game/restarts/OCornerTriggerController.h"
#include "game/restarts/OGTController.h"
#include "game/restarts/OpponentFoulHandler.h"
#include "game/restarts/OpponentGoalMissTrigger.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"
#include "game/restarts/PCornerKickHandler.h"
#include "game/restarts/PCornerTriggerController.h"
#include "game/restarts/PGTController.h"
#include "game/restarts/PlayerFoulHandler.h"
#include "game/restarts/PlayerGoalMissTrigger.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"

namespace game {

using eng::Register;

// Ties each restart component class to the name it goes by in scene files. The names are also
// looked up while the game runs: the corner volume at the user's end hands over "PlayerGolie" and
// "PlayerGolieKick" as strings, and SetBehaviourEnabled finds a component by such a string. A name
// changed here must therefore change in the scenes and in those strings too.
void RegisterRestartComponents() {
    // Both ends of each share their base's description.
    Register<PlayerGolie>("PlayerGolie");
    Register<OpponentGolie>("OpponentGolie");
    Register<PlayerGolieKick>("PlayerGolieKick");
    // Its own Describe adds the StartPlay operation to what GoalKick describes; that is the name
    // AfterKick gives to CallLater for reopening play.
    Register<OpponentGolieKick>("OpponentGolieKick");
    Register<PGTController>("PGTController");
    Register<OGTController>("OGTController");
    Register<PlayerGoalMissTrigger>("PlayerGoalMissTrigger");
    Register<OpponentGoalMissTrigger>("OpponentGoalMissTrigger");
    Register<PCornerTriggerController>("PCornerTriggerController");
    Register<OCornerTriggerController>("OCornerTriggerController");

    Register<FoulTriggerController>("FoulTriggerController");
    Register<ColliderStopTheBall>("ColliderStopTheBall");
    // The user's two handlers, this one and PCornerKickHandler, add the pass button's texture
    // names to their base's fields, so a scene can replace the art.
    Register<PlayerFoulHandler>("PlayerFoulHandler");
    Register<OpponentFoulHandler>("OpponentFoulHandler");
    Register<PCornerKickHandler>("PCornerKickHandler");
    Register<OCornerKickHandler>("OCornerKickHandler");
    Register<Goal_Script>("Goal_Script");
    Register<GoalCeleberationManager>("GoalCeleberationManager");
}

}  // namespace game
