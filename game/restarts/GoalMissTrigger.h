// What the two goal-miss volumes share: the ball that enters stops dead and that end's keeper
// switches to its goal kick, which puts the ball on the spot in its next frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class BallScript;

class GoalMissTrigger : public eng::Behaviour {
public:
    // The scene field of both ends, which describe themselves by this.
    static void Describe(eng::TypeBuilder<GoalMissTrigger> type);
    eng::Ref<BallScript> ballScript;
    // The keeper object of this end, carrying its keeper and its goal-kick components. Left
    // empty, the volume finds the keeper itself (the volumes may sit in a prefab of their own).
    eng::Ref<eng::GameObject> Golie;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The keeper of this end in the world, for a volume whose Golie is not set.
    virtual eng::GameObject* FindKeeper() const = 0;
    // Keeper off, goal kick on.
    virtual void StartGoalKick(eng::GameObject& keeper) = 0;
};

}  // namespace game
