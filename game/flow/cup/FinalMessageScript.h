// The cup's end screen: ends the cup in the store and shows the saved end message.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"

namespace game {

class FinalMessageScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<FinalMessageScript> type);
    // Where the saved "message" is shown; the label keeps the scene's text when none is saved
    // (the screen opened directly).
    eng::Ref<eng::UIText> messageText;
    // Shown for a won cup only (the trophy); hidden when the saved "lost" is 1.
    eng::Ref<eng::GameObject> wonOnly;

protected:
    void OnFirstFrame() override;
};

}  // namespace game
