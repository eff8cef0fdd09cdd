// A score label of the bracket: the saved result of one cup match as "03 - 01", or no label at
// all while that match has not been played.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class MatchGoals : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MatchGoals> type);
    // The cup match this label shows, 1 to 7.
    int matchnumber = 1;

    // Both scores with a leading zero below 10: 3 and 1 give "03 - 01", 12 and 0 "12 - 00".
    static std::string ScoreText(int userGoals, int opponentGoals);

protected:
    void OnFrame() override;
};

}  // namespace game
