// Timed sequences: C++20 coroutines that wait seconds of game time, one frame, or until a
// condition holds, and then carry on where they stopped.
//
//   Sequence Behaviour::WindUp() {
//       co_await WaitSeconds{0.3f};
//       Kick();
//   }
//   StartSequence(WindUp());
//
// A Sequence only describes the coroutine; the Scheduler owns it once started and resumes it in
// phase 5 of the frame in which its wait is over. It dies with its owner's object (or when the
// object stops being active), so a member coroutine never outlives `this`.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

using SequenceId = uint64_t;

namespace detail {
struct SequenceWait {
    enum class Kind { None, Seconds, Frame, Until } kind = Kind::None;
    int64_t untilTick = 0;
    uint64_t afterFrame = 0;
    std::function<bool()> until;
};
// The clock the awaiters read; kept by the active Engine.
int64_t SchedulerNowTicks();
uint64_t SchedulerFrame();
int64_t SecondsToTicks(double seconds);
}  // namespace detail

class Sequence {
public:
    struct promise_type {
        detail::SequenceWait wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine to its new owner (the Scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Resumes in the first frame whose game time has reached now + seconds.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        auto& w = h.promise().wait;
        w.kind = detail::SequenceWait::Kind::Seconds;
        w.untilTick = detail::SchedulerNowTicks() + detail::SecondsToTicks(seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in phase 5 of the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        auto& w = h.promise().wait;
        w.kind = detail::SequenceWait::Kind::Frame;
        w.afterFrame = detail::SchedulerFrame();
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame (from the next one on) in which `condition` holds; an asynchronous
// operation is waited for as WaitUntil{[op] { return op->IsDone(); }}.
//
// The awaiter keeps the condition as its own type rather than as a std::function because GCC 12
// destroys the temporaries of a co_await expression twice: that is harmless only while they are
// trivially destructible. So the condition captures pointers, Refs and numbers, never an owning
// type (a shared_ptr, a string); the check below refuses those at compile time.
template <class Condition>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "WaitUntil: capture pointers or Refs in the condition, not owning types");
    Condition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        auto& w = h.promise().wait;
        w.kind = detail::SequenceWait::Kind::Until;
        w.afterFrame = detail::SchedulerFrame();
        w.until = condition;
    }
    void await_resume() const noexcept {}
};
template <class Condition>
WaitUntil(Condition) -> WaitUntil<Condition>;

}  // namespace eng
