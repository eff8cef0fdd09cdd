// The fields both sound switch buttons read from their scene.
#include "game/presentation/SoundSwitchButton.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void SoundSwitchButton::Describe(eng::TypeBuilder<SoundSwitchButton> type) {
    type.Field("onTexture", &SoundSwitchButton::onTexture).Field("offTexture", &SoundSwitchButton::offTexture);
}

}  // namespace game
