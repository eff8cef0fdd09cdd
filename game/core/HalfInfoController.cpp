// The half label follows the shared match state.
#include "game/core/HalfInfoController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"

namespace game {

// Fetches the shared match state once, then rewrites the label every frame from the first-half
// flag; the overlay text is used only when the object has no UIText.
void HalfInfoController::OnFirstFrame() { manager = &GameManager::SharedObject(); }

void HalfInfoController::OnFrame() {
    if (!manager) return;
    const char* half = manager->IsFirstHalf ? "1st" : "2nd";
    if (auto* label = GetComponent<eng::UIText>()) label->text = half;
    else if (auto* overlay = GetComponent<eng::OverlayText>()) overlay->text = half;
}

}  // namespace game
