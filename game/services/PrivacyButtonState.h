// The settings page's privacy-options button: pressable exactly while the consent module says
// the player's region offers privacy options, and drawn greyed out otherwise.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Interface.h"

namespace game {

class PrivacyButtonState : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PrivacyButtonState> type);
    // Set in the scene. The face and the label may be absent; they take the greyed-out look.
    eng::Ref<eng::UIButton> button;
    eng::Ref<eng::UIImage> face;
    eng::Ref<eng::UIText> label;
    eng::Color disabledFace{0.3f, 0.33f, 0.37f, 1};
    eng::Color disabledLabel{1, 1, 1, 0.45f};

protected:
    // Takes the scene's colours as the pressable look.
    void OnFirstFrame() override;
    // Every frame, so an answer of the consent module that comes while the page is open shows at
    // once; the button's own form step sets the same state when its form is dismissed.
    void OnFrame() override;

private:
    void Apply();
    eng::Color enabledFace_;
    eng::Color enabledLabel_;
};

}  // namespace game
