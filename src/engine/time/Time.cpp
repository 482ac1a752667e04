/*
 * Answers every clock query from the state that TimeDetail::Current() points to, switching game
 * time and delta to their fixed-step values while inFixedStep is set.
 */
#include "engine/time/Time.h"

namespace {
TimeState fallback;
}

namespace TimeDetail {
// Returned by reference, so assigning to the result installs another state.
TimeState*& Current() {
    static TimeState* current = &fallback;
    return current;
}
}  // namespace TimeDetail

namespace Time {
namespace {
// A null pointer reads as the fallback too, so queries work with no state installed.
const TimeState& S() {
    const TimeState* t = TimeDetail::Current();
    return t ? *t : fallback;
}
}  // namespace
float time() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time); }
float deltaTime() { return static_cast<float>(S().inFixedStep ? S().fixedDelta : S().deltaTime); }
float fixedDeltaTime() { return static_cast<float>(S().fixedDelta); }
float unscaledTime() { return static_cast<float>(S().realTime); }
float realtimeSinceStartup() { return static_cast<float>(S().realTime); }
double timeAsDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
double realtimeAsDouble() { return S().realTime; }
long long frameCount() { return S().frame; }
bool inFixedStep() { return S().inFixedStep; }
}  // namespace Time
