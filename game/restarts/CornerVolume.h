// A corner volume along a goal line outside the goal: the ball going out there is a corner when
// the defending side touched it last, else a goal kick for that end's keeper. The two ends differ
// only in the facts of their end (PCornerTriggerController, OCornerTriggerController).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class BallScript;

class CornerVolume : public eng::Behaviour {
public:
    // The scene field of both ends, which describe themselves by this.
    static void Describe(eng::TypeBuilder<CornerVolume> type);
    // The ball's component, found at set-up.
    eng::Ref<BallScript> ballScript;
    // The keeper of this end: it carries the keeper component and its goal-kick component. Found
    // at set-up by its keeper component when the scene leaves it empty.
    eng::Ref<eng::GameObject> Golie;

protected:
    struct End {
        // x of the goal line.
        float goalLineX;
        // The side whose last touch gives the corner: the team defending this end.
        const char* defendersTag;
        // The keeper's two components, by their scene names.
        const char* keeper;
        const char* goalKick;
    };
    virtual End ThisEnd() const = 0;
    // Raises the corner flag of this end, or the missed-goal flag of its goal kick.
    virtual void RaiseCorner() const = 0;
    virtual void RaiseMissedGoal() const = 0;

    void OnFirstFrame() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
