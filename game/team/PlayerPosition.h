// The user's kick-off player: which of its two spots it walks to while play is stopped, the Pass
// button at a kick-off the user can take, and the kick-off pass itself.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Player;

class PlayerPosition : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PlayerPosition> type);
    // The kick-off pass strikes the ball this hard, and only from this close to it.
    static constexpr float KickOffImpulse = 1200.0f;
    static constexpr float KickOffReach = 1.5f;

    // Process-wide: the user's team kicks off next. Flipped by goals, the second half and the
    // screens that leave a match.
    static bool PlayerTurn;
    // Process-wide: Pass was pressed while a kick-off was pending; the first PlayerPosition to run
    // its frame afterwards uses it up.
    static bool FirstPassClick;

    // The look of the kick-off Pass button; kept for the scene, not read by the rules.
    std::string passButtonStyle;
    // The managed player, and a marker standing where it waits when the computer kicks off.
    eng::Ref<eng::GameObject> InitialPositonTransform;
    eng::Ref<eng::GameObject> SecondaryPositonTransform;
    // Taken from the two transforms before the first frame.
    eng::Vec3 InitialPosition;
    eng::Vec3 SecondaryPosition;
    eng::Ref<Player> playerScript;
    // The teammate the kick-off pass goes to.
    eng::Ref<eng::GameObject> passingPlayer;
    eng::Ref<eng::GameObject> ball;

    // Takes the user's kick-off pass, if this player stands at the ball and the kick-off is ours.
    void FirstPass();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Not paused, our kick-off, play stopped, and this object within reach of the ball.
    bool CanKickOff() const;
};

}  // namespace game
