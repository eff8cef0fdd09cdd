// The computer's team as scene files name it; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/ai/AI_DefenderScript.h"
#include "game/ai/AI_MidfielderScript.h"
#include "game/ai/AI_Striker.h"

namespace game {

using eng::Register;

void RegisterAiComponents() {
    // All three share their base's description.
    Register<AI_Striker>("AI_Striker");
    Register<AI_MidfielderScript>("AI_MidfielderScript");
    Register<AI_DefenderScript>("AI_DefenderScript");
}

}  // namespace game
