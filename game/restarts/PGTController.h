// The volume inside the user's goal at the -x end: the ball entering it is a goal for the
// computer, counted at once. Entries within five seconds of a counted goal are ignored.
#pragma once

#include "game/restarts/GoalVolume.h"

namespace game {

class PGTController : public GoalVolume {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PGTController> type);
    static constexpr eng::Duration RepeatWindow{5.0};

    // The user's player that takes the next kick-off; its PlayerPosition is switched on.
    eng::Ref<eng::GameObject> starterPlayer;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
