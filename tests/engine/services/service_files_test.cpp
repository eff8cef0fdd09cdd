// The files the consent module and the reminders keep beside the preference store: what they do
// with paths that are not plain files, what a killed write left, and how often a failing disk is
// reported.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/services/AdConsent.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"
#include "tests/engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::test::ReadOnlyFolder;
using eng::test::TempDir;

// A preference store bound to `prefsPath` and wired as the live one, so the services keep their
// files beside it; no engine runs. Each one is a fresh run of the services.
class ServiceRun {
public:
    explicit ServiceRun(const fs::path& prefsPath) {
        eng::Log::BeginCapture();
        eng::Log::ClearCaptured();
        eng::Services::Reset();
        store_.Open(prefsPath);
        eng::Prefs::Use(&store_);
    }
    ~ServiceRun() {
        eng::Services::Reset();
        eng::Prefs::Use(nullptr);
        eng::Log::EndCapture();
        eng::Log::ClearCaptured();
    }
    ServiceRun(const ServiceRun&) = delete;
    ServiceRun& operator=(const ServiceRun&) = delete;

    // Puts the consent form up and answers it, as a player would.
    bool AnswerConsent(bool consent) {
        eng::ConsentRequest request;
        request.debugSettings.geography = eng::DebugGeography::EuropeanEconomicArea;
        request.debugSettings.testDeviceHashedIds = {eng::AdNetwork::ThisDeviceHashedId()};
        eng::AdConsent::Update(request, nullptr);
        eng::Services::RunFrame(seconds_ += 1);
        eng::Services::RunFrame(seconds_ += 1);
        eng::AdConsent::LoadAndShowFormIfRequired(nullptr);
        return eng::AdConsent::Answer(consent);
    }

    const std::vector<std::string>& Errors() const { return eng::Log::CapturedErrors(); }

private:
    eng::PrefStore store_;
    double seconds_ = 0;
};

eng::Notification Reminder(int id) {
    eng::Notification n;
    n.id = id;
    n.title = "Kickabout";
    n.message = " come back";
    return n;
}

// What start-up does with the reminders: all cancelled, then one scheduled per text.
constexpr int kRemindersAtStart = 5;
void ScheduleAsAtStart() {
    eng::NotificationService::CancelAll();
    for (int i = 0; i < kRemindersAtStart; ++i)
        eng::NotificationService::Schedule(Reminder(i), std::chrono::hours(i + 1));
}

struct Fingerprint {
    mode_t mode = 0;
    std::string link;
    bool operator==(const Fingerprint&) const = default;
};
Fingerprint Take(const fs::path& path) {
    Fingerprint f;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) f.mode = st.st_mode;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) f.link = fs::read_symlink(path, ec).string();
    return f;
}

struct Obstacle {
    const char* name;
    // Puts something that is not a regular file at `path`.
    std::function<void(const fs::path& path)> make;
    const char* what;
};

TEST(ServiceFiles, APathThatIsNotARegularFileIsLeftAsItIsAndTheServiceKeepsItsStateInMemory) {
    const std::vector<Obstacle> cases = {
        // A FIFO would hang the first read of the file.
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "a folder"},
        {"a link to a FIFO",
         [](const fs::path& p) {
             ASSERT_EQ(::mkfifo((p.string() + "-pipe").c_str(), 0600), 0);
             fs::create_symlink(p.filename().string() + "-pipe", p);
         },
         "a FIFO"},
    };
    for (const Obstacle& obstacle : cases) {
        SCOPED_TRACE(obstacle.name);
        TempDir dir;
        const fs::path consentFile = dir / "consent.json";
        const fs::path remindersFile = dir / "notifications.json";
        obstacle.make(consentFile);
        obstacle.make(remindersFile);
        const Fingerprint consentBefore = Take(consentFile);
        const Fingerprint remindersBefore = Take(remindersFile);

        ServiceRun run(dir / "prefs.json");
        EXPECT_FALSE(eng::AdConsent::StoredChoice().has_value());
        ASSERT_TRUE(run.AnswerConsent(true));
        EXPECT_EQ(eng::AdConsent::StoredChoice(), std::optional<bool>(true)) << "kept in memory";
        eng::AdConsent::Reset();

        ScheduleAsAtStart();
        EXPECT_EQ(eng::NotificationService::Pending().size(), static_cast<size_t>(kRemindersAtStart))
            << "kept in memory";
        eng::NotificationService::CancelAll();
        EXPECT_TRUE(eng::NotificationService::Pending().empty());

        // One line for each file, however often it was used.
        ASSERT_EQ(run.Errors().size(), 2u) << run.Errors().front();
        for (const auto& [line, file] :
             {std::pair{run.Errors()[0], consentFile}, std::pair{run.Errors()[1], remindersFile}}) {
            EXPECT_NE(line.find(file.string()), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("is ") + obstacle.what + ", not a regular file"), std::string::npos)
                << line;
        }
        EXPECT_EQ(Take(consentFile), consentBefore) << "neither replaced nor removed";
        EXPECT_EQ(Take(remindersFile), remindersBefore);
    }
}

