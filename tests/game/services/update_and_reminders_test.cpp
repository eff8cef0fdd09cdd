// The update check, once per run, over the simulated store; and the reminders a run schedules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"
#include "engine/services/UpdateService.h"
#include "game/core/SavedKeys.h"
#include "game/services/InAppUpdate.h"
#include "game/services/Notifynow.h"
#include "support/Harness.h"

using namespace game;

namespace {

// Builds a scene holding one InAppUpdate over the simulated store and steps its first frame. The
// services are reset both on construction and on destruction, so each scene object starts with its
// counts at zero and leaves nothing behind for a later test.
struct UpdateScene {
    test::Harness h;
    eng::UIText* label = nullptr;
    InAppUpdate* update = nullptr;

    explicit UpdateScene(const char* availability, bool withLabel = true) {
        eng::Services::Reset();
        // The flow has to stay on screen until a test calls Answer, so the store must not respond
        // by itself.
        eng::Services::SetAutoRespond(false);
        eng::UpdateSimulation::SetAvailability(availability);
        // The flag is static and outlives a scene. Left set by an earlier case, it would suppress
        // the automatic check and the request count would stay at zero.
        InAppUpdate::updateChecked = false;
        Open("Menu", withLabel);
    }
    ~UpdateScene() { eng::Services::Reset(); }

    // Can be called again on the same harness to load a second scene: label and update then point
    // at the new objects, while updateChecked and the service counts carry over.
    void Open(const std::string& scene, bool withLabel = true) {
        h.BuildScene(scene, [&](eng::World& w) {
            eng::GameObject& o = w.CreateObject("Update");
            label = withLabel ? &w.CreateObject("Status", &o).AddComponent<eng::UIText>() : nullptr;
            update = &o.AddComponent<InAppUpdate>();
            update->inAppStatus = label;
        });
        h.Step();
    }
};

}  // namespace

TEST(InAppUpdateCheck, WritesTheResultAfterTwoSecondsAndAlwaysAsksForTheImmediateFlow) {
    struct Case {
        const char* availability;
        const char* label;
        bool flowShown;
    };
    // An update already in progress is treated like no update: same label, no flow. The start
    // count below is still 1 for all three rows.
    const Case cases[] = {
        {"none", "No Update Available", false},
        {"available", "UpdateAvailable", true},
        {"in-progress", "No Update Available", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.availability);
        UpdateScene s(c.availability);
        // Together with the frame stepped by Open this stays just under 2 s, so no request may be
        // out yet. The 0.8 s that follows passes the mark and leaves time for the answer to
        // arrive.
        s.h.StepSeconds(1.9);
        EXPECT_EQ(eng::UpdateSimulation::InfoRequests(), 0);
        s.h.StepSeconds(0.8);
        EXPECT_EQ(s.label->text, c.label);
        s.h.Step(2);
        EXPECT_EQ(eng::UpdateSimulation::UpdatesStarted(), 1) << "asked even when there is nothing newer, and refused";
        EXPECT_EQ(eng::UpdateSimulation::FlowShowing(), c.flowShown);
    }
}

TEST(InAppUpdateCheck, TheFlowInstallsWhenAcceptedAndEndsQuietlyWhenDeclined) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        UpdateScene s("available");
        ASSERT_TRUE(s.h.StepUntil([] { return eng::UpdateSimulation::FlowShowing(); }, 4));
        s.h.Step();
        EXPECT_EQ(s.h.Engine().GetClock().Scale(), 0) << "the flow takes over the screen";
        ASSERT_TRUE(eng::UpdateSimulation::Answer(accept));
        // Both answers must end alike, with the flow gone and the clock back at scale 1; the
        // install count is what tells them apart.
        s.h.StepSeconds(3.5);
        EXPECT_FALSE(eng::UpdateSimulation::FlowShowing());
        EXPECT_EQ(eng::UpdateSimulation::UpdatesInstalled(), accept ? 1 : 0);
        EXPECT_EQ(s.h.Engine().GetClock().Scale(), 1);
        EXPECT_TRUE(s.h.Errors().empty());
    }
}

