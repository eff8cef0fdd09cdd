// The boot scene's hop without ads.
#include "game/flow/NextSceneWithoutAds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/services/AdController.h"

namespace game {

// Waits Seconds, then loads build index 1 unless an AdController exists by then; CallLater finds
// LoadNextScene by the name given in Describe, so the two strings must match.
void NextSceneWithoutAds::OnFirstFrame() { CallLater("LoadNextScene", Seconds); }

void NextSceneWithoutAds::LoadNextScene() {
    if (AdController::instance) return;
    eng::Scenes::Load(1);
}

void NextSceneWithoutAds::Describe(eng::TypeBuilder<NextSceneWithoutAds> type) {
    type.Operation("LoadNextScene", &NextSceneWithoutAds::LoadNextScene);
}

}  // namespace game
