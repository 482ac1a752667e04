#include "backend/window/FramePacer.h"

#include <thread>

namespace {
// Frames counted before a vsync claim is judged, and how much faster than the display they may
// come before the claim is disbelieved.
constexpr int JudgedFrames = 30;
constexpr double TooFast = 0.6;
}  // namespace

FramePacer::FramePacer(int refreshHz, bool swapWaits, Sleeper sleeper)
    : framePeriod(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60)))),
      swapWaits(swapWaits),
      sleep(std::move(sleeper)) {
    if (!sleep) {
        sleep = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
    }
}

void FramePacer::FrameDone(Clock::time_point now) {
    if (swapWaits) {
        if (framesInWindow == 0) {
            windowStart = now;
        }
        if (++framesInWindow > JudgedFrames) {
            const auto spent = now - windowStart;
            swapWaits = spent >= framePeriod * JudgedFrames * TooFast;
            framesInWindow = 0;
            next = now;
        }
        if (swapWaits) {
            return;
        }
    }
    // The next frame is due one period after the last was due; after a long frame (or a stall)
    // the schedule starts again from now instead of drawing a burst to catch up.
    next += framePeriod;
    if (next < now) {
        next = now;
        return;
    }
    sleep(next);
}
