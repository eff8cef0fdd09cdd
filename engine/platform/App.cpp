// Application services; the machine's own opener is in engine/platform/desktop or engine/platform/web.
#include "engine/platform/App.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

namespace eng {

namespace {
// Process-wide: the quit request lives until the loop answers it; the opener until replaced.
std::atomic<bool> quitRequested{false};
std::mutex openerMutex;
App::UrlOpener customOpener;
// Failure reports of openings, waiting for the main thread; the desktop opener's reaper thread
// adds to them.
std::vector<std::function<void()>> failedOpens;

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
        host::OpenAddress(address, [failed = std::move(failed)]() mutable { ReportFailure(std::move(failed)); });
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
