// What the two goalkeepers share: each frame a keeper stands, steps across on guard, runs out at a
// loose ball, dives at a shot or catches, and after holding the ball hands over to its goal kick.
// PlayerGolie and OpponentGolie are this behaviour seen from either end of the pitch.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"

namespace game {

class BallScript;

}  // namespace game

namespace eng {
class Animation;
}

namespace game {

class GoalKeeper : public eng::Behaviour {
public:
    // The scene fields of both keepers, which describe themselves by this.
    static void Describe(eng::TypeBuilder<GoalKeeper> type);
    // A caught ball is kept this long (strictly more) before the goal kick takes over.
    static constexpr eng::Duration HoldSeconds{2.0};
    // A kicked ball this close draws a dive; this close it is caught.
    static constexpr float ShotReach = 5.0f;
    static constexpr float CatchReach = 2.5f;
    // Within this much of the keeper's line across the pitch a shot comes straight at it: no dive.
    static constexpr float StraightShot = 0.2f;
    // Below this height a dive is low.
    static constexpr float LowShot = 0.5f;
    // A loose ball nearer than this is smothered rather than run at.
    static constexpr float CloseBall = 1.0f;
    // Starting the front save catches a ball this close.
    static constexpr float FrontSaveReach = 4.5f;
    // The user's keeper runs out only in this lane across the goal mouth, and saves in front only
    // in the wider one.
    static constexpr float RunOutLane = 3.4f;
    static constexpr float FrontSaveLane = 4.0f;
    // Distances from the halfway line: the keeper's area, and where it starts to guard.
    static constexpr float AreaLine = 43.0f;
    static constexpr float GuardLine = 34.0f;
    // A guard step follows a ball more than this far to one side.
    static constexpr float GuardOffset = 1.0f;
    // Units per second.
    static constexpr float SideSpeed = 2.0f;
    static constexpr float RunSpeed = 5.0f;

    // The keeper's hand, tagged "Hand": a caught ball is given to it.
    eng::Ref<eng::GameObject> LeftHand;
    // The ball, found by its tag before the first frame.
    eng::Ref<eng::GameObject> FootBall;
    eng::Ref<BallScript> ballScript;
    // Set by a catch; cleared when the pick-up clip starts.
    bool playStandAnimation = false;
    // The keeper's spot and facing before its first frame; it returns there while play is far.
    eng::Vec3 InitialPosition;
    eng::Quat InitialRotation;
    // Game time of the last catch (a scene file writes it in seconds).
    eng::Instant timeSinceCaught;

protected:
    // What differs between the two ends of the pitch.
    struct Rules {
        // -1: the keeper guards the goal at -x (the user's); +1: the goal at +x (the computer's).
        float end = -1;
        // Runs out only while the ball is inside RunOutLane across the pitch.
        bool laneForRunOut = true;
        // Saves in front only inside FrontSaveLane and closer than CloseBall.
        bool laneForFrontSave = true;
        // Stands frozen while the user has a corner or either side a throw-in.
        bool frozenInSetPieces = false;
    };
    explicit GoalKeeper(Rules rules) : rules_(rules) {}

    // Switches this keeper off and its goal kick on.
    virtual void HandOverToGoalKick() = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Catch();
    // The shot on its way: dive (or stand, if it comes straight) and catch it once close.
    void Dive(const eng::Vec3& ball);
    // A loose ball in the keeper's area: run at it, or smother it.
    void LooseBall(float distance, const eng::Vec3& ball);
    void Guard(const eng::Vec3& ball);
    bool HoldsBall() const;
    // How far the ball lies to the keeper's right (negative: to its left), across the ground.
    // Facing up the pitch from the -x goal, that is keeper z - ball z. Reading it along the
    // keeper's own right axis, which is also the way it dives and steps, sends both keepers
    // toward the ball whichever way the scene turns them.
    float SideOf(const eng::Vec3& ball) const;
    // Distance of a point from the halfway line, counted toward this keeper's goal.
    float TowardGoal(float x) const { return rules_.end * x; }

    eng::Animation* Anim() const;
    eng::SiblingRef<eng::Animation> anim_;
    bool Playing(std::string_view clip) const;
    void Play(std::string_view clip);

    Rules rules_;
};

}  // namespace game
