#pragma once

// Game and real time as the running engine sees them. Inside a physics step (its handlers and
// routines resumed after a physics-step wait) deltaTime reads the fixed step.
namespace Time {
float time();
float deltaTime();
float fixedDeltaTime();
float unscaledTime();
float realtimeSinceStartup();
double timeAsDouble();
double realtimeAsDouble();
long long frameCount();
bool inFixedStep();
}  // namespace Time

// The physics step, fifty a second whatever the frame rate: the one value the engine, the physics
// world and anything predicting a body's flight share.
inline constexpr double FixedStepSeconds = 0.02;

// The engine's clock state; one per engine, the running engine installs its own.
struct TimeState {
    double time = 0.0;          // game time at the start of this frame
    double fixedTime = 0.0;     // game time of the last physics step
    double realTime = 0.0;      // real seconds since start: game time, and the time a hold kept it still
    double deltaTime = 0.0;     // this frame's game time step
    double fixedDelta = FixedStepSeconds;
    long long frame = 0;
    long long fixedSteps = 0;
    bool inFixedStep = false;
};

namespace TimeDetail {
TimeState*& Current();
}
