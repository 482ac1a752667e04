#pragma once

#include <string>

// The numbers every bar keeps, and the rules they follow whatever draws them.
struct ProgressValues {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float currentValue = 0.0f;
    bool finished = false;
    bool decrease = false;
};

// Copies a fresh range in and re-arms the bar. A bar that starts at or beyond full counts down
// from then on; it never turns back into a rising bar, even when re-initialised lower.
void LoadProgress(ProgressValues& values, float minValue, float maxValue, float currentValue);

// Unclamped: values outside the range read below 0 or above 1; an empty range is not a number.
float ProgressOf(const ProgressValues& values);
// The mirrored reading a reverted bar shows (1 - progress when MinValue is 0).
float MirroredProgressOf(const ProgressValues& values);

// The finish test shared by every bar: true when an armed bar has just reached its end (0 or less
// counting down, 1 or more counting up; not a number never does). Reports an inverted range on
// the log under `barName` and carries on. The caller fires its handlers and only then marks the
// bar finished.
bool ReachedEnd(const ProgressValues& values, const std::string& barName);

// "Initialized <barName> with Values (click for full details)" and the three detail lines.
std::string InitializedMessage(const std::string& barName, const ProgressValues& values, bool revertVisual);
