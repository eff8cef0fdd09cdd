// A computer defender: guards the computer's own end, chases the ball from far away, passes
// silently to a defender or midfielder when pressed, and otherwise clears the ball upfield with a
// long, high kick.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vec3.h"

namespace eng {
class Animation;
}
class BallScript;

class AI_DefenderScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AI_DefenderScript> type);
    // Every defender of the scene (this one included), then every midfielder, in the scene's
    // order. Only the defenders decide who takes the ball on; both lists receive passes.
    std::vector<eng::Ref<eng::GameObject>> defenders;
    std::vector<eng::Ref<eng::GameObject>> midfielders;
    std::vector<eng::Ref<eng::GameObject>> opponents;
    // Where clearances go: the user's goal.
    eng::Ref<eng::GameObject> goal;
    int moveSpeed = 5;
    bool FirstHalf = true;
    eng::Vec3 targetPosition;
    eng::Ref<eng::GameObject> FootBall;
    eng::Ref<BallScript> FootBallScript;

    // Process-wide support slots of the defenders, taken in set-up order and never handed back; a
    // fourth defender of a run gets none.
    static bool Position1Available;
    static bool Position2Available;
    static bool Position3Available;
    static constexpr int SlotOffsets[3][2] = {{5, 5}, {-5, 5}, {-5, -5}};

    int zOffset = 0;
    int xOffset = 0;
    float progress = 0;
    eng::Duration timeToPass;
    eng::Duration waitForPass;
    // A movement step moved this defender this frame; a ball it carries rolls.
    bool isMoving = false;
    eng::Instant lastTime;
    eng::Duration AttackTime;
    bool Attack = false;

    void WaitForPass();

    bool HasTheBall() const;
    // Kept with the others' rule (object names); no decision of the defender reads it.
    bool TeamHasTheBall() const;
    eng::GameObject* ControllablePlayer() const;
    bool OpponentNearBy() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void MoveForward();
    void MoveTowardsTheBall();
    void MoveForGoal();
    eng::Sequence MakeAPass();
    eng::Sequence KickTheBall();

    bool IsControllable() const { return ControllablePlayer() == &Owner(); }
    float BallDistance() const;
    eng::Animation* Anim() const;

    // Home: the starting position, for the whole match; only the set-up writes it.
    eng::Vec3 InitialPosition;
};
