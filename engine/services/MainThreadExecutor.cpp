// The queue behind the main-thread executor.
#include "engine/services/MainThreadExecutor.h"

#include <mutex>
#include <utility>
#include <vector>

namespace eng {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};
Queue& TheQueue() {
    static Queue q;
    return q;
}
}  // namespace

void MainThreadExecutor::Post(std::function<void()> action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

size_t MainThreadExecutor::RunPending() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.actions);
    }
    // Run outside the lock: an action may post again (that one waits for the next frame).
    for (auto& action : batch) action();
    return batch.size();
}

size_t MainThreadExecutor::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThreadExecutor::Clear() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.actions);
    }
}

}  // namespace eng
