#pragma once

#include <chrono>
#include <functional>

// Holds drawing to the display's refresh rate where the buffer swap does not (no vsync: Xvfb,
// some drivers, a swap interval the driver ignores): after each frame it sleeps until the next one
// is due, never spinning. A swap said to wait for the display is trusted until frames come faster
// than the display could show them; then the pacer takes over.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Sleeper = std::function<void(Clock::time_point until)>;

    // `refreshHz` <= 0 (unknown) counts as 60. `sleep` is for tests; by default the thread sleeps.
    FramePacer(int refreshHz, bool swapWaits, Sleeper sleep = {});

    // Call after each swap, with the time it returned. Returns once the next frame may be drawn.
    void FrameDone(Clock::time_point now = Clock::now());

    bool pacing() const { return !swapWaits; }
    Clock::duration period() const { return framePeriod; }

private:
    Clock::duration framePeriod;
    bool swapWaits;
    Sleeper sleep;
    Clock::time_point next{};
    Clock::time_point windowStart{};
    int framesInWindow = 0;
};
