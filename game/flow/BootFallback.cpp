// The boot scene's hop without ads.
#include "game/flow/BootFallback.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/services/AdController.h"

// Loads scene 1 after the delay, unless an ad controller exists by then; the text given to
// CallLater must stay equal to the name registered in Describe.
void BootFallback::OnFirstFrame() { CallLater("LoadNextScene", Seconds); }

void BootFallback::LoadNextScene() {
    if (AdController::instance) return;
    eng::Scenes::Load(1);
}

void BootFallback::Describe(eng::TypeBuilder<BootFallback> type) {
    type.Operation("LoadNextScene", &BootFallback::LoadNextScene);
}
