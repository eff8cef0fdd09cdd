// The consent module of the ads network: whether this user must be asked for consent, the form
// that asks (drawn as a dialog over the game), the answer kept between runs, and its reset.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class DebugGeography { Disabled, EuropeanEconomicArea, OutsideEuropeanEconomicArea };

// Debug settings apply only on test devices: a list that holds AdNetwork::ThisDeviceHashedId().
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequest {
    // A user under the age of consent is never shown the form.
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct ConsentFormError {
    int code = 0;
    std::string message;
    std::string ToString() const;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

// Answers come the way the ads network raises its events (AdNetwork::SetRaiseEventsOnMainThread).
// The player's answer to the form is kept in a file beside the preference store, so a later run
// that updates the consent information finds it obtained and shows no form. Where the simulation
// answers for the player (Services::AutoRespond), it declines, and only for that run.
class AdConsent {
public:
    using Done = std::function<void(std::optional<ConsentFormError>)>;

    // Works out, after a short while, whether consent is required here (inside the European
    // Economic Area, by the debug geography on a test device or else by the device's region).
    // Offline, it fails.
    static void Update(const ConsentRequest& request, Done done);
    // Shows the form if consent is required; `dismissed` is called once the user has answered, or
    // at once when no form was needed. Before a successful update it answers with an error.
    static void LoadAndShowFormIfRequired(Done dismissed);
    // Shows the form again for a player who has already answered, so they can change their
    // choice; only where privacy options are required (an error otherwise, or while a form shows).
    // The new answer replaces the kept one.
    static void ShowPrivacyOptionsForm(Done dismissed);
    // Forgets the kept answer (in memory and in its file); the next update starts afresh.
    static void Reset();

    static ConsentStatus Status();
    static PrivacyOptionsRequirement PrivacyOptionsRequirementStatus();
    static bool CanRequestAds();

    // --- What the player sees and does. ---
    static bool FormShowing();
    // Presses "Consent" (true) or "Do not consent" (false) on the form; false when none is up.
    static bool Answer(bool consent);
    // The kept answer, if any.
    static std::optional<bool> StoredChoice();
};

}  // namespace eng
