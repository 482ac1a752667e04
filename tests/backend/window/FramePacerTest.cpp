/*
 * Runs the pacer on a clock moved by hand, so no test really sleeps. PacedRun adds a frame's work
 * to `now` and reports it through FrameDone; when the pacer asks to sleep, the callback notes the
 * length and moves `now` to the wake-up time. The tests judge the pacing by these two and by
 * pacing().
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "backend/window/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {
using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// Drives a pacer on a made-up clock: each frame takes `work` and then whatever the pacer sleeps.
struct PacedRun {
    PacedRun(int hz, bool swapWaits)
        : pacer(hz, swapWaits, [this](Clock::time_point until) {
              sleeps.push_back(until - now);
              now = until;
          }) {}

    void Frames(int count, Clock::duration work) {
        for (int i = 0; i < count; ++i) {
            now += work;
            pacer.FrameDone(now);
        }
    }

    Clock::time_point now{};
    std::vector<Clock::duration> sleeps;
    // Declared last so that `now` and `sleeps` exist before the pacer gets a callback that uses
    // them. The callback holds `this`, so a PacedRun must not be copied or moved.
    FramePacer pacer;
};

TEST(FramePacer, WithoutVsyncACheapFrameSleepsOutTheRestOfTheDisplaysPeriod) {
    PacedRun run(60, false);
    const Clock::time_point start = run.now;
    // Sleeping a full period on top of the work would add 2 ms a frame, 242 ms in all, far outside
    // the tolerance below.
    run.Frames(121, milliseconds(2));
    // One period per frame: 60 frames a second, never more.
    EXPECT_NEAR(std::chrono::duration<double>(run.now - start).count(), 121 / 60.0, 0.001);
    ASSERT_FALSE(run.sleeps.empty());
    EXPECT_NEAR(std::chrono::duration<double>(run.sleeps.back()).count(), 1 / 60.0 - 0.002, 1e-4);
}

TEST(FramePacer, AnUnknownRefreshRateCountsAsSixty) {
    EXPECT_EQ(FramePacer(0, false).period(), FramePacer(60, false).period());
    // A known rate must still count: 144 Hz gives about 6.9 ms against 16.7 ms.
    EXPECT_LT(FramePacer(144, false).period(), FramePacer(60, false).period());
}

TEST(FramePacer, AfterASlowFrameItStartsAgainFromNowRatherThanDrawingABurst) {
    PacedRun run(60, false);
    run.Frames(1, milliseconds(2));
    run.Frames(1, milliseconds(200));  // a stall
    // The stall covers twelve periods. A pacer catching up on them would skip the next sleep; this
    // one must sleep the usual 14.7 ms.
    const size_t before = run.sleeps.size();
    run.Frames(1, milliseconds(2));
    ASSERT_EQ(run.sleeps.size(), before + 1);
    EXPECT_NEAR(std::chrono::duration<double>(run.sleeps.back()).count(), 1 / 60.0 - 0.002, 1e-4);
}

TEST(FramePacer, ASwapThatReallyWaitsIsLeftAloneAndOneThatOnlySaysSoIsPaced) {
    PacedRun real(60, true);
    // Just over one 60 Hz period of 16666.7 microseconds, as if the swap had waited for the
    // display.
    real.Frames(100, std::chrono::microseconds(16667));
    EXPECT_TRUE(real.sleeps.empty());
    EXPECT_FALSE(real.pacer.pacing());

    PacedRun claimed(60, true);
    claimed.Frames(100, milliseconds(4));  // 250 frames a second: the swap does not wait
    EXPECT_TRUE(claimed.pacer.pacing());
    EXPECT_FALSE(claimed.sleeps.empty());
}
}  // namespace

#endif
