// The privacy-options button.
#include "game/services/ShowConsentForm.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/AdConsent.h"

namespace game {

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
    auto dismissed = [self](std::optional<eng::ConsentFormError> error) {
        if (error) eng::Log::Error("Error showing privacy options form with error: " + error->message);
        ShowConsentForm* form = self.Get();
        if (!form) return;
        if (eng::UIButton* button = form->_privacyButton.Get())
            button->interactable =
                eng::AdConsent::PrivacyOptionsRequirementStatus() == eng::PrivacyOptionsRequirement::Required;
    };
    // A player who has not answered yet gets the consent form. One who has answered would get
    // nothing from that request, although the button is offered exactly to change the answer, so
    // they get the same form through the privacy-options request, which shows it whatever they chose.
    if (eng::AdConsent::Status() == eng::ConsentStatus::Obtained &&
        eng::AdConsent::PrivacyOptionsRequirementStatus() == eng::PrivacyOptionsRequirement::Required)
        eng::AdConsent::ShowPrivacyOptionsForm(std::move(dismissed));
    else eng::AdConsent::LoadAndShowFormIfRequired(std::move(dismissed));
}

void ShowConsentForm::Describe(eng::TypeBuilder<ShowConsentForm> type) {
    type.Field("_privacyButton", &ShowConsentForm::_privacyButton)
        .Operation("ShowPrivacyOptionsForm", &ShowConsentForm::ShowPrivacyOptionsForm);
}

}  // namespace game
