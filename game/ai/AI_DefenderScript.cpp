// The computer defender is the shared role in its own column (its own end as zone, the long
// chase, the silent pass and the high clearance), with two lists of pass receivers.
#include "game/ai/AI_DefenderScript.h"

#include "engine/core/World.h"
#include "game/ai/AiSteering.h"
#include "game/core/Tags.h"

namespace game {

AI_DefenderScript::AI_DefenderScript()
    : AiRole(Role::Defender, defenders, {&Position1Available, &Position2Available, &Position3Available}) {}

void AI_DefenderScript::OnFirstFrame() {
    AiRole::OnFirstFrame();
    midfielders = FindTeam(Owner().GetWorld(), tags::AIMidfielder);
}

eng::GameObject* AI_DefenderScript::PickReceiver() const {
    float best = -1;
    eng::GameObject* receiver = FarthestAhead(Owner(), defenders, best, nullptr);
    return FarthestAhead(Owner(), midfielders, best, receiver);
}

}  // namespace game
