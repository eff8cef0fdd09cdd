// A score label of the match being played, from the shared match state: the user's goals, the
// opponent's, or both as "2 - 03". It turns red when the user is behind.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class MatchResult : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MatchResult> type);
    bool ourTeamScore = true;
    bool opponentTeamScore = true;

    // The label's text for these flags and goals.
    static std::string ResultText(bool ours, bool theirs, int userGoals, int opponentGoals);

protected:
    void OnPhysicsStep() override;
};

}  // namespace game
