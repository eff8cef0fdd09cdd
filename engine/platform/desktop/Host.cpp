// The desktop: the opener is started as an argument vector, never via a shell; threads exist;
// files are on disk once written.
#include "engine/platform/Host.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace eng::host {

namespace {
constexpr const char* kDesktopOpener = "xdg-open";
}  // namespace

const char* Name() { return "the desktop"; }

// The opener may wait for the browser, so a detached thread reaps it and reports a failure when
// it ends.
void OpenAddress(const std::string& url, std::function<void()> failed) {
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
        Log::Error("Could not open " + url + ": " + program + " could not be started (" + std::strerror(err) + ")");
        if (failed) failed();
        return;
    }
    std::thread([pid, url, program, failed = std::move(failed)]() mutable {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Error("Could not open " + url + ": " + program + " exited with status " +
                       std::to_string(WEXITSTATUS(status)));
            if (failed) failed();
        }
    }).detach();
}

bool HasThreads() { return true; }

int RenameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

void FilesChanged() {}

void NoteMissing(const char*, const char*) {}

}  // namespace eng::host
