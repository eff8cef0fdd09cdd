// The match ball: who holds it, carrying a held ball at the holder's feet, and the few rules
// that keep a free ball sane (the speed cap, the floor).
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {
class Rigidbody;
}

namespace game {

class BallScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<BallScript> type);
    // A free ball never travels faster than this (units per second).
    static constexpr float MaxSpeed = 20.0f;
    // A free pick-up waits this long after a release; a take-over waits this long after any
    // release or take-over.
    static constexpr eng::Duration PickUpWait{1.0};
    static constexpr eng::Duration TakeOverWait{2.0};
    // A held ball sits this far in front of its holder, and rolls this fast while carried.
    static constexpr float CarryDistance = 0.5f;
    static constexpr float RollDegreesPerSecond = 350.0f;
    // Below this height the ball has fallen through the ground; it comes back at RespawnHeight.
    static constexpr float FloorHeight = -0.15f;
    static constexpr float RespawnHeight = 0.15f;
    // While play is stopped, a free ball this close to its kick-off spot (on the ground) is
    // waiting for a kick-off and stays on the spot.
    static constexpr float KickOffSpotHold = 1.0f;

    // Struck by a shot and untouched since; the keepers read it.
    bool isKicked = false;
    // The holder, or absent when the ball is free.
    eng::Ref<eng::GameObject> ownerPlayer;
    // Tag of the last holder; the line volumes read it to tell who touched the ball last.
    std::string lastOwnerTag;

    // A free ball is taken by a player who reaches it.
    void SetOwnerIfPossible(eng::GameObject* owner);
    // The ball is taken even from a holder (tackles, keeper catches).
    void SetOwner(eng::GameObject* owner);
    // Frees the ball just before a pass or shot strikes it.
    void SetFree();
    // Back to the kick-off spot after a goal.
    void PlaceOnInitialPositon();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    eng::Rigidbody* Body() const;
    // Whether the holder moved this frame, so the carried ball rolls.
    static bool HolderIsMoving(const eng::GameObject& holder);

    eng::Vec3 initialPosition;
    // When the last release or take-over happened; the waits count from here.
    eng::Instant lastTime;
};

}  // namespace game
