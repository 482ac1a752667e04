/*
 * Holds the arithmetic and finish rule that the bars share, working on a ProgressValues record the
 * caller owns. LoadProgress picks the direction from the starting value, and ReachedEnd later
 * tests against that direction without changing the record.
 */
#include "game/progress/ProgressValues.h"

#include "engine/log/Debug.h"
#include "engine/log/Format.h"

#include <cmath>

void LoadProgress(ProgressValues& values, float minValue, float maxValue, float currentValue) {
    values.finished = false;
    values.minValue = minValue;
    values.maxValue = maxValue;
    values.currentValue = currentValue;
    // A range of 0 to 100 started at 100 gives 1 and counts down; started at 30 it gives 0.3 and
    // leaves the direction unchanged.
    if (ProgressOf(values) >= 1.0f) {
        values.decrease = true;
    }
}

float ProgressOf(const ProgressValues& values) {
    return (values.currentValue - values.minValue) / (values.maxValue - values.minValue);
}

float MirroredProgressOf(const ProgressValues& values) {
    // With a range of 0 to 100 and a current value of 30, this draws 0.7.
    return (values.maxValue - values.currentValue - values.minValue) / (values.maxValue - values.minValue);
}

bool ReachedEnd(const ProgressValues& values, const std::string& barName) {
    if (values.finished) {
        return false;
    }
    if (values.minValue > values.maxValue) {
        Debug::LogError(Format("MinValue is greater than MaxValue in {0}: MinValue = {1}, MaxValue = {2}.",
                               {barName, Str(values.minValue), Str(values.maxValue)}));
    }
    const float p = ProgressOf(values);
    // 0/0 arises when minimum, maximum and current value are all equal.
    if (std::isnan(p)) {
        return false;
    }
    return values.decrease ? p <= 0.0f : p >= 1.0f;
}

std::string InitializedMessage(const std::string& barName, const ProgressValues& values, bool revertVisual) {
    return Format("Initialized {0} with Values (click for full details)", {barName}) +
           Format("\n MinValue = {0}, MaxValue = {1}, CurrentValue = {2}.",
                  {Str(values.minValue), Str(values.maxValue), Str(values.currentValue)}) +
           Format("\n Is this progress decreasing?={0}.", {Str(values.decrease)}) +
           Format("\n Is this progress visual reverted?= {0}", {Str(revertVisual)});
}
