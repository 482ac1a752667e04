#pragma once

// The wall clock a window plays on: seconds from an arbitrary start, at the finest resolution the
// system has.
class WallClock {
public:
    WallClock();
    double Seconds() const;
    // Waits about `seconds`, in whole milliseconds (rounded down).
    static void Sleep(double seconds);

private:
    double ticksPerSecond = 1.0;
};
