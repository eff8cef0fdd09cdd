// Timed sequences and delayed calls.
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace eng {

// Handles do not own their coroutine frames, so dropping the entries alone would leak every
// sequence still waiting.
Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e->sequence) e->sequence.destroy();
}

// Ids start at 1, so 0 can mean there is nothing left to stop: the sequence was empty, finished,
// or was cancelled during its first run.
SequenceId Scheduler::Start(Behaviour& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return 0;
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->ownerRef = &owner;
    entry->id = nextId_++;
    entry->sequence = h;
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    // The body may start or stop sequences, itself included. It is already listed, so
    // StopSequencesOf finds it, and `running` keeps Sweep off a frame that is executing. `e` stays
    // valid if the vector grows, as each Entry has its own allocation.
    e->running = true;
    h.resume();
    e->running = false;
    if (h.done()) e->cancelled = true;
    return e->cancelled ? 0 : e->id;
}

// Only marks the entry; Sweep destroys the frame later. Delayed calls keep id 0, and the handle
// test leaves them out.
void Scheduler::Stop(SequenceId id) {
    for (auto& e : entries_)
        if (e->id == id && e->sequence) e->cancelled = true;
}

void Scheduler::StopSequencesOf(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->sequence) e->cancelled = true;
}

// Does not replace an earlier call of the same name: both stay queued, and CancelCalls marks both.
void Scheduler::CallLater(Behaviour& owner, std::string_view name, int64_t dueTick, std::function<void()> op) {
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->ownerRef = &owner;
    entry->name = std::string(name);
    entry->dueTick = dueTick;
    entry->call = std::move(op);
    entries_.push_back(std::move(entry));
}

void Scheduler::CancelCalls(const Behaviour& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == &owner && !e->sequence && e->name == name) e->cancelled = true;
}

void Scheduler::CancelAllCalls(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner && !e->sequence) e->cancelled = true;
}

bool Scheduler::IsCallPending(const Behaviour& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && !e->sequence && !e->cancelled && e->name == name;
    });
}

bool Scheduler::Ready(const Entry& e, int64_t nowTick, uint64_t frame) const {
    if (!e.sequence) return nowTick >= e.dueTick;
    const auto& w = e.sequence.promise().wait;
    switch (w.kind) {
        // WaitSeconds{0.3f} begun at tick 1200000 sets untilTick to 1560000: a pass at 1559999
        // skips it, one at 1560000 resumes it.
        case detail::SequenceWait::Kind::Seconds: return nowTick >= w.untilTick;
        case detail::SequenceWait::Kind::Frame: return frame > w.afterFrame;
        // The frame test comes first, so the condition is not called in the frame where the wait
        // began.
        case detail::SequenceWait::Kind::Until: return frame > w.afterFrame && (!w.until || w.until());
        case detail::SequenceWait::Kind::None: return true;
    }
    return true;
}

void Scheduler::RunDue(int64_t nowTick, uint64_t frame) {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->cancelled) continue;
        // `owner` is only compared as an address; this Ref is what tells that the behaviour is
        // gone, before its code could run on a dead object.
        if (!e->ownerRef) {
            e->cancelled = true;
            continue;
        }
        if (!Ready(*e, nowTick, frame)) continue;
        if (e->sequence) {
            e->running = true;
            e->sequence.resume();
            e->running = false;
            if (e->sequence.done()) e->cancelled = true;
        } else {
            // Marked first, so the call may schedule a new call of the same name.
            e->cancelled = true;
            // The entry is now cancelled and not `running`, so the function is moved to a local
            // that lives until the call returns.
            auto op = std::move(e->call);
            op();
        }
    }
    Sweep();
}

void Scheduler::Sweep() {
    auto dead = [](const std::unique_ptr<Entry>& e) { return e->cancelled && !e->running; };
    // Frames go first, while the entries still hold their handles; erasing an entry does not
    // destroy its coroutine.
    for (auto& e : entries_)
        if (dead(e) && e->sequence) {
            e->sequence.destroy();
            e->sequence = {};
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

size_t Scheduler::PendingCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->cancelled; }));
}

}  // namespace eng
