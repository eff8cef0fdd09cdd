// The goal-miss volumes: a ball over the goal line wide of the goal gives a goal kick.
#include "game/restarts/GoalMissTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/Tags.h"

namespace game {

void GoalMissTrigger::OnFirstFrame() {
    if (eng::GameObject* ball = Owner().GetWorld().FindWithTag(tags::Ball))
        ballScript = ball->GetComponent<BallScript>();
    if (!Golie) Golie = FindKeeper();
}

void GoalMissTrigger::OnTriggerEnter(eng::Collider& other) {
    if (other.Owner().tag != tags::Ball) return;
    if (eng::GameObject* keeper = Golie.Get()) StartGoalKick(*keeper);
    if (auto* body = other.Owner().GetComponent<eng::Rigidbody>()) {
        body->SetAngularVelocity(eng::Vec3::Zero());
        body->SetVelocity(eng::Vec3::Zero());
    }
}

void GoalMissTrigger::Describe(eng::TypeBuilder<GoalMissTrigger> type) { type.Field("Golie", &GoalMissTrigger::Golie); }

}  // namespace game
