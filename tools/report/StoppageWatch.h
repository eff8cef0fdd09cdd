// Watches a match's restarts from outside the rules: throw-ins and corners by the side that takes
// them, the longest spell of stopped play (outside the breaks at half-time and full time), how
// much of it was spent waiting rather than walking back, and whether the ball ever got out of the
// stadium. The match report keeps one; the stoppage check reads it.
#pragma once

#include <string>

#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

class StoppageWatch {
public:
    // The inside faces of the stadium's walls; a ball centre beyond them has left the stadium.
    static constexpr float StadiumHalfLength = 63.0f;
    static constexpr float StadiumHalfWidth = 44.0f;
    static constexpr float Floor = -1.0f;
    // The user's kick-off taker counts as back on its spot this close to it.
    static constexpr float TakerOnSpot = 1.0f;

    struct Figures {
        int userThrowIns = 0;
        int computerThrowIns = 0;
        int userCorners = 0;
        int computerCorners = 0;
        // Play is stopped while it is not ready or a throw-in or corner is pending. The longest
        // such spell, in seconds of game time; what was pending when it began ("throw-in",
        // "corner", "goal kick" or "kick-off"); and the game time it began at.
        float longestStoppage = 0;
        std::string longestStoppageKind;
        float longestStoppageAt = 0;
        // The same spell less the time the user's kick-off taker spent walking back to its spot
        // before the user's kick-off: after the computer scores, a taker who chased back to its
        // own goal line walks up to 20 s at the players' pace before the kick-off can be taken.
        // What is left is waiting: a restart that does not come.
        float longestWait = 0;
        std::string longestWaitKind;
        float longestWaitAt = 0;
        // Frames with the ball's centre outside the stadium, and the first place it was seen there.
        int ballOutsideFrames = 0;
        eng::Vec3 firstOutside;
    };

    // After each frame: the world as the frame left it, and the frame's game time.
    void Sample(eng::World& world, const eng::GameObject* ball, float now, float dt);
    // The figures so far, the stoppage still running included.
    Figures Summary() const;

private:
    // The user's kick-off is pending and its taker is still on the way to its spot.
    static bool UserTakerWalkingBack(eng::World& world);

    Figures figures_;
    bool wasStopped_ = false;
    float stoppedFor_ = 0;
    float waitedFor_ = 0;
    float stoppedSince_ = 0;
    std::string stoppedKind_;
    bool flags_[4] = {false, false, false, false};
};
