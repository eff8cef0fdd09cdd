// Scene registrations of the computer's team, and of the computer's kick-off positioning.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/ai/AI_DefenderScript.h"
#include "game/ai/AI_MidfielderScript.h"
#include "game/ai/AI_Striker.h"
#include "game/team/OpponentPosition.h"

namespace game {

using eng::ComponentRegistry;

void RegisterAiComponents() {
    // Only the editor-set fields are open to scene files; the rest is worked out at set-up.
    ComponentRegistry::Register<AI_Striker>("AI_Striker")
        .Field("goal", &AI_Striker::goal)
        .Field("FirstHalf", &AI_Striker::FirstHalf)
        .Operation("WaitForPass", &AI_Striker::WaitForPass);
    ComponentRegistry::Register<AI_MidfielderScript>("AI_MidfielderScript")
        .Field("goal", &AI_MidfielderScript::goal)
        .Field("FirstHalf", &AI_MidfielderScript::FirstHalf)
        .Operation("WaitForPass", &AI_MidfielderScript::WaitForPass);
    ComponentRegistry::Register<AI_DefenderScript>("AI_DefenderScript")
        .Field("goal", &AI_DefenderScript::goal)
        .Field("FirstHalf", &AI_DefenderScript::FirstHalf)
        .Operation("WaitForPass", &AI_DefenderScript::WaitForPass);
    ComponentRegistry::Register<OpponentPosition>("OpponentPosition")
        .Field("InitialPositonTransform", &OpponentPosition::InitialPositonTransform)
        .Field("SecondaryPositonTransform", &OpponentPosition::SecondaryPositonTransform);
}

}  // namespace game
