// The two flags of the score bar: which flag each image shows, and which side of the bar each
// stands on. The user's flag stands on the left in the first half and on the right in the
// second, where the view is turned round; the score text swaps with them.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

// Shows the user's flag.
class flag1script : public eng::Behaviour {
protected:
    void OnFirstFrame() override;
};

// Shows the computer's flag.
class flag2script : public eng::Behaviour {
protected:
    void OnFirstFrame() override;
};

// Keeps the user's flag on its side: left in the first half, right in the second.
class scoreFieldFlagePosition : public eng::Behaviour {
public:
    static constexpr float LeftX = -317;
    static constexpr float RightX = 240;

protected:
    void OnFrame() override;
};

// Keeps the computer's flag on the other side.
class scorefieldFlagePosition2 : public eng::Behaviour {
protected:
    void OnFrame() override;
};

namespace hud {
// The local x of an interface object: the horizontal offset, in reference pixels from its
// anchor, of every interface element on it (its y is kept).
void SetLocalX(eng::GameObject& object, float x);
}  // namespace hud
