// What the computer's three outfield roles share: the ball and the team lists found at set-up, a
// position slot, the queries every decision reads, and the frame itself (pick-up, chase, support,
// dribble, tackle, then a pass or a shot). AI_Striker, AI_MidfielderScript and AI_DefenderScript
// are this behaviour with their own column of one table of zones, forces and habits.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vec3.h"
#include "game/ai/AiSteering.h"

namespace eng {
class Animation;
}

namespace game {

class BallScript;

class AiRole : public eng::Behaviour {
public:
    // The scene fields and operations of all three roles, which describe themselves by this.
    static void Describe(eng::TypeBuilder<AiRole> type);

    // The three roles, in the order of the columns of their table.
    enum class Role { Striker, Midfielder, Defender };

    // The user's outfield players.
    std::vector<eng::Ref<eng::GameObject>> opponents;
    // The goal this player attacks, and where its shots go: the user's.
    eng::Ref<eng::GameObject> goal;
    int moveSpeed = 5;
    bool FirstHalf = true;
    eng::Vec3 targetPosition;
    eng::Ref<eng::GameObject> FootBall;
    eng::Ref<BallScript> FootBallScript;

    // This player's support offsets, from its slot (0 without one).
    int zOffset = 0;
    int xOffset = 0;
    // Lift of the next pass, in 25-degree units; the computer never sets it, so passes are flat.
    float progress = 0;
    // Counts down every ordinary frame; a pass may start only below 0 (5 after a tackle).
    eng::Duration timeToPass;
    // Counts down every ordinary frame; while above 0 there is no support run and the chase waits
    // for the ball to come within the role's waiting distance.
    eng::Duration waitForPass;
    // A movement step moved this player this frame.
    bool isMoving = false;
    // Game time of the last turn toward a movement target.
    eng::Instant lastTime;
    // Time spent in the current phase of the hold-and-press cycle, and which phase it is.
    eng::Duration AttackTime;
    bool Attack = false;

    // Sets waitForPass to 1 second (for animation events; nothing in the code calls it).
    void WaitForPass();

    bool HasTheBall() const;
    // True when the ball's holder bears this player's object name (names, not tags, are compared).
    bool TeamHasTheBall() const;
    // The member of the role's list that takes the ball on.
    eng::GameObject* ControllablePlayer() const;
    bool OpponentNearBy() const;

protected:
    // `roleList` is the role's own list, a member of the derived object that the set-up fills;
    // `slotFree` are the role's process-wide slot flags, in slot order.
    AiRole(Role role, std::vector<eng::Ref<eng::GameObject>>& roleList, std::initializer_list<bool*> slotFree);

    // A throw-in or corner is being taken: stand, face the ball and idle. No timer runs and the
    // height is left as it is.
    virtual void OnRestart();
    // The pass receiver: the other member of the role's list farthest ahead along this player's
    // facing, less than 1 behind it; nobody otherwise.
    virtual eng::GameObject* PickReceiver() const;

    void OnFirstFrame() override;
    void OnFrame() override;

    // Home; the kick-off positioning overwrites the striker's during the match.
    eng::Vec3 InitialPosition;

private:
    void TakeSlot();
    void MoveForward();
    void MoveTowardsTheBall();
    void MoveForGoal();
    eng::Sequence MakeAPass();
    eng::Sequence KickTheBall();

    eng::Animation* Anim() const;
    eng::SiblingRef<eng::Animation> anim_;
    bool IsControllable() const { return ControllablePlayer() == &Owner(); }
    // Asked up to five times a frame; kept through each frame hook.
    ControllableMemo controllable_;
    float BallDistance() const;
    bool PlayOpen() const;
    bool ChasesHeldBall() const;
    bool ReadsTeamBall() const;
    bool HaltedByTackle() const;
    // The clip after a movement step: run while moving, else idle.
    void PlayMoveClip();

    // This role's column of the table.
    size_t column_;
    std::vector<eng::Ref<eng::GameObject>>* roleList_;
    std::vector<bool*> slotFree_;
};

}  // namespace game
