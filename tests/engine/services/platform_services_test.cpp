// The consent module, the store's update service and the reminders: what each decides, what it
// keeps between runs, and its screens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdSimulation.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"
#include "engine/services/UpdateService.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

// A headless engine without the game; a preference file in a fresh folder when asked for.
struct ServiceRun {
    test::Harness h;
    // There is no reset here, unlike in the ad tests: callers set a profile or an update setting
    // before building the run, and those must survive. Tests therefore reset the services
    // themselves first.
    explicit ServiceRun(const std::string& prefsPath = {}) : h(Options(prefsPath)) {
        eng::Services::SetAutoRespond(false);
        eng::AdNetwork::SetRaiseEventsOnMainThread(true);
        h.BuildScene("Empty", [](eng::World& w) { w.CreateObject("Ground"); });
    }
    // Two runs over the same folder act as two starts of the app: what was in memory goes here,
    // and only the files remain.
    ~ServiceRun() { eng::Services::Reset(); }
    static test::HarnessOptions Options(const std::string& prefsPath) {
        test::HarnessOptions o;
        o.game = false;
        o.prefsPath = prefsPath;
        return o;
    }
};

struct Folder {
    // The process id keeps test processes that run side by side apart. Within one process the path
    // is the same each time, so only one `Folder` may exist at once.
    fs::path path = fs::path(testing::TempDir()) / ("kickabout-services-" + std::to_string(::getpid()));
    Folder() {
        // Clears what an interrupted process with the same id may have left, so a test never
        // starts with old files.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    // Only the path is made, not the file. The services put their own files, such as consent.json,
    // into the same folder.
    std::string Prefs() const { return (path / "prefs.json").string(); }
};

eng::ConsentRequest Request(eng::DebugGeography geography, bool onThisDevice = true, bool underAge = false) {
    eng::ConsentRequest r;
    r.tagForUnderAgeOfConsent = underAge;
    r.debugSettings.geography = geography;
    // The debug geography counts only if this device's id is in the list. Leaving it out makes a
    // request as another device would send it.
    if (onThisDevice) r.debugSettings.testDeviceHashedIds = {eng::AdNetwork::ThisDeviceHashedId()};
    return r;
}

// Updates the consent information and returns what the update answered.
std::optional<eng::ConsentFormError> Update(ServiceRun& run, const eng::ConsentRequest& request) {
    // An empty value means success, so the answer starts as an error. If the callback never comes,
    // the caller sees a failure and not a false success.
    std::optional<eng::ConsentFormError> answer{eng::ConsentFormError{-1, "no answer"}};
    eng::AdConsent::Update(request, [&](std::optional<eng::ConsentFormError> e) { answer = e; });
    // Half a second is enough for the answer, which has to arrive before this method returns
    // because the callback writes to its local.
    run.h.StepSeconds(0.5);
    return answer;
}

}  // namespace

