// What the computer's three outfield roles share: the ball and the team lists found at set-up, a
// position slot, the queries every decision reads, and the frame itself (pick-up, chase, support,
// dribble, tackle, then a pass or a shot). AI_Striker, AI_MidfielderScript and AI_DefenderScript
// are this behaviour with their own table of zones, forces and habits.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {
class Animation;
}
class BallScript;

class AiRole : public eng::Behaviour {
public:
    // The scene fields and operations of all three roles, which describe themselves by this.
    static void Describe(eng::TypeBuilder<AiRole> type);

    // One process-wide support slot of a role: its flag (true while free) and the offsets it
    // hands out.
    struct Slot {
        bool* free;
        int zOffset;
        int xOffset;
    };
    // A stretch of the pitch along x, both bounds excluded.
    struct Zone {
        float low;
        float high;
        bool Holds(float x) const { return x > low && x < high; }
    };
    // How a turn toward a movement target is aimed: about the vertical axis only, or a full look
    // that, with the target on the player, turns to the identity or keeps the current rotation.
    enum class Aim { Flat, LookOrIdentity, LookOrStay };
    // No limit, for a distance or a zone's upper bound.
    static constexpr float Anywhere = std::numeric_limits<float>::infinity();

    // What differs between the roles.
    struct Numbers {
        // The role's own list is every object with this tag.
        std::string_view roleTag;
        // Taken in this order; a player set up after every slot is taken keeps offsets 0.
        std::span<const Slot> slots;
        // Speed factors of moveSpeed: the support run, and the chase and dribble.
        float supportFactor;
        float chaseFactor;
        Zone supportZone;
        Zone chaseZone;
        // The hold and press phases of the chase end once their time exceeds these.
        eng::Duration holdSeconds;
        eng::Duration pressSeconds;
        // A marking spot lies this far from the ball along x.
        float markDistance;
        // While waiting for a pass, the chase still runs for a ball closer than this.
        float waitingChaseDistance;
        // A held ball is chased only from closer than this.
        float chaseHeldWithin;
        // A holder deeper than this (x below it) shoots.
        float shootingLine;
        float passImpulse;
        float shotLift;
        float shotImpulse;
        // Who has the ball moves the support and marking spots, and a ball the team holds is not
        // chased. Without it support always stands xOffset on the ball's +x side and marking
        // markDistance on it.
        bool readsPossession;
        // Chase, support and dribble wait for play to be open.
        bool movesFollowPlay;
        // The pass and the shot wait for play to be open.
        bool passFollowsPlay;
        bool shotFollowsPlay;
        // A holder also shoots once timeToPass has run out, wherever it stands.
        bool shootsWhenHoldEnds;
        // A tackle clip on the player stops its runs, and a tackle or shot clip is left to finish.
        bool clipsPlayOut;
        // The receiver is chosen before the wind-up (none: no pass at all) rather than after it
        // (none: the wind-up was for nothing).
        bool receiverBeforeWindUp;
        bool passSound;
        // A shot started while the ball is already struck does nothing.
        bool leavesKickedBall;
        // One log line a frame with timeToPass while holding the ball.
        bool logsHoldTime;
        Aim chaseAim;
        Aim dribbleAim;
        // Kept set on the walking-backwards clip during a chase (the clip itself never plays).
        std::optional<float> backwardsClipSpeed;
    };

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
    explicit AiRole(const Numbers& numbers) : numbers_(numbers) {}

    // The role's own list (every object with roleTag, this one included) in the scene's order,
    // which settles ties; filled at set-up.
    virtual std::vector<eng::Ref<eng::GameObject>>& RoleList() = 0;
    virtual const std::vector<eng::Ref<eng::GameObject>>& RoleList() const = 0;
    // A throw-in or corner is being taken: stand, face the ball and idle. No timer runs and the
    // height is left as it is.
    virtual void OnRestart();
    // The pass receiver: the other member of the role's list farthest ahead along this player's
    // facing, less than 1 behind it; nobody otherwise.
    virtual eng::GameObject* PickReceiver() const;

    void OnFirstFrame() override;
    void OnFrame() override;

    eng::Animation* Anim() const;

    // Home; the kick-off positioning overwrites the striker's during the match.
    eng::Vec3 InitialPosition;

private:
    void TakeSlot();
    void MoveForward();
    void MoveTowardsTheBall();
    void MoveForGoal();
    eng::Sequence MakeAPass();
    eng::Sequence KickTheBall();

    bool IsControllable() const { return ControllablePlayer() == &Owner(); }
    float BallDistance() const;
    bool PlayOpen() const;
    bool ChasesHeldBall() const;
    bool ReadsTeamBall() const { return numbers_.readsPossession && TeamHasTheBall(); }
    bool HaltedByTackle() const;
    // The clip after a movement step: run while moving, else idle.
    void PlayMoveClip();

    Numbers numbers_;
};
