// Watches the halves of a match from outside the rules: each load of the match scene is a half.
// For each it keeps the seconds of open play, and the clock and the score from the moment the
// half ended (half time, or full time), also when the half's scene goes in the very frame that ends
// it (a cup decided at full time goes straight to its end screen). The match report keeps one, so a report of a whole
// match says how far the match got and what each half's end looked like.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace game {
class InitGame;
}

class HalfWatch {
public:
    struct Half {
        bool firstHalf = true;
        float openPlay = 0;
        // The match clock (GameTime) and the score, frozen when the half ended.
        int clock = 0;
        int userGoals = 0;
        int computerGoals = 0;
        bool ended = false;
        // A match won by the first goal: its one half ends at full time.
        bool oneGoal = false;
    };

    // After each frame: whether play was open in it, and its frame time.
    void Sample(bool open, float dt);
    const std::vector<Half>& Halves() const { return halves_; }

private:
    std::vector<Half> halves_;
    // Reads the half's clock, score and end from the shared match state.
    static void Read(Half& half);

    // The controller of the half being watched; a new one is a new half.
    eng::Ref<game::InitGame> controller_;
    // A half is being watched (its controller may have gone since the last sample).
    bool watching_ = false;
};