TEST(Consent, TheDebugGeographyDecidesOnlyOnATestDevice) {
    struct Case {
        const char* name;
        eng::ConsentRequest request;
        bool regionInside;
        eng::ConsentStatus status;
        eng::PrivacyOptionsRequirement privacy;
    };
    using G = eng::DebugGeography;
    using S = eng::ConsentStatus;
    using P = eng::PrivacyOptionsRequirement;
    // On a test device the debug setting outweighs the real region, in both directions. With it
    // disabled, or on another device, the region decides. An under-age request needs no consent
    // even inside the area.
    const Case cases[] = {
        {"debug inside, test device", Request(G::EuropeanEconomicArea), false, S::Required, P::Required},
        {"debug inside, another device", Request(G::EuropeanEconomicArea, false), false, S::NotRequired,
         P::NotRequired},
        {"debug outside, region inside", Request(G::OutsideEuropeanEconomicArea), true, S::NotRequired, P::NotRequired},
        {"no debug, region inside", Request(G::Disabled), true, S::Required, P::Required},
        {"under age", Request(G::EuropeanEconomicArea, true, true), false, S::NotRequired, P::NotRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Services::Reset();
        // The profile goes in after the reset and before the run, whose constructor leaves it
        // alone.
        eng::AdSimulation::SetProfile(eng::AdProfile{.insideEea = c.regionInside});
        ServiceRun run;
        // Until the first update the status is unknown, whatever the region.
        EXPECT_EQ(eng::AdConsent::Status(), S::Unknown);
        EXPECT_FALSE(Update(run, c.request).has_value());
        EXPECT_EQ(eng::AdConsent::Status(), c.status);
        EXPECT_EQ(eng::AdConsent::PrivacyOptionsRequirementStatus(), c.privacy);
    }
}

TEST(Consent, TheFormAsksOnceItsAnswerIsKeptBesideThePreferencesAndResetForgetsIt) {
    Folder folder;
    eng::Services::Reset();
    {
        ServiceRun first(folder.Prefs());
        ASSERT_FALSE(Update(first, Request(eng::DebugGeography::EuropeanEconomicArea)));
        bool dismissed = false;
        eng::AdConsent::LoadAndShowFormIfRequired([&](std::optional<eng::ConsentFormError> e) { dismissed = !e; });
        first.h.Step();
        EXPECT_TRUE(eng::AdConsent::FormShowing());
        EXPECT_NE(first.h.World().Find("ConsentForm"), nullptr);
        EXPECT_FALSE(eng::AdConsent::CanRequestAds());
        // `false` declines. The status still becomes obtained, since it says that the player has
        // answered, not that they agreed; the choice itself is read with `StoredChoice`.
        ASSERT_TRUE(eng::AdConsent::Answer(false));
        first.h.Step();
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Obtained);
        EXPECT_TRUE(fs::exists(folder.path / "consent.json"));
    }
    // The first run is gone and memory is cleared, so the answer found below can only have come
    // from consent.json.
    eng::Services::Reset();
    {
        ServiceRun second(folder.Prefs());
        // The stored answer does not replace the update: each run asks for one before it looks at
        // the status.
        ASSERT_FALSE(Update(second, Request(eng::DebugGeography::EuropeanEconomicArea)));
        EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Obtained);
        EXPECT_EQ(eng::AdConsent::StoredChoice(), std::optional<bool>(false));
        bool dismissed = false;
        // With an answer already stored no form appears, yet the callback still comes without an
        // error, so the game can go on the same way in both cases.
        eng::AdConsent::LoadAndShowFormIfRequired([&](std::optional<eng::ConsentFormError> e) { dismissed = !e; });
        second.h.Step();
        EXPECT_TRUE(dismissed) << "no form was needed";
        EXPECT_FALSE(eng::AdConsent::FormShowing());

        // Forgetting covers both the status in memory and the file. The next update therefore asks
        // for consent again.
        eng::AdConsent::Reset();
        EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Unknown);
        EXPECT_FALSE(fs::exists(folder.path / "consent.json"));
        ASSERT_FALSE(Update(second, Request(eng::DebugGeography::EuropeanEconomicArea)));
        EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Required);
    }
}

TEST(Consent, WhereNoOneCanAnswerTheSimulationDeclinesForThisRunOnly) {
    Folder folder;
    eng::Services::Reset();
    ServiceRun run(folder.Prefs());
    // This has to follow the constructor, which turns automatic answers off.
    eng::Services::SetAutoRespond(true);
    ASSERT_FALSE(Update(run, Request(eng::DebugGeography::EuropeanEconomicArea)));
    // A null callback is accepted; the form still shows and closes.
    eng::AdConsent::LoadAndShowFormIfRequired(nullptr);
    run.h.Step();
    ASSERT_TRUE(eng::AdConsent::FormShowing());
    EXPECT_TRUE(run.h.StepUntil([] { return !eng::AdConsent::FormShowing(); }, 1));
    // The declined choice holds for the rest of this run, but without a file the next start asks
    // again.
    EXPECT_EQ(eng::AdConsent::StoredChoice(), std::optional<bool>(false));
    EXPECT_FALSE(fs::exists(folder.path / "consent.json")) << "nothing is kept that the player did not choose";
}

