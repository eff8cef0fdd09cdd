// The program scripts/kill-soak.sh kills mid-write: it starts as the game does for one of the
// files the game keeps (prefs.json, consent.json, notifications.json), then rewrites that file
// with two contents in turn until it is killed; and it tells whether a file holds one of those
// two contents whole.
//
//   kill_writer seed  <file> <folder>   write the first content once, so the file always exists
//   kill_writer run   <file> <folder>   start, print "ready", wait for a line on stdin, then write
//   kill_writer check <file> <folder>   exit 0 if the file is either content byte for byte
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/services/AdConsent.h"
#include "engine/services/NotificationService.h"
#include "engine/services/ServiceRuntime.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A writer whose parent is gone stops by itself after this long.
constexpr auto kLongestRun = std::chrono::seconds(30);
// Tens of kilobytes for the store and the reminders, so a write in place would be caught torn.
constexpr int kStoreInts = 600;
constexpr int kStoreStrings = 300;
constexpr size_t kReminderTextBytes = 48 * 1024;
constexpr int kReminderId = 7;
// The reminders' times are read off the local clock, pinned so both contents never change.
constexpr auto kPinnedClock = std::chrono::hours(24 * 365 * 55);

// The two contents of each file, as the game's own code writes them.
struct Subject {
    const char* fileName;
    // What a run does first, as the game does at start: the file's first use in this process.
    std::function<void()> start;
    // Writes content 0 or 1.
    std::function<void(int)> write;
};

void FillStore(eng::PrefStore& store, int variant) {
    for (int i = 0; i < kStoreInts; ++i) store.SetInt("int" + std::to_string(i), variant * 1000000 + i);
    for (int i = 0; i < kStoreStrings; ++i) {
        store.SetString("text" + std::to_string(i), std::string(variant == 0 ? 40 : 70, 'a') + std::to_string(i));
    }
}

eng::Notification BigReminder() {
    eng::Notification n;
    n.id = kReminderId;
    n.title = "Kickabout";
    n.message = std::string(kReminderTextBytes, 'r');
    n.smallIcon = eng::NotificationIcon::Heart;
    return n;
}

// Each subject; `store` is the run's preference store and must outlive it.
std::optional<Subject> MakeSubject(const std::string& file, eng::PrefStore& store) {
    if (file == "prefs") {
        // Opening the store, which every run does first, is this file's start.
        return Subject{"prefs.json", [] {},
                       [&store](int variant) {
                           FillStore(store, variant);
                           store.Flush();
                       }};
    }
    if (file == "consent") {
        // The consent module writes only when a player answers its form; its writer is driven
        // directly here with the two answers it can write.
        auto consentFile = std::make_shared<eng::services::ServiceFile>("consent.json");
        return Subject{"consent.json", [] { eng::AdConsent::StoredChoice(); },
                       [consentFile](int variant) {
                           const std::string path = consentFile->Path();
                           consentFile->Write(
                               path, std::string("{\n  \"consent\": ") + (variant ? "false" : "true") + "\n}\n");
                       }};
    }
    if (file == "notifications") {
        return Subject{"notifications.json", [] { eng::NotificationService::Pending(); },
                       [](int variant) {
                           eng::NotificationService::CancelAll();
                           if (variant == 1) eng::NotificationService::Schedule(BigReminder(), std::chrono::hours(1));
                       }};
    }
    return std::nullopt;
}

std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both contents, written by the same code into a folder of their own.
bool ExpectedContents(const std::string& file, std::string out[2]) {
    std::string pattern = (fs::temp_directory_path() / "kickabout-kill-expect-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    bool ok = true;
    {
        eng::PrefStore store;
        const std::string prefsPath = pattern + "/prefs.json";
        store.Open(prefsPath);
        eng::Prefs::Use(&store);
        auto subject = MakeSubject(file, store);
        for (int variant = 0; variant < 2 && ok; ++variant) {
            subject->write(variant);
            auto bytes = ReadBytes(fs::path(pattern) / subject->fileName);
            ok = bytes.has_value();
            if (ok) out[variant] = *bytes;
        }
        eng::Prefs::Use(nullptr);
    }
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return ok;
}

int Usage() {
    std::fprintf(stderr, "usage: kill_writer seed|run|check prefs|consent|notifications <folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string mode = argv[1];
    const std::string file = argv[2];
    const std::string folder = argv[3];
    eng::LocalClock::Set(eng::LocalClock::TimePoint(kPinnedClock));

    eng::PrefStore store;
    const std::string prefsPath = (fs::path(folder) / "prefs.json").string();
    auto subject = MakeSubject(file, store);
    if (!subject) return Usage();

    if (mode == "check") {
        std::string expected[2];
        if (!ExpectedContents(file, expected)) {
            std::fprintf(stderr, "kill_writer: could not make the expected contents\n");
            return 2;
        }
        const auto bytes = ReadBytes(fs::path(folder) / subject->fileName);
        if (bytes && (*bytes == expected[0] || *bytes == expected[1])) return 0;
        std::fprintf(stderr, "kill_writer: %s is %s\n", subject->fileName,
                     bytes ? ("neither content (" + std::to_string(bytes->size()) + " bytes)").c_str() : "missing");
        return 1;
    }

    // The store is opened as at the game's start: it sweeps what a killed flush left behind.
    store.Open(prefsPath);
    eng::Prefs::Use(&store);
    if (mode == "seed") {
        subject->write(0);
        eng::Prefs::Use(nullptr);
        return 0;
    }
    if (mode != "run") return Usage();

    subject->start();
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    if (!std::getline(std::cin, go)) return 0;
    const auto stopAt = Clock::now() + kLongestRun;
    for (int variant = 1; Clock::now() < stopAt; variant = 1 - variant) subject->write(variant);
    eng::Prefs::Use(nullptr);
    return 0;
}
