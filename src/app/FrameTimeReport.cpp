/*
 * Collects how long each picture's work took, in milliseconds, and writes one summary line once
 * the collected pictures span a full period.
 */
#include "app/FrameTimeReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

FrameTimeReport::FrameTimeReport(std::ostream& out, std::chrono::duration<double> period) : out(out), period(period) {}

void FrameTimeReport::Add(Clock::time_point began, Clock::time_point ended) {
    if (times.empty()) {
        since = began;
    }
    times.push_back(std::chrono::duration<double, std::milli>(ended - began).count());
    if (ended - since >= period) {
        // Moving the list out leaves its contents unspecified, so clear() is what makes the next
        // Add open a new period.
        out << Line(std::move(times)) << std::endl;  // flushed: the console shows it now
        times.clear();
    }
}

std::string FrameTimeReport::Line(std::vector<double> milliseconds) {
    if (milliseconds.empty()) {
        return {};
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const size_t n = milliseconds.size();
    const double median = n % 2 == 1 ? milliseconds[n / 2] : (milliseconds[n / 2 - 1] + milliseconds[n / 2]) / 2.0;
    // The nearest rank: the smallest time at least 95 % of the frames stay within.
    const auto rank = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(n)));
    // Ranks count from 1 and indexes from 0: ten frames give ceil(9.5) = 10, so index 9, the
    // slowest.
    const double p95 = milliseconds[std::max<size_t>(rank, 1) - 1];
    char line[128];
    std::snprintf(line, sizeof line, "frame: median %.2f ms, p95 %.2f ms over %zu frames", median, p95, n);
    return line;
}
