#pragma once

// Turns wall-clock time into whole game frames of a fixed length, so the game's handlers run at
// the same rate (and give the same results) on a 60 Hz, a 144 Hz or an unpaced display, and
// headless. Time that has not yet made a whole frame is carried to the next call. After a stall
// at most `maxFramesAtOnce` frames are owed: the game slows down for a moment rather than racing
// through seconds of frames to catch up.
class FixedFrameClock {
public:
    explicit FixedFrameClock(double frameSeconds = 1.0 / 60.0, int maxFramesAtOnce = 15);

    // Adds `wallSeconds` (negative counts as 0) and says how many game frames are due now.
    int Advance(double wallSeconds);
    // How far the wall clock is into the next frame, 0 (just stepped) to below 1.
    double Fraction() const;
    // Forgets the time owed (after a pause: the time away is not game time).
    void Reset() { owed = 0.0; }

    double frameSeconds() const { return frame; }

private:
    double frame;
    int maxFrames;
    double owed = 0.0;
};
