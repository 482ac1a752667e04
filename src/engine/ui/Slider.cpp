#include "engine/ui/Slider.h"

#include "engine/time/Time.h"

#include <cmath>

float Slider::Constrain(float v) const {
    if (std::isnan(v)) {
        v = lowest;
    }
    // Not std::clamp: crossed bounds (a scene setting min above max for a moment) must give one
    // of the bounds, not undefined behaviour.
    if (v < lowest) {
        v = lowest;
    } else if (v > highest) {
        v = highest;
    }
    if (whole) {
        v = std::nearbyint(v);
    }
    return v;
}

void Slider::SetValue(float v) {
    current = Constrain(v);
    fixedStepDriven = Time::inFixedStep();
}

void Slider::SetMinValue(float v) {
    lowest = v;
    current = Constrain(current);
}

void Slider::SetMaxValue(float v) {
    highest = v;
    current = Constrain(current);
}

void Slider::SetWholeNumbers(bool on) {
    whole = on;
    current = Constrain(current);
}

float Slider::normalizedValue() const {
    if (highest == lowest) {
        return 0.0f;
    }
    const float t = (current - lowest) / (highest - lowest);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
