// The score of the score bar. The user's goals come first in the first half and second in the
// second, so the numbers follow the flags, which swap sides with the view.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class ScoreFieldController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<ScoreFieldController> type);
    // Which goals the label shows: both ("1 - 0"), or only one side's.
    bool playerGoals = true;
    bool oppositeGoals = true;

    static std::string ScoreText(bool playerGoals, bool oppositeGoals, bool firstHalf, int userGoals,
                                 int computerGoals);

protected:
    // Every physics step, so a paused match keeps its last text.
    void OnPhysicsStep() override;
};

}  // namespace game
