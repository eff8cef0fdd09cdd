// Turns the ad manager's "the user earned the reward" into the game-side unlock, by the kind of
// reward the façade remembers. Lives on the façade's persistent object, so it is alive whenever
// a rewarded video can complete.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CallBacksController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<CallBacksController> type);
    // Process-wide: set before its first frame and never cleared.
    static eng::Ref<CallBacksController> instance;

    // On the main thread, each time a rewarded video has been watched to the end. Reward type 1
    // unlocks the International Cup, but only while the mode screen is open.
    void CallBackVideoWatched();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
