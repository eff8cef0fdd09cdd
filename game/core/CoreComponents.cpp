// The ball and the match clock as scene files name them; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/core/BallScript.h"
#include "game/core/HalfInfoController.h"
#include "game/core/InitGame.h"

namespace game {

using eng::Register;

void RegisterCoreComponents() {
    Register<BallScript>("BallScript");
    Register<InitGame>("InitGame");
    Register<HalfInfoController>("HalfInfoController");
}

}  // namespace game
