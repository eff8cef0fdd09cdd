// The clock label.
#include "game/presentation/TimeFieldController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"

namespace game {

std::string TimeFieldController::TimeText(int gameTime) {
    const int minutes = gameTime / 60;
    const int seconds = gameTime % 60;
    // Minutes get a leading zero below ten minutes only; a longer clock simply grows.
    std::string text = gameTime < 600 ? "0" : "";
    text += std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
    return text;
}

void TimeFieldController::OnFrame() {
    const GameManager& manager = GameManager::SharedObject();
    if (!manager.IsGameReady) return;
    const std::string text = TimeText(manager.GameTime);
    if (auto* label = GetComponent<eng::UIText>()) label->text = text;
    else if (auto* overlay = GetComponent<eng::OverlayText>()) overlay->text = text;
}

}  // namespace game
