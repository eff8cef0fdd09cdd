// The joystick and its background follow the pause switch and the end of a half.
#include "game/presentation/joyStickTextControler.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/InitGame.h"
#include "game/presentation/PauseController.h"

namespace game {

void joyStickTextControler::OnFrame() {
    const bool halfOver = InitGame::halfComplete || InitGame::matchcomplete;
    eng::Transform& t = GetTransform();
    eng::GameObject* background = backgroundTexture.Get();
    // Each way is taken only from the other's resting place, so a joystick the scene put
    // somewhere else is left alone.
    if (PauseController::isPaused || halfOver) {
        if (t.Position().y == 0) {
            t.SetPosition(Hidden);
            if (background) background->transform.SetPosition(BackgroundHidden);
        }
    } else if (t.Position().y == 20) {
        t.SetPosition(Shown);
        if (background) background->transform.SetPosition(BackgroundShown);
    }
}

void joyStickTextControler::Describe(eng::TypeBuilder<joyStickTextControler> type) {
    type.Field("backgroundTexture", &joyStickTextControler::backgroundTexture);
}

}  // namespace game