TEST(InAppUpdateCheck, RunsOncePerRunWhateverTheSceneLoadsButCheckUpdateAlwaysChecks) {
    UpdateScene s("none");
    s.h.StepSeconds(3);
    ASSERT_EQ(eng::UpdateSimulation::InfoRequests(), 1);
    // Uses Open instead of a second UpdateScene, whose constructor would clear updateChecked and
    // the request count this test compares.
    s.Open("MenuAgain");
    EXPECT_TRUE(s.update->appUpdateManager) << "a new component still makes its own client";
    EXPECT_EQ(InAppUpdate::instance.Get(), s.update);
    s.h.StepSeconds(3);
    EXPECT_EQ(eng::UpdateSimulation::InfoRequests(), 1);
    // A direct call bypasses the once-per-run flag, taking the count from 1 to 2.
    s.update->CheckUpdate();
    s.h.StepSeconds(3);
    EXPECT_EQ(eng::UpdateSimulation::InfoRequests(), 2);
}

TEST(InAppUpdateCheck, WithoutALabelOrWithAFailedRequestNothingIsWritten) {
    {
        // The inner scope destroys this scene, resetting the services, before the next one sets
        // its own availability.
        UpdateScene s("available", false);
        s.h.StepSeconds(3);
        EXPECT_TRUE(eng::UpdateSimulation::FlowShowing()) << "the check runs the same without a label";
    }
    UpdateScene s("error");
    s.h.StepSeconds(3);
    EXPECT_EQ(s.label->text, "");
    // A failed request stops before the flow is asked for, unlike "none", where an update is still
    // started and refused.
    EXPECT_EQ(eng::UpdateSimulation::UpdatesStarted(), 0);
}

namespace {

// One launch of the game. It does not reset the services itself: the tests do that first, and
// launches given the same prefsPath share what was saved there.
struct ReminderRun {
    test::Harness h;
    explicit ReminderRun(const std::string& prefsPath = {}) : h(Options(prefsPath)) {}
    static test::HarnessOptions Options(const std::string& prefsPath) {
        test::HarnessOptions o;
        o.prefsPath = prefsPath;
        return o;
    }
    // Creates a Notifynow with `texts`, as its scene would.
    void Open(std::vector<std::string> texts) {
        // No frame is stepped here. Tests read the pending list straight afterwards, so scheduling
        // must be finished when BuildScene returns.
        h.BuildScene("Menu", [texts](eng::World& w) {
            auto& n = w.CreateObject("Reminders").AddComponent<Notifynow>();
            n.Allnotificaiontexts = texts;
        });
    }
};

std::chrono::hours HoursAhead(const eng::PendingNotification& p, eng::LocalClock::TimePoint from) {
    // The cast drops the fraction: a reminder 1 h 59 min ahead counts as 1.
    return std::chrono::duration_cast<std::chrono::hours>(p.fireAt - from);
}

// A fixed instant, 481,800 hours after the clock's epoch, so results do not depend on when the
// test runs.
const eng::LocalClock::TimePoint kNow = eng::LocalClock::TimePoint(std::chrono::hours(24 * 365 * 55));

}  // namespace