TEST(ServiceFiles, ALinkIsFollowedAndStaysALink) {
    TempDir dir;
    fs::create_directories(dir / "real");
    const fs::path consentFile = dir / "consent.json";
    const fs::path remindersFile = dir / "notifications.json";
    // One relative, one absolute; neither file exists yet.
    fs::create_symlink("real/consent-kept.json", consentFile);
    fs::create_symlink(dir / "real" / "reminders-kept.json", remindersFile);
    {
        ServiceRun run(dir / "prefs.json");
        ASSERT_TRUE(run.AnswerConsent(false));
        eng::NotificationService::Schedule(Reminder(1), std::chrono::hours(1));
        EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
    }
    EXPECT_EQ(fs::read_symlink(consentFile), fs::path("real/consent-kept.json"));
    EXPECT_EQ(fs::read_symlink(remindersFile), dir / "real" / "reminders-kept.json");
    EXPECT_TRUE(fs::is_regular_file(dir / "real" / "consent-kept.json"));
    EXPECT_TRUE(fs::is_regular_file(dir / "real" / "reminders-kept.json"));
    {
        ServiceRun next(dir / "prefs.json");
        EXPECT_EQ(eng::AdConsent::StoredChoice(), std::optional<bool>(false));
        EXPECT_EQ(eng::NotificationService::Pending().size(), 1u);
        // Forgetting the answer removes the file the link leads to, not the link.
        eng::AdConsent::Reset();
        EXPECT_TRUE(fs::is_symlink(consentFile));
        EXPECT_FALSE(fs::exists(dir / "real" / "consent-kept.json"));
        EXPECT_TRUE(next.Errors().empty()) << next.Errors().front();
    }
}

TEST(ServiceFiles, ARunsFirstUseOfAFileSweepsTheTemporariesKilledWritesLeft) {
    TempDir dir;
    struct Leftover {
        std::string name;
        bool swept;
    };
    const std::vector<Leftover> leftovers = {
        {"consent.json.tmp-4242", true},    // named after the writer's process, as older writers did
        {"consent.json.tmp-Ab12Cd", true},  // mkstemp's six letters and digits
        {"notifications.json.tmp-917", true},    {"notifications.json.tmp-x9Y8z7", true},
        {"notifications.json.tmp-notes", false},  // not a name a write of ours gives
        {"notifications.json.tmp-", false},      {"prefs.json.tmp-Ab12Cd7", false},
        {"other.json.tmp-Ab12Cd", false},
    };
    for (const Leftover& l : leftovers) std::ofstream(dir / l.name) << "{ half";
    // Only regular files are ours to remove, whatever their names.
    ASSERT_EQ(::mkfifo((dir / "consent.json.tmp-777777").c_str(), 0600), 0);
    fs::create_symlink(dir / "other.json.tmp-Ab12Cd", dir / "notifications.json.tmp-LinkAA");

    ServiceRun run(dir / "prefs.json");
    EXPECT_FALSE(eng::AdConsent::StoredChoice().has_value());
    EXPECT_TRUE(eng::NotificationService::Pending().empty());
    for (const Leftover& l : leftovers) EXPECT_EQ(fs::exists(dir / l.name), !l.swept) << l.name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "consent.json.tmp-777777")));
    EXPECT_TRUE(fs::is_symlink(dir / "notifications.json.tmp-LinkAA"));
    EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(ServiceFiles, AReadOnlyFolderIsReportedOnceForAllTheWritesOfARun) {
    TempDir dir;
    ReadOnlyFolder readOnly(dir.path);
    if (!readOnly.skipReason.empty()) GTEST_SKIP() << readOnly.skipReason;
    ServiceRun run(dir / "prefs.json");
    ScheduleAsAtStart();
    ScheduleAsAtStart();
    ASSERT_EQ(run.Errors().size(), 1u) << run.Errors().back();
    const std::string& line = run.Errors().front();
    EXPECT_NE(line.find((dir / "notifications.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find(std::strerror(readOnly.writeError)), std::string::npos) << line;
}

TEST(ServiceFiles, AFolderThatCannotBeMadeIsReportedWithItsOwnCause) {
    TempDir dir;
    ReadOnlyFolder readOnly(dir.path);
    if (!readOnly.skipReason.empty()) GTEST_SKIP() << readOnly.skipReason;
    const fs::path folder = dir / "settings";
    // The cause is whatever making that folder fails with, not the missing folder it leaves.
    ASSERT_NE(::mkdir(folder.c_str(), 0700), 0);
    const int cause = errno;
    ASSERT_NE(cause, ENOENT);

    ServiceRun run(folder / "prefs.json");
    ScheduleAsAtStart();
    ASSERT_EQ(run.Errors().size(), 1u) << run.Errors().back();
    const std::string expected = "creating the folder " + folder.string() + " failed (" + std::strerror(cause) + ")";
    EXPECT_NE(run.Errors().front().find(expected), std::string::npos) << run.Errors().front();
}

}  // namespace
