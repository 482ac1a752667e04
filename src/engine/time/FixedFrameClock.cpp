#include "engine/time/FixedFrameClock.h"

#include <algorithm>

FixedFrameClock::FixedFrameClock(double frameSeconds, int maxFramesAtOnce)
    : frame(frameSeconds > 0.0 ? frameSeconds : 1.0 / 60.0), maxFrames(std::max(maxFramesAtOnce, 1)) {}

int FixedFrameClock::Advance(double wallSeconds) {
    owed += std::max(wallSeconds, 0.0);
    // A hair of slack: sixty sixtieths of a second measured by a real clock are one second.
    int due = static_cast<int>((owed + 1e-9) / frame);
    if (due > maxFrames) {
        due = maxFrames;
        owed = static_cast<double>(maxFrames) * frame;
    }
    owed = std::max(owed - static_cast<double>(due) * frame, 0.0);
    return due;
}

double FixedFrameClock::Fraction() const { return std::clamp(owed / frame, 0.0, 0.999999); }