TEST(Reminders, AFreshInstallGetsEachTextAtItsOwnRowOfTheHourTable) {
    eng::Services::Reset();
    eng::LocalClock::Set(kNow);
    ReminderRun run;
    run.Open({"one", "two", "three"});
    const auto pending = eng::NotificationService::Pending();
    ASSERT_EQ(pending.size(), 3u);
    const int hours[] = {1, 24, 48};
    const char* messages[] = {" one", " two", " three"};
    for (size_t i = 0; i < pending.size(); ++i) {
        const eng::Notification& n = pending[i].notification;
        EXPECT_EQ(HoursAhead(pending[i], kNow).count(), hours[i]);
        EXPECT_EQ(n.message, messages[i]);
        EXPECT_EQ(n.title, "Kickabout");
        EXPECT_EQ(n.ticker, "Ticker");
        EXPECT_TRUE(n.sound && n.vibration && n.light);
        EXPECT_EQ(n.smallIcon, eng::NotificationIcon::Heart);
        EXPECT_EQ(n.smallIconColor, (eng::Color{0, 0.5f, 0, 1}));
        EXPECT_EQ(n.largeIcon, "app_icon");
        EXPECT_GE(n.id, 0);
        EXPECT_LT(n.id, 2147483647);
    }
    // Lifts the fixed time, which would otherwise carry over into later tests in the same process.
    eng::LocalClock::Set(std::nullopt);
}

TEST(Reminders, TheSavedIndexSaysWhereTheLadderStarts) {
    struct Case {
        int index;
        int texts;
        std::vector<int> hours;
    };
    // Text i goes with hour row i, starting at the saved index and ending when either runs out.
    // Index 3 with 5 texts leaves texts 3 and 4, at 72 and 96 hours. With 12 texts, index 9 still
    // gets the last row, 360, and index 10 gets nothing.
    const Case cases[] = {
        {0, 1, {1}}, {3, 5, {72, 96}}, {4, 4, {}}, {10, 12, {}}, {9, 12, {360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + ", " + std::to_string(c.texts) + " texts");
        eng::Services::Reset();
        eng::LocalClock::Set(kNow);
        ReminderRun run;
        // Must be set before Open, because the index is read while the scene is built.
        run.h.Prefs().SetInt(keys::NotificationTimerIndex, c.index);
        run.Open(std::vector<std::string>(static_cast<size_t>(c.texts), "come back"));
        std::vector<int> hours;
        for (const auto& p : eng::NotificationService::Pending())
            hours.push_back(static_cast<int>(HoursAhead(p, kNow).count()));
        EXPECT_EQ(hours, c.hours);
        // Old reminders are cancelled once even when nothing new follows, as with index 4 and 4
        // texts.
        EXPECT_EQ(eng::NotificationService::CancelCalls(), 1);
    }
    eng::LocalClock::Set(std::nullopt);
}

TEST(Reminders, StopnotificationKeepsAnEarlierRunsRemindersAndAnEmptyListCancelsThem) {
    // The process id keeps test processes running side by side out of each other's files.
    const std::string dir = testing::TempDir() + "kickabout-reminders-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string prefs = dir + "/prefs.json";
    eng::Services::Reset();
    {
        ReminderRun earlier(prefs);
        earlier.Open({"kick off"});
        ASSERT_EQ(eng::NotificationService::Pending().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(dir + "/notifications.json")) << "kept beside the preference store";
    }
    // Zeroes the call counts, so the checks below see this run's calls alone.
    eng::Services::Reset();
    {
        ReminderRun stopped(prefs);
        // The last run opens the same preferences and expects a cancel, so it depends on this flag
        // no longer being in force by then.
        stopped.h.Prefs().SetInt(keys::StopNotification, 1);
        stopped.Open({"a", "b"});
        EXPECT_EQ(eng::NotificationService::CancelCalls(), 0);
        EXPECT_EQ(eng::NotificationService::ScheduleCalls(), 0);
        ASSERT_EQ(eng::NotificationService::Pending().size(), 1u) << "the earlier run's reminder still fires";
        EXPECT_EQ(eng::NotificationService::Pending()[0].notification.message, " kick off");
    }
    eng::Services::Reset();
    {
        ReminderRun empty(prefs);
        empty.Open({});
        EXPECT_EQ(eng::NotificationService::CancelCalls(), 1);
        EXPECT_EQ(eng::NotificationService::ScheduleCalls(), 0);
        EXPECT_TRUE(eng::NotificationService::Pending().empty());
    }
    std::filesystem::remove_all(dir);
}
