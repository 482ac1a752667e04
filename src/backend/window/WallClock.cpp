#include "backend/window/WallClock.h"

#include <SDL2/SDL_timer.h>

WallClock::WallClock() : ticksPerSecond(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double WallClock::Seconds() const { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; }

void WallClock::Sleep(double seconds) {
    if (seconds > 0.0) {
        SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
    }
}
