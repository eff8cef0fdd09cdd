// Riding along and aiming.
#include "game/presentation/pointTheTargetForTank.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void pointTheTargetForTank::OnFirstFrame() {
    if (!player) player = Owner().GetWorld().Find(DefaultTarget);
}

void pointTheTargetForTank::OnFrame() {
    eng::Transform& self = GetTransform();
    if (const eng::GameObject* ride = positionPlayer.Get()) {
        const eng::Vec3 at = ride->transform.Position();
        // Only x and z follow the ride. The object keeps its own height, so a ride that climbs or
        // sinks doesn't lift or lower it.
        self.SetPosition({at.x, self.Position().y, at.z});
    }
    eng::GameObject* turret = model.Get();
    const eng::GameObject* target = player.Get();
    // The ride above has already been applied, so a missing turret or target stops only the
    // turning.
    if (!turret || !target) return;
    const eng::Vec3 from = turret->transform.Position();
    const eng::Quat aim = eng::Quat::LookRotation(target->transform.Position() - from);
    // The fraction applies to the turn still left, so the swing slows as it closes in: a 0.01
    // second frame covers 0.3 of it, a 0.02 second frame 0.6.
    turret->transform.SetRotation(
        eng::Quat::Slerp(turret->transform.Rotation(), aim, eng::Time::DeltaTime() * TurnRate));
}

void pointTheTargetForTank::Describe(eng::TypeBuilder<pointTheTargetForTank> type) {
    type.Field("model", &pointTheTargetForTank::model)
        .Field("player", &pointTheTargetForTank::player)
        .Field("positionPlayer", &pointTheTargetForTank::positionPlayer);
}

}  // namespace game
