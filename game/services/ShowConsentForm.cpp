// The privacy-options button.
#include "game/services/ShowConsentForm.h"

#include "engine/core/Log.h"
#include "engine/services/AdConsent.h"

void ShowConsentForm::OnFirstFrame() {
    if (eng::UIButton* button = _privacyButton.Get()) {
        const eng::Ref<ShowConsentForm> self(this);
        button->onPress.AddListener([self] {
            if (ShowConsentForm* form = self.Get()) form->ShowPrivacyOptionsForm();
        });
    }
}

void ShowConsentForm::ShowPrivacyOptionsForm() {
    eng::Log::Write("Showing privacy options form.");
    const eng::Ref<ShowConsentForm> self(this);
    eng::AdConsent::LoadAndShowFormIfRequired([self](std::optional<eng::ConsentFormError> error) {
        if (error) eng::Log::Error("Error showing privacy options form with error: " + error->message);
        ShowConsentForm* form = self.Get();
        if (!form) return;
        if (eng::UIButton* button = form->_privacyButton.Get())
            button->interactable = eng::AdConsent::PrivacyOptionsRequirementStatus() == eng::PrivacyOptionsRequirement::Required;
    });
}
