// A computer midfielder: the striker's twin with a chase zone across the middle, a shorter
// shooting range, a harder pass and a higher shot. At a throw-in or corner it switches itself off
// and hands over to the restart component on its own object.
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

class AI_MidfielderScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AI_MidfielderScript> type);
    // The restart components on the same object, by their scene names; each switches the
    // midfielder back on when its restart is over.
    static constexpr const char* ThrowInHandler = "OpponentFoulHandler";
    static constexpr const char* CornerHandler = "OCornerKickHandler";

    // Every midfielder of the scene (this one included) in the scene's order, which settles ties.
    std::vector<eng::Ref<eng::GameObject>> midfielders;
    std::vector<eng::Ref<eng::GameObject>> opponents;
    // The goal this midfielder attacks: the user's.
    eng::Ref<eng::GameObject> goal;
    int moveSpeed = 5;
    bool FirstHalf = true;
    eng::Vec3 targetPosition;
    eng::Ref<eng::GameObject> FootBall;
    eng::Ref<BallScript> FootBallScript;

    // Process-wide support slots of the midfielders (separate from the strikers'), taken in
    // set-up order and never handed back.
    static bool Position1Available;
    static bool Position2Available;
    static bool Position3Available;
    static bool Position4Available;
    static constexpr int SlotOffsets[4][2] = {{15, 5}, {-15, 5}, {-15, -5}, {15, -5}};

    int zOffset = 0;
    int xOffset = 0;
    float progress = 0;
    eng::Duration timeToPass;
    eng::Duration waitForPass;
    bool isMoving = false;
    eng::Instant lastTime;
    eng::Duration AttackTime;
    bool Attack = false;

    void WaitForPass();

    bool HasTheBall() const;
    // True when the ball's holder bears this midfielder's object name.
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
    // Switches this script off and the named restart component on (if the object has it).
    void HandOver(const char* handler);

    bool IsControllable() const { return ControllablePlayer() == &Owner(); }
    float BallDistance() const;
    eng::Animation* Anim() const;

    // Home: the starting position, for the whole match; only the set-up writes it.
    eng::Vec3 InitialPosition;
};
