// A plain box of two corners, the area a joystick's knob may move in.
#pragma once

#include "engine/math/Vec3.h"

namespace game {

class Boundary {
public:
    eng::Vec2 min;
    eng::Vec2 max;
};

}  // namespace game
