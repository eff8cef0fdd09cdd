// The hover and normal pictures of a world-space button, kept for the scene; it reacts to nothing.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class ButtonController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<ButtonController> type);
    std::string hoverTexture;
    std::string normalTexture;
};

}  // namespace game
