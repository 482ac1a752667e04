/*
 * Checks the text FrameTimeReport makes of frame durations, first through the static Line, then
 * through Add with made-up time points, so neither test waits on a real clock.
 */
#include "app/FrameTimeReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using Clock = FrameTimeReport::Clock;
using std::chrono::milliseconds;

TEST(FrameTimeReportTest, LineGivesTheMedianAndTheNearestRank95th) {
    EXPECT_EQ(FrameTimeReport::Line({}), "");
    EXPECT_EQ(FrameTimeReport::Line({4.0}), "frame: median 4.00 ms, p95 4.00 ms over 1 frames");
    // An even count averages the two middle values once sorted, (2 + 3) / 2 = 2.50; the 95th is
    // rank ceil(0.95 * 4) = 4, the largest.
    EXPECT_EQ(FrameTimeReport::Line({3.0, 1.0, 2.0, 10.0}), "frame: median 2.50 ms, p95 10.00 ms over 4 frames");
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) {
        hundred.push_back(i);
    }
    EXPECT_EQ(FrameTimeReport::Line(hundred), "frame: median 50.50 ms, p95 95.00 ms over 100 frames");
}

TEST(FrameTimeReportTest, OneLineEveryPeriodOfPlayOfThatPeriodsFrames) {
    std::ostringstream out;
    FrameTimeReport report(out, std::chrono::seconds(5));
    Clock::time_point t{};
    // 5 s of frames 100 ms apart, each 2 ms of work, then one 9 ms frame into the next period.
    for (int i = 0; i < 50; ++i) {
        report.Add(t, t + milliseconds(2));
        t += milliseconds(100);
    }
    EXPECT_EQ(out.str(), "");
    // This frame starts 5 s after the first, so it closes the period, and it is itself counted: 50
    // + 1 = 51.
    report.Add(t, t + milliseconds(9));
    EXPECT_EQ(out.str(), "frame: median 2.00 ms, p95 2.00 ms over 51 frames\n");
    report.Add(t + milliseconds(100), t + milliseconds(103));
    EXPECT_EQ(out.str(), "frame: median 2.00 ms, p95 2.00 ms over 51 frames\n");
}
}  // namespace
