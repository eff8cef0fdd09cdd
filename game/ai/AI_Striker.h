// A computer striker: chases and presses the ball, takes up a support spot beside it, dribbles
// toward the user's goal, passes to another striker when a user player closes in, and shoots once
// it is deep enough.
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

class AI_Striker : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AI_Striker> type);
    // Every striker of the scene (this one included) in the scene's order, which settles ties.
    std::vector<eng::Ref<eng::GameObject>> strikers;
    // The user's outfield players.
    std::vector<eng::Ref<eng::GameObject>> opponents;
    // The goal this striker attacks: the user's.
    eng::Ref<eng::GameObject> goal;
    int moveSpeed = 5;
    bool FirstHalf = true;
    // Home; the kick-off positioning overwrites it during the match.
    eng::Vec3 InitialPosition;
    eng::Vec3 targetPosition;
    eng::Ref<eng::GameObject> FootBall;
    eng::Ref<BallScript> FootBallScript;

    // Process-wide support slots, taken in set-up order and never handed back: a slot taken in
    // one match stays taken in every later match of the run.
    static bool Position1Available;
    static bool Position2Available;
    static bool Position3Available;
    static bool Position4Available;

    // This striker's support offsets, from its slot (0 without one).
    int zOffset = 0;
    int xOffset = 0;
    // Lift of the next pass, in 25-degree units; the computer never sets it, so passes are flat.
    float progress = 0;
    // Counts down every ordinary frame; a pass may start only below 0 (5 after a tackle).
    eng::Duration timeToPass;
    // Counts down every ordinary frame; while above 0 there is no support run and the chase waits
    // for the ball to come within 5.
    eng::Duration waitForPass;
    // A movement step moved this striker this frame.
    bool isMoving = false;
    // Game time of the last turn toward a movement target.
    eng::Instant lastTime;
    // Time spent in the current phase of the hold-and-press cycle, and which phase it is.
    eng::Duration AttackTime;
    bool Attack = false;

    // Sets waitForPass to 1 second (for animation events; nothing in the code calls it).
    void WaitForPass();

    // The slot offsets, in slot order: zOffset, xOffset.
    static constexpr int SlotOffsets[4][2] = {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}};

    bool HasTheBall() const;
    // True when the ball's holder bears this striker's object name (names, not tags, are compared).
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
};
