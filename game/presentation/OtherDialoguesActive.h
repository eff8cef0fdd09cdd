// Watches the two end-of-half dialogs of the match scene. Each half's end destroys one of them,
// so from then on a half-time or full-time dialog owns the screen and the pause button no longer
// opens the pause panel. Sits on "Main Camera".
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class OtherDialoguesActive : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OtherDialoguesActive> type);
    // The full-time and the half-time dialog, from the scene.
    eng::Ref<eng::GameObject> matchCompleted;
    eng::Ref<eng::GameObject> halfCompleted;
    // Set, for the rest of the scene, once either dialog is gone.
    bool isOtherDialogueActive = false;

protected:
    void OnFrame() override;
};

}  // namespace game
