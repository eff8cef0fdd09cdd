// The dialog watcher.
#include "game/presentation/OtherDialoguesActive.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void OtherDialoguesActive::OnFrame() {
    // Only ever set: a dialog that is gone never comes back within the scene.
    if (!matchCompleted || !halfCompleted) isOtherDialogueActive = true;
}

void OtherDialoguesActive::Describe(eng::TypeBuilder<OtherDialoguesActive> type) {
    type.Field("matchCompleted", &OtherDialoguesActive::matchCompleted)
        .Field("halfCompleted", &OtherDialoguesActive::halfCompleted)
        .Field("isOtherDialogueActive", &OtherDialoguesActive::isOtherDialogueActive);
}

}  // namespace game
