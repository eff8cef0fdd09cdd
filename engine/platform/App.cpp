// Application services; the desktop opener is started as an argument vector, never via a shell.
#include "engine/platform/App.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {

namespace {
// Process-wide: the quit request lives until the loop answers it; the opener until replaced.
std::atomic<bool> quitRequested{false};
std::mutex openerMutex;
App::UrlOpener customOpener;
// Failure reports of openings, waiting for the main thread; the opener's reaper thread adds to
// them.
std::vector<std::function<void()>> failedOpens;

constexpr const char* kDesktopOpener = "xdg-open";

void ReportFailure(std::function<void()> failed) {
    if (!failed) return;
    std::lock_guard lock(openerMutex);
    failedOpens.push_back(std::move(failed));
}

// An address can carry anything; the log line it ends up in must stay one line.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Starts the desktop opener with the address as its only argument. The opener may wait for the
// browser, so a detached thread reaps it and reports a failure when it ends.
void OpenWithDesktop(const std::string& url, std::function<void()> failed) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keep the opener off the game's terminal input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = kDesktopOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        Log::Error("Could not open " + Printable(url) + ": " + program + " could not be started (" +
                   std::strerror(err) + ")");
        ReportFailure(std::move(failed));
        return;
    }
    std::thread([pid, url, program, failed = std::move(failed)]() mutable {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Error("Could not open " + Printable(url) + ": " + program + " exited with status " +
                       std::to_string(WEXITSTATUS(status)));
            ReportFailure(std::move(failed));
        }
    }).detach();
}
}  // namespace

bool App::IsWebAddress(std::string_view url) {
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    // The host runs up to the path, query or fragment; "https:///etc/passwd" has none.
    const size_t hostEnd = url.find_first_of("/?#", rest);
    const size_t hostLength = (hostEnd == std::string_view::npos ? url.size() : hostEnd) - rest;
    return hostLength > 0;
}

void App::OpenURL(std::string_view url, std::function<void()> failed) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open \"" + Printable(url) + "\": only http:// and https:// addresses are opened");
        ReportFailure(std::move(failed));
        return;
    }
    const std::string address(url);
    UrlOpener opener;
    {
        std::lock_guard lock(openerMutex);
        opener = customOpener;
    }
    if (opener) {
        opener(address);
    } else {
        OpenWithDesktop(address, std::move(failed));
    }
}

void App::RunFailedOpens() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(openerMutex);
        due.swap(failedOpens);
    }
    for (auto& fn : due) fn();
}

void App::SetUrlOpener(UrlOpener opener) {
    std::lock_guard lock(openerMutex);
    customOpener = std::move(opener);
}

void App::Quit() { quitRequested.store(true); }
bool App::QuitRequested() { return quitRequested.load(); }
void App::ResetQuit() { quitRequested.store(false); }
std::string App::ProductName() { return "Kickabout"; }

}  // namespace eng
