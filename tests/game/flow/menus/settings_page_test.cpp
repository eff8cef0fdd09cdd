// The settings page's privacy-options button: pressable exactly while the consent module says
// privacy options are required where the player is, and then it asks for the consent form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Interface.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using flowtest::Flow;

// The consent information as a start-up would leave it for a player inside or outside the
// European Economic Area (by the debug geography this device is a test device for).
void UpdateConsent(Flow& f, bool insideEea) {
    eng::ConsentRequest request;
    request.debugSettings.geography =
        insideEea ? eng::DebugGeography::EuropeanEconomicArea : eng::DebugGeography::OutsideEuropeanEconomicArea;
    request.debugSettings.testDeviceHashedIds = {eng::AdNetwork::ThisDeviceHashedId()};
    bool answered = false;
    eng::AdConsent::Update(request, [&](std::optional<eng::ConsentFormError>) { answered = true; });
    ASSERT_TRUE(f.h.StepUntil([&] { return answered; }, 5));
}

const eng::UIButton& PrivacyButton(Flow& f) { return *f.Find<eng::UIButton>("SettingsPage/Privacy"); }

TEST(SettingsPage, WherePrivacyOptionsAreRequiredThePrivacyButtonShowsTheConsentForm) {
    Flow f;
    f.Start("MainMenu");
    UpdateConsent(f, true);
    ASSERT_EQ(eng::AdConsent::PrivacyOptionsRequirementStatus(), eng::PrivacyOptionsRequirement::Required);
    f.Tap("Settings");
    ASSERT_NE(f.Find<eng::UIButton>("SettingsPage/Privacy"), nullptr);
    EXPECT_TRUE(PrivacyButton(f).interactable);

    f.Tap("SettingsPage/Privacy");
    EXPECT_TRUE(f.h.Logged("Showing privacy options form."));
    EXPECT_TRUE(eng::AdConsent::FormShowing()) << "no choice has been made yet, so the form asks for one";
    eng::AdConsent::Answer(true);
    f.h.Step(2);
    EXPECT_TRUE(PrivacyButton(f).interactable) << "still required after the answer";

    // The player changes their mind: the same button brings the form back, and the new answer is kept.
    f.Tap("SettingsPage/Privacy");
    ASSERT_TRUE(eng::AdConsent::FormShowing()) << "an answered player can change the choice";
    eng::AdConsent::Answer(false);
    f.h.Step(2);
    EXPECT_EQ(eng::AdConsent::StoredChoice(), std::optional<bool>(false));
    EXPECT_TRUE(PrivacyButton(f).interactable);
    EXPECT_TRUE(f.h.Errors().empty());
}

TEST(SettingsPage, WherePrivacyOptionsAreNotRequiredThePrivacyButtonIsGreyedOutUntilTheyAre) {
    Flow f;
    f.Start("MainMenu");
    UpdateConsent(f, false);
    f.Tap("Settings");
    const auto* face = f.Find<eng::UIImage>("SettingsPage/Privacy");
    ASSERT_NE(face, nullptr);
    const eng::Color greyed = face->color;
    EXPECT_FALSE(PrivacyButton(f).interactable);

    f.Tap("SettingsPage/Privacy");
    EXPECT_FALSE(f.h.Logged("Showing privacy options form.")) << "a press on a greyed-out button does nothing";
    EXPECT_FALSE(eng::AdConsent::FormShowing());

    // An answer of the consent module that comes while the page is open shows at once.
    UpdateConsent(f, true);
    EXPECT_TRUE(PrivacyButton(f).interactable);
    EXPECT_NE(face->color, greyed);
}

// The resolution button steps the 3D view's render scale down and back to full, shows it on its
// label and keeps it in the preferences for the next start.
TEST(SettingsPage, TheResolutionButtonStepsTheRenderScaleAndKeepsIt) {
    Flow f;
    f.Start("MainMenu");
    f.Tap("Settings");
    const auto* label = f.Find<eng::UIText>("SettingsPage/RenderScale/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "100%");
    for (const char* shown : {"85%", "70%", "50%", "100%"}) {
        f.Tap("SettingsPage/RenderScale");
        EXPECT_EQ(label->text, shown);
        EXPECT_EQ(std::to_string(eng::RenderScale::Percent()) + "%", shown);
        EXPECT_EQ(std::to_string(eng::Prefs::GetInt(eng::RenderScale::PrefKey)) + "%", shown);
    }
    // A scale set elsewhere (the command line) steps to the next lower one.
    eng::RenderScale::Set(0.6f);
    f.Tap("SettingsPage/RenderScale");
    EXPECT_EQ(label->text, "50%");
    EXPECT_TRUE(f.h.Errors().empty());
}

}  // namespace
