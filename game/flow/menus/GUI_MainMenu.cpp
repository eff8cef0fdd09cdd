// The quit dialog's toggle.
#include "game/flow/menus/GUI_MainMenu.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "game/presentation/AudioManager.h"

namespace game {

// Starts the background music on the first frame, then toggles the quit dialog on each press of
// escape.
void GUI_MainMenu::OnFirstFrame() { AudioManager::PlayBackgroundMusic(); }

void GUI_MainMenu::OnFrame() {
    if (!eng::Input::GetKeyDown("escape")) return;
    eng::GameObject* dialog = quitDialog.Get();
    if (!dialog) return;
    dialog->SetActive(!dialog->ActiveInHierarchy());
    // Read again after the toggle, because an inactive parent keeps the dialog hidden even when it
    // is switched on.
    if (dialog->ActiveInHierarchy()) eng::AudioListener::SetVolume(0);
    else if (AudioManager::isMusicOn) eng::AudioListener::SetVolume(1);
}

void GUI_MainMenu::Describe(eng::TypeBuilder<GUI_MainMenu> type) {
    type.Field("quitDialog", &GUI_MainMenu::quitDialog);
}

}  // namespace game
