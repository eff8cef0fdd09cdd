// The dialog watcher.
#include "game/presentation/OtherDialoguesActive.h"

void OtherDialoguesActive::OnFrame() {
    // Only ever set: a dialog that is gone never comes back within the scene.
    if (!matchCompleted || !halfCompleted) isOtherDialogueActive = true;
}
