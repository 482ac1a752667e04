#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

using RoutineId = std::uint64_t;

enum class RoutineWait { None, Frame, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Until };

// Return type of a timed routine: `Routine Blink() { co_await WaitForSeconds{0.5f}; ... }`.
// Start it with Component::StartRoutine; it does nothing until then.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double duration = 0.0;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Hands the coroutine to the scheduler, which destroys it when it ends.
    Handle Take() { return std::exchange(handle, {}); }

private:
    void Release() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

namespace RoutineDetail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

// Game seconds; a wait of 0 still resumes on a later frame.
struct WaitForSeconds : RoutineDetail::WaitBase {
    float seconds = 0.0f;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::GameSeconds;
        h.promise().duration = seconds;
    }
};

// Real (unscaled, wall or headless) seconds.
struct WaitForSecondsRealtime : RoutineDetail::WaitBase {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::RealSeconds;
        h.promise().duration = seconds;
    }
};

// Resumes in the next frame's routine phase.
struct NextFrame : RoutineDetail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::Frame; }
};

// Resumes right after the next physics step; delta time reads the fixed step there.
struct WaitForFixedUpdate : RoutineDetail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::FixedStep; }
};

// Resumes at the end of the current frame, before destroys and scene loads.
struct WaitForEndOfFrame : RoutineDetail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::EndOfFrame; }
};

// Checked every frame in the routine phase, from the next frame on.
struct WaitUntil : RoutineDetail::WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = std::move(predicate);
    }
};
