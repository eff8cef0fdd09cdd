// A privacy-options button: shows the consent form again when the user's region requires it,
// and afterwards is pressable only while privacy options are required.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Interface.h"

namespace game {

class ShowConsentForm : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<ShowConsentForm> type);
    // Set in the scene; may be absent. Keeps the scene's interactable state until the first form
    // this component asked for has been dismissed.
    eng::Ref<eng::UIButton> _privacyButton;

    // Asks for the form without forgetting the answer first: it shows only if consent is
    // required again.
    void ShowPrivacyOptionsForm();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
