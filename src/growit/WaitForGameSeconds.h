#pragma once

#include "platform/loop/Routine.h"

// A game-time wait given in double precision. WaitForSeconds takes a float, and 0.1f is a hair
// above a tenth (0.10000000149), which is past the scheduler's tolerance: at 60 frames a second
// such a wait takes seven frames instead of six and a tenth-second rhythm runs at 8.6 a second.
struct WaitForGameSeconds : RoutineDetail::WaitBase {
    double seconds = 0.0;
    explicit WaitForGameSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::GameSeconds;
        h.promise().duration = seconds;
    }
};