TEST(Consent, AskingForTheFormBeforeAnUpdateOrOfflineGivesAnError) {
    eng::Services::Reset();
    {
        // No update is made in this block, so asking for the form fails with code 1.
        ServiceRun run;
        std::optional<eng::ConsentFormError> error;
        eng::AdConsent::LoadAndShowFormIfRequired([&](std::optional<eng::ConsentFormError> e) { error = e; });
        run.h.Step();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, 1);
    }
    // Set after the block has ended, because the destructor of the run inside it resets the
    // services.
    eng::AdSimulation::SetProfile(eng::AdProfile{.offline = true});
    ServiceRun run;
    const auto error = Update(run, Request(eng::DebugGeography::EuropeanEconomicArea));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 2);
    // A failed update leaves the status unknown and does not guess one.
    EXPECT_EQ(eng::AdConsent::Status(), eng::ConsentStatus::Unknown);
}

TEST(UpdateService, AnswersBySettingAndRunsTheImmediateFlowOnlyWhenAnUpdateIsOut) {
    struct Case {
        const char* setting;
        bool infoOk;
        eng::UpdateAvailability availability;
        bool flow;
    };
    using A = eng::UpdateAvailability;
    // Only "available" opens the flow; an update already in progress does not start a second one.
    // "error" fails the request for information itself, so its last two columns are not reached as
    // checks.
    const Case cases[] = {
        {"none", true, A::UpdateNotAvailable, false},
        {"available", true, A::UpdateAvailable, true},
        {"in-progress", true, A::DeveloperTriggeredUpdateInProgress, false},
        {"unknown", true, A::Unknown, false},
        {"error", false, A::Unknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        eng::Services::Reset();
        // This comes before the run is built and stays in force, since the constructor resets
        // nothing.
        ASSERT_TRUE(eng::UpdateSimulation::SetAvailability(c.setting));
        ServiceRun run;
        eng::UpdateClient client;
        auto info = client.GetAppUpdateInfo();
        // The operation starts unfinished and completes only as frames are stepped, so callers
        // have to wait for `IsDone` before they read the result.
        EXPECT_FALSE(info->IsDone());
        run.h.StepSeconds(0.6);
        ASSERT_TRUE(info->IsDone());
        EXPECT_EQ(info->IsSuccessful(), c.infoOk);
        // There is no result to read after a failure, and so nothing to start an update with.
        if (!c.infoOk) continue;
        EXPECT_EQ(info->GetResult().availability, c.availability);
        auto start = client.StartUpdate(info->GetResult(), eng::AppUpdateOptions::ImmediateAppUpdateOptions(false));
        run.h.Step();
        EXPECT_EQ(eng::UpdateSimulation::FlowShowing(), c.flow);
        EXPECT_EQ(start->IsDone(), !c.flow) << "refused at once when there is nothing to install";
        if (c.flow) {
            EXPECT_NE(run.h.World().Find("UpdateFlow"), nullptr);
            eng::UpdateSimulation::Answer(true);
            // Accepting is not the end: the installation takes its time, and 3.1 seconds carry it
            // past completion.
            run.h.StepSeconds(3.1);
            EXPECT_TRUE(start->IsSuccessful());
            EXPECT_EQ(eng::UpdateSimulation::Availability(), "none") << "installed: nothing newer any more";
        }
    }
    EXPECT_FALSE(eng::UpdateSimulation::SetAvailability("maybe"));
}

TEST(Reminders, LiveInAFileBesideThePreferencesSoTheyOutliveTheApp) {
    Folder folder;
    eng::Services::Reset();
    // A fixed moment, 365 x 54 = 19710 days into the clock's count, makes the due times
    // independent of the real date.
    const auto now = eng::LocalClock::TimePoint(std::chrono::hours(24 * 365 * 54));
    eng::LocalClock::Set(now);
    {
        ServiceRun first(folder.Prefs());
        eng::Notification n;
        n.id = 7;
        n.title = "Kickabout";
        n.message = " come back";
        n.smallIcon = eng::NotificationIcon::Star;
        n.smallIconColor = {0, 0.5f, 0, 1};
        // The later reminder is scheduled first, id 7 in two hours and then id 8 in one. Finding 8
        // at the front therefore proves sorting by time and not by order of entry or by id.
        eng::NotificationService::Schedule(n, std::chrono::hours(2));
        n.id = 8;
        eng::NotificationService::Schedule(n, std::chrono::hours(1));
    }
    eng::Services::Reset();
    {
        ServiceRun second(folder.Prefs());
        auto pending = eng::NotificationService::Pending();
        ASSERT_EQ(pending.size(), 2u);
        EXPECT_EQ(pending[0].notification.id, 8) << "soonest first";
        EXPECT_EQ(pending[1].notification.smallIcon, eng::NotificationIcon::Star);
        EXPECT_EQ(pending[1].notification.smallIconColor, (eng::Color{0, 0.5f, 0, 1}));
        // After 90 minutes the one-hour reminder is past and the two-hour one is still ahead,
        // which leaves one.
        eng::LocalClock::Set(now + std::chrono::minutes(90));
        EXPECT_EQ(eng::NotificationService::Pending().size(), 1u) << "the one-hour reminder has fired meanwhile";
        eng::NotificationService::CancelAll();
        EXPECT_TRUE(eng::NotificationService::Pending().empty());
    }
    // The clock is shared by all tests in the process, so the fixed time is lifted again.
    eng::LocalClock::Set(std::nullopt);
}

TEST(Reminders, AnUnreadableFileIsReportedOnceAndReadsAsNoReminders) {
    Folder folder;
    eng::Services::Reset();
    ServiceRun run(folder.Prefs());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // `Pending` reads it.
    std::ofstream(folder.path / "notifications.json") << "{ not json";
    EXPECT_TRUE(eng::NotificationService::Pending().empty());
    ASSERT_EQ(run.h.Errors().size(), 1u);
    EXPECT_NE(run.h.Errors()[0].find("notifications.json"), std::string::npos);
}

// A hand-edited reminders file with a number its field cannot hold is refused like any other
// unreadable file, never converted out of range.
TEST(Reminders, NumbersOutOfRangeAreRefusedNotConverted) {
    const std::string good = R"({"id": 7, "fireAt": 1800000000, "title": "t", "message": "m", "ticker": "k",
        "sound": true, "vibration": false, "light": false, "smallIcon": "star",
        "smallIconColor": [0, 0.5, 0, 1], "largeIcon": ""})";
    // The left side must occur in `good` exactly as written, or `replace` would throw. Among the
    // values, 4294967296 is 2^32, one more than 32 bits can hold, and 9223372036854775807 is the
    // largest signed 64-bit number, which fits an integer but is still refused as a time.
    const std::pair<std::string, std::string> edits[] = {
        {"\"id\": 7", "\"id\": 1e300"},
        {"\"id\": 7", "\"id\": 4294967296"},
        {"\"fireAt\": 1800000000", "\"fireAt\": 9223372036854775807"},
        {"\"fireAt\": 1800000000", "\"fireAt\": -5"},
        {"[0, 0.5, 0, 1]", "[0, 1e300, 0, 1]"},
    };
    for (const auto& [from, to] : edits) {
        SCOPED_TRACE(to);
        std::string item = good;
        item.replace(item.find(from), from.size(), to);
        // Declared before the run, the folder is destroyed after it, so its files last as long as
        // the services may use them.
        Folder folder;
        eng::Services::Reset();
        ServiceRun run(folder.Prefs());
        std::ofstream(folder.path / "notifications.json") << R"({"version": 1, "pending": [)" << item << "]}";
        EXPECT_TRUE(eng::NotificationService::Pending().empty());
        // One bad number refuses the file with a single error, the same outcome as for text that
        // is not JSON.
        EXPECT_EQ(run.h.Errors().size(), 1u);
    }
    // The unedited entry reads back, so the table tests the numbers and nothing else.
    Folder folder;
    eng::Services::Reset();
    ServiceRun run(folder.Prefs());
    std::ofstream(folder.path / "notifications.json") << R"({"version": 1, "pending": [)" << good << "]}";
    // The clock has to stand before the entry's `fireAt`: 1700000000 is earlier than 1800000000,
    // so the reminder is still pending. Under the real clock the test would fail once that time
    // had passed.
    eng::LocalClock::Set(eng::LocalClock::TimePoint(std::chrono::seconds(1700000000)));
    EXPECT_EQ(eng::NotificationService::Pending().size(), 1u);
    eng::LocalClock::Set(std::nullopt);
}
