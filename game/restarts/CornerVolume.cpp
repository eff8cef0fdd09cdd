// The corner volumes' decision, and putting the ball on the corner spot.
#include "game/restarts/CornerVolume.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/restarts/RestartLineup.h"

namespace game {

void CornerVolume::OnFirstFrame() {
    eng::World& world = Owner().GetWorld();
    eng::GameObject* ball = world.FindWithTag(tags::Ball);
    ballScript = ball ? ball->GetComponent<BallScript>() : nullptr;
    // The keepers live in their own prefab, which a reference from this one cannot reach.
    if (!Golie) {
        const char* keeper = ThisEnd().keeper;
        for (const auto& o : world.Objects())
            if (o->IsAlive() && o->GetComponentByName(keeper)) {
                Golie = o.get();
                break;
            }
    }
}

void CornerVolume::OnTriggerEnter(eng::Collider& other) {
    if (other.Owner().tag != tags::Ball) return;
    BallScript* ball = ballScript.Get();
    if (!ball) ball = other.Owner().GetComponent<BallScript>();
    if (!ball) return;
    const End end = ThisEnd();
    eng::GameObject* keeper = Golie.Get();

    // The ball is already dead: it crossed the touchline first and rolled on round the corner
    // flag, or the goal-miss volume beside this one stopped it in this same step and its keeper
    // is taking the goal kick. Either way this volume leaves it.
    if (ThrowInPending()) return;
    if (keeper && BehaviourEnabled(*keeper, end.goalKick)) return;
    if (!ClaimLineCall(ball->Owner())) return;

    // The user's end counts a corner only for the user's own touch; the computer's end counts one
    // for any touch but the user's.
    const bool defendersLast =
        end.defendersTag ? ball->lastOwnerTag == end.defendersTag : ball->lastOwnerTag != tags::Player;
    if (defendersLast) {
        RaiseCorner();
    } else {
        if (keeper) {
            SetBehaviourEnabled(*keeper, end.keeper, false);
            SetBehaviourEnabled(*keeper, end.goalKick, true);
        }
        RaiseMissedGoal();
    }
    ball->ownerPlayer = nullptr;

    // For a goal kick the ball lies on the corner spot for one frame, until the keeper's kick puts
    // it on its own spot.
    GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = ball->GetTransform();
    manager.foulPosition = {end.goalLineX, 0, t.Position().z < 0 ? -CornerSpotZ : CornerSpotZ};
    if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>()) {
        body->SetAngularVelocity(eng::Vec3::Zero());
        body->SetVelocity(eng::Vec3::Zero());
    }
    t.SetPosition(manager.foulPosition);
}

void CornerVolume::Describe(eng::TypeBuilder<CornerVolume> type) { type.Field("Golie", &CornerVolume::Golie); }

}  // namespace game
