// Keeping the privacy-options button in step with the consent module.
#include "game/services/PrivacyButtonState.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/services/AdConsent.h"

namespace game {

// Copies the scene's face and label colours before the first Apply, because Apply writes over
// those same colours and a later copy could pick up the greyed ones. From then on each frame asks
// the consent module again and rewrites the button, face and label from its answer.
void PrivacyButtonState::OnFirstFrame() {
    if (const eng::UIImage* f = face.Get()) enabledFace_ = f->color;
    if (const eng::UIText* l = label.Get()) enabledLabel_ = l->color;
    Apply();
}

void PrivacyButtonState::OnFrame() { Apply(); }

void PrivacyButtonState::Apply() {
    const bool offered = eng::AdConsent::PrivacyOptionsRequirementStatus() == eng::PrivacyOptionsRequirement::Required;
    // Each reference is tested on its own, so a missing button still leaves the face and label
    // coloured.
    if (eng::UIButton* b = button.Get()) b->interactable = offered;
    if (eng::UIImage* f = face.Get()) f->color = offered ? enabledFace_ : disabledFace;
    if (eng::UIText* l = label.Get()) l->color = offered ? enabledLabel_ : disabledLabel;
}

void PrivacyButtonState::Describe(eng::TypeBuilder<PrivacyButtonState> type) {
    type.Field("button", &PrivacyButtonState::button)
        .Field("face", &PrivacyButtonState::face)
        .Field("label", &PrivacyButtonState::label)
        .Field("disabledFace", &PrivacyButtonState::disabledFace)
        .Field("disabledLabel", &PrivacyButtonState::disabledLabel);
}

}  // namespace game
