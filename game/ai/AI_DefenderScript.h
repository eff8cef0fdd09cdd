// A computer defender: guards the computer's own end, chases the ball from far away, passes
// silently to a defender or midfielder when pressed, and otherwise clears the ball upfield with a
// long, high kick.
#pragma once

#include <vector>

#include "game/ai/AiRole.h"

namespace game {

class AI_DefenderScript : public AiRole {
public:
    AI_DefenderScript();

    // Every defender of the scene (this one included), then every midfielder, in the scene's
    // order. Only the defenders decide who takes the ball on; both lists receive passes.
    std::vector<eng::Ref<eng::GameObject>> defenders;
    std::vector<eng::Ref<eng::GameObject>> midfielders;

    // Process-wide support slots of the defenders, taken in set-up order and never handed back; a
    // fourth defender of a run gets none.
    static inline bool Position1Available = true;
    static inline bool Position2Available = true;
    static inline bool Position3Available = true;

protected:
    // One running best across both lists: a defender keeps a tie against a midfielder.
    eng::GameObject* PickReceiver() const override;

    void OnFirstFrame() override;
};

}  // namespace game
