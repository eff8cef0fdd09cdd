// The computer's kick-off striker: which of its two spots it walks to while play is stopped, and
// the reopening of play once it stands at the ball for the computer's kick-off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace game {

class AI_Striker;

class OpponentPosition : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OpponentPosition> type);
    // Standing closer than this to the kick-off spot opens play.
    static constexpr float KickOffReach = 1.0f;

    // The managed striker, and a marker next to the ball where it takes the computer's kick-off.
    eng::Ref<eng::GameObject> InitialPositonTransform;
    eng::Ref<eng::GameObject> SecondaryPositonTransform;
    // Taken from the two transforms before the first frame.
    eng::Vec3 InitialPosition;
    eng::Vec3 SecondaryPosition;
    eng::Ref<AI_Striker> playerScript;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace game
