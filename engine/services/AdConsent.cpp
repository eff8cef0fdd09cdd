// The simulated consent module: the update, the form as a dialog, and the kept answer.
#include "engine/services/AdConsent.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/ServiceRuntime.h"
#include "engine/services/Services.h"

namespace eng {

namespace {

constexpr double kUpdateSeconds = 0.3;
// The simulation answers for a player who cannot (headless runs) after this long.
constexpr double kAutoAnswerSeconds = 0.5;
constexpr const char* kFileName = "consent.json";

struct PendingUpdate {
    double dueAt = 0;
    ConsentRequest request;
    AdConsent::Done done;
};

struct Form {
    AdConsent::Done dismissed;
    double shownAt = 0;
    bool modal = false;
    Ref<GameObject> root;
};

struct ConsentState {
    std::mutex mutex;
    ConsentStatus status = ConsentStatus::Unknown;
    PrivacyOptionsRequirement privacy = PrivacyOptionsRequirement::Unknown;
    // The kept answer; read from the file the first time it is needed.
    std::optional<bool> choice;
    bool fileRead = false;
    std::vector<PendingUpdate> updates;
    std::optional<Form> form;
    services::ServiceFile file{kFileName};
};

ConsentState& C() {
    static ConsentState c;
    return c;
}

void ReadChoiceLocked(ConsentState& c) {
    if (c.fileRead) return;
    c.fileRead = true;
    const std::string path = c.file.Path();
    if (path.empty()) return;
    const std::optional<std::string> text = c.file.Read(path);
    if (!text) return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object() && json.contains("consent") && json["consent"].is_boolean()) {
        c.choice = json["consent"].get<bool>();
    } else {
        Log::Error(path + ": expected {\"consent\": true or false}; the consent question will be asked again");
    }
}

void WriteChoice(ConsentState& c, std::optional<bool> choice) {
    const std::string path = c.file.Path();
    if (path.empty()) return;
    if (!choice) {
        c.file.Remove(path);
        return;
    }
    nlohmann::json json;
    json["consent"] = *choice;
    c.file.Write(path, json.dump(2) + "\n");
}

bool OnMainThread() { return AdNetwork::RaisesEventsOnMainThread(); }

void BuildForm(Form& form) {
    GameObject* root = services::MakeRoot("ConsentForm");
    if (!root) return;
    const int layer = services::DialogLayer;
    const Color dark{0.1f, 0.1f, 0.14f, 1};
    services::AddBlocker(*root, layer, {0, 0, 0, 0.75f});
    // The form wants an answer from its buttons: the back key does nothing here.
    root->AddComponent<UIModal>().layer = layer;
    services::AddPanel(*root, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 420}}, {1, 1, 1, 1}, layer + 1);
    services::AddLabel(*root, "Title", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -145}, {840, 70}}, "Your privacy", 48,
                       layer + 2, true, dark);
    services::AddLabel(*root, "Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -25}, {820, 130}},
                       "Kickabout and its advertising partners would like to use data from this device to show you "
                       "personalised ads. You can change your choice later in the settings.",
                       28, layer + 2, false, dark, TextAlign::UpperCenter);
    services::AddButton(*root, "Consent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {190, 130}, {340, 80}}, "Consent",
                        {0.25f, 0.6f, 1, 1}, layer + 3, [] { AdConsent::Answer(true); });
    services::AddButton(*root, "DoNotConsent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {-190, 130}, {340, 80}}, "Do not consent",
                        {0.85f, 0.87f, 0.9f, 1}, layer + 3, [] { AdConsent::Answer(false); });
    form.root = root;
}

// The form goes with `consent` as its answer; `keep` writes the answer to the file too.
bool Dismiss(bool consent, bool keep) {
    ConsentState& c = C();
    std::optional<Form> form;
    {
        std::lock_guard lock(c.mutex);
        if (!c.form) return false;
        form = std::move(c.form);
        c.form.reset();
        c.choice = consent;
        c.fileRead = true;
        c.status = ConsentStatus::Obtained;
        if (keep) WriteChoice(c, consent);
    }
    services::Destroy(form->root.Get());
    if (form->modal) services::EndModal();
    services::Raise(OnMainThread(), [dismissed = std::move(form->dismissed)] {
        if (dismissed) dismissed(std::nullopt);
    });
    return true;
}

}  // namespace

std::string ConsentFormError::ToString() const {
    return "{ Code: " + std::to_string(code) + ", Message: \"" + message + "\" }";
}

void AdConsent::Update(const ConsentRequest& request, Done done) {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    c.updates.push_back({Services::Now() + kUpdateSeconds, request, std::move(done)});
}

