// Watches the goals and the keepers from outside the rules: goals by the side that scored, the
// balls each keeper caught, the shots each keeper saved (caught, or turned back from in front of
// it), and the goal kicks each keeper took. The match report keeps one.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace game {
class BallScript;
}

namespace eng {
class World;
}

class KeeperWatch {
public:
    // A shot counts as saved when it is caught, or when it comes this close to the keeper it was
    // aimed past and is then going away from that goal, or at under SlowedShare of its speed.
    static constexpr float ParryReach = 1.6f;
    static constexpr float SlowedShare = 0.3f;
    // A shot that has done neither by then has missed or gone in.
    static constexpr float ShotSeconds = 4.0f;

    struct Side {
        int goals = 0;
        // By this side's keeper.
        int catches = 0;
        int saves = 0;
        int goalKicks = 0;
    };
    struct Figures {
        Side user, computer;
    };

    // After each frame: the world, the ball, and the frame's game time and length.
    void Sample(eng::World& world, const eng::GameObject* ball, float now, float dt);
    Figures Summary() const { return figures_; }

private:
    // -1 for the user's end, +1 for the computer's.
    Side& Of(float end) { return end < 0 ? figures_.user : figures_.computer; }
    void FindKeepers(eng::World& world);
    void EndShot() { shotEnd_ = 0; }

    Figures figures_;
    // The keepers (the user's, the computer's) and whether each was taking a goal kick.
    eng::Ref<eng::GameObject> keepers_[2];
    bool kicking_[2] = {false, false};
    // The score as last seen; it goes back to 0 when a new match starts.
    int lastGoals_[2] = {0, 0};
    eng::Ref<eng::GameObject> lastHolder_;
    bool wasKicked_ = false;
    bool seen_ = false;
    eng::Vec3 lastBall_;
    // The shot on its way: the end it is aimed at (0 none), when it was struck, its speed toward
    // that end when it was last measured, and whether it has come within reach of the keeper.
    float shotEnd_ = 0;
    float shotAt_ = 0;
    float shotSpeed_ = 0;
    bool nearKeeper_ = false;
};
