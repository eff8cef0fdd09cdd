// What the two goal kicks share: once switched on in place of its keeper, the goal kick puts the
// ball on the goal-kick spot and the keeper behind it, walks the keeper in with the kick clip,
// strikes the ball up the pitch at half the clip and hands back to the keeper a little later.
// PlayerGolieKick and OpponentGolieKick are this behaviour at either end of the pitch.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace game {

class BallScript;

}  // namespace game

namespace eng {
class AnimationState;
}

namespace game {

class GoalKick : public eng::Behaviour {
public:
    // The scene fields both ends share; a kick with more adds them after these.
    static void Describe(eng::TypeBuilder<GoalKick> type);
    // The goal-kick spots are (+-SpotX, SpotHeight, 0); the keeper starts KeeperBehind further back.
    static constexpr float SpotX = 48.0f;
    static constexpr float SpotHeight = 0.15773f;
    static constexpr float KeeperBehind = 3.0f;
    static constexpr float RunUpSpeed = 2.2f;
    // The ball leaves at this normalised time of the kick clip.
    static constexpr float KickAt = 0.5f;
    // Degrees the kick rises above the keeper's facing, and its strength.
    static constexpr float LiftDegrees = 30.0f;
    static constexpr float KickImpulse = 2000.0f;
    static constexpr const char* KickClip = "saque_esquina";
    // The kick clip's length when the keeper's clip set has none (the outfield players' kick).
    static constexpr float KickClipSeconds = 1.2f;

    // False until the set-up frame has placed ball and keeper; true while the kick runs.
    bool kickTheBall = false;
    // The ball has been struck in this goal kick.
    bool ballKicked = false;
    // Where the ball is put.
    eng::Vec3 ballPosition;
    eng::Ref<eng::GameObject> FootBall;
    eng::Ref<BallScript> ballScript;

protected:
    struct Rules {
        // -1: the user's keeper at the -x end; +1: the computer's at the +x end.
        float end = -1;
        // Normalised time of the kick clip at which the keeper takes over again.
        float handBackAt = 0.7f;
    };
    explicit GoalKick(Rules rules);

    // After the impulse: how play reopens.
    virtual void AfterKick() = 0;
    // Just before the kick sound.
    virtual void BeforeKick() {}
    // Switches the keeper component back on and this one off, in the side's own order.
    virtual void HandBack() = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SetUp();
    void Kick();
    // The kick clip of the keeper's animation, added to it if its clip set lacks one: without it
    // the run-up would wait for a clip that never plays.
    eng::AnimationState* KickState();

    Rules rules_;
};

}  // namespace game
