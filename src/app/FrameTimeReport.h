#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

// The page's stats=1: every 5 seconds of play one line on the console, of the time each picture
// took in the game's own work (its frames and the drawing), without the browser's waits between:
//   frame: median 3.21 ms, p95 7.80 ms over 300 frames
class FrameTimeReport {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameTimeReport(std::ostream& out, std::chrono::duration<double> period = std::chrono::seconds(5));

    // One picture's work, from its start to its end.
    void Add(Clock::time_point began, Clock::time_point ended);

    // The line for these frame times (milliseconds, any order); empty for none.
    static std::string Line(std::vector<double> milliseconds);

private:
    std::ostream& out;
    const std::chrono::duration<double> period;
    std::vector<double> times;
    Clock::time_point since{};
};
