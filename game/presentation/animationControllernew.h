// A warm-up figure: the keys "a", "b" and "c" pick which of its three warm-up motions its
// animation state machine blends in.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Animator;
}

namespace game {

class animationControllernew : public eng::Behaviour {
public:
    static constexpr float Weight = 0.2f;

    // The object's state machine, taken before the first frame.
    eng::Ref<eng::Animator> anim;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
