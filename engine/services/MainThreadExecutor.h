// The main-thread executor: actions handed over from any thread run on the main thread during the
// next frame, in the order they were posted.
#pragma once

#include <cstddef>
#include <functional>

namespace eng {

// Safe to post to from any thread. The engine drains the queue once per frame, at the end of
// phase 1 (Services::RunFrame); an action posted while the queue is being drained waits for the
// next frame, so a chain of posts moves one step per frame and can never spin a frame forever.
class MainThreadExecutor {
public:
    static void Post(std::function<void()> action);
    // Runs every action that was waiting when the call began. Returns how many ran.
    static size_t RunPending();
    static size_t PendingCount();
    // Drops what is waiting without running it (a fresh run of the services).
    static void Clear();
};

}  // namespace eng
