/*
 * Feeds elapsed wall time into a clock and checks how many whole frames of a sixtieth of a second
 * it says are due. What is left over stays in the clock for the next call, so results depend on
 * the calls before and each case starts with a new clock.
 */
#include "engine/time/FixedFrameClock.h"

#include <gtest/gtest.h>

#include "TableCase.h"

#include <string>
#include <vector>

namespace {
struct Feed : TableCase {
    std::vector<double> wallSeconds;  // one Advance per entry
    std::vector<int> framesDue;
};

class FixedFrameClockFeeds : public ::testing::TestWithParam<Feed> {};

TEST_P(FixedFrameClockFeeds, GiveWholeFramesOfASixtiethAndCarryTheRest) {
    FixedFrameClock clock;
    std::vector<int> due;
    // At 144 Hz each call adds 60/144, about 0.417 of a frame: the third reaches 1.25, gives one
    // frame and carries 0.25. A 3 s stall is cut to 0.25 s, which is 15 frames.
    for (const double s : GetParam().wallSeconds) {
        due.push_back(clock.Advance(s));
    }
    EXPECT_EQ(due, GetParam().framesDue);
}

// The same game frames whatever the display: 60 Hz, 144 Hz, no vsync at ~215 Hz, 30 Hz.
INSTANTIATE_TEST_SUITE_P(
    Displays, FixedFrameClockFeeds,
    ::testing::Values(Feed{{"at 60 hz"}, {1 / 60.0, 1 / 60.0, 1 / 60.0}, {1, 1, 1}},
                      Feed{{"at 144 hz"}, std::vector<double>(12, 1 / 144.0), {0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}},
                      Feed{{"at 30 hz"}, {1 / 30.0, 1 / 30.0}, {2, 2}},
                      Feed{{"a stall owes at most a quarter second"}, {3.0, 1 / 60.0}, {15, 1}},
                      Feed{{"a clock going back counts as nothing"}, {-1.0, 1 / 60.0}, {0, 1}}),
    CaseNames());

TEST(FixedFrameClock, OverASecondOfAnyRateItMakesSixtyFrames) {
    for (const int hz : {50, 60, 75, 144, 215, 1000}) {
        FixedFrameClock clock;
        int frames = 0;
        for (int i = 0; i < hz; ++i) {
            // Summing 1.0 / hz may end a hair under one second, and the last frame must not be
            // lost to that rounding.
            frames += clock.Advance(1.0 / hz);
        }
        EXPECT_EQ(frames, 60) << hz << " Hz";
    }
}

TEST(FixedFrameClock, ResetForgetsTheTimeAwayAndFractionSaysHowFarIntoTheNextFrame) {
    FixedFrameClock clock;
    EXPECT_EQ(clock.Advance(1.5 / 60.0), 1);
    EXPECT_NEAR(clock.Fraction(), 0.5, 1e-9);
    clock.Reset();
    EXPECT_EQ(clock.Fraction(), 0.0);
    // With the old half frame still held this would reach 1.1 and give a frame; none shows that
    // Reset dropped it.
    EXPECT_EQ(clock.Advance(0.6 / 60.0), 0);
}
}  // namespace
