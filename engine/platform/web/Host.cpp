// The browser: addresses open in a new tab, there are no threads, and the settings folder is
// IndexedDB-backed memory that the page copies to the browser's storage after each change.
#include "engine/platform/Host.h"

#include <cerrno>
#include <mutex>
#include <set>

#include <emscripten.h>

#include "engine/core/Log.h"

namespace eng::host {

namespace {

// 1 when the browser gave us a tab. A blocked pop-up gives none. The new tab gets no handle on
// the game's page.
EM_JS(int, OpenInNewTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    try {
        tab.opener = null;
    } catch (e) {
    }
    return 1;
});

// The page's own script (app/web/pre.js) mounts the storage and coalesces the copies.
EM_JS(void, SyncStorage, (), {
    if (Module["kickaboutSyncFiles"]) Module["kickaboutSyncFiles"]();
});

}  // namespace

const char* Name() { return "the browser"; }

void OpenAddress(const std::string& url, std::function<void()> failed) {
    if (OpenInNewTab(url.c_str())) return;
    Log::Error("Could not open " + url + ": the browser opened no tab (a pop-up blocker?)");
    if (failed) failed();
}

bool HasThreads() { return false; }

int RenameNoReplace(const char*, const char*) {
    errno = ENOSYS;
    return -1;
}

void FilesChanged() { SyncStorage(); }

void NoteMissing(const char* lacks, const char* instead) {
    // For the page's life: each lack is said once, however often the service is asked.
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard lock(mutex);
    if (!said.insert(lacks).second) return;
    Log::Write(std::string("The browser has ") + lacks + ": " + instead);
}

}  // namespace eng::host
