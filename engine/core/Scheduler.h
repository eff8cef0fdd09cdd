// Runs timed sequences and delayed calls in phase 5 of the frame, in the order they were started.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace eng {

class Behaviour;

class Scheduler {
public:
    ~Scheduler();

    // Runs the sequence at once up to its first wait; returns 0 if it finished right away.
    SequenceId Start(Behaviour& owner, Sequence sequence);
    void Stop(SequenceId id);
    // Stops every sequence of the behaviour (its object died or left the scene).
    void StopSequencesOf(const Behaviour& owner);

    void CallLater(Behaviour& owner, std::string_view name, int64_t dueTick, std::function<void()> op);
    void CancelCalls(const Behaviour& owner, std::string_view name);
    void CancelAllCalls(const Behaviour& owner);
    bool IsCallPending(const Behaviour& owner, std::string_view name) const;

    // Phase 5: resumes what is due at `nowTick` in frame `frame`. Entries added meanwhile wait
    // for the next frame.
    void RunDue(int64_t nowTick, uint64_t frame);
    // Frees the coroutine frames of stopped sequences (never one that is running).
    void Sweep();

    size_t PendingCount() const;

private:
    struct Entry {
        const Behaviour* owner = nullptr;
        Ref<Behaviour> ownerRef;
        SequenceId id = 0;
        Sequence::Handle sequence;  // set for sequences
        std::string name;           // set for delayed calls
        int64_t dueTick = 0;
        std::function<void()> call;
        bool cancelled = false;
        bool running = false;
    };
    bool Ready(const Entry& e, int64_t nowTick, uint64_t frame) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    SequenceId nextId_ = 1;
};

}  // namespace eng
