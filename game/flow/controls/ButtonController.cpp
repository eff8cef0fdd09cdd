// ButtonController's scene description.
#include "game/flow/controls/ButtonController.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

// Binds both picture names as plain strings that a scene file can set; no texture is loaded here.
void ButtonController::Describe(eng::TypeBuilder<ButtonController> type) {
    type.Field("hoverTexture", &ButtonController::hoverTexture)
        .Field("normalTexture", &ButtonController::normalTexture);
}

}  // namespace game
