// The main menu's back key: it opens and closes the quit dialog, muting the game while it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class GUI_MainMenu : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<GUI_MainMenu> type);
    eng::Ref<eng::GameObject> quitDialog;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
