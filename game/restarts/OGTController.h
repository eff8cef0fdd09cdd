// The volume inside the computer's goal at the +x end: the ball entering it roars at once and is
// counted as the user's goal 1.5 seconds later, unless a goal was counted within the last second.
#pragma once

#include "game/restarts/GoalVolume.h"

namespace game {

class OGTController : public GoalVolume {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OGTController> type);
    static constexpr float CountDelay = 1.5f;
    static constexpr eng::Duration RepeatWindow{1.0};
    // Seconds from the counted goal to the reopening of play (the computer's kick-off may come
    // first).
    static constexpr float StartPlayDelay = 5.0f;

    // Counts the user's goal (1.5 seconds after the ball went in).
    void Reset();
    // Reopens play after the user's goal.
    void StartPlay();

protected:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
