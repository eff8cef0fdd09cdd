// The computer's keeper's goal kick from (48, 0, 0): play reopens one second after the ball is
// struck, and the keeper takes over again at 0.6 of the kick clip.
#pragma once

#include "game/restarts/GoalKick.h"

namespace game {

class OpponentGolieKick : public GoalKick {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OpponentGolieKick> type);
    // Seconds from the kick to the reopening of play.
    static constexpr float StartPlayDelay = 1.0f;

    OpponentGolieKick() : GoalKick(Rules{1, 0.6f}) {}

    // The delayed reopening of play after the kick.
    void StartPlay();

protected:
    void BeforeKick() override;
    void AfterKick() override;
    // Disables this, then enables OpponentGolie.
    void HandBack() override;
};

}  // namespace game
