// Where a finger has to go to press an on-screen button: a point of the button that no other
// button drawn above it covers (a banner over a corner of it, a dialog's shade over all of it).
#pragma once

#include <optional>

#include "engine/math/Vec3.h"

namespace eng {
class UIButton;
}

// In touch coordinates (pixels, bottom-left origin) on a screen of w x h pixels: the button's
// centre when the press would reach the button there, else the first point of a grid over the
// button where it would; none while the button cannot be pressed anywhere (hidden, not
// interactable, held, or covered all over).
std::optional<eng::Vec2> TouchPointOn(const eng::UIButton& button, int w, int h);
