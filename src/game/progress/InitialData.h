#pragma once

// What a game sends on a bar type's InitializeProgress channel. T is the bar type it serves, so
// that records of different bar types never mix.
template <typename T>
struct InitialData {
    float MinValue = 0.0f;      // progress 0
    float MaxValue = 0.0f;      // progress 1
    float CurrentValue = 0.0f;  // where the bar starts
};
