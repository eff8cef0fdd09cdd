// The clip library: one map for the whole process, filled at boot and read by name afterwards,
// with the clips still to be made handed to one background thread.
#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/Host.h"

namespace eng {

float AudioClip::Length() const {
    if (sampleRate <= 0) return 0;
    return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}

namespace {

// One clip to be made. Shared by its slot and the background thread's queue; every field is
// guarded by the library's mutex.
struct Job {
    AudioClips::Maker make;
    bool started = false;
    // Started by the worker rather than by a Find.
    bool byWorker = false;
    bool done = false;
    AudioClip made;
};

struct Slot {
    // Behind unique_ptr so that the clip's address survives re-adding; the map only ever grows
    // or is cleared.
    std::unique_ptr<AudioClip> clip = std::make_unique<AudioClip>();
    // Set while the clip is still to be made (or being made).
    std::shared_ptr<Job> job;
};

class Library {
public:
    ~Library() { StopWorker(); }

    // Touched only by the threads that call AudioClips, never by the worker.
    std::map<std::string, Slot, std::less<>> slots;
    // Jobs in the order they were added, for the worker.
    std::deque<std::shared_ptr<Job>> queue;

    std::mutex mutex;
    std::condition_variable finished;

    void StartWorker() {
        StopWorker();
        std::lock_guard lock(mutex);
        if (queue.empty()) return;
        worker = std::thread([this] { Work(); });
    }

    // The worker stops after the job it is on.
    void StopWorker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        stopping = false;
    }

    // The clip of `job` on the calling thread: made here if nobody has started it, else waited
    // for. Nothing when the job is this thread's own, under way further up (a maker that looks
    // up its own clip).
    std::optional<AudioClip> Take(Job& job) {
        std::unique_lock lock(mutex);
        if (!job.started) {
            job.started = true;
            AudioClips::Maker make = std::move(job.make);
            lock.unlock();
            return make();
        }
        if (!job.byWorker) return std::nullopt;
        finished.wait(lock, [&] { return job.done; });
        return std::move(job.made);
    }

    // A job replaced before it started is never made.
    void Drop(const std::shared_ptr<Job>& job) {
        if (!job) return;
        std::lock_guard lock(mutex);
        if (job->started) return;
        job->started = true;
        job->make = nullptr;
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (!stopping && !queue.empty()) {
            const std::shared_ptr<Job> job = std::move(queue.front());
            queue.pop_front();
            if (job->started) continue;
            job->started = true;
            job->byWorker = true;
            AudioClips::Maker make = std::move(job->make);
            lock.unlock();
            AudioClip made = make();
            lock.lock();
            job->made = std::move(made);
            job->done = true;
            finished.notify_all();
        }
    }

    std::thread worker;
    bool stopping = false;
};

Library& Lib() {
    static Library lib;
    return lib;
}

}  // namespace

void AudioClips::Add(AudioClip clip) {
    Slot& slot = Lib().slots[clip.name];
    // A clip still being made for this name is not waited for; what it makes is dropped.
    Lib().Drop(slot.job);
    slot.job.reset();
    *slot.clip = std::move(clip);
}

void AudioClips::AddMaker(std::string name, Maker make) {
    if (!make) return;
    Library& lib = Lib();
    auto job = std::make_shared<Job>();
    job->make = std::move(make);
    {
        std::lock_guard lock(lib.mutex);
        lib.queue.push_back(job);
    }
    Slot& slot = lib.slots[std::move(name)];
    lib.Drop(slot.job);
    slot.job = std::move(job);
}

void AudioClips::MakePendingInBackground() {
    if (host::HasThreads()) Lib().StartWorker();
}

const AudioClip* AudioClips::Find(std::string_view name) {
    Library& lib = Lib();
    auto it = lib.slots.find(name);
    if (it == lib.slots.end()) return nullptr;
    if (const std::shared_ptr<Job> job = it->second.job) {
        std::optional<AudioClip> made = lib.Take(*job);
        if (!made) return nullptr;
        // Replaced while it was made (by a maker that adds clips): the newer entry stands.
        it = lib.slots.find(name);
        if (it == lib.slots.end()) return nullptr;
        if (it->second.job == job) {
            it->second.job.reset();
            made->name = it->first;
            *it->second.clip = std::move(*made);
        } else if (it->second.job) {
            return Find(name);
        }
    }
    return it->second.clip.get();
}

void AudioClips::Clear() {
    Library& lib = Lib();
    lib.StopWorker();
    {
        std::lock_guard lock(lib.mutex);
        lib.queue.clear();
    }
    lib.slots.clear();
}

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (const auto& [name, slot] : Lib().slots) names.push_back(name);
    return names;
}

}  // namespace eng