void AdConsent::LoadAndShowFormIfRequired(Done dismissed) {
    ConsentState& c = C();
    std::optional<ConsentFormError> error;
    {
        std::lock_guard lock(c.mutex);
        if (c.status == ConsentStatus::Required && !c.form) {
            Form form;
            form.dismissed = std::move(dismissed);
            form.shownAt = Services::Now();
            c.form = std::move(form);
            return;
        }
        if (c.status == ConsentStatus::Unknown)
            error =
                ConsentFormError{1, "The consent information is not up to date: update it before asking for the form."};
        else if (c.status == ConsentStatus::Required)
            error = ConsentFormError{2, "The consent form is already on screen."};
    }
    services::Raise(OnMainThread(), [dismissed = std::move(dismissed), error] {
        if (dismissed) dismissed(error);
    });
}

void AdConsent::ShowPrivacyOptionsForm(Done dismissed) {
    ConsentState& c = C();
    std::optional<ConsentFormError> error;
    {
        std::lock_guard lock(c.mutex);
        if (c.form) error = ConsentFormError{2, "The consent form is already on screen."};
        else if (c.privacy != PrivacyOptionsRequirement::Required)
            error = ConsentFormError{3, "Privacy options are not required here."};
        else {
            Form form;
            form.dismissed = std::move(dismissed);
            form.shownAt = Services::Now();
            c.form = std::move(form);
            return;
        }
    }
    services::Raise(OnMainThread(), [dismissed = std::move(dismissed), error] {
        if (dismissed) dismissed(error);
    });
}

void AdConsent::Reset() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    c.status = ConsentStatus::Unknown;
    c.privacy = PrivacyOptionsRequirement::Unknown;
    c.choice.reset();
    c.fileRead = true;
    WriteChoice(c, std::nullopt);
}

ConsentStatus AdConsent::Status() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    return c.status;
}

PrivacyOptionsRequirement AdConsent::PrivacyOptionsRequirementStatus() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    return c.privacy;
}

bool AdConsent::CanRequestAds() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    return c.status == ConsentStatus::Obtained || c.status == ConsentStatus::NotRequired;
}

bool AdConsent::FormShowing() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    return c.form.has_value();
}

bool AdConsent::Answer(bool consent) { return Dismiss(consent, true); }

std::optional<bool> AdConsent::StoredChoice() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    ReadChoiceLocked(c);
    return c.choice;
}

namespace services {

void ConsentTick(double now) {
    ConsentState& c = C();
    std::vector<std::function<void()>> answers;
    bool autoAnswer = false;
    {
        std::lock_guard lock(c.mutex);
        const AdProfile profile = AdSimulation::Profile();
        for (auto it = c.updates.begin(); it != c.updates.end();) {
            if (it->dueAt > now) {
                ++it;
                continue;
            }
            std::optional<ConsentFormError> error;
            if (profile.offline) {
                error = ConsentFormError{2, "Network error: the consent information could not be updated."};
            } else {
                ReadChoiceLocked(c);
                const ConsentDebugSettings& debug = it->request.debugSettings;
                const auto& ids = debug.testDeviceHashedIds;
                const bool testDevice = std::find(ids.begin(), ids.end(), AdNetwork::ThisDeviceHashedId()) != ids.end();
                bool inside = profile.insideEea;
                if (testDevice && debug.geography != DebugGeography::Disabled)
                    inside = debug.geography == DebugGeography::EuropeanEconomicArea;
                if (it->request.tagForUnderAgeOfConsent || !inside) {
                    c.status = ConsentStatus::NotRequired;
                } else {
                    c.status = c.choice ? ConsentStatus::Obtained : ConsentStatus::Required;
                }
                c.privacy = inside && !it->request.tagForUnderAgeOfConsent ? PrivacyOptionsRequirement::Required
                                                                           : PrivacyOptionsRequirement::NotRequired;
            }
            answers.push_back([done = std::move(it->done), error] {
                if (done) done(error);
            });
            it = c.updates.erase(it);
        }
        autoAnswer = c.form && now - c.form->shownAt >= kAutoAnswerSeconds && Services::AutoRespond();
    }
    for (auto& a : answers) Raise(OnMainThread(), std::move(a));
    // No one could have answered for the player: the safe answer, and only for this run.
    if (autoAnswer) Dismiss(false, false);
}

void ConsentLayout() {
    ConsentState& c = C();
    std::lock_guard lock(c.mutex);
    if (!c.form || !EngineContext::CurrentOrNull()) return;
    if (!c.form->root) BuildForm(*c.form);
    if (!c.form->modal) {
        BeginModal();
        c.form->modal = true;
    }
}

void ConsentReset() {
    ConsentState& c = C();
    std::optional<Form> form;
    {
        std::lock_guard lock(c.mutex);
        form = std::move(c.form);
        c.form.reset();
        c.updates.clear();
        c.status = ConsentStatus::Unknown;
        c.privacy = PrivacyOptionsRequirement::Unknown;
        c.choice.reset();
        c.fileRead = false;
        c.file.Forget();
    }
    if (form) Destroy(form->root.Get());
}

}  // namespace services
}  // namespace eng
