#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// A timed sequence: a coroutine a component starts with startSequence(). It runs at once up to its
// first co_await, then resumes in the frame's sequence phase. Waits count scaled game time;
// waitRealtime counts unscaled time. A sequence ends with its object being hidden or destroyed.
class Sequence {
public:
    enum class WaitKind { None, Seconds, Realtime, NextFrame, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitSeconds = 0.0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await on another sequence runs it to its end first (a nested sequence).
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) {
        parent.promise().waitKind = WaitKind::Child;
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    Sequence::WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        h.promise().waitKind = kind;
        h.promise().waitSeconds = seconds;
        h.promise().until = std::move(until);
    }
    void await_resume() const noexcept {}
};

// Resume after this many seconds of scaled time (at the earliest in the next frame).
inline WaitAwaiter wait(double seconds) { return {Sequence::WaitKind::Seconds, seconds, {}}; }
// Resume after this many seconds of unscaled time.
inline WaitAwaiter waitRealtime(double seconds) { return {Sequence::WaitKind::Realtime, seconds, {}}; }
// Resume in the next frame.
inline WaitAwaiter nextFrame() { return {Sequence::WaitKind::NextFrame, 0.0, {}}; }
// Resume in the first later frame in which the condition holds.
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {Sequence::WaitKind::Until, 0.0, std::move(condition)};
}

}  // namespace engine
